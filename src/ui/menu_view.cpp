/*
 * Works out once, on construction, where the titles and drop-downs of a menu bar stand, then
 * answers which of them lies under a cell and draws them. The places are kept in a list parallel
 * to the menus, so the number and order of menus and the lengths of texts must not change
 * afterwards, while item states may. Titles and items end in the same routine for colours and hot
 * keys.
 */
#include "ui/menu_view.h"

#include <algorithm>
#include <utility>

#include "platform/runtime_error.h"
#include "text/strings.h"
#include "ui/dialog_elements.h"

namespace orvantis {
namespace {

constexpr int firstTitleColumn = 2;
constexpr int lastDropDownColumn = textColumns - 2;
constexpr int firstItemRow = menuBarRow + 2;

/// The frame, the mark and a blank.
constexpr int dropDownMargins = 4;

}  // namespace

MenuView::MenuView(TextScreen& screen, std::vector<Menu> menus, MenuColours colours)
    : screen_(screen), menus_(std::move(menus)), menuColours_(colours) {
    layoutMenuBar();
}

void MenuView::layoutMenuBar() {
    int titleCol = firstTitleColumn;
    for (Menu& menu : menus_) {
        // A title takes a blank on either side: 5 letters from column 2 fill columns 2 to 8, and
        // the next title begins at 9.
        const int titleEnd = titleCol + lengthOf(menu.title) + 1;
        if (titleEnd > textColumns) {
            throw RuntimeError(ErrorNumber::illegalValue, "Menu bar longer than screen!  Cannot function!");
        }
        int itemWidth = 0;
        for (const MenuItem& item : menu.items) {
            itemWidth = std::max(itemWidth, lengthOf(item.text));
        }
        const int width = itemWidth + dropDownMargins;
        // Starting one column left of the title puts the item texts right under the title's text,
        // after the frame and the mark. A wide drop-down is moved left to end at the last allowed
        // column.
        const int dropLeft = std::min(titleCol - 1, lastDropDownColumn - width + 1);
        // Three items stand on rows 3 to 5, with the frame on rows 2 and 6.
        const int bottom = firstItemRow + static_cast<int>(menu.items.size());
        places_.push_back({.title = {menuBarRow, titleCol, menuBarRow, titleEnd},
                           .dropDown = {firstItemRow - 1, dropLeft, bottom, dropLeft + width - 1}});
        // This holds for a menu without items too. Disabling both kinds lets an open drop-down
        // count on having an item to stand on.
        if (std::ranges::all_of(menu.items, &MenuItem::isSeparator)) {
            menu.enabled = false;
        }
        titleCol = titleEnd + 1;
    }
}

std::optional<int> MenuView::menuAtColumn(int col) const {
    for (int menu = 0; menu < std::ssize(menus_); ++menu) {
        if (menus_[menu].enabled && places_[menu].title.contains(TextPos{menuBarRow, col})) {
            return menu;
        }
    }
    return std::nullopt;
}

std::optional<int> MenuView::itemAt(int menu, TextPos cell) const {
    const TextRect frame = dropDownFrame(menu);
    // The frame's side columns count as part of an item's line, its top and bottom rows do not.
    // Row 5 gives item 2, and separators are reported like other items.
    const TextRect items{firstItemRow, frame.col1, frame.row2 - 1, frame.col2};
    return items.contains(cell) ? std::optional(cell.row - firstItemRow) : std::nullopt;
}

void MenuView::drawBar(MenuLook look) const {
    screen_.clear({menuColours_.fore, menuColours_.back}, {menuBarRow, 1, menuBarRow, textColumns});
    for (int menu = 0; menu < std::ssize(menus_); ++menu) {
        // Disabled titles do not show a hot key, since their letter would not open them.
        drawTitle(menu, menus_[menu].enabled ? look : MenuLook::plain);
    }
}

void MenuView::drawTitle(int menu, MenuLook look) const {
    const Menu& entry = menus_[menu];
    drawEntry(places_[menu].title.topLeft(), concat(' ', entry.title, ' '), entry.hotKeyPos, entry.enabled,
              look);
}

void MenuView::drawDropDown(int menu, std::optional<int> currentItem) const {
    const TextRect frame = dropDownFrame(menu);
    drawFramedBox(screen_, frame, {menuColours_.fore, menuColours_.back}, singleBorder, Inside::filled);
    castShadow(screen_, frame);
    int index = 0;
    for (const MenuItem& item : menus_[menu].items) {
        // An empty current item equals no index, so then no line gets the cursor colours.
        drawItem(item, {firstItemRow + index, frame.col1}, frame.width(),
                 index == currentItem ? MenuLook::current : MenuLook::withHotKey);
        ++index;
    }
}

/// The position and the width are those of the whole line, frame included.
void MenuView::drawItem(const MenuItem& item, TextPos at, int width, MenuLook look) const {
    if (item.isSeparator()) {
        // Starts on the frame's own column, so the joints replace its sides; the frame has to be
        // drawn before.
        screen_.write(at, concat("├"_cp, repeated("─"_cp.front(), width - 2), "┤"_cp),
                      {menuColours_.fore, menuColours_.back});
        return;
    }
    const std::string line = concat(item.state == MenuState::marked ? "■"_cp : " ", item.text);
    // Padding to the inner width lets the cursor colours span the whole line.
    drawEntry({at.row, at.col + 1}, fitTo(line, width - 2), item.hotKeyPos, item.canBeChosen(), look);
}

/// The text begins with one cell, a blank or the mark, that the position of the hot key does not count.
void MenuView::drawEntry(TextPos at, std::string_view text, int hotKeyPos, bool enabled,
                         MenuLook look) const {
    const bool underCursor = look == MenuLook::current || look == MenuLook::opened;
    const TextColours colours =
        underCursor ? TextColours{menuColours_.cursorFore, menuColours_.cursorBack}
                    : TextColours{enabled ? menuColours_.fore : menuColours_.disabled, menuColours_.back};
    screen_.write(at, text, colours);

    // The text must not be empty, or substr would throw. The 1 puts back the skipped first cell:
    // index 0 in the text is cell 1, and an index of -1 gives 0, which the test below takes as no
    // hot key.
    const int hotKey = 1 + hotKeyIndex(trimRight(text.substr(1)), hotKeyPos);
    if (hotKey > 0 && (look == MenuLook::current || look == MenuLook::withHotKey)) {
        screen_.write({at.row, at.col + hotKey}, text.substr(hotKey, 1),
                      {underCursor ? menuColours_.cursorHighlight : menuColours_.highlight, colours.back});
    }
}

}  // namespace orvantis
