/*
 * Builds the message and the visible code of an error from its number. The causes are held in the
 * code page and converted to UTF-8 when the error is made.
 */
#include "platform/runtime_error.h"

#include "text/code_page.h"
#include "text/strings.h"

namespace orvantis {
namespace {

// Has no default case: internalError, and a number without a case of its own, reach the last
// return. A new error number therefore needs a case here, or it reads as "Interner Fehler". Texts
// with umlauts need the `_cp` suffix, since the constructor converts from the code page; pure
// ASCII reads the same either way.
std::string_view causeOf(ErrorNumber number) {
    switch (number) {
        case ErrorNumber::illegalValue: return "Unzulässiger Wert"_cp;
        case ErrorNumber::outOfMemory: return "Speicher erschöpft"_cp;
        case ErrorNumber::typeMismatch: return "Zahl erwartet";
        case ErrorNumber::deviceFault: return "Gerätefehler"_cp;
        case ErrorNumber::outOfPaper: return "Kein Papier";
        case ErrorNumber::fileNotFound: return "Datei nicht gefunden";
        case ErrorNumber::badFileFormat: return "Falsches Dateiformat";
        case ErrorNumber::deviceIoError: return "Ein-/Ausgabefehler";
        case ErrorNumber::diskFull: return "Datenträger voll"_cp;
        case ErrorNumber::inputPastEnd: return "Datei endet vorzeitig";
        case ErrorNumber::badRecordNumber: return "Datensatz nicht vorhanden";
        case ErrorNumber::badFileName: return "Unzulässiger Dateiname"_cp;
        case ErrorNumber::tooManyFiles: return "Zu viele offene Dateien";
        case ErrorNumber::deviceUnavailable: return "Gerät nicht verfügbar"_cp;
        case ErrorNumber::permissionDenied: return "Zugriff verweigert";
        case ErrorNumber::diskNotReady: return "Laufwerk nicht bereit";
        case ErrorNumber::diskMediaError: return "Datenträgerfehler"_cp;
        case ErrorNumber::accessError: return "Fehler beim Dateizugriff";
        case ErrorNumber::pathNotFound: return "Verzeichnis nicht gefunden";
        case ErrorNumber::internalError: break;
    }
    return "Interner Fehler";
}

}  // namespace

// Only the cause is converted. The subject goes in as it is, so it must already be UTF-8.
RuntimeError::RuntimeError(ErrorNumber number, std::string_view subject)
    : std::runtime_error(concat(toUtf8(causeOf(number)), ": ", subject)), number_(number) {}

std::string RuntimeError::code() const {
    return concat("BC_", std::to_string(1000 + static_cast<int>(number_)));
}

}  // namespace orvantis
