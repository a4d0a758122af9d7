#include "dialogs/table_writer.h"

#include <utility>

#include "dialogs/question.h"
#include "dialogs/retry_question.h"
#include "package/data_directory.h"
#include "platform/runtime_error.h"
#include "platform/shared_file.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

std::optional<WriteMode> askForWriteMode(Desktop& desktop, std::string_view fileName) {
    constexpr int append = 1;
    constexpr int replace = 2;
    switch (askQuestion(desktop, concat("Die Datei ", fileName, " wurde bereits erzeugt !"),
                        {"Daten hinzufügen"_cp, "Daten ersetzen", "E S C"})) {
        case append: return WriteMode::append;
        case replace: return WriteMode::anew;
        default: return std::nullopt;
    }
}

/// Computes a table in blocks, so that there is one write for some hundred lines.
class TableBlocks {
public:
    TableBlocks(Machine& machine, const TableJob& job, const ProgressDisplay& showProgress)
        : machine_(machine), job_(job), showProgress_(showProgress) {}

    bool ended() const { return ended_; }

    std::string next() {
        constexpr std::size_t blockSize = 16384;
        const HiddenMouseCursor hidden(machine_.screen);
        std::string block = linesDone_ == 0 ? job_.file.header() : "";
        while (!ended_ && block.size() < blockSize) {
            ended_ = !addLine(block) || linesDone_ == job_.lineCount || machine_.input.takeEscape();
        }
        if (ended_) {
            block += job_.file.footer();
            machine_.input.waitForRelease(MouseButton::right);
        }
        return block;
    }

private:
    /// Returns false if the body's series does not hold in that line's year.
    bool addLine(std::string& block) {
        Instant instant = job_.start;
        instant.currentJulianDate += linesDone_ * job_.stepDays;
        const TimeScales time = computeTimeScales(instant, job_.observer);
        if (job_.file.body() > time.validPlanets) {
            return false;
        }
        ++linesDone_;
        showProgress_(concat(zeroPadded(100 * linesDone_ / job_.lineCount, 3),
                             " % der Tabelle berechnet; <MAUS R>∙<ESC>=Abbruch !"_cp));
        block += job_.file.line(time);
        return true;
    }

    Machine& machine_;
    const TableJob& job_;
    const ProgressDisplay& showProgress_;
    int linesDone_ = 0;
    bool ended_ = false;
};

/// Collects the table and, when closed, hands it to the print queue. A job that `lp` has not finished after
/// a few seconds is said to wait; Esc or the right button give it up, which ends it. Another close, after a
/// failure, hands the whole table over again.
class PrinterOutput : public OutputFile {
public:
    PrinterOutput(Machine& machine, PrintQueue queue, const ProgressDisplay& showProgress)
        : machine_(machine), queue_(std::move(queue)), showProgress_(showProgress) {}

    std::size_t writeSome(std::string_view bytes) override {
        text_ += bytes;
        return bytes.size();
    }

    void close() override {
        const std::unique_ptr<RunningChild> job = queue_.start(text_);
        const TimePoint noticeTime = machine_.host.now() + noticeDelay;
        bool noticeShown = false;
        while (true) {
            if (const std::optional<bool> succeeded = job->outcome()) {
                if (*succeeded) {
                    return;
                }
                throw queue_.unavailable();
            }
            if (!noticeShown && machine_.host.now() >= noticeTime) {
                noticeShown = true;
                // As long as the progress text, so that it covers all of it.
                showProgress_(concat("Warten auf den Druckauftrag; <MAUS R>∙<ESC>=Abbruch !"_cp));
            }
            if (userGivesUp()) {
                throw queue_.unavailable();
            }
        }
    }

private:
    static constexpr std::chrono::seconds noticeDelay{3};
    static constexpr std::chrono::milliseconds lookInterval{20};

    /// Watches for Esc until it is time to look at the job again. What else the user types meanwhile is kept
    /// for the screen that follows the table.
    bool userGivesUp() {
        if (!machine_.input.takeEscapeUntil(machine_.host.now() + lookInterval)) {
            return false;
        }
        machine_.input.waitForRelease(MouseButton::right);
        return true;
    }

    Machine& machine_;
    PrintQueue queue_;
    const ProgressDisplay& showProgress_;
    std::string text_;
};

/// Another program may write the same table at the same time. A new table is written beside the file and
/// put in its place under the table's lock when it is closed, so that the lock is not held while it is
/// computed. One that is added to holds the lock from the start, as what it adds to is read then; it never
/// reads through a link, which might lead out of the data directory.
class TableFileOutput : public OutputFile {
public:
    TableFileOutput(Machine& machine, const std::string& name, WriteMode mode)
        : machine_(machine), path_(dataPath(machine.system, name)) {
        if (mode == WriteMode::append) {
            shared_.emplace(machine, path_);
            output_ = shared_->appending();
        } else {
            output_ = machine.files.replacement(path_);
        }
    }

    std::size_t writeSome(std::string_view bytes) override { return output_->writeSome(bytes); }

    void close() override {
        if (!shared_) {
            shared_.emplace(machine_, path_);
        }
        output_->close();
    }

private:
    Machine& machine_;
    std::string path_;
    std::optional<SharedFile> shared_;
    std::unique_ptr<OutputFile> output_;
};

void writeAndClose(Desktop& desktop, TableBlocks blocks, OutputFile& output) {
    while (!blocks.ended()) {
        const std::string block = blocks.next();
        // A second try goes on at the very byte at which the first one failed.
        std::string_view unwritten = block;
        if (!retrying(desktop, [&] { writeAll(output, unwritten); })) {
            return;
        }
    }
    retrying(desktop, [&] { output.close(); });
}

}  // namespace

bool writeTable(Desktop& desktop, const TableJob& job, const ProgressDisplay& showProgress) {
    Machine& machine = desktop.machine;
    const std::string path = dataPath(machine.system, job.file.name());
    const std::optional<WriteMode> mode = !job.printer && machine.files.exists(path)
                                              ? askForWriteMode(desktop, job.file.name())
                                              : WriteMode::anew;
    if (!mode) {
        return false;
    }

    const GreyedHelpMark greyed(desktop);
    std::unique_ptr<OutputFile> output;
    const auto open = [&] {
        if (job.printer) {
            output = std::make_unique<PrinterOutput>(machine, PrintQueue(machine.system, *job.printer),
                                                     showProgress);
        } else {
            output = std::make_unique<TableFileOutput>(machine, job.file.name(), *mode);
        }
    };
    if (retrying(desktop, open)) {
        writeAndClose(desktop, {machine, job, showProgress}, *output);
    }
    return true;
}

}  // namespace orvantis
