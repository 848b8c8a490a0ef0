#pragma once

// The linescope command line: every option in one table, parsed before any
// window exists, so --help, --version and usage errors need no display.

#include "ChartSeries.h"

#include <span>
#include <string>
#include <vector>

namespace viewer {

struct CommandLine {
    enum class Kind {
        Open,       // no argument: a new snapshot; FILE...: open each file
        Help,       // --help: the usage text on standard output
        Version,    // --version
        Report,     // --report FILE
        Table,      // --table load|power FILE
        Acquire,    // --acquire OUT
        Render,     // --render OUT FILE, --render OUT --compare A B
        Compare,    // --compare A B --table load|power
        Print,      // --print FILE, /p FILE: print on the default printer and end
        PrintTo,    // --print-to PRINTER FILE, /pt FILE PRINTER [DRIVER [PORT]]
        Screenshot, // --screenshot DIR [FILE]
        History,    // --history [DB] [--range R] [--render OUT | --table]
        BadUsage,   // an unknown option or an option with wrong operands
    };

    Kind kind = Kind::Open;
    ChartKind tableKind = ChartKind::CarrierLoad;
    std::vector<std::string> files; // the documents read, in order
    std::string output;             // the file or directory written
    std::string printer;            // the printer of PrintTo
    bool compare = false;           // Render: files are the two snapshots compared
    std::string usageError;         // what is wrong, for BadUsage
    // History: the range shown ("hour", "day", "week" or "month"), and
    // whether its table goes to standard output instead of a window.
    std::string historyRange = "day";
    bool historyTable = false;

    // The first document, or "" when there is none.
    const std::string& file() const;
    // True for the kinds that open windows (offscreen when there is no display).
    bool needsWindows() const;
};

// One option of the table. `names` are its spellings; `parse` gets the
// arguments after the option and fills the command, or returns what is wrong.
struct CommandOption {
    std::vector<std::string> names;
    std::string operands; // as the usage text shows them
    std::string summary;  // one line for the usage text
    std::string (*parse)(std::span<const std::string> operands, CommandLine& command);
};

// The options in the order the usage text lists them.
const std::vector<CommandOption>& commandOptions();

// `arguments` are the program's arguments without the program name. Besides
// the table, the window toolkit's own options ("-platform NAME", "-style
// NAME", "-reverse" ...) are let through to it, and "--" ends the options.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// What --render writes, told by the output's name in any case: the printed
// pages (.pdf), the picture of the two charts (.png), or neither (refused).
enum class RenderOutput { Pages, Picture, Neither };
RenderOutput renderOutputOf(const std::string& output);

// The usage text: every option with its operands and summary.
std::string usageText();

// "linescope VERSION\n".
std::string versionText();

inline constexpr char kViewerVersion[] = "0.1.0";

} // namespace viewer
