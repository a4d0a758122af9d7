/*
 * Runs one use of the menu bar as a loop that draws the state, waits for an event and lets it
 * change the state, until an entry is chosen or the user leaves. Keys and mouse work on the same
 * fields: the current menu, the current item and whether the drop-down is open. While the left
 * button is held, the mouse cell sets them and may leave menu or item empty; its release chooses,
 * goes on by keyboard or ends the loop. Drawing also sets the desktop's help topic, which the
 * handling of the next event relies on.
 */
#include "ui/menu_activation.h"

#include <functional>
#include <utility>

#include "text/strings.h"
#include "ui/dialog_elements.h"
#include "ui/online_help.h"

namespace orvantis {
namespace {

using Kind = InputEvent::Kind;

constexpr StatusHelp titleHelp{"Ermöglicht die Auswahl der entsprechenden Unterebenen."_cp};

/// The first match from `start` on, going in steps of 1 or -1 and wrapping around.
template <typename Entry, typename Predicate>
std::optional<int> findAround(const std::vector<Entry>& entries, int start, int step, Predicate matches) {
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i) {
        // The start may lie one place outside either end, because the added count keeps the sum
        // from going negative. With 4 entries, start -1 and step -1, the indices are 3, 2, 1, 0.
        // An empty list skips the loop and so the division by zero.
        const int index = (start + i * step + count) % count;
        if (std::invoke(matches, entries[index])) {
            return index;
        }
    }
    return std::nullopt;
}

class Activation {
public:
    Activation(Desktop& desktop, const MenuView& view, MenuTrigger trigger)
        : desktop_(desktop),
          view_(view),
          barLook_(trigger == MenuTrigger::alt ? MenuLook::withHotKey : MenuLook::plain),
          mouseMode_(trigger == MenuTrigger::mouse),
          alt_(mouseMode_ ? Alt::other : Alt::starting) {
        if (mouseMode_) {
            // The press is not handed over, so the cell is the one under the mouse now.
            follow(cellUnder(desktop.machine.input.mousePosition()));
        }
    }

    const MenuItem* run() {
        while (!done_) {
            draw();
            handle(desktop_.machine.input.wait());
        }
        // Points into the menus of the view, so it holds as long as they are not replaced.
        return chosen_;
    }

private:
    /// What the Alt key that is down means: it began the activation, or nothing has followed it so far.
    enum class Alt { starting, tapping, other };

    const Menu& menu() const { return view_.menus()[*menu_]; }
    const MenuItem& item() const { return menu().items[*item_]; }

    void draw() {
        underDropDown_.reset();
        view_.drawBar(barLook_);
        if (!menu_) {
            showFunctionKeyLine(desktop_);
            return;
        }
        // Arrow keys step over separators, so one is current only under the mouse. It has no help
        // of its own and leaves the topic as it was.
        if (item_ && item().isSeparator()) {
            showStatusHelp(desktop_, {"", desktop_.helpTopic});
        } else {
            showStatusHelp(desktop_, item_ ? item().help : titleHelp);
        }
        view_.drawTitle(*menu_, open_ ? MenuLook::opened : MenuLook::current);
        if (open_) {
            underDropDown_.emplace(desktop_.text(), withShadow(view_.dropDownFrame(*menu_)));
            view_.drawDropDown(*menu_, item_);
        }
    }

    void handle(const InputEvent& event) {
        if (event.isKeyOrPress() && alt_ == Alt::tapping) {
            alt_ = Alt::other;
        }
        // Tested before the mouse mode, so that the user can also leave while the left button is
        // down.
        if (event.isEscape()) {
            desktop_.machine.input.waitForRelease(MouseButton::right);
            done_ = true;
        } else if (mouseMode_) {
            handleInMouseMode(event);
        } else if (asksForHelp(event)) {
            showOnlineHelp(desktop_);
        } else if (event.isPress(MouseButton::left)) {
            enterMouseMode(event.cell());
        } else if (event.kind == Kind::key) {
            handleKey(event.key);
        } else if (event.kind == Kind::altDown) {
            alt_ = Alt::tapping;
        } else if (event.kind == Kind::altUp || event.kind == Kind::altLost) {
            endAlt(event.kind);
        }
    }

    // Letting go of the Alt that began the activation changes nothing, so the bar stays in use. A
    // later Alt tapped by itself goes back one level: it closes an open drop-down, or leaves if
    // none is open. A key or press in between has already turned tapping into other.
    void endAlt(Kind how) {
        const Alt alt = std::exchange(alt_, Alt::other);
        if (how == Kind::altLost) {
            done_ = alt == Alt::starting;
        } else if (alt == Alt::tapping) {
            done_ = !std::exchange(open_, false);
            item_.reset();
        }
    }

    void handleKey(Key key) {
        switch (key) {
            case Key::left: stepMenu(-1); break;
            case Key::right: stepMenu(1); break;
            case Key::up: stepItem(-1); break;
            case Key::down: open_ ? stepItem(1) : openDropDown(); break;
            case Key::enter: confirm(); break;
            default:
                if (const std::optional<char> letter =
                        characterOf(key) ? characterOf(key) : altKeyToLetter(key)) {
                    handleLetter(upperCaseAscii(*letter));
                }
        }
    }

    void handleLetter(char letter) {
        if (open_) {
            // The search begins with the current item, so among equal hot keys that one wins, then
            // the next below. Disabled entries are passed over, hence confirm cannot beep here.
            if (const auto found = findAround(menu().items, *item_, 1, [&](const MenuItem& entry) {
                    return entry.canBeChosen() && hotKeyOf(entry.text, entry.hotKeyPos) == letter;
                })) {
                item_ = found;
                confirm();
            }
        } else if (const auto found = findAround(view_.menus(), *menu_, 1, [&](const Menu& entry) {
                       return entry.enabled && hotKeyOf(entry.title, entry.hotKeyPos) == letter;
                   })) {
            menu_ = found;
            openDropDown();
        }
    }

    void stepMenu(int step) {
        // After a full round the search comes back to the current menu; the fallback serves a bar
        // with no enabled menu.
        menu_ = findAround(view_.menus(), *menu_ + step, step, &Menu::enabled).value_or(*menu_);
        if (open_) {
            openDropDown();
        }
    }

    void stepItem(int step) {
        if (open_) {
            // Disabled entries are stopped at, so their help can be read. An open menu has an
            // entry that is no separator, so the result is not empty.
            item_ = findAround(menu().items, *item_ + step, step, std::not_fn(&MenuItem::isSeparator));
        }
    }

    void openDropDown() {
        if (menu().enabled) {
            open_ = true;
            item_ = findAround(menu().items, 0, 1, std::not_fn(&MenuItem::isSeparator));
        }
    }

    void confirm() {
        // The first menu is current at the start even if it is disabled; Enter then beeps. Testing
        // for an open drop-down first keeps item() from reading an empty index.
        if (!open_ && menu().enabled) {
            openDropDown();
        } else if (open_ && item().canBeChosen()) {
            chosen_ = &item();
            done_ = true;
        } else {
            desktop_.machine.beep();
        }
    }

    void enterMouseMode(TextPos cell) {
        // The help field was dealt with earlier. A press elsewhere on the status row is ignored
        // while the general topic is set.
        if (cell.row != statusRow || desktop_.helpTopic != generalHelpTopic) {
            mouseMode_ = true;
            follow(cell);
        }
    }

    void handleInMouseMode(const InputEvent& event) {
        follow(event.cell());
        if (!event.isRelease(MouseButton::left)) {
            return;
        }
        // Cleared before the branches, since confirm may only beep on a disabled entry, and the
        // activation then goes on by keyboard with that entry current.
        mouseMode_ = false;
        if (item_ && !item().isSeparator()) {
            confirm();
        } else if (menu_ && event.cell().row == menuBarRow) {
            openDropDown();
        } else {
            done_ = true;
        }
    }

    void follow(TextPos cell) {
        // Off the bar the menu stays as it was, so the mouse can move down into the drop-down. On
        // the bar, a column without an enabled title closes it.
        if (cell.row == menuBarRow) {
            menu_ = view_.menuAtColumn(cell.col);
            open_ = menu_.has_value();
        }
        item_ = open_ ? view_.itemAt(*menu_, cell) : std::nullopt;
    }

    Desktop& desktop_;
    const MenuView& view_;
    MenuLook barLook_;

    /// The left button is down. At all other times there is a current menu, and an open one has a current
    /// item.
    bool mouseMode_;
    Alt alt_;
    std::optional<int> menu_ = 0;
    std::optional<int> item_;
    bool open_ = false;
    std::optional<SavedScreenRect> underDropDown_;
    bool done_ = false;
    const MenuItem* chosen_ = nullptr;
};

}  // namespace

const MenuItem* runMenuBar(Desktop& desktop, const MenuView& view, MenuTrigger trigger) {
    // An empty bar has no menu 0 to start with. The temporary ends with this statement, and its
    // saved rectangle with it, before the bar is drawn again.
    const MenuItem* chosen = view.menus().empty() ? nullptr : Activation(desktop, view, trigger).run();
    view.drawBar(MenuLook::plain);
    if (chosen != nullptr) {
        showStatusHelp(desktop, chosen->help);
    } else {
        showFunctionKeyLine(desktop);
    }
    return chosen;
}

}  // namespace orvantis
