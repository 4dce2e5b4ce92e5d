#pragma once

#include <string_view>

// Names of controls and menu items that are checked against their tables when the program is
// compiled, so that a misspelt name does not build instead of being never attached.
namespace fw {

// Whether the table, an array of rows each with a `name`, has a row of that name.
template <const auto& table> constexpr bool HasName(std::string_view name) {
    for (const auto& row : table)
        if (name == row.name)
            return true;
    return false;
}

// Reached only while a CheckedName is compiled, for a name that its table lacks. It is no
// constexpr function, so reaching it stops the compilation with a message that names it, and
// the name, in the CheckedName's constructor call.
inline void NameMissingFromItsTable() {}

// A name that its table must have: `inTable` tells whether the table has a name, such as
// HasName<controls> for a window's control table. The name is made and checked while the
// program is compiled.
template <bool (*inTable)(std::string_view)> class CheckedName {
public:
    consteval CheckedName(const char* name) : name_(name) {
        if (!inTable(name))
            NameMissingFromItsTable();
    }

    constexpr operator const char*() const { return name_; }

private:
    const char* name_;
};

} // namespace fw
