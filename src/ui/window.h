// A framed window on the text screen, with its own text cursor, buttons and edit fields.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ui/desktop.h"
#include "ui/dialog_elements.h"

namespace orvantis {

class MenuBar;

inline constexpr TextColours dialogColours{Colour::black, Colour::lightGrey};

/// An interior has to lie in here, which keeps its frame on the screen and off the menu bar.
inline constexpr TextRect windowLimits{3, 2, 24, 79};

/// The rectangle one cell further out on every side.
constexpr TextRect frameAround(TextRect interior) {
    return {interior.row1 - 1, interior.col1 - 1, interior.row2 + 1, interior.col2 + 1};
}

enum class BorderType { none, singleLine, doubleLine };

/// The defaults are those of every dialog.
struct WindowLayout {
    TextRect interior;  ///< On the screen, without the frame.
    std::string title;
    TextColours textColours = dialogColours;
    TextColours frameColours = dialogColours;
    Colour highlight = Colour::white;  ///< Of the title and the hot keys.
    BorderType borderType = BorderType::singleLine;
    bool movable = false;
    bool closable = false;
    bool sizable = false;
    bool modal = true;
    MenuBar* menuBar = nullptr;  ///< Stays in use while a window that is not modal waits for an event.
};

/// The nine characters of the frame, with close box, move bar and resize corner; then the three of a
/// separator line.
std::string getBorderString(const WindowLayout& layout);

/// All end with a line break, except that those that "stay" leave the cursor after the text.
enum class TextStyle { clip, clipAndStay, wrap, wrapAndStay, wordWrap, wordWrapAndStay, centre };

/// Open for as long as it lives; windows may close in any order. Whatever draws in a window raises it first.
/// Positions count from the first cell of the interior. The numbers of buttons and of fields are the
/// caller's choice; changing an element that does not exist does nothing.
class Window {
public:
    /// Refused, so that it draws nothing, if the interior leaves `windowLimits` or ten windows are open.
    Window(Desktop& desktop, WindowLayout layout);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool isOpen() const { return open_; }
    Desktop& desktop() const { return desktop_; }
    const WindowLayout& layout() const { return layout_; }
    int getWindowWidth() const { return layout_.interior.width(); }
    int getWindowHeight() const { return layout_.interior.height(); }
    TextRect frame() const { return frameAround(layout_.interior); }
    TextPos toScreen(TextPos position) const;
    TextRect toScreen(TextRect area) const;

    void raiseWindow();

    /// Lifts the window off the screen while its new interior is chosen, and puts it down there with as much
    /// of its contents as fits.
    void relocate(const std::function<TextRect()>& chooseInterior);

    void setTextColours(TextColours colours) { layout_.textColours = colours; }
    void moveTextCursor(TextPos position) { cursor_ = position; }
    void writeWindowText(TextStyle style, std::string_view text);

    /// Writes within one row, cut at the window's edge.
    void writeAt(TextPos position, std::string_view text);

    /// Writes in white, starting one column to the left of the position.
    void printHighlightedInWindow(TextPos position, std::string_view text);

    void clearCurrentWindow() { scrollWindowUp(0); }
    void scrollWindowUp(int lines);
    void drawSeparatorLine(int row);
    void drawInnerBox(TextRect box);

    /// Adding replaces an element of the same number.
    void addButton(int number, ButtonRecord button);
    void removeButton(int number);
    void changeButtonState(int number, bool on);
    void flipButtonState(int number) { changeButtonState(number, !getButtonState(number)); }
    bool getButtonState(int number) const;
    void moveThumb(int number, int position);
    void drawButton(int number, bool pressed = false);
    const std::map<int, ButtonRecord>& buttonTable() const { return buttonTable_; }

    void addEditField(int number, EditFieldRecord field);
    void removeEditField(int number);
    std::string getEditFieldText(int number) const;

    /// Shows the text from the character with the index `firstShown` on.
    void setEditFieldText(int number, std::string text, int firstShown = 0);
    const std::map<int, EditFieldRecord>& editFieldTable() const { return editFieldTable_; }

    /// When a held scroll arrow fires next: the event loop keeps this here from one event to the next.
    std::optional<TimePoint> nextRepeat;

private:
    TextPos paint(TextPos position, std::string_view text, TextColours colours);
    TextScreen* raisedScreen();
    void createWindow();
    void destroyWindow();
    void drawTitle();
    void breakLine();
    void writePart(std::string_view text);
    void writeWrapped(std::string_view text, bool atBlanks);
    void erase(TextRect area);
    void drawLabelled(const ButtonRecord& button, bool pressed);
    void drawScrollBar(const ButtonRecord& button);

    Desktop& desktop_;
    WindowLayout layout_;
    bool open_ = false;
    TextPos cursor_;
    std::map<int, ButtonRecord> buttonTable_;
    std::map<int, EditFieldRecord> editFieldTable_;
};

}  // namespace orvantis
