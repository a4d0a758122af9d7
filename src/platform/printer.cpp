#include "platform/printer.h"

#include <utility>

#include "platform/runtime_error.h"
#include "text/code_page.h"

namespace orvantis {
namespace {

class PrintJob : public OutputFile {
public:
    PrintJob(System& system, std::string device, std::vector<std::string> command, PrintPatience& patience)
        : system_(system), device_(std::move(device)), command_(std::move(command)), patience_(patience) {}

    std::size_t writeSome(std::string_view bytes) override {
        text_ += bytes;
        return bytes.size();
    }

    /// Another call, after a failure, hands the whole text over again.
    void close() override {
        if (!handedOver()) {
            throw RuntimeError(ErrorNumber::deviceUnavailable, device_);
        }
    }

private:
    /// Returns whether `lp` took all the text and succeeded. Until then, the program goes on with the user.
    bool handedOver() {
        const std::unique_ptr<RunningChild> job =
            system_.start({.arguments = command_, .input = toUtf8(text_)});
        if (!job) {
            return false;
        }
        patience_.jobStarted();
        while (true) {
            if (const std::optional<bool> succeeded = job->outcome()) {
                return *succeeded;
            }
            if (!patience_.waitsOn()) {
                return false;
            }
        }
    }

    System& system_;
    std::string device_;
    std::vector<std::string> command_;
    PrintPatience& patience_;
    std::string text_;
};

}  // namespace

std::unique_ptr<OutputFile> openPrinter(System& system, PrinterPort port, PrintPatience& patience) {
    const std::string device = "LPT" + std::to_string(static_cast<int>(port));
    const std::string queue = system.environment("ORV_" + device);
    const std::optional<std::string> lp = system.findProgram("lp");
    if (!lp || (queue.empty() && port != PrinterPort::lpt1)) {
        throw RuntimeError(ErrorNumber::deviceUnavailable, device);
    }
    std::vector<std::string> command{*lp};
    if (!queue.empty()) {
        command.insert(command.end(), {"-d", queue});
    }
    return std::make_unique<PrintJob>(system, device, std::move(command), patience);
}

}  // namespace orvantis
