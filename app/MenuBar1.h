#pragma once

#include "framework/CheckedName.h"
#include "framework/Menu.h"

#include <memory>
#include <optional>
#include <string_view>

namespace varnel {

// The application's menu bar: "About ...", then the File and the Edit menu.
class MenuBar1 : public fw::MenuBar {
public:
    void Constructor();

    // A plain item or menu, the item of the about window, the quit item.
    enum class Kind { Plain, Prefs, Quit };

    // One item: where it goes ("" for the bar), its name, kind, caption and shortcut (nullopt:
    // none set, as for the separators), and the index it carries, if any.
    struct ItemRow {
        const char* in;
        const char* name;
        Kind kind;
        const char* caption;
        std::optional<const char*> shortcut;
        std::optional<int> index;
    };

    // The items, part by part in the order they are built.
    static constexpr ItemRow aboutItems[] = {
        {"", "aboutItem", Kind::Prefs, "About ...", "", {}},
    };
    static constexpr ItemRow fileItems[] = {
        {"", "FileMenu", Kind::Plain, "File", "", {}},
        {"FileMenu", "UntitledSeparator", Kind::Plain, "-", std::nullopt, {}},
        {"FileMenu", "FilePageSetup", Kind::Plain, "Printer Setup ...", "", {}},
        {"FileMenu", "FilePrint", Kind::Plain, "Print ...", "Cmd+P", {}},
        {"FileMenu", "UntitledSeparator", Kind::Plain, "-", std::nullopt, 1},
        {"FileMenu", "FileQuit", Kind::Quit, "&Quit", "Cmd+Q", {}},
    };
    static constexpr ItemRow editItems[] = {
        {"", "EditMenu", Kind::Plain, "&Edit", "", {}},
        {"EditMenu", "EditUndo", Kind::Plain, "&Undo", "Cmd+Z", {}},
        {"EditMenu", "UntitledMenu1", Kind::Plain, "-", std::nullopt, {}},
        {"EditMenu", "EditCut", Kind::Plain, "Cu&t", "Cmd+X", {}},
        {"EditMenu", "EditCopy", Kind::Plain, "&Copy", "Cmd+C", {}},
        {"EditMenu", "EditPaste", Kind::Plain, "&Paste", "Cmd+V", {}},
        {"EditMenu", "EditClear", Kind::Plain, "&Delete", "", {}},
        {"EditMenu", "UntitledMenu0", Kind::Plain, "-", std::nullopt, {}},
        {"EditMenu", "EditSelectAll", Kind::Plain, "Select &All", "Cmd+A", {}},
    };

    // Whether the bar has an item of that name.
    static constexpr bool HasItem(std::string_view name) {
        return fw::HasName<aboutItems>(name) || fw::HasName<fileItems>(name) ||
               fw::HasName<editItems>(name);
    }

private:
    void Untitled0(); // the About item
    void Untitled1(); // the File menu and its items
    void Untitled2(); // the Edit menu and its items
};

// The name of an item of the menu bar; any other name does not compile.
using MenuItemName = fw::CheckedName<MenuBar1::HasItem>;

// The one shared menu bar, built on first use.
std::shared_ptr<MenuBar1> MenuBar1Instance();
// The variable behind MenuBar1Instance; nil until the first call and after shut-down.
extern std::shared_ptr<MenuBar1> menuBar1;

} // namespace varnel
