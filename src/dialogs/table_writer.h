// Writing a table to its file or a printer, for as long as the user lets it go on.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "dialogs/table_files.h"
#include "platform/printer.h"
#include "ui/desktop.h"

namespace orvantis {

struct TableJob {
    const TableFile& file;
    Instant start;
    Observer observer;
    double stepDays = 1;
    int lineCount = 1;
    std::optional<PrinterPort> printer;  ///< Without one the table goes to its file in the data directory.
};

using ProgressDisplay = std::function<void(std::string_view text)>;

/// Esc or the right mouse button ends the table early, and gives up a printer that keeps the user waiting.
/// Every error of the output is put before the user, who has the failed step repeated or gives up. Returns
/// false only if the table's file is there already and the user will neither add to it nor replace it.
bool writeTable(Desktop& desktop, const TableJob& job, const ProgressDisplay& showProgress);

}  // namespace orvantis
