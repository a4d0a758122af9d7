// Where the titles and drop-downs of a menu bar stand, and how they look.
#pragma once

#include <optional>
#include <vector>

#include "ui/menu.h"

namespace orvantis {

inline constexpr int menuBarRow = 1;

/// A title whose drop-down is open looks like the current one, but its hot key does not stand out.
enum class MenuLook { plain, withHotKey, current, opened };

/// Menus and their items are counted from 0.
class MenuView {
public:
    MenuView(TextScreen& screen, std::vector<Menu> menus, MenuColours colours);

    std::vector<Menu>& menus() { return menus_; }
    const std::vector<Menu>& menus() const { return menus_; }

    /// The enabled menu whose title stands in a column of row 1.
    std::optional<int> menuAtColumn(int col) const;
    std::optional<int> itemAt(int menu, TextPos cell) const;
    TextRect dropDownFrame(int menu) const { return places_[menu].dropDown; }

    void drawBar(MenuLook look) const;
    void drawTitle(int menu, MenuLook look) const;
    void drawDropDown(int menu, std::optional<int> currentItem) const;

private:
    struct Place {
        TextRect title;
        TextRect dropDown;
    };

    void layoutMenuBar();
    void drawItem(const MenuItem& item, TextPos at, int width, MenuLook look) const;
    void drawEntry(TextPos at, std::string_view text, int hotKeyPos, bool enabled, MenuLook look) const;

    TextScreen& screen_;
    std::vector<Menu> menus_;
    MenuColours menuColours_;
    std::vector<Place> places_;
};

}  // namespace orvantis
