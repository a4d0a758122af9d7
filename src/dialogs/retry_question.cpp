/*
 * Repeats a step that may throw, with a question to the user between the attempts. A failure
 * arrives as an exception and becomes a message, and the answer decides whether the loop goes
 * round again; exceptions of other types pass through to the caller.
 */
#include "dialogs/retry_question.h"

#include "dialogs/question.h"
#include "platform/runtime_error.h"
#include "text/strings.h"

namespace orvantis {
namespace {

std::string messageFor(const RuntimeError& error) {
    // Several numbers share one text, which names the kind of trouble; a number without a case
    // shows its code instead.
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

/// Returns whether the user wants another try.
bool askToRetry(Desktop& desktop, const std::string& message) {
    constexpr int again = 1;
    // The second button gives 2 and the Esc key 0, so both count as giving up.
    return askQuestion(desktop, message, {"Wiederholen", "E S C"}) == again;
}

}  // namespace

bool retrying(Desktop& desktop, const std::function<void()>& step) {
    while (true) {
        try {
            // Each attempt starts from the beginning, so the step must bear being run again after
            // failing halfway.
            step();
            return true;
        } catch (const FileInUse& inUse) {
            if (!askToRetry(desktop, concat("Die Datei ", inUse.name(),
                                            " wird von einem anderen Programm benutzt !"))) {
                return false;
            }
        } catch (const RuntimeError& error) {
            if (!askToRetry(desktop, messageFor(error))) {
                return false;
            }
        }
    }
}

}  // namespace orvantis
