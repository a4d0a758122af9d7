/*
 * Draws the screens of the palette editor and tells which key or attribute a mouse position stands
 * for. Each screen starts from a cleared canvas and is drawn from what the caller passes in; no
 * state is held here. The button tables contain pixel areas that must agree with the lines and
 * labels, which are partly placed by separate numbers. The edited colours are shown through
 * palette entries of their own, so no edit can make the labels unreadable.
 */
#include "subprograms/palette_screen.h"

#include <algorithm>
#include <span>

#include "text/code_page.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

constexpr Colour ink = Colour::lightGrey;

struct Button {
    Key key;
    Rect area;
};

// In the upper row each button after the first begins at the x of a dividing line in drawLayout:
// 27, 103, 175, 239 and 279. Moving one means moving the other.
constexpr auto editorButtons = std::to_array<Button>({
    {Key::escape, {0, 0, 26, 23}},
    {Key::f5, {27, 0, 102, 23}},
    {Key::f6, {103, 0, 174, 23}},
    {Key::f7, {175, 0, 238, 23}},
    {keyOf('+'), {239, 0, 278, 23}},
    {keyOf('-'), {279, 0, 319, 23}},
    {Key::f9, {0, 24, 159, 47}},
    {Key::f10, {160, 24, 309, 47}},
});

constexpr auto answerButtons = std::to_array<Button>({
    {keyOf('J'), {192, 0, 255, 24}},
    {keyOf('N'), {256, 0, 319, 24}},
});

struct ChannelLabel {
    Channel channel;
    TextPos at;
    std::string_view text;
    Colour colour;
};

// The order is also that of the three numbers which drawValues writes after the colour value:
// blue, green, red.
constexpr auto channelLabels = std::to_array<ChannelLabel>({
    {&Rgb::blue, {2, 6}, "F5=Blau", Colour::lightBlue},
    {&Rgb::green, {2, 15}, "F6=Grün"_cp, Colour::lightGreen},
    {&Rgb::red, {2, 24}, "F7=Rot", Colour::lightRed},
});

/// Two rows of colour fields: the standard colours above the edited ones.
constexpr int fieldWidth = 20;
constexpr int upperFieldsTop = 135;
// The distance to the upper row, 167 - 135 = 32, is also the height of a field. So the upper row
// ends where the lower one begins, and the lower one ends at y = 199, the last line of the screen.
constexpr int lowerFieldsTop = 167;

Key keyAt(std::span<const Button> buttons, Point position) {
    const auto hit =
        std::ranges::find_if(buttons, [&](const Button& button) { return button.area.contains(position); });
    return hit == buttons.end() ? Key::none : hit->key;
}

/// The editor's own screen keeps the first 16 entries of the palette, so the edited colours follow them.
Colour editedColour(int attribute) {
    // Attribute 3 is shown through entry 16 + 3 = 19.
    return static_cast<Colour>(colourCount + attribute);
}

void applyPaletteEntry(Canvas& canvas, const Palette& palette, int attribute) {
    canvas.setPaletteEntry(editedColour(attribute), palette[attribute]);
}

void drawLayout(Canvas& canvas) {
    canvas.clear();
    canvas.drawRectangle(canvas.bounds(), ink);
    canvas.drawLine({1, 23}, {318, 23}, ink);
    canvas.drawLine({1, 47}, {318, 47}, ink);
    canvas.drawLine({159, 24}, {159, 46}, ink);
    for (const int x : {27, 103, 175, 239, 279}) {
        canvas.drawLine({x, 1}, {x, 22}, ink);
    }
    canvas.fillRectangle({1, 1, 26, 22}, ink);
    canvas.fillRectangle({5, 11, 22, 12}, Colour::black);
    canvas.write({2, 32}, "+++", ink);
    canvas.write({2, 37}, "---", ink);
    canvas.write({8, 2}, "PFEIL-L/R oder MAUS-KLICK auf Farbfeld", Colour::cyan);
    canvas.write({10, 2}, "ermöglichen den Wechsel der Attribute."_cp, Colour::cyan);
}

void drawLabels(Canvas& canvas, const PaletteEdit& edit, Key litKey) {
    for (const ChannelLabel& label : channelLabels) {
        canvas.write(label.at, label.text, label.channel == edit.channel ? label.colour : ink);
    }
    canvas.write({5, 4}, "F9 = STANDARD", litKey == Key::f9 ? Colour::white : ink);
    canvas.write({5, 25}, "F10 = INVERS", litKey == Key::f10 ? Colour::white : ink);

    constexpr int nameWidth = 12;
    // Longer names are cut and shorter ones filled up, so the text takes 12 characters, the length
    // of a full 8.3 name.
    canvas.write({13, 21}, padLeft(cutTo(edit.fileName, nameWidth), nameWidth), Colour::white);
}

void drawColourField(Canvas& canvas, int attribute, int top, Colour colour) {
    const int left = attribute * fieldWidth;
    // Neighbours share a border, as one field's right edge is the next one's left. The last would
    // end at 15 * 20 + 20 = 320 and is held to the canvas's edge.
    const Rect field{left, top, std::min(left + fieldWidth, canvas.bounds().right),
                     top + (lowerFieldsTop - upperFieldsTop)};
    canvas.fillRectangle(field, colour);
    canvas.drawRectangle(field, ink);
}

void drawValues(Canvas& canvas, const PaletteEdit& edit) {
    TextPos at = canvas.write({13, 2}, "Attribut = " + zeroPadded(edit.attribute, 2), ink);
    // The first block shows the attribute's standard colour, the one after it the edited colour.
    at = canvas.write(at, " ██"_cp, static_cast<Colour>(edit.attribute));
    canvas.write(at, "██"_cp, editedColour(edit.attribute));

    const Rgb look = edit.paletteValues[edit.attribute];
    // Blue counts highest and red lowest: blue 1, green 2 and red 3 give 65536 + 512 + 3 = 66051,
    // shown as 0066051.
    const int colourValue = 65536 * look.blue + 256 * look.green + look.red;
    at = canvas.write({15, 2}, "Farbwert = " + zeroPadded(colourValue, 7), ink);
    at = canvas.write(at, " -->", Colour::white);
    for (const ChannelLabel& label : channelLabels) {
        at = canvas.write(at, ' ' + zeroPadded(look.*label.channel, 2), label.colour);
    }
}

}  // namespace

void drawPaletteScreen(Canvas& canvas, const PaletteEdit& edit, Key litKey) {
    // Has to come first, because it clears the canvas.
    drawLayout(canvas);
    drawLabels(canvas, edit, litKey);
    drawValues(canvas, edit);
    for (int attribute = 0; attribute < colourCount; ++attribute) {
        // Set again at each drawing, so a changed intensity shows at once in the lower field and
        // in the sample block.
        applyPaletteEntry(canvas, edit.paletteValues, attribute);
        drawColourField(canvas, attribute, upperFieldsTop, static_cast<Colour>(attribute));
        drawColourField(canvas, attribute, lowerFieldsTop, editedColour(attribute));
    }
}

Key paletteKeyAt(Point position) {
    return keyAt(editorButtons, position);
}

std::optional<int> attributeAt(Point position) {
    if (position.y < upperFieldsTop) {
        return std::nullopt;
    }
    // Both rows give the same attribute, since only x counts from here: 319 / 20 = 15. The clamp
    // keeps an x outside the fields within 0 to 15.
    return std::clamp(position.x / fieldWidth, 0, colourCount - 1);
}

void drawSaveQuestion(Canvas& canvas) {
    canvas.clear();
    canvas.write({2, 2}, "Änderungen speichern ?"_cp, ink);
    canvas.write(canvas.write({2, 28}, "J", Colour::white), "a", ink);
    canvas.write(canvas.write({2, 35}, "N", Colour::white), "ein", ink);
    canvas.drawRectangle({0, 0, 319, 24}, ink);
    // The left edges, at x = 192 and 256, come from the table that answerKeyAt searches, so the
    // lines stay with the areas that can be clicked.
    for (const Button& button : answerButtons) {
        canvas.drawLine(button.area.topLeft(), {button.area.left, button.area.bottom}, ink);
    }
}

Key answerKeyAt(Point position) {
    return keyAt(answerButtons, position);
}

void drawPaletteMessage(Canvas& canvas, std::string_view text) {
    canvas.clear();
    canvas.write({1, 1}, text, ink);
}

}  // namespace orvantis
