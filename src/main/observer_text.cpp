/*
 * Turns the observer's place and the date into short texts of fixed layout, so that callers can
 * place them by column.
 */
#include "main/observer_text.h"

#include "text/code_page.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

/// `letters` holds one for a positive value, one for a negative one and one for zero.
char sideLetter(float value, std::string_view letters) {
    // Just an exact zero gets the third letter: a latitude of 0.001 prints as +0.00 N.
    if (value == 0) {
        return letters[2];
    }
    return value > 0 ? letters[0] : letters[1];
}

}  // namespace

std::string placeNameText(const Observer& observer) {
    return padLeft(cutTo(observer.placeName, placeNameLength), placeNameLength);
}

std::string latitudeText(const Observer& observer) {
    // The code page makes "Ä" a single char, which letters[2] relies on; in UTF-8 it would take
    // two.
    return formatPicture("+##.## ", observer.observerLatitude) +
           sideLetter(observer.observerLatitude, "NSÄ"_cp);
}

std::string longitudeText(const Observer& observer) {
    // West counts as positive here, hence "W" before "O".
    return formatPicture("+###.## ", observer.observerLongitude) +
           sideLetter(observer.observerLongitude, "WOM");
}

std::string_view shortWeekdayName(CalendarDate date) {
    return cutTo(weekdayName(date), 2);
}

std::string julianDateText(double julianDate) {
    return formatPicture("+#######.#####", julianDate);
}

}  // namespace orvantis
