// The menu bar on row 1, its shortcut keys, and the reader of input that serves them.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "ui/desktop.h"
#include "ui/menu.h"
#include "ui/menu_view.h"

namespace orvantis {

struct MenuChoice {
    int id = 0;
};

/// A choice, or an event that the bar had no use for.
using MenuInput = std::variant<MenuChoice, InputEvent>;

/// The bar works only while input is read through it.
class MenuBar {
public:
    /// Titles that do not fit on the row are a RuntimeError.
    MenuBar(Desktop& desktop, std::vector<Menu> menus, MenuColours colours = {});

    void drawMenuBar() const;

    /// These show when the entry is next drawn.
    void setMenuEntryState(int id, MenuState state);
    void toggleMenuCheck(int id);

    /// Sleeps until there is something for the caller. Meanwhile it serves Alt and presses on row 1 (the
    /// menus), F1 and presses on the help field (the online help) and the shortcut keys.
    MenuInput readKeyWithMenus();

    /// The same for one event that the caller has read; nothing if the bar used it up without a choice.
    std::optional<MenuInput> offer(const InputEvent& event);

private:
    MenuItem* findItem(int id);
    std::optional<MenuChoice> matchShortcut(Key key) const;

    Desktop& desktop_;
    MenuView view_;
};

}  // namespace orvantis
