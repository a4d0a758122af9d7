#include "dialogs/retry_question.h"

#include "dialogs/question.h"
#include "text/strings.h"

namespace orvantis {
namespace {

std::string messageFor(const RuntimeError& error) {
    switch (error.number()) {
        case ErrorNumber::deviceFault:
        case ErrorNumber::outOfPaper:
        case ErrorNumber::deviceIoError: return concat("Drucker / Gerät nicht betriebsbereit !"_cp);
        case ErrorNumber::fileNotFound: return "Datei nicht gefunden !";
        case ErrorNumber::diskFull: return concat("Kapazität des Datenträgers erschöpft !"_cp);
        case ErrorNumber::deviceUnavailable: return concat("Drucker / Gerät nicht verfügbar !"_cp);
        case ErrorNumber::permissionDenied:
        case ErrorNumber::diskNotReady:
        case ErrorNumber::diskMediaError:
        case ErrorNumber::accessError:
        case ErrorNumber::pathNotFound: return "Dateizugriff verweigert !";
        default: return concat("Fehler ", error.code(), " aufgetreten !");
    }
}

}  // namespace

bool askToRetry(Desktop& desktop, const std::string& message) {
    constexpr int again = 1;
    return askQuestion(desktop, message, {"Wiederholen", "E S C"}) == again;
}

bool askToRetry(Desktop& desktop, const RuntimeError& error) {
    return askToRetry(desktop, messageFor(error));
}

}  // namespace orvantis
