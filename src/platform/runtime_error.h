// The one kind of error that the programs raise. Its number is what the user sees, as BC_1000 plus it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace orvantis {

enum class ErrorNumber {
    illegalValue = 5,
    outOfMemory = 7,
    typeMismatch = 13,
    deviceFault = 25,
    outOfPaper = 27,
    internalError = 51,
    fileNotFound = 53,
    badFileFormat = 54,
    deviceIoError = 57,
    diskFull = 61,
    inputPastEnd = 62,
    badRecordNumber = 63,
    badFileName = 64,
    tooManyFiles = 67,
    deviceUnavailable = 68,
    permissionDenied = 70,
    diskNotReady = 71,
    diskMediaError = 72,
    accessError = 75,
    pathNotFound = 76,
};

/// what() gives the cause in German and the subject, in UTF-8: "Datei nicht gefunden: NEBEL.DAT".
class RuntimeError : public std::runtime_error {
public:
    /// The subject is the file or device concerned.
    RuntimeError(ErrorNumber number, std::string_view subject);

    ErrorNumber number() const { return number_; }

    /// "BC_1053" for error 53.
    std::string code() const;

private:
    ErrorNumber number_;
};

}  // namespace orvantis
