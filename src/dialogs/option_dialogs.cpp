/*
 * Lets the user edit four sets of options through dialogs. Each edit takes the same path: the
 * current values are loaded into local controls, the dialog changes those controls, and accepting
 * copies them back into the caller's structure. Controls and options are matched by position,
 * through tables such as chartElementSwitches and animationStepSizes, so the order in which
 * controls are listed carries meaning. Three of the dialogs copy back after run() has reported
 * acceptance. The one for the animation steps copies inside the acceptance callback, because it
 * may have to refuse a typed number.
 */
#include "dialogs/option_dialogs.h"

#include <algorithm>

#include "dialogs/dialog.h"
#include "engine/field_parsers.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

struct ChartElementControls {
    // Box i belongs to chartElementSwitches[i], so both lists need the same order. Swapping two
    // boxes here alone would make each of them switch the other's element.
    std::vector<CheckBox> switches{{{"Farbe", 'F', {2, 8}}},
                                   {{"Äquator"_cp, 'q', {3, 8}}},
                                   {{"Ekliptik", 'l', {4, 8}}},
                                   {{"Horizont", 'H', {5, 8}}},
                                   {{"Koordinatennetz", 'K', {6, 8}}},
                                   {{"Grafikinfo", 'G', {2, 39}}},
                                   {{"Sternbildgrafik", 'b', {3, 39}}},
                                   {{"Sternbildnamen", 'd', {4, 39}}},
                                   {{"Sternnamen (α-δ)"_cp, 'n', {5, 39}}},
                                   {{"Symbole", 'y', {6, 39}}}};
    OptionGroup magnitude{.members = {{"+2.0", '2', {10, 19}},
                                      {"+3.0", '3', {10, 31}},
                                      {"+4.0", '4', {10, 43}},
                                      {"+5.0", '5', {10, 55}}}};
    OptionGroup altitude{.members = {{"-90°"_cp, '9', {12, 43}}, {"± 0°"_cp, '0', {12, 55}}}};

    void show(const ChartElements& elements) {
        for (std::size_t i = 0; i < switches.size(); ++i) {
            switches[i].on = elements.*chartElementSwitches[i];
        }
        // The index is the number of table entries below the stored count, which needs the table
        // in ascending order. With two smaller entries the index is 2, the member "+4.0". A count
        // between two entries shows as the larger one.
        magnitude.selected = static_cast<std::size_t>(std::ranges::count_if(
            starCountsByMagnitude, [&](int count) { return count < elements.starCount; }));
        // Any altitude other than 0 shows as -90°, and store() then writes wholeSkyAltitude in its
        // place.
        altitude.selected = elements.lowestAltitude == 0 ? 1 : 0;
    }

    void store(ChartElements& elements) const {
        for (std::size_t i = 0; i < switches.size(); ++i) {
            elements.*chartElementSwitches[i] = switches[i].on;
        }
        elements.starCount = starCountsByMagnitude.at(magnitude.selected);
        elements.lowestAltitude = altitude.selected == 0 ? wholeSkyAltitude : 0;
    }
};

struct TrailControls {
    // The boxes stand in the order of bodyIndex(), with the Earth between Venus and Mars, because
    // show() and store() reach them by that index.
    std::vector<CheckBox> trails{
        {{"Erdmond", 'm', {4, 6}}},  {{"Sonne", 'o', {4, 21}}},  {{"Merkur", 'k', {4, 36}}},
        {{"Venus", 'V', {4, 51}}},   {{"Erde", 'd', {5, 6}}},    {{"Mars", 'r', {5, 21}}},
        {{"Jupiter", 'J', {5, 36}}}, {{"Saturn", 't', {5, 51}}}, {{"Uranus", 'n', {6, 6}}},
        {{"Neptun", 'p', {6, 21}}},  {{"Pluto", 'l', {6, 36}}}};
    // The position counts: index 0 keeps the frames and index 1 erases them, as show() and store()
    // assume.
    OptionGroup frames{
        .members = {{"Einzelbilder erhalten", 'h', {12, 6}}, {"Einzelbilder löschen"_cp, 'c', {12, 36}}}};

    void show(const TrailOptions& options) {
        for (const Body body : allBodies) {
            trails[bodyIndex(body)].on = options.trails[body];
        }
        frames.selected = options.eraseFrames ? 1 : 0;
    }

    void store(TrailOptions& options) const {
        for (const Body body : allBodies) {
            options.trails[body] = trails[bodyIndex(body)].on;
        }
        options.eraseFrames = frames.selected == 1;
    }

    // The first box, the Moon's, decides for all: if it is on, they all go off, otherwise they all
    // go on. A mixed state becomes uniform at the first call.
    void switchAll() {
        const bool on = !trails.front().on;
        for (CheckBox& trail : trails) {
            trail.on = on;
        }
    }
};

/// The field lies in the run of blanks between its label's name and unit.
Field stepField(const Label& label, int col, int hotAreaStart) {
    // In the left column a name of 16 characters fills columns 4 to 19, and the unit follows after
    // ten blanks at column 30. A field at column 22, six wide, covers 22 to 27 and leaves two
    // blanks on either side. The hot area is then 4 to 21, up to the field.
    return {
        .label = label, .col = col, .visibleLength = 6, .maxLength = 5, .hotArea = {hotAreaStart, col - 1}};
}

/// Returns whether the field was good.
bool storeReal(Field& field, float maximum, float& value) {
    // A bad text leaves both the value and the field as they were, so the user can correct what
    // was typed.
    const std::optional<double> typed = parseRealField(field.text, 0, maximum);
    if (typed) {
        value = static_cast<float>(*typed);
        field.text = canonicalRealField(field.text);
    }
    return typed.has_value();
}

struct AnimationControls {
    // The order is that of animationStepSizes: the left column from top to bottom, then the right
    // one. store() returns pointers into this vector, so its size must not change while the dialog
    // is open.
    std::vector<Field> steps{stepField({"   Tag und Nacht          Tage", 'T', {3, 4}}, 22, 4),
                             stepField({"Äquatorialsystem          Tage"_cp, 'q', {6, 4}}, 22, 4),
                             stepField({"Horizontalsystem          Min.", 'o', {9, 4}}, 22, 4),
                             stepField({"     Sternbilder          Jhd.", 'b', {3, 39}}, 57, 38),
                             stepField({"    Sonnensystem          Tage", 'y', {6, 39}}, 57, 38),
                             stepField({"   Himmelskörper          Tage"_cp, 'H', {9, 39}}, 57, 38)};
    OptionGroup direction{.members = {{"Minus", 'i', {12, 4}}, {"Plus", 'l', {12, 20}}}};
    Field pause = stepField({"P A U S E          Sek.", 'P', {12, 46}}, 57, 46);

    void show(const AnimationSteps& values) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            steps[i].text = trim(numberText(values.*animationStepSizes[i]));
        }
        direction.selected = values.towardsFuture ? 1 : 0;
        pause.text = trim(numberText(values.pauseSeconds));
    }

    /// Stops at the first bad field and returns it.
    Field* store(AnimationSteps& values) {
        // Each good field goes straight into the caller's values. If the third is bad, the first
        // two are already stored, while the direction and the pause keep their old values.
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (!storeReal(steps[i], maxAnimationStep, values.*animationStepSizes[i])) {
                return &steps[i];
            }
        }
        // Reached once all the steps are good. The direction is then stored even if the pause
        // turns out to be bad.
        values.towardsFuture = direction.selected == 1;
        return storeReal(pause, maxAnimationPause, values.pauseSeconds) ? nullptr : &pause;
    }
};

}  // namespace

void editMouseOptions(Desktop& desktop, MouseOptions& mouseOptions) {
    // select() and selection() translate between a member and an enumerator, so the members must
    // keep the order of MouseShape.
    OptionGroup shape{.members = {{"Teleskop", 'T', {5, 5}},
                                  {"Fadenkreuz", 'F', {6, 5}},
                                  {"Pfeil", 'P', {7, 5}},
                                  {"Neptungabel", 'g', {8, 5}}},
                      .takesLeftAndRight = false};
    OptionGroup sensitivity{
        .members = {{"hoch", 'h', {5, 26}}, {"mittel", 'm', {6, 26}}, {"niedrig", 'n', {7, 26}}},
        .takesLeftAndRight = false};
    shape.select(mouseOptions.shape);
    sensitivity.select(mouseOptions.sensitivity);
    // The dialog works on the groups through pointers, so they are declared before it and outlive
    // it. The choice stays in the groups until run() returns true; giving up leaves mouseOptions
    // untouched.
    Dialog dialog(desktop, {.title = "M A U S",
                            .interior = {8, 18, 18, 63},
                            .captions = {{"Maus-Cursor          Maus-Sensitivität"_cp, {3, 5}}},
                            .controls = {&shape, &sensitivity},
                            .accept = {"Aktivieren", 5},
                            .escapeCol = 34});
    if (dialog.run()) {
        mouseOptions = {shape.selection<MouseShape>(), sensitivity.selection<MouseSensitivity>()};
    }
}

void editChartElements(Desktop& desktop, ChartElements& chartElements) {
    ChartElementControls controls;
    controls.show(chartElements);
    // The preset loads a default ChartElements into the controls only, so a preset followed by
    // giving up changes nothing for the caller.
    Dialog dialog(
        desktop,
        {.title = "G R A F I K",
         .interior = {6, 8, 20, 72},
         .separatorRow = 8,
         .captions = {{"Grenzgröße"_cp, {10, 4}}, {"Grenzhöhe (HorSYS 360°, HorSYS 180°)"_cp, {12, 4}}},
         .controls = controlsOf(controls.switches, {&controls.magnitude, &controls.altitude}),
         .accept = {"Aktivieren", 4},
         .preset = Preset{{"Standard", 30}, [&] { controls.show({}); }},
         .escapeCol = 54});
    if (dialog.run()) {
        controls.store(chartElements);
    }
}

void editTrailOptions(Desktop& desktop, TrailOptions& trailOptions) {
    TrailControls controls;
    controls.show(trailOptions);
    // The middle button acts on the boxes and not on trailOptions, so it can be pressed repeatedly
    // and the dialog still be given up.
    Dialog dialog(desktop, {.title = "A N I M A T I O N   I",
                            .interior = {6, 8, 20, 72},
                            .separatorRow = 8,
                            .captions = {{"Bahnspuren der Himmelskörper"_cp, {2, 1}, Caption::Look::centred},
                                         {"Horizontalsystem-Animation", {10, 1}, Caption::Look::centred}},
                            .controls = controlsOf(controls.trails, {&controls.frames}),
                            .accept = {"Aktivieren", 4},
                            .preset = Preset{{"Bahnspuren EIN / AUS", 24}, [&] { controls.switchAll(); }},
                            .escapeCol = 54});
    if (dialog.run()) {
        controls.store(trailOptions);
    }
}

void editAnimationSteps(Desktop& desktop, AnimationSteps& animationSteps) {
    AnimationControls controls;
    controls.show(animationSteps);
    Dialog dialog(desktop, {.title = "A N I M A T I O N   I I",
                            .interior = {6, 5, 20, 75},
                            .controls = controlsOf(controls.steps, {&controls.direction, &controls.pause}),
                            .accept = {"Aktivieren", 4},
                            .preset = Preset{{"Standard", 33}, [&] { controls.show({}); }},
                            .escapeCol = 60});
    // The check runs while the dialog is still open, so a bad number can send the user back to its
    // field. The result of run() is not needed, because store() has already done the copying.
    dialog.run([&] {
        if (Field* bad = controls.store(animationSteps)) {
            desktop.machine.beep();
            return Verdict::backTo(*bad);
        }
        return Verdict::close();
    });
}

}  // namespace orvantis
