/*
 * Sorts input events for a program with a menu bar: each is used for help, for the menus or for a
 * shortcut, or handed back to the caller. The entries live in the view, so a state changed here is
 * what drawing and choosing see next.
 */
#include "ui/menu_bar.h"

#include <utility>

#include "ui/menu_activation.h"
#include "ui/online_help.h"

namespace orvantis {

MenuBar::MenuBar(Desktop& desktop, std::vector<Menu> menus, MenuColours colours)
    : desktop_(desktop), view_(desktop.text(), std::move(menus), colours) {}

void MenuBar::drawMenuBar() const {
    view_.drawBar(MenuLook::plain);
}

void MenuBar::setMenuEntryState(int id, MenuState state) {
    if (MenuItem* item = findItem(id)) {
        item->state = state;
    }
}

void MenuBar::toggleMenuCheck(int id) {
    MenuItem* item = findItem(id);
    if (item != nullptr && item->canBeChosen()) {
        // Disabled entries and unknown ids leave before this, so a toggle cannot enable anything.
        item->state = item->state == MenuState::marked ? MenuState::enabled : MenuState::marked;
    }
}

MenuInput MenuBar::readKeyWithMenus() {
    std::optional<MenuInput> input;
    while (!input) {
        input = offer(desktop_.machine.input.wait());
    }
    return *input;
}

std::optional<MenuInput> MenuBar::offer(const InputEvent& event) {
    // Comes first, so F1 gives help even if an entry has it as its shortcut.
    if (asksForHelp(event)) {
        showOnlineHelp(desktop_);
        return std::nullopt;
    }
    const bool byAlt = event.kind == InputEvent::Kind::altDown;
    if (byAlt || (event.isPress(MouseButton::left) && event.cell().row == menuBarRow)) {
        const MenuItem* chosen = runMenuBar(desktop_, view_, byAlt ? MenuTrigger::alt : MenuTrigger::mouse);
        // Leaving the menus without a choice uses the event up, and the reading loop waits for the
        // next one.
        return chosen != nullptr ? std::optional<MenuInput>(MenuChoice{chosen->id}) : std::nullopt;
    }
    if (const std::optional<MenuChoice> choice = matchShortcut(event.key)) {
        return *choice;
    }
    return event;
}

MenuItem* MenuBar::findItem(int id) {
    for (Menu& menu : view_.menus()) {
        for (MenuItem& item : menu.items) {
            // Separators carry the default id 0, which must not hide an entry with that id.
            if (item.id == id && !item.isSeparator()) {
                return &item;
            }
        }
    }
    return nullptr;
}

std::optional<MenuChoice> MenuBar::matchShortcut(Key key) const {
    for (const Menu& menu : view_.menus()) {
        for (const MenuItem& item : menu.items) {
            // Key::none is also what an entry without a shortcut holds, so it would match the
            // first such entry.
            if (key != Key::none && item.shortcut == key && item.canBeChosen()) {
                return MenuChoice{item.id};
            }
        }
    }
    return std::nullopt;
}

}  // namespace orvantis
