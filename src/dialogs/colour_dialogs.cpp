/*
 * Lets the user edit three sets of colours as numbers, with one shared routine behind all three
 * dialogs. Each caller lays out the input fields and passes the current and the standard colours
 * as lists. A field and its colour are matched by position alone, so fields and lists must keep
 * the same order. Star and body colours are edited in their own storage, while the chart colours,
 * being separate members, pass through a temporary list.
 */
#include "dialogs/colour_dialogs.h"

#include <algorithm>
#include <span>

#include "dialogs/dialog.h"
#include "engine/field_parsers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

/// The three dialogs differ in no more than this.
struct ColourLayout {
    std::string_view title;
    TextRect interior;
    int standardCol;
    int escapeCol;
    std::vector<Field> fields;
};

Field colourField(const Label& label, int col, ColumnRange hotArea) {
    return {.label = label, .col = col, .visibleLength = 4, .maxLength = 2, .hotArea = hotArea};
}

struct ColourName {
    std::string_view text;
    char hotKey;
};

/// Four to a row.
std::vector<Field> colourGrid(std::initializer_list<ColourName> names, int hotAreaWidth) {
    std::vector<Field> fields;
    for (int i = 0; const ColourName& name : names) {
        const TextPos at{3 + 3 * (i / 4), 2 + 17 * (i % 4)};
        fields.push_back(
            colourField({name.text, name.hotKey, at}, at.col + 10, {at.col, at.col + hotAreaWidth - 1}));
        ++i;
    }
    return fields;
}

std::optional<Colour> parseColour(std::string_view text) {
    const std::optional<int> number = parseIntegerField(text, 0, colourCount - 1);
    // The highlight colour is refused although its number is in range, so no item can be given it.
    if (!number || *number == colourNumber(highlightColour)) {
        return std::nullopt;
    }
    return static_cast<Colour>(*number);
}

/// Both lists have a colour for each field.
void editColours(Desktop& desktop, ColourLayout layout, std::span<Colour> colours,
                 std::span<const Colour> standard) {
    // The dialog's controls refer to the elements of this vector, so it must not grow or be
    // replaced while the dialog lives.
    std::vector<Field>& fields = layout.fields;
    // Writes numbers into the fields and nothing else. It fills them at the start and serves the
    // "Standard" button, whose colours thus take effect only once the user accepts them.
    const auto show = [&](std::span<const Colour> shown) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            fields[i].text = std::to_string(colourNumber(shown[i]));
        }
    };
    show(colours);
    Dialog dialog(desktop, {.title = layout.title,
                            .interior = layout.interior,
                            .controls = controlsOf(fields),
                            .accept = {"Aktivieren", 4},
                            .preset = Preset{{"Standard", layout.standardCol}, [&] { show(standard); }},
                            .escapeCol = layout.escapeCol});
    dialog.run([&] {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::optional<Colour> colour = parseColour(fields[i].text);
            if (!colour) {
                desktop.machine.beep();
                return Verdict::backTo(fields[i]);
            }
            colours[i] = *colour;
        }
        return Verdict::close();
    });
}

// Copies the members into a list in the order of chartColourUses, a table of member pointers.
std::array<Colour, chartColourUses.size()> listOf(const ChartColours& colours) {
    std::array<Colour, chartColourUses.size()> list{};
    std::ranges::transform(chartColourUses, list.begin(), [&](auto use) { return colours.*use; });
    return list;
}

}  // namespace

// The eight fields of the grid and the two added below must follow the order of chartColourUses.
// Leading blanks bring the short names to 8 characters, the width of the hot area, so that they
// end in line before their inputs.
void editChartColours(Desktop& desktop, ChartColours& chartColours) {
    std::vector<Field> fields = colourGrid({{"M-Rahmen", 'M'},
                                            {"F-Rahmen", 'F'},
                                            {"  N-Text", 'N'},
                                            {"  H-Text", 'H'},
                                            {" Äquator"_cp, 'q'},
                                            {"Ekliptik", 'l'},
                                            {"Horizont", 'z'},
                                            {"  K-Netz", 'K'}},
                                           8);
    // The last two labels are too long for the grid's columns and get a line of their own, with
    // places set by hand.
    fields.push_back(colourField({"Namen und Symbole", 'y', {9, 10}}, 29, {10, 27}));
    fields.push_back(colourField({"Sternbildgrafik", 't', {9, 46}}, 63, {39, 61}));

    auto colours = listOf(chartColours);
    // The standard colours are the values that a default-constructed ChartColours holds.
    editColours(desktop,
                {.title = "F A R B A T T R I B U T E   I",
                 .interior = {7, 6, 19, 73},
                 .standardCol = 31,
                 .escapeCol = 57,
                 .fields = fields},
                colours, listOf({}));
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Uses the same member pointers as listOf, so each colour returns to the member it came
        // from.
        chartColours.*chartColourUses[i] = colours[i];
    }
}

void editStarColours(Desktop& desktop, StarColours& starColours) {
    // "A" belongs to "Aktivieren".
    std::vector<Field> fields = colourGrid({{"Klasse O", 'O'},
                                            {"Klasse B", 'B'},
                                            {"Klasse A", 'l'},
                                            {"Klasse F", 'F'},
                                            {"Klasse G", 'G'},
                                            {"Klasse K", 'K'},
                                            {"Klasse M", 'M'},
                                            {"Klasse C", 'C'}},
                                           8);
    for (Field& field : fields) {
        // It is the class K that is highlighted, not the K of "Klasse".
        field.label.hotKeyIndex = field.label.text.rfind(field.label.text[field.label.hotKeyIndex]);
    }
    // The star colours are passed as they are, so the classes above must stand in the order in
    // which StarColours and the standard list hold them.
    editColours(desktop,
                {.title = "F A R B A T T R I B U T E   I I",
                 .interior = {8, 6, 17, 73},
                 .standardCol = 31,
                 .escapeCol = 57,
                 .fields = fields},
                starColours, standardStarColours);
}

// Fields follow the order of the per-body values, with the Moon and the Sun before the planets.
// Hot keys must differ within the dialog, so Merkur takes k and leaves M to Mars. The hot area of
// 10 characters reaches right up to the input.
void editBodyColours(Desktop& desktop, PerBody<Colour>& bodyColours) {
    const std::vector<Field> fields = colourGrid({{" Erdmond", 'd'},
                                                  {"   Sonne", 'o'},
                                                  {"  Merkur", 'k'},
                                                  {"   Venus", 'V'},
                                                  {"    Erde", 'r'},
                                                  {"    Mars", 'M'},
                                                  {" Jupiter", 'J'},
                                                  {"  Saturn", 't'},
                                                  {"  Uranus", 'U'},
                                                  {"  Neptun", 'N'},
                                                  {"   Pluto", 'P'}},
                                                 10);
    editColours(desktop,
                {.title = "F A R B A T T R I B U T E   I I I",
                 .interior = {7, 6, 19, 74},
                 .standardCol = 32,
                 .escapeCol = 58,
                 .fields = fields},
                bodyColours.values, standardBodyColours.values);
}

}  // namespace orvantis
