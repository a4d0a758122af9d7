/*
 * Lets the user set the session's instant and time zone in three text fields, filled from the
 * session's present values. The fields the user came to change are emptied while the layout is
 * built, and the dialog loop then calls the accept function when its button is pressed. Date, time
 * and zone are checked in that order and the session is written after the last check, so Escape or
 * a refused entry leaves it as it was.
 */
#include "dialogs/date_dialog.h"

#include "dialogs/dialog.h"
#include "engine/field_parsers.h"
#include "package/delta_t_file.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "ui/notices.h"

namespace orvantis {
namespace {

struct DateFields {
    Field date;
    Field time;
    Field zone;
};

// The hot areas run from the start of the label to the left edge of the box, one column before the
// field's text: the date's text starts in column 30, so its area is 7 to 29.
DateFields dateFields(const TimeScales& time, int zoneOffsetHours) {
    return {.date = {.label = {"Datum", 'D', {3, 7}},
                     .col = 30,
                     .visibleLength = 12,
                     .maxLength = 11,
                     .hotArea = {7, 29},
                     .text = dateString(time.zoneDate)},
            .time = {.label = {concat("Zonenzeit (", zoneName(zoneOffsetHours), ")"), 'Z', {6, 7}},
                     .col = 33,
                     .visibleLength = 9,
                     .maxLength = 8,
                     .hotArea = {7, 32},
                     .text = zoneTimeString(time)},
            .zone = {.label = {"Zeitzone (Zonenzeit-UT)", 't', {9, 7}},
                     .col = 33,
                     .visibleLength = 9,
                     .maxLength = 8,
                     .hotArea = {7, 32},
                     .text = numberText(zoneOffsetHours)}};
}

/// Returns the field that gets the focus.
Field& emptyFieldsFor(TimeEntry entry, DateFields& fields) {
    if (entry == TimeEntry::dateAndTime) {
        fields.time.text.clear();
        fields.zone.text.clear();
    }
    // For dateAndTime the choice falls through to the date, so together with the two cleared above
    // three fields are empty.
    Field& first = entry == TimeEntry::zoneTime ? fields.time
                   : entry == TimeEntry::zone   ? fields.zone
                                                : fields.date;
    first.text.clear();
    return first;
}

Verdict acceptDateAndTime(Desktop& desktop, Session& session, DateFields& fields) {
    const std::optional<CalendarDate> date = parseDateField(fields.date.text);
    if (!date) {
        return Verdict::backTo(fields.date, "");
    }
    // The text is put into its canonical form at once, so a field that has passed shows it even if
    // a later one sends the user back.
    fields.date.text = canonicalDateField(fields.date.text);

    const std::optional<TimeOfDay> time = parseTimeField(fields.time.text);
    if (!time) {
        return Verdict::backTo(fields.time, "");
    }
    fields.time.text = canonicalTimeField(fields.time.text);

    const std::optional<int> zone =
        parseIntegerField(fields.zone.text, minZoneOffsetHours, maxZoneOffsetHours);
    if (!zone) {
        return Verdict::backTo(fields.zone, "");
    }

    // A date of the calendar may lie outside it by UT (01.01.-4712 at 00:30 MEZ is 31.12.-4713 by UT), and is
    // then refused as a date outside the calendar is.
    if (!isInCalendar(julianDateOfZoneTime(*date, time->inHours(), *zone), *zone)) {
        return Verdict::backTo(fields.date, "");
    }

    const WaitWindow wait(desktop, WaitReason::computing);
    // The offset comes from the field here, for the session still holds the old one until the next
    // statement.
    session.instant = instantOfZoneTime(desktop.machine, *date, time->inHours(), *zone);
    session.options.observer.zoneOffsetHours = *zone;
    wait.linger();
    return Verdict::close();
}

}  // namespace

void editDateAndTime(Desktop& desktop, Session& session, TimeEntry entry) {
    DateFields fields = dateFields(session.timeScales(), session.options.observer.zoneOffsetHours);
    Dialog dialog(desktop, {.title = "D A T U M   U N D   Z E I T",
                            .interior = {7, 17, 19, 64},
                            .controls = {&fields.date, &fields.time, &fields.zone},
                            .firstFocus = &emptyFieldsFor(entry, fields),
                            .accept = {"Aktivieren", 5},
                            .escapeCol = 36});
    dialog.run([&] { return acceptDateAndTime(desktop, session, fields); });
}

}  // namespace orvantis
