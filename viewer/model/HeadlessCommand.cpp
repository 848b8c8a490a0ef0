/*
 * Runs the commands that need no window and turns each outcome into an exit code, with every
 * problem printed to err as one line prefixed by the program name. Report and table read a .cht
 * file through openDocument and write text to out; acquire loads and checks the modem library,
 * takes a snapshot and writes it to a file.
 */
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

// The reader supplies the message; callers only map false to kExitFailure.
bool openDocument(const std::string& file, LineSnapshot& snapshot, std::ostream& err) {
    std::string error;
    if (!readChtFile(file, snapshot, error)) {
        err << kProgram << ": " << error << '\n';
        return false;
    }
    return true;
}

} // namespace

int runReportCommand(const std::string& file, std::ostream& out, std::ostream& err) {
    LineSnapshot snapshot;
    if (!openDocument(file, snapshot, err)) {
        return kExitFailure;
    }
    out << buildReportText(snapshot);
    // Flushing before testing the stream lets a write error surface in its state and become
    // kExitFailure.
    out.flush();
    return out ? kExitSuccess : kExitFailure;
}

int runTableCommand(ChartKind kind, const std::string& file, std::ostream& out, std::ostream& err) {
    LineSnapshot snapshot;
    if (!openDocument(file, snapshot, err)) {
        return kExitFailure;
    }
    // The table is titled like the chart window: "dir/a.cht" gives "a.cht" plus the kind's suffix.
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
    // Only a complete acquisition reaches the write, so a failed one leaves output untouched.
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
    // Checking every entry point up front names the first missing one instead of failing part way
    // through acquisition.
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
