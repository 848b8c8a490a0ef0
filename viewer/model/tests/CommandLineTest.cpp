/*
 * Drives parseCommandLine over tables of argument lists. For good lists it checks the kind, files,
 * output and printer; for malformed lists it checks BadUsage and the exact usageError text.
 * Further checks tie usageText to every entry of commandOptions: each name, each name with its
 * operands, and each summary. A last table pins how renderOutputOf chooses a render format from
 * nothing but the output's name.
 */
#include "viewer/model/CommandLine.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

using Kind = CommandLine::Kind;

TEST(CommandLine, KindsAndOperands) {
    // The fields are the expected results, and the empty string means the field stays unset.
    struct Case {
        std::vector<std::string> arguments;
        Kind kind;
        std::vector<std::string> files;
        std::string output;
        std::string printer;
    };
    // In this table, "--" ends option parsing, so a later "--help" is a file. "-platform
    // offscreen" is skipped together with its value. "/p" and "/pt" behave like --print and
    // --print-to, but /pt takes the file before the printer and ignores two more operands. With
    // --render, the first operand is the output even when --compare follows.
    const Case cases[] = {
        {{}, Kind::Open, {}, "", ""},
        {{"line.cht"}, Kind::Open, {"line.cht"}, "", ""},
        {{"a.cht", "b.cht"}, Kind::Open, {"a.cht", "b.cht"}, "", ""},
        // A path is a file even when it begins like the framework's switches.
        {{"/home/p/a.cht"}, Kind::Open, {"/home/p/a.cht"}, "", ""},
        {{"--", "--help"}, Kind::Open, {"--help"}, "", ""},
        {{"-platform", "offscreen", "a.cht"}, Kind::Open, {"a.cht"}, "", ""},
        {{"--help"}, Kind::Help, {}, "", ""},
        {{"-h"}, Kind::Help, {}, "", ""},
        {{"--version"}, Kind::Version, {}, "", ""},
        {{"--report", "a.cht"}, Kind::Report, {"a.cht"}, "", ""},
        {{"--acquire", "o.cht"}, Kind::Acquire, {}, "o.cht", ""},
        {{"--render", "out.pdf", "a.cht"}, Kind::Render, {"a.cht"}, "out.pdf", ""},
        {{"--render", "o.png", "--compare", "a.cht", "b.cht"},
         Kind::Render,
         {"a.cht", "b.cht"},
         "o.png",
         ""},
        {{"--compare", "a.cht", "b.cht", "--table", "load"},
         Kind::Compare,
         {"a.cht", "b.cht"},
         "",
         ""},
        {{"--print", "a.cht"}, Kind::Print, {"a.cht"}, "", ""},
        {{"/p", "a.cht"}, Kind::Print, {"a.cht"}, "", ""},
        {{"--print-to", "Office", "a.cht"}, Kind::PrintTo, {"a.cht"}, "", "Office"},
        {{"/pt", "a.cht", "Office"}, Kind::PrintTo, {"a.cht"}, "", "Office"},
        {{"/pt", "a.cht", "Office", "driver", "port"}, Kind::PrintTo, {"a.cht"}, "", "Office"},
        {{"--screenshot", "shots"}, Kind::Screenshot, {}, "shots", ""},
        {{"--screenshot", "shots", "a.cht"}, Kind::Screenshot, {"a.cht"}, "shots", ""},
    };
    for (const Case& c : cases) {
        const CommandLine command = parseCommandLine(c.arguments);
        // The first argument labels a failing case so it can be found in the table. usageError is
        // streamed too, to show why the kind differed.
        const std::string label = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(command.kind, c.kind) << label << ": " << command.usageError;
        EXPECT_EQ(command.files, c.files) << label;
        EXPECT_EQ(command.output, c.output) << label;
        EXPECT_EQ(command.printer, c.printer) << label;
    }
    // --table without --compare still parses: tableKind follows the word and file() returns the
    // single file.
    EXPECT_EQ(parseCommandLine({"--table", "power", "d/a.cht"}).tableKind, ChartKind::Power);
    EXPECT_EQ(parseCommandLine({"--table", "load", "d/a.cht"}).file(), "d/a.cht");
    EXPECT_EQ(parseCommandLine({"--compare", "a", "b", "--table", "power"}).tableKind,
              ChartKind::Power);
    // compare is set only when --compare follows --render.
    EXPECT_TRUE(parseCommandLine({"--render", "o.pdf", "--compare", "a", "b"}).compare);
    EXPECT_FALSE(parseCommandLine({"--render", "o.pdf", "a"}).compare);
}

TEST(CommandLine, UsageErrorsSayWhat) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // Each message names the offending option and what it needs. Order matters as well: --print
    // after a file is rejected, and an unknown option is reported even after a file.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"a.cht", "-x"}, "unknown option -x"},
        {{"--help", "a.cht"}, "--help takes nothing"},
        {{"--version", "x"}, "--version takes nothing"},
        {{"--report"}, "--report takes one file"},
        {{"--report", "a.cht", "b.cht"}, "--report takes one file"},
        {{"--table", "noise", "a.cht"}, "--table takes load or power, not noise"},
        {{"--table", "a.cht"}, "--table takes load or power and one file"},
        {{"--acquire"}, "--acquire takes one output file"},
        {{"--render", "out.pdf"}, "--render takes an output file and one file"},
        {{"--print"}, "--print takes one file"},
        {{"--print-to", "a.cht"}, "--print-to takes a printer and one file"},
        {{"/pt", "a.cht"}, "/pt takes one file and a printer"},
        {{"--screenshot"}, "--screenshot takes a directory and at most one file"},
        {{"a.cht", "--print", "b.cht"}, "--print comes before the files"},
        {{"--compare", "a.cht", "b.cht"}, "--compare takes two files and --table load|power"},
        {{"--compare", "a.cht", "--table", "load"},
         "--compare takes two files and --table load|power"},
        {{"--compare", "a.cht", "b.cht", "--table", "noise"},
         "--table takes load or power, not noise"},
        {{"--compare", "a.cht", "b.cht", "c.cht", "--table", "load"},
         "--compare takes two files and --table load|power"},
        {{"--render", "o.png", "--compare", "a.cht"}, "--render OUT --compare takes two files"},
        {{"--render", "o.png", "--compare", "a.cht", "b.cht", "c.cht"},
         "--render OUT --compare takes two files"},
    };
    for (const Case& c : cases) {
        const CommandLine command = parseCommandLine(c.arguments);
        // Every case must end as BadUsage, and the whole message is compared, not a part of it.
        EXPECT_EQ(command.kind, Kind::BadUsage) << c.error;
        EXPECT_EQ(command.usageError, c.error);
    }
}

TEST(CommandLine, UsageListsEveryOptionAndItsOperands) {
    const std::string usage = usageText();
    // For each option, every alias must appear in the usage text. The first name must be followed
    // by one space and its operands, or stand alone when it has none, and its summary must appear.
    for (const CommandOption& option : commandOptions()) {
        for (const std::string& name : option.names) {
            EXPECT_NE(usage.find(name), std::string::npos) << name;
        }
        EXPECT_NE(usage.find(option.names.front() + (option.operands.empty() ? "" : " ") +
                             option.operands),
                  std::string::npos)
            << option.names.front();
        EXPECT_NE(usage.find(option.summary), std::string::npos) << option.names.front();
    }
    // The version text is the program name, a space, kViewerVersion and a newline.
    EXPECT_EQ(versionText(), std::string("linescope ") + kViewerVersion + "\n");
}

// The output's name alone, in any case, picks what --render writes.
TEST(CommandLine, RenderOutputByName) {
    const struct {
        const char* output;
        RenderOutput expected;
    } cases[] = {
        {"a.pdf", RenderOutput::Pages},      {"dir/A.PDF", RenderOutput::Pages},
        {"a.png", RenderOutput::Picture},    {"a.Png", RenderOutput::Picture},
        {".png", RenderOutput::Picture},     {"a.txt", RenderOutput::Neither},
        {"png", RenderOutput::Neither},      {"a.png.txt", RenderOutput::Neither},
        {"", RenderOutput::Neither},         {"a.pdfx", RenderOutput::Neither},
    };
    // Only the last extension counts, in any letter case. ".png" counts as a picture, while "png"
    // with no dot, "a.png.txt" and "a.pdfx" all give Neither.
    for (const auto& c : cases) {
        EXPECT_EQ(renderOutputOf(c.output), c.expected) << c.output;
    }
}

} // namespace
} // namespace viewer
