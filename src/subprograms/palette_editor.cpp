/*
 * Lets the user change the 16 colours of a palette by keyboard or mouse and writes them back on
 * request. Clicks are turned into the same keys that the keyboard gives, so one method carries out
 * both. The state of the edit is shared with the drawing functions, and the whole screen is drawn
 * again after each key. Escape ends the editing; if something was changed, a question about saving
 * follows, which can lead back into the editing.
 */
#include "subprograms/palette_editor.h"

#include "package/options_file.h"
#include "package/palette_file.h"
#include "platform/runtime_error.h"
#include "subprograms/palette_screen.h"
#include "subprograms/subprogram.h"
#include "text/code_page.h"

namespace orvantis {
namespace {

using namespace std::chrono_literals;

constexpr Duration stepTime = 150ms;  ///< Sets the rate of a held "+++" or "---".
constexpr Duration highlightTime = 250ms;
constexpr Duration savingNoticeTime = 1050ms;
constexpr Duration failureNoticeTime = 3s;

constexpr Key plusKey = keyOf('+');
constexpr Key minusKey = keyOf('-');

enum class Answer { save, discard, goOn };

// The file name is kept beside the values, so that saving goes to the file they were loaded from.
PaletteEdit loadPaletteFiles(const Machine& machine) {
    const std::string fileName = loadSessionOptions(machine).paletteFile;
    return {.fileName = fileName, .paletteValues = loadPaletteFile(machine, fileName)};
}

class PaletteEditor {
public:
    explicit PaletteEditor(Machine& machine) : machine_(machine), edit_(loadPaletteFiles(machine)) {}

    void run();

private:
    void editUntilEscape();
    Key nextKey();
    Key clickAt(Point position);
    void obey(Key key);
    void stepIntensity(int step);
    void resetToStandardPalette() { replacePalette(standardPalette, Key::f9); }
    void resetToInversePalette() { replacePalette(makeInversePalette(), Key::f10); }
    void replacePalette(const Palette& palette, Key litKey);
    Answer askToSave();
    void save();
    void pause(Duration length) { machine_.input.pauseUntil(machine_.host.now() + length); }

    Machine& machine_;
    PaletteEdit edit_;
    // When a held left button next counts as a click. Set by each click, and used only while the
    // button is down.
    TimePoint nextRepeat_;
};

void PaletteEditor::run() {
    machine_.setMode(ScreenMode::vga256);
    Answer answer = Answer::goOn;
    while (answer == Answer::goOn) {
        editUntilEscape();
        // With nothing changed there is nothing to ask or to write, so this ends like a refusal to
        // save.
        answer = edit_.changed ? askToSave() : Answer::discard;
    }
    if (answer == Answer::save) {
        save();
    }
}

void PaletteEditor::editUntilEscape() {
    // obey does nothing for this key, so the first pass only draws the screen before it waits for
    // input.
    Key key = Key::none;
    while (key != Key::escape) {
        obey(key);
        drawPaletteScreen(machine_.screen.canvas, edit_);
        key = nextKey();
    }
}

/// A left button that is held clicks again and again, wherever the mouse is by then.
Key PaletteEditor::nextKey() {
    Input& input = machine_.input;
    while (true) {
        const std::optional<InputEvent> event =
            input.isDown(MouseButton::left) ? input.waitUntil(nextRepeat_) : input.wait();
        // No event means that the repeat time came while the button was held, which counts as a
        // fresh click.
        if (!event || event->isPress(MouseButton::left)) {
            return clickAt(input.mousePosition());
        }
        if (event->isKeyOrPress()) {
            return event->isEscape() ? Key::escape : event->key;
        }
    }
}

Key PaletteEditor::clickAt(Point position) {
    nextRepeat_ = machine_.host.now() + repeatInterval;
    // The buttons end at y = 47 and the colour fields begin at 135, so one click never hits both:
    // at (45, 170) attribute 2 is chosen and Key::none returned. A click above the fields leaves
    // the attribute as it is.
    edit_.attribute = attributeAt(position).value_or(edit_.attribute);
    const Key key = paletteKeyAt(position);
    if (key == plusKey || key == minusKey) {
        // The step itself follows after this pause, when obey gets the key. Keys from the keyboard
        // do not come this way and are not slowed.
        pause(stepTime);
    }
    return key;
}

void PaletteEditor::obey(Key key) {
    if (key == plusKey || key == minusKey) {
        stepIntensity(key == plusKey ? 1 : -1);
    }
    switch (key) {
        case Key::f5: edit_.channel = &Rgb::blue; break;
        case Key::f6: edit_.channel = &Rgb::green; break;
        case Key::f7: edit_.channel = &Rgb::red; break;
        case Key::f9: resetToStandardPalette(); break;
        case Key::f10: resetToInversePalette(); break;
        // Adding colourCount keeps the sum from going negative: left from attribute 0 gives (0 +
        // 16 - 1) % 16 = 15.
        case Key::left: edit_.attribute = (edit_.attribute + colourCount - 1) % colourCount; break;
        case Key::right: edit_.attribute = (edit_.attribute + 1) % colourCount; break;
        default: break;
    }
}

void PaletteEditor::stepIntensity(int step) {
    constexpr int intensityCount = maxIntensity + 1;
    std::uint8_t& intensity = edit_.paletteValues[edit_.attribute].*edit_.channel;
    // Wraps at both ends: one step up from maxIntensity gives 0, one down from 0 gives
    // maxIntensity. The sum is computed as int, so it cannot overflow the byte before the
    // remainder is taken.
    intensity = static_cast<std::uint8_t>((intensity + intensityCount + step) % intensityCount);
    // Stays set even when later steps restore the old value; the question about saving is then
    // asked all the same.
    edit_.changed = true;
}

void PaletteEditor::replacePalette(const Palette& palette, Key litKey) {
    edit_.paletteValues = palette;
    edit_.changed = true;
    // Only this drawing has the label lit. The next pass of editUntilEscape draws it plain again.
    drawPaletteScreen(machine_.screen.canvas, edit_, litKey);
    pause(highlightTime);
}

Answer PaletteEditor::askToSave() {
    machine_.input.waitForRelease(MouseButton::right);
    drawSaveQuestion(machine_.screen.canvas);
    while (true) {
        const InputEvent event = machine_.input.waitForKeyOrPress();
        if (event.isEscape()) {
            machine_.input.waitForRelease(MouseButton::right);
            // The edited values and the changed mark are kept, so the question comes again at the
            // next Escape.
            return Answer::goOn;
        }
        const Key key = event.isPress(MouseButton::left) ? answerKeyAt(event.position) : event.key;
        if (key == keyOf('J') || key == keyOf('j')) {
            return Answer::save;
        }
        if (key == keyOf('N') || key == keyOf('n')) {
            return Answer::discard;
        }
    }
}

/// Writes before it pauses, so that closing the window during the notice loses nothing.
void PaletteEditor::save() {
    const HiddenMouseCursor hidden(machine_.screen);
    try {
        savePaletteFile(machine_, edit_.fileName, edit_.paletteValues);
    } catch (const RuntimeError&) {
        drawPaletteMessage(machine_.screen.canvas, accessDenied);
        pause(failureNoticeTime);
        // Thrown on after the notice, so that runSubprogram returns the error's text as its
        // diagnostic and can still bring back the main program.
        throw;
    }
    drawPaletteMessage(machine_.screen.canvas, "Speichere Änderungen..."_cp);
    pause(savingNoticeTime);
}

std::string runPaletteEditor(Machine& machine) {
    PaletteEditor(machine).run();
    return {};
}

}  // namespace

ProgramEnd runPaletteEditorProgram(Machine& machine) {
    return runSubprogram(machine, runPaletteEditor);
}

}  // namespace orvantis
