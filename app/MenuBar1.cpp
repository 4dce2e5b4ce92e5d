/*
 * Builds the application's single menu bar from the row tables declared in the header, the first
 * time it is asked for. MenuBar1Instance creates the bar and runs Constructor once. Constructor
 * builds the About row, then the File rows, then the Edit rows, each through Build. Build turns
 * every row into an item of its kind and adds it to the bar, or to the menu that the row names.
 */
#include "app/MenuBar1.h"

namespace varnel {

std::shared_ptr<MenuBar1> menuBar1;

namespace {

using Kind = MenuBar1::Kind;
using ItemRow = MenuBar1::ItemRow;

// Builds the items in order; a menu is complete and in the bar before its first item.
template <std::size_t N> void Build(fw::MenuBar& bar, const ItemRow (&rows)[N]) {
    for (const ItemRow& row : rows) {
        std::unique_ptr<fw::MenuItem> item;
        switch (row.kind) {
        case Kind::Plain:
            item = std::make_unique<fw::MenuItem>();
            break;
        case Kind::Prefs:
            item = std::make_unique<fw::PrefsMenuItem>();
            break;
        case Kind::Quit:
            item = std::make_unique<fw::QuitMenuItem>();
            break;
        }
        item->name = row.name;
        item->autoEnabled = true;
        item->index = row.index;
        item->value = row.caption;
        item->visible = true;
        // Separators carry nullopt and keep the item's own shortcut; an empty string still counts
        // as set and is assigned.
        if (row.shortcut)
            item->shortcut = *row.shortcut;
        if (*row.in)
            bar.Child(row.in)->AddMenu(std::move(item));
        else
            bar.AddMenu(std::move(item));
    }
}

} // namespace

void MenuBar1::Constructor() {
    Untitled0();
    Untitled1();
    Untitled2();
}

void MenuBar1::Untitled0() { Build(*this, aboutItems); }
void MenuBar1::Untitled1() { Build(*this, fileItems); }
void MenuBar1::Untitled2() { Build(*this, editItems); }

std::shared_ptr<MenuBar1> MenuBar1Instance() {
    // Constructor runs only on the call that creates the bar; every later call returns the same
    // pointer.
    if (!menuBar1) {
        menuBar1 = std::make_shared<MenuBar1>();
        menuBar1->Constructor();
    }
    return menuBar1;
}

} // namespace varnel
