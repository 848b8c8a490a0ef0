/*
 * Turns the program's arguments into a CommandLine. parseCommandLine first drops the toolkit's
 * options, and the value after those that take one, up to a "--". It then scans the rest: bare
 * arguments collect as files, and the first argument matching a name in commandOptions hands every
 * later argument to that option's parse function. That function sets the kind and fields and
 * returns an error text, empty on success; a non-empty text becomes a BadUsage command. The same
 * table produces the usage text, so one entry adds both a parser and its help.
 */
#include "CommandLine.h"

#include "platform/ToolkitOptions.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace viewer {

namespace {

using Kind = CommandLine::Kind;

// Builds a fresh command, so any fields an option's parser had already set are dropped.
CommandLine badUsage(std::string why) {
    CommandLine command;
    command.kind = Kind::BadUsage;
    command.usageError = std::move(why);
    return command;
}
using Operands = std::span<const std::string>;

// The option's name without its leading dashes, or "" when it has none.
std::string toolkitName(const std::string& argument) {
    // Checked before the single dash, so "--x" gives "x", not "-x".
    if (argument.starts_with("--")) {
        return argument.substr(2);
    }
    if (argument.starts_with("-")) {
        return argument.substr(1);
    }
    return {};
}

// Returns the error text when the count differs, and an empty string, meaning success, when it
// matches.
std::string exactly(Operands operands, std::size_t count, const char* what) {
    return operands.size() == count ? std::string() : std::string(what);
}

std::string parseHelp(Operands operands, CommandLine& command) {
    command.kind = Kind::Help;
    return exactly(operands, 0, "--help takes nothing");
}

std::string parseVersion(Operands operands, CommandLine& command) {
    command.kind = Kind::Version;
    return exactly(operands, 0, "--version takes nothing");
}

std::string parseReport(Operands operands, CommandLine& command) {
    command.kind = Kind::Report;
    // Files are stored even when the count is wrong, since an error discards the parsed command
    // anyway.
    command.files.assign(operands.begin(), operands.end());
    return exactly(operands, 1, "--report takes one file");
}

std::string parseTable(Operands operands, CommandLine& command) {
    if (operands.size() != 2) {
        return "--table takes load or power and one file";
    }
    if (operands[0] == "load") {
        command.tableKind = ChartKind::CarrierLoad;
    } else if (operands[0] == "power") {
        command.tableKind = ChartKind::Power;
    } else {
        return "--table takes load or power, not " + operands[0];
    }
    command.kind = Kind::Table;
    command.files = {operands[1]};
    return {};
}

std::string parseAcquire(Operands operands, CommandLine& command) {
    command.kind = Kind::Acquire;
    if (operands.size() != 1) {
        return "--acquire takes one output file";
    }
    command.output = operands[0];
    return {};
}

// "A B" of "--compare A B": the two snapshots, first and second.
bool takeComparedFiles(Operands operands, CommandLine& command) {
    // Operands starting with a dash are refused so an option such as "--table" is not taken for a
    // file; extra operands are left for the caller to judge.
    if (operands.size() < 2 || operands[0].starts_with("-") || operands[1].starts_with("-")) {
        return false;
    }
    command.files = {operands[0], operands[1]};
    return true;
}

std::string parseRender(Operands operands, CommandLine& command) {
    command.kind = Kind::Render;
    // The compare form is recognised by its second operand: "--render OUT --compare A B" gives
    // four operands, and output and compare are set before the count is checked.
    if (operands.size() >= 2 && operands[1] == "--compare") {
        command.output = operands[0];
        command.compare = true;
        return operands.size() == 4 && takeComparedFiles(operands.subspan(2), command)
                   ? std::string()
                   : "--render OUT --compare takes two files";
    }
    if (operands.size() != 2) {
        return "--render takes an output file and one file";
    }
    command.output = operands[0];
    command.files = {operands[1]};
    return {};
}

std::string parseCompare(Operands operands, CommandLine& command) {
    command.kind = Kind::Compare;
    const char* usage = "--compare takes two files and --table load|power";
    // The order is fixed: for "--compare a.cht b.cht --table power" the operands are the two
    // files, then "--table", then the kind; short-circuiting keeps operands[2] from being read
    // when fewer than four exist.
    if (operands.size() != 4 || !takeComparedFiles(operands, command) || operands[2] != "--table") {
        return usage;
    }
    if (operands[3] == "load") {
        command.tableKind = ChartKind::CarrierLoad;
    } else if (operands[3] == "power") {
        command.tableKind = ChartKind::Power;
    } else {
        return "--table takes load or power, not " + operands[3];
    }
    return {};
}

std::string parsePrint(Operands operands, CommandLine& command) {
    command.kind = Kind::Print;
    command.files.assign(operands.begin(), operands.end());
    return exactly(operands, 1, "--print takes one file");
}

std::string parsePrintTo(Operands operands, CommandLine& command) {
    command.kind = Kind::PrintTo;
    if (operands.size() != 2) {
        return "--print-to takes a printer and one file";
    }
    command.printer = operands[0];
    command.files = {operands[1]};
    return {};
}

// The framework's spelling: the file first, then the printer, then the
// printer's driver and port, which a printer name alone settles here.
std::string parseFrameworkPrintTo(Operands operands, CommandLine& command) {
    command.kind = Kind::PrintTo;
    // The driver and port, the third and fourth operands, are accepted and ignored.
    if (operands.size() < 2 || operands.size() > 4) {
        return "/pt takes one file and a printer";
    }
    command.files = {operands[0]};
    command.printer = operands[1];
    return {};
}

std::string parseScreenshot(Operands operands, CommandLine& command) {
    command.kind = Kind::Screenshot;
    // The directory is required; with no file, files stays empty.
    if (operands.empty() || operands.size() > 2) {
        return "--screenshot takes a directory and at most one file";
    }
    command.output = operands[0];
    command.files.assign(operands.begin() + 1, operands.end());
    return {};
}

std::string parseHistory(Operands operands, CommandLine& command) {
    command.kind = Kind::History;
    // --render and --table may each appear once: a second one falls through to the error, as does
    // --range or --render as the last operand, since hasValue is then false.
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const std::string& operand = operands[i];
        const bool hasValue = i + 1 < operands.size();
        if (operand == "--range" && hasValue) {
            // ++i consumes the value so the loop does not read it again as a database path.
            command.historyRange = operands[++i];
            if (command.historyRange != "hour" && command.historyRange != "day" &&
                command.historyRange != "week" && command.historyRange != "month") {
                return "--range takes hour, day, week or month, not " + command.historyRange;
            }
        } else if (operand == "--render" && hasValue && command.output.empty()) {
            command.output = operands[++i];
        } else if (operand == "--table" && !command.historyTable) {
            command.historyTable = true;
        } else if (operand.starts_with("-") || !command.files.empty()) {
            return "--history takes one database, --range hour|day|week|month and --render OUT "
                   "or --table";
        } else {
            command.files.push_back(operand);
        }
    }
    if (command.historyTable && !command.output.empty()) {
        return "--history takes --render or --table, not both";
    }
    return {};
}

} // namespace

RenderOutput renderOutputOf(const std::string& output) {
    // Compares the suffix case-insensitively by lowering only the given characters, so "OUT.PNG"
    // gives Picture; a name ending in neither gives Neither.
    const auto endsWith = [&output](std::string_view suffix) {
        return output.size() >= suffix.size() &&
               std::equal(suffix.begin(), suffix.end(), output.end() - suffix.size(),
                          [](char wanted, char given) {
                              return wanted == std::tolower(static_cast<unsigned char>(given));
                          });
    };
    if (endsWith(".pdf")) {
        return RenderOutput::Pages;
    }
    return endsWith(".png") ? RenderOutput::Picture : RenderOutput::Neither;
}

const std::string& CommandLine::file() const {
    // A static empty string lets a reference be returned when there are no files.
    static const std::string none;
    return files.empty() ? none : files.front();
}

bool CommandLine::needsWindows() const {
    switch (kind) {
    case Kind::Open:
    case Kind::Print:
    case Kind::PrintTo:
    case Kind::Screenshot:
        return true;
    case Kind::History:
        // With --render or --table the history is written or printed, so it needs the windows only
        // when neither was given.
        return output.empty() && !historyTable;
    default:
        return false;
    }
}

const std::vector<CommandOption>& commandOptions() {
    // Order matters: the first entry whose names contain the argument parses it, so both --render
    // entries reach parseRender, and the usage text lists the entries in this order.
    static const std::vector<CommandOption> options = {
        {{"--report"},
         "FILE",
         "print the report of FILE as the report window holds it",
         parseReport},
        {{"--table"},
         "load|power FILE",
         "print the carrier load or power table of FILE as Copy puts it on the\n"
         "      clipboard",
         parseTable},
        {{"--acquire"}, "OUT", "take a snapshot of the line and save it as OUT", parseAcquire},
        {{"--render"},
         "OUT.pdf|OUT.png FILE",
         "write the printed pages of FILE (.pdf) or its two charts (.png)",
         parseRender},
        {{"--render"},
         "OUT.pdf|OUT.png --compare A.cht B.cht",
         "write the charts of A.cht with B.cht's curves dashed over them (.png), or\n"
         "      those and the charts of the differences, B minus A, as pages (.pdf)",
         parseRender},
        {{"--compare"},
         "A.cht B.cht --table load|power",
         "print the differences B minus A as a chart table, with a difference\n"
         "      column per curve",
         parseCompare},
        {{"--print", "/p", "-p"}, "FILE", "print FILE on the default printer and end", parsePrint},
        {{"--print-to"}, "PRINTER FILE", "print FILE on PRINTER and end", parsePrintTo},
        {{"/pt"},
         "FILE PRINTER [DRIVER [PORT]]",
         "print FILE on PRINTER and end (the driver and port are not needed)",
         parseFrameworkPrintTo},
        {{"--screenshot"},
         "DIR [FILE]",
         "write the main window and each document window of FILE (or of a new\n"
         "      snapshot) as PNG files into DIR and end",
         parseScreenshot},
        {{"--history"},
         "[DB] [--range hour|day|week|month] [--render OUT.pdf|OUT.png | --table]",
         "open the line history the recorder keeps (its database of this user,\n"
         "      or DB) in its window, showing the last day or the range; --render\n"
         "      writes its printed page (.pdf) or its charts (.png), --table prints\n"
         "      what Copy puts on the clipboard",
         parseHistory},
        {{"--help", "-h"}, "", "print this text and end", parseHelp},
        {{"--version"}, "", "print the program's version and end", parseVersion},
    };
    return options;
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    // The toolkit's options go to the toolkit wherever they stand.
    std::vector<std::string> own;
    bool optionsEnded = false;
    // Toolkit options are skipped only before "--"; after it every argument, even one that looks
    // like a toolkit option, is kept.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded) {
            const std::string name = toolkitName(argument);
            if (platform::isToolkitValueOption(name)) {
                // A value option also skips the following argument as its value; if it is last,
                // the increment just ends the loop.
                ++i;
                continue;
            }
            if (platform::isToolkitFlagOption(name)) {
                continue;
            }
        }
        // The "--" itself is kept so the second pass knows where the forced files begin.
        if (argument == "--") {
            optionsEnded = true;
        }
        own.push_back(argument);
    }

    CommandLine command;
    for (std::size_t i = 0; i < own.size(); ++i) {
        const std::string& argument = own[i];
        if (argument == "--") {
            // Everything after "--" is a file, even arguments starting with a dash.
            command.files.insert(command.files.end(), own.begin() + static_cast<long>(i) + 1,
                                 own.end());
            break;
        }
        for (const CommandOption& option : commandOptions()) {
            if (std::find(option.names.begin(), option.names.end(), argument) ==
                option.names.end()) {
                continue;
            }
            // An option is the whole command: the arguments after it are its operands.
            if (!command.files.empty()) {
                return badUsage(argument + " comes before the files");
            }
            CommandLine parsed;
            std::string error = option.parse(Operands(own).subspan(i + 1), parsed);
            if (!error.empty()) {
                return badUsage(std::move(error));
            }
            return parsed;
        }
        // A lone "-" is not an option and is taken as a file.
        if (argument.size() > 1 && argument.front() == '-') {
            return badUsage("unknown option " + argument);
        }
        command.files.push_back(argument);
    }
    // With no option found, kind keeps CommandLine's default and files may be empty.
    return command;
}

std::string usageText() {
    std::string text = "usage: linescope [FILE...]\n";
    for (const CommandOption& option : commandOptions()) {
        // Each option is listed here under its first name only; the second listing below gives all
        // its names.
        text += "       linescope " + option.names.front();
        if (!option.operands.empty()) {
            text += ' ' + option.operands;
        }
        text += '\n';
    }
    text += "\nWith no argument linescope takes a new snapshot of the line; each FILE is a\n"
            ".cht snapshot that it opens in its windows.\n\n";
    for (const CommandOption& option : commandOptions()) {
        std::string names;
        for (const std::string& name : option.names) {
            names += (names.empty() ? "" : ", ") + name;
        }
        text += "  " + names + '\n' + "      " + option.summary + '\n';
    }
    text += "\nExit status: 0 on success, 1 when a file, the modem library or the printer\n"
            "fails, 2 on bad usage.\n";
    return text;
}

std::string versionText() {
    return std::string("linescope ") + kViewerVersion + '\n';
}

} // namespace viewer
