#include "HeadlessCommand.h"

#include "ChtFile.h"
#include "DocumentTitle.h"
#include "ReportText.h"
#include "SnapshotAcquisition.h"
#include "TableText.h"
#include "panel/modem/DynamicModemLibrary.h"

namespace viewer {

namespace {

constexpr const char* kProgram = "linescope";

HeadlessCommand badUsage(std::string why) {
    HeadlessCommand command;
    command.kind = HeadlessCommand::Kind::BadUsage;
    command.usageError = std::move(why);
    return command;
}

bool openDocument(const std::string& file, LineSnapshot& snapshot, std::ostream& err) {
    std::string error;
    if (!readChtFile(file, snapshot, error)) {
        err << kProgram << ": " << error << '\n';
        return false;
    }
    return true;
}

} // namespace

HeadlessCommand parseHeadlessCommand(const std::vector<std::string>& arguments) {
    HeadlessCommand command;
    if (arguments.empty()) {
        return command;
    }
    const std::string& option = arguments.front();
    const std::size_t operands = arguments.size() - 1;
    if (option == "--report") {
        if (operands != 1) {
            return badUsage("--report takes one file");
        }
        command.kind = HeadlessCommand::Kind::Report;
        command.file = arguments[1];
    } else if (option == "--table") {
        if (operands != 2) {
            return badUsage("--table takes load or power and one file");
        }
        if (arguments[1] == "load") {
            command.tableKind = ChartKind::CarrierLoad;
        } else if (arguments[1] == "power") {
            command.tableKind = ChartKind::Power;
        } else {
            return badUsage("--table takes load or power, not " + arguments[1]);
        }
        command.kind = HeadlessCommand::Kind::Table;
        command.file = arguments[2];
    } else if (option == "--acquire") {
        if (operands != 1) {
            return badUsage("--acquire takes one output file");
        }
        command.kind = HeadlessCommand::Kind::Acquire;
        command.output = arguments[1];
    } else if (option == "--render") {
        if (operands != 2) {
            return badUsage("--render takes an output file and one file");
        }
        command.kind = HeadlessCommand::Kind::Render;
        command.output = arguments[1];
        command.file = arguments[2];
    }
    return command;
}

std::string headlessUsage() {
    return "usage: linescope [FILE]\n"
           "       linescope --report FILE\n"
           "       linescope --table load|power FILE\n"
           "       linescope --acquire OUT\n"
           "       linescope --render OUT.pdf|OUT.png FILE\n";
}

int runReportCommand(const std::string& file, std::ostream& out, std::ostream& err) {
    LineSnapshot snapshot;
    if (!openDocument(file, snapshot, err)) {
        return kExitFailure;
    }
    out << buildReportText(snapshot);
    out.flush();
    return out ? kExitSuccess : kExitFailure;
}

int runTableCommand(ChartKind kind, const std::string& file, std::ostream& out, std::ostream& err) {
    LineSnapshot snapshot;
    if (!openDocument(file, snapshot, err)) {
        return kExitFailure;
    }
    const std::string title = chartWindowTitle(documentTitleForPath(file), kind);
    out << buildTableText(title, buildChartSeries(snapshot, kind));
    out.flush();
    return out ? kExitSuccess : kExitFailure;
}

int runAcquireCommand(modem::ModemLibrary* library, const std::string& output, std::ostream& err) {
    LineSnapshot snapshot;
    const AcquisitionResult result = acquireSnapshot(library, snapshot);
    if (!result) {
        err << kProgram << ": no snapshot taken: " << describeAcquisitionFailure(result) << '\n';
        return kExitFailure;
    }
    std::string error;
    if (!writeChtFile(output, snapshot, error)) {
        err << kProgram << ": " << error << '\n';
        return kExitFailure;
    }
    return kExitSuccess;
}

int runAcquireCommand(const std::string& programDir, const std::string& output, std::ostream& err) {
    modem::DynamicModemLibrary library;
    if (!library.loadFirst(modem::defaultLibraryCandidates(programDir))) {
        err << kProgram << ": no snapshot taken: the modem library cannot be loaded";
        if (!library.error().empty()) {
            err << " (" << library.error() << ')';
        }
        err << '\n';
        return kExitFailure;
    }
    for (const std::string_view name : kViewerEntryPoints) {
        if (!library.bound(name)) {
            err << kProgram << ": no snapshot taken: the modem library " << library.path()
                << " has no entry point " << name << '\n';
            return kExitFailure;
        }
    }
    return runAcquireCommand(&library, output, err);
}

} // namespace viewer
