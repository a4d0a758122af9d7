/*
 * Lets the user choose, add, delete and sort the places in the location file. Choosing works on a
 * list loaded beforehand, while changes are functions passed to one helper, which applies them to
 * the list as the file has it at that time and asks the user when saving fails. Such a function
 * may run more than once and returns whether it changed the list, so it must not depend on an
 * earlier run.
 */
#include "dialogs/location_dialogs.h"

#include <algorithm>
#include <utility>

#include "dialogs/dialog.h"
#include "dialogs/question.h"
#include "dialogs/retry_question.h"
#include "engine/field_parsers.h"
#include "package/location_file.h"
#include "text/strings.h"
#include "ui/list_box.h"
#include "ui/notices.h"

namespace orvantis {
namespace {

constexpr std::string_view locationTitle = "S T A N D O R T";

std::optional<std::size_t> pickLocation(Desktop& desktop, const std::vector<LocationRecord>& locations,
                                        std::string_view okText) {
    if (locations.empty()) {
        desktop.machine.beep();
        return std::nullopt;
    }
    // The names keep the order of the locations, so the index picked from them is also the
    // caller's index into its own list.
    std::vector<std::string> names(locations.size());
    std::ranges::transform(locations, names.begin(), &LocationRecord::name);
    return pickFromList(desktop, {.title = locationTitle, .okText = okText, .width = locationNameLength},
                        names);
}

/// What keeps a change from being saved is put before the user, who has it tried again or gives up; the
/// program and its settings stay either way. Returns false if the user has given up.
bool changeLocationsOrAsk(Desktop& desktop, const std::function<bool(std::vector<LocationRecord>&)>& change) {
    return retrying(desktop, [&] { changeLocations(desktop.machine, change); });
}

enum class AppendResult { stored, nameTaken, fileFull, givenUp };

AppendResult appendLocationRecord(Desktop& desktop, const LocationRecord& location) {
    AppendResult result = AppendResult::stored;
    const bool changed = changeLocationsOrAsk(desktop, [&](std::vector<LocationRecord>& locations) {
        // A retry runs this function again, so the result of the attempt before must not remain.
        result = AppendResult::stored;
        // The limit is tested before the name: a duplicate in a full file counts as fileFull,
        // which closes the dialog.
        if (locations.size() >= maxLocations) {
            result = AppendResult::fileFull;
        } else if (std::ranges::find(locations, location.name, &LocationRecord::name) != locations.end()) {
            result = AppendResult::nameTaken;
        } else {
            locations.push_back(location);
        }
        return result == AppendResult::stored;
    });
    // A change that was given up overrides the result, which may say stored although nothing was
    // saved.
    if (!changed) {
        return AppendResult::givenUp;
    }
    // Only once the lock is gone, for the message waits for the user.
    if (result == AppendResult::fileFull) {
        showMessageWindow(desktop, "Die zulässige Anzahl geografischer Orte wurde überschritten !"_cp);
    } else if (result == AppendResult::nameTaken) {
        showMessageWindow(desktop, "Ein Ort gleichen Namens befindet sich bereits im Datenbestand !");
    }
    return result;
}

// Places and labels are default member values, so a newly made struct is an empty form with its
// layout intact.
struct LocationFields {
    Field name{.label = {"Standort", 'S', {3, 7}},
               .col = 21,
               .visibleLength = 21,
               .maxLength = locationNameLength,
               .hotArea = {7, 14}};
    Field latitude{.label = {"Geografische Breite", 'B', {6, 7}},
                   .col = 34,
                   .visibleLength = 8,
                   .maxLength = 7,
                   .hotArea = {7, 25}};
    Field longitude{.label = {"Geografische Länge"_cp, 'L', {9, 7}},
                    .col = 34,
                    .visibleLength = 8,
                    .maxLength = 7,
                    .hotArea = {7, 24}};
};

Verdict startOver(LocationFields& fields) {
    // The dialog's controls point to these three members; assigning to them in place keeps the
    // pointers valid.
    fields = {};
    return Verdict::backTo(fields.name);
}

Verdict acceptLocation(Desktop& desktop, LocationFields& fields) {
    const std::string name = storedLocationName(fields.name.text);
    if (name.empty()) {
        // Without a name the whole form is cleared, coordinates included.
        return startOver(fields);
    }
    // The options file keeps the name of the observer's place between double quotes.
    if (name.find('"') != std::string::npos) {
        return Verdict::backTo(fields.name);
    }
    const std::optional<double> latitude = parseRealField(fields.latitude.text, -90, 90);
    if (!latitude) {
        return Verdict::backTo(fields.latitude);
    }
    fields.latitude.text = canonicalRealField(fields.latitude.text);
    const std::optional<double> longitude = parseRealField(fields.longitude.text, -180, 180);
    if (!longitude) {
        return Verdict::backTo(fields.longitude);
    }

    const AppendResult result =
        appendLocationRecord(desktop, {name, static_cast<float>(*latitude), static_cast<float>(*longitude)});
    // A stored place empties the form for the next one. With a taken name or a change given up the
    // entries stay for another try, and a full file ends the dialog, since no further place could
    // be added.
    if (result == AppendResult::stored) {
        return startOver(fields);
    }
    return result == AppendResult::fileFull ? Verdict::close() : Verdict::stay();
}

/// The list that the place was chosen from may have changed since in another program, so the place is
/// found again in the file as it is now. One that has gone meanwhile stays gone.
void deleteLocationRecord(Desktop& desktop, const LocationRecord& location) {
    // Answers are counted from 1, so the second one, "Ja", is 2.
    constexpr int yes = 2;
    const std::string question =
        concat("Soll ", location.name, " aus der Datei ", locationFile, " entfernt werden ?");
    if (askQuestion(desktop, question, {"Nein", "Ja"}) != yes) {
        return;
    }
    const WaitWindow wait(desktop, WaitReason::updating);
    changeLocationsOrAsk(desktop, [&](std::vector<LocationRecord>& locations) {
        // A sort meanwhile has written every name anew as it is stored.
        const auto asSorted = [&](const LocationRecord& stored) {
            return stored ==
                   LocationRecord{storedLocationName(location.name), location.latitude, location.longitude};
        };
        // Whole records are compared, so a place of the same name with other coordinates is not
        // taken for this one. The record as it was listed is looked for first, and the stored form
        // of its name serves only when that fails.
        auto found = std::ranges::find(locations, location);
        if (found == locations.end()) {
            found = std::ranges::find_if(locations, asSorted);
        }
        if (found == locations.end()) {
            return false;
        }
        locations.erase(found);
        return true;
    });
    wait.linger();
}

}  // namespace

void chooseLocation(Desktop& desktop, Observer& observer) {
    const std::vector<LocationRecord> locations = loadLocations(desktop.machine);
    if (const std::optional<std::size_t> index = pickLocation(desktop, locations, "Auswählen"_cp)) {
        const WaitWindow wait(desktop, WaitReason::computing);
        // The observer is touched only after a choice; an empty list or a cancelled one leaves it
        // alone.
        moveObserver(observer, locations[*index]);
        wait.linger();
    }
}

void enterNewLocation(Desktop& desktop) {
    LocationFields fields;
    Dialog dialog(desktop, {.title = locationTitle,
                            .interior = {7, 17, 19, 64},
                            .controls = {&fields.name, &fields.latitude, &fields.longitude},
                            .accept = {"Aufnehmen", 5},
                            .escapeCol = 36});
    dialog.run([&] { return acceptLocation(desktop, fields); });
}

void chooseLocationToDelete(Desktop& desktop) {
    const std::vector<LocationRecord> locations = loadLocations(desktop.machine);
    if (const std::optional<std::size_t> index = pickLocation(desktop, locations, "Löschen"_cp)) {
        deleteLocationRecord(desktop, locations[*index]);
    }
}

void sortLocationFile(Desktop& desktop) {
    const WaitWindow wait(desktop, WaitReason::sorting);
    // The sort is done inside the change, on the list handed to it, so places that another program
    // has added meanwhile are kept. It returns true even for a list that was already in order.
    changeLocationsOrAsk(desktop, [](std::vector<LocationRecord>& locations) {
        locations = sortedLocations(std::move(locations));
        return true;
    });
    wait.linger();
}

}  // namespace orvantis
