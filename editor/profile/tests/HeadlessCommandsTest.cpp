/*
 * Checks the command-line front end, runHeadlessCommand, which takes the argument words plus an
 * output and an error stream and returns an optional exit status. An empty status means the words
 * are left for the windowed editor. The run helper gives each call fresh string streams and keeps
 * status, output and error text together in a CommandRun, so every test compares whole outputs.
 * The tests cover show printing the read profile as JSON, upgrade saving the file as the editor's
 * save does, list printing the listable profiles of a directory, and how usage errors are
 * reported. Every test makes its files in its own TempDirectory.
 */
#include "editor/profile/HeadlessCommands.h"

#include "TempDirectory.h"

#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace profile {
namespace {

using testing::TempDirectory;

// Holds everything one call produced; status stays empty when the words fall through to the
// windows.
struct CommandRun {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// New streams are made on each call, so text from an earlier run never shows up in a later one's
// out or err.
CommandRun run(std::vector<std::string> arguments) {
    std::ostringstream out;
    std::ostringstream err;
    CommandRun result;
    result.status = runHeadlessCommand(arguments, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

TEST(HeadlessCommands, ShowPrintsTheModelAndTheCircuitsRead) {
    TempDirectory dir;
    // The file uses CRLF endings. ServiceName is quoted with a blank at each end, a backslash,
    // doubled quotes and a tab inside. PVC1VPI is negative, and SVC1name holds the lone byte E9,
    // which is not valid UTF-8 on its own.
    const std::string path = dir.write("p.ins", "[BroadbandInsFormat]\r\nScriptVersion=1.0\r\n"
                                                "ServiceName=\" Caf\xC3\xA9 \\ \"\"x\"\" \t\"\r\n"
                                                "[ATMPVCs]\r\nMaxPVC=1\r\nPVC1VPI=-1\r\n"
                                                "[ATMSVCs]\r\nMaxSVC=1\r\nSVC1name=\"sw\xE9\"\r\n");
    // MaxPVC=1 and MaxSVC=1 make two circuits: the permanent one first, then the switched one.
    const CommandRun shown = run({"show", path});
    ASSERT_EQ(shown.status, 0);
    EXPECT_EQ(shown.err, "");
    // Both circuits end with the same defaulted fields, so their closing lines are shared here;
    // the last field has no comma and the brace closes the object.
    const std::string circuitTail = "      \"Encapsulation\": 0,\n"
                                    "      \"ProprietaryEncaps\": \"\",\n"
                                    "      \"AddressAssignment\": 1,\n"
                                    "      \"MaxTransferUnit\": 0,\n"
                                    "      \"StaticIP\": \"\",\n"
                                    "      \"StaticIPMask\": \"\",\n"
                                    "      \"Login\": \"\",\n"
                                    "      \"Passwd\": \"\",\n"
                                    "      \"Shortcut\": \"\"\n"
                                    "    }";
    // Only the outer pair of quotes is removed on reading, so each inner pair survives as two
    // quote marks, and JSON then escapes the backslash, the quotes and the tab. The negative VPI
    // prints as 4294967295 because the field is unsigned 32-bit: -1 wraps to 2^32 - 1. The
    // switched name's byte E9 comes out as the two-byte sequence C3 A9, while ServiceName's bytes
    // pass unchanged. Every absent key shows its default.
    EXPECT_EQ(shown.out, "{\n"
                         "  \"ScriptVersion\": \"1.0\",\n"
                         "  \"ServiceName\": \" Caf\xC3\xA9 \\\\ \\\"\\\"x\\\"\\\" \\t\",\n"
                         "  \"TabName\": \"\",\n"
                         "  \"xDSLmodulation\": 0,\n"
                         "  \"xDSLuplinklatency\": 0,\n"
                         "  \"xDSLDownlinklatency\": 0,\n"
                         "  \"DSLUpstreamPCR\": -1,\n"
                         "  \"VCType\": 0,\n"
                         "  \"MaxPVC\": 1,\n"
                         "  \"MaxSVC\": 1,\n"
                         "  \"ConcurrentPVC\": 1,\n"
                         "  \"EnableIPOA\": 0,\n"
                         "  \"circuits\": [\n"
                         "    {\n"
                         "      \"name\": \"\",\n"
                         "      \"VPI\": 4294967295,\n"
                         "      \"VCI\": 0,\n"
                         "      \"SDUSize\": 18190,\n"
                         "      \"ATMclass\": 1,\n"
                         "      \"xDSLLatency\": 0,\n"
                         "      \"UpstreamPCR\": -1,\n"
                         "      \"UpstreamSCR\": -1,\n"
                         "      \"Address\": \"\",\n" +
                             circuitTail +
                             ",\n"
                             "    {\n"
                             "      \"name\": \"sw\xC3\xA9\",\n"
                             "      \"VPI\": 0,\n"
                             "      \"VCI\": 0,\n"
                             "      \"SDUSize\": 18190,\n"
                             "      \"ATMclass\": 1,\n"
                             "      \"xDSLLatency\": 0,\n"
                             "      \"UpstreamPCR\": -1,\n"
                             "      \"UpstreamSCR\": -1,\n"
                             "      \"Address\": \"\",\n" +
                             circuitTail +
                             "\n"
                             "  ],\n"
                             "  \"DefaultGateway\": \"\",\n"
                             "  \"DNSServer\": \"\",\n"
                             "  \"AltDNSServer\": \"\",\n"
                             "  \"DomainName\": \"\",\n"
                             "  \"ComputerName\": \"\"\n"
                             "}\n");

    // An empty file is not an error: show still exits 0 and prints an empty circuits array
    // followed by the remaining fields.
    const CommandRun empty = run({"show", dir.write("empty.ins", "")});
    ASSERT_EQ(empty.status, 0);
    EXPECT_NE(empty.out.find("\"circuits\": [],"), std::string::npos);
}

// A file that does not exist is a typing error: no defaults printed, no file made.
TEST(HeadlessCommands, MissingFileIsAnError) {
    TempDirectory dir;
    const std::string path = dir.file("typo.ins");
    // Both commands that take a file must refuse it the same way, and upgrade must not fall back
    // to saving a new file.
    for (const char* command : {"show", "upgrade"}) {
        SCOPED_TRACE(command);
        const CommandRun missing = run({command, path});
        EXPECT_EQ(missing.status, 1);
        EXPECT_EQ(missing.out, "");
        // The message is the path followed by the system's text for the missing file, so the user
        // can see which argument was mistyped.
        EXPECT_NE(missing.err.find(path + ": No such file or directory"), std::string::npos)
            << missing.err;
        // Checks that neither command created the file as a side effect.
        EXPECT_NE(::access(path.c_str(), F_OK), 0);
    }
}

TEST(HeadlessCommands, UpgradeSavesAsTheEditorDoes) {
    TempDirectory dir;
    // An LF-only version 1.0 file with no TabName, PhysicalLayer or ATMPVCs.
    const std::string path = dir.write("p.ins", "[BroadbandInsFormat]\nScriptVersion=1.0\n"
                                                "ServiceName=\"P\"\n");
    const CommandRun upgraded = run({"upgrade", path});
    EXPECT_EQ(upgraded.status, 0);
    // The version is raised to 1.1 and TabName goes right after the last key of its section. The
    // two missing sections are appended with the file's own LF endings, not the CRLF a brand-new
    // file gets.
    EXPECT_EQ(dir.read("p.ins"), "[BroadbandInsFormat]\nScriptVersion=1.1\nServiceName=\"P\"\n"
                                 "TabName=Aroxa\n"
                                 "[PhysicalLayer]\nxDSLmodulation=0\n"
                                 "[ATMPVCs]\nMaxPVC=0\nConcurrentPVC=1\n");

    ::chmod(path.c_str(), 0444);
    // A file made read-only before the second run makes upgrade exit 1, and the error names the
    // path.
    const CommandRun refused = run({"upgrade", path});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find(path), std::string::npos);
}

TEST(HeadlessCommands, ListPrintsNameTabDescriptionInListOrder) {
    TempDirectory dir;
    dir.write("b.ins", "[BroadbandInsFormat]\nScriptVersion=1.1\nServiceName=\"Bee\"\n");
    dir.write("A.ins", "[BroadbandInsFormat]\nScriptVersion=1.0\nServiceName=Ay\n");
    dir.write("c.ins", "[BroadbandInsFormat]\nScriptVersion=1.2\nServiceName=Sea\n");
    const CommandRun listed = run({"list", dir.path()});
    EXPECT_EQ(listed.status, 0);
    // Each line is the file name, a tab and the service name with its quotes removed. c.ins is
    // absent from the output.
    EXPECT_EQ(listed.out, "A.ins\tAy\nb.ins\tBee\n");
    // A path that is no directory exits 1.
    EXPECT_EQ(run({"list", dir.file("missing")}).status, 1);
}

// No words, or only windowing options, return an empty status so the editor starts. A non-empty
// status means the command handled the words itself.
TEST(HeadlessCommands, UsageAndFallThroughToTheWindows) {
    EXPECT_EQ(run({}).status, std::nullopt);
    EXPECT_EQ(run({"-platform", "offscreen"}).status, std::nullopt);
    // Any other word is a profile file the editor opens (the editor checks the rest).
    EXPECT_EQ(run({"Provider.ins"}).status, std::nullopt);
    // Help is a successful command with status 0, not a usage error.
    EXPECT_EQ(run({"--help"}).status, 0);
    // Each of these has the wrong number of words for its command. All of them exit 2 and print
    // the usage text to err.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"show"}, {"upgrade", "a", "b"}, {"list"}, {"list", "a", "b"}}) {
        const CommandRun bad = run(arguments);
        EXPECT_EQ(bad.status, 2) << arguments.front();
        EXPECT_NE(bad.err.find("usage"), std::string::npos);
    }
}

} // namespace
} // namespace profile
