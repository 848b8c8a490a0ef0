/*
 * Tests RegDocument, an in-memory registry-file document. Parsing keeps every line of text
 * verbatim, and queries compare key paths and value names without case. setValue, removeValue and
 * createKey change only the lines they concern, so serialize gives back everything else byte for
 * byte. A failed parse returns an empty optional and fills ParseError with a 1-based line, or 0
 * for encoding faults found before any line is split. Values of types other than dword and string
 * are kept but read as missing.
 */
#include "platform/settings/RegDocument.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr char kCpl[] = "HKEY_CURRENT_USER\\SOFTWARE\\Vendor\\CPL";

// Fails the current test with the error line and reason, but still returns an empty document so
// the test can go on.
RegDocument parsed(std::string_view text) {
    RegDocument::ParseError error;
    auto document = RegDocument::parse(text, &error);
    EXPECT_TRUE(document) << "line " << error.line << ": " << error.reason;
    return document ? std::move(*document) : RegDocument();
}

// In the file, a doubled backslash is one backslash and a backslash-quote is a quote.
// dword:0000000a reads as 10, and @ is the default value, read with the empty name.
TEST(RegDocument, ReadsBothTypesWithEscapes) {
    const RegDocument document = parsed("Windows Registry Editor Version 5.00\n"
                                        "\n"
                                        "[HKEY_CURRENT_USER\\SOFTWARE\\Vendor\\CPL]\n"
                                        "\"ontop\"=dword:0000000a\n"
                                        "\"path\"=\"C:\\\\Program Files\\\\\\\"x\\\"\"\n"
                                        "\"odd\"=\"a\\b\"\n"
                                        "@=\"default\"\n");
    EXPECT_EQ(document.readValue(kCpl, "ontop"), SettingValue::fromDword(10));
    EXPECT_EQ(document.readValue(kCpl, "path"),
              SettingValue::fromString("C:\\Program Files\\\"x\""));
    // A backslash before anything but '\' or '"' stands for itself.
    EXPECT_EQ(document.readValue(kCpl, "odd"), SettingValue::fromString("a\\b"));
    EXPECT_EQ(document.readValue(kCpl, ""), SettingValue::fromString("default"));
    // Names come in file order, with the default value as "".
    EXPECT_EQ(document.valueNames(kCpl), (std::vector<std::string>{"ontop", "path", "odd", ""}));
}

TEST(RegDocument, NamesAndPathsCompareWithoutCase) {
    RegDocument document = parsed("Windows Registry Editor Version 5.00\n\n"
                                  "[HKEY_CURRENT_USER\\Software\\VENDOR\\cpl]\n"
                                  "\"OnTop\"=dword:00000001\n");
    EXPECT_TRUE(document.keyExists("hkey_current_user\\SOFTWARE\\vendor"));
    // HKCU stands for HKEY_CURRENT_USER and a trailing backslash is ignored. A parent exists
    // because a key below it is named.
    EXPECT_TRUE(document.keyExists("HKCU\\software\\vendor\\CPL\\"));
    // Keys are matched by whole path segments, so a prefix of a segment is not a key.
    EXPECT_FALSE(document.keyExists("HKEY_CURRENT_USER\\SOFTWARE\\Vend"));
    EXPECT_EQ(document.readValue(kCpl, "ONTOP"), SettingValue::fromDword(1));

    // Writing under another spelling replaces the value in place, keeping its name.
    EXPECT_TRUE(
        document.setValue("hkcu\\software\\vendor\\cpl", "ontop", SettingValue::fromDword(2)));
    // The key header keeps its spelling, while the value line is rewritten in canonical form with
    // the name as given to setValue.
    EXPECT_EQ(document.serialize(), "Windows Registry Editor Version 5.00\n\n"
                                    "[HKEY_CURRENT_USER\\Software\\VENDOR\\cpl]\n"
                                    "\"ontop\"=dword:00000002\n");
    EXPECT_EQ(document.valueNames(kCpl).size(), 1u);
}

TEST(RegDocument, KeepsEverythingItDoesNotChangeByteForByte) {
    // Holds a byte order mark, CRLF line ends, comments, another root, a hex value with a
    // continuation line, an oddly spaced dword line and a deleted-key entry.
    const std::string before = "\xEF\xBB\xBF"
                               "Windows Registry Editor Version 5.00\r\n"
                               "; written by hand\r\n"
                               "\r\n"
                               "[HKEY_CLASSES_ROOT\\.cht]\r\n"
                               "@=\"other root\"\r\n"
                               "\r\n"
                               "[HKEY_CURRENT_USER\\SOFTWARE\\Vendor\\CPL]\r\n"
                               "\"blob\"=hex:01,02,\\\r\n"
                               "  03,04\r\n"
                               "  \"left\" = DWORD:FF  \r\n"
                               "\"multi\"=hex(7):41,00,00,00\r\n"
                               "; trailing comment\r\n"
                               "\r\n"
                               "[-HKEY_CURRENT_USER\\SOFTWARE\\Gone]\r\n";
    RegDocument document = parsed(before);
    EXPECT_EQ(document.serialize(), before);
    // Spaces around the line and around the = sign and an upper-case type name are accepted: FF
    // reads as 255.
    EXPECT_EQ(document.readValue(kCpl, "left"), SettingValue::fromDword(0xFF));
    // readValue misses the hex value, but hasValue still finds it.
    EXPECT_FALSE(document.readValue(kCpl, "blob")); // another type reads as missing
    EXPECT_TRUE(document.hasValue(kCpl, "blob"));

    // The new value goes after the key's last value and before the trailing comment. The replaced
    // value is rewritten in canonical form, and a new key is appended at the end after a blank
    // line. All new lines take the file's CRLF ends.
    EXPECT_TRUE(document.setValue(kCpl, "top", SettingValue::fromDword(7)));
    EXPECT_TRUE(document.setValue(kCpl, "left", SettingValue::fromDword(8)));
    EXPECT_TRUE(document.setValue("HKEY_CURRENT_USER\\SOFTWARE\\New", "name",
                                  SettingValue::fromString("x")));
    EXPECT_EQ(document.serialize(), "\xEF\xBB\xBF"
                                    "Windows Registry Editor Version 5.00\r\n"
                                    "; written by hand\r\n"
                                    "\r\n"
                                    "[HKEY_CLASSES_ROOT\\.cht]\r\n"
                                    "@=\"other root\"\r\n"
                                    "\r\n"
                                    "[HKEY_CURRENT_USER\\SOFTWARE\\Vendor\\CPL]\r\n"
                                    "\"blob\"=hex:01,02,\\\r\n"
                                    "  03,04\r\n"
                                    "\"left\"=dword:00000008\r\n"
                                    "\"multi\"=hex(7):41,00,00,00\r\n"
                                    "\"top\"=dword:00000007\r\n"
                                    "; trailing comment\r\n"
                                    "\r\n"
                                    "[-HKEY_CURRENT_USER\\SOFTWARE\\Gone]\r\n"
                                    "\r\n"
                                    "[HKEY_CURRENT_USER\\SOFTWARE\\New]\r\n"
                                    "\"name\"=\"x\"\r\n"
                                    "\r\n");
}

TEST(RegDocument, ReplacingAValueOfAnotherTypeTakesItsContinuationLines) {
    // No final line break and a short dword:1.
    RegDocument document = parsed("REGEDIT4\n[HKCU\\A]\n\"v\"=hex:01,\\\n 02\n\"w\"=dword:1");
    // Replacing the hex value also drops its continuation line " 02". w stays verbatim, and n
    // comes after it once the last line has been given a line break.
    EXPECT_TRUE(document.setValue("HKEY_CURRENT_USER\\A", "v", SettingValue::fromString("t")));
    EXPECT_TRUE(document.setValue("HKEY_CURRENT_USER\\A", "n", SettingValue::fromDword(3)));
    EXPECT_EQ(document.serialize(),
              "REGEDIT4\n[HKCU\\A]\n\"v\"=\"t\"\n\"w\"=dword:1\n\"n\"=dword:00000003\n");
    // removeValue matches the name without case and returns false once the value is gone.
    EXPECT_TRUE(document.removeValue("HKEY_CURRENT_USER\\A", "W"));
    EXPECT_FALSE(document.removeValue("HKEY_CURRENT_USER\\A", "w"));
    EXPECT_EQ(document.serialize(), "REGEDIT4\n[HKCU\\A]\n\"v\"=\"t\"\n\"n\"=dword:00000003\n");
}

// A hex value cut short after its backslash, as the last value of its key:
// a value added to that key must not become the cut value's next line.
TEST(RegDocument, ValueAddedAfterAValueCutShortIsNotTakenAsItsContinuation) {
    struct Case {
        const char* name;
        const char* text;
    };
    // Four ways the cut-short value can end: on its own line, on a continuation line, without a
    // final line break, or with CRLF.
    const Case cases[] = {
        {"value line", "REGEDIT4\n[HKCU\\A]\n\"v\"=hex:01,\\\n"},
        {"continuation line", "REGEDIT4\n[HKCU\\A]\n\"v\"=hex:01,\\\n 02,\\\n"},
        {"without a last line break", "REGEDIT4\n[HKCU\\A]\n\"v\"=hex:01,\\"},
        {"windows line ends", "REGEDIT4\r\n[HKCU\\A]\r\n\"v\"=hex:01,\\\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegDocument document = parsed(c.text);
        EXPECT_TRUE(document.setValue("HKEY_CURRENT_USER\\A", "n", SettingValue::fromDword(3)));
        // Parsing the output again must find n and must give the same text, so n was not swallowed
        // as a continuation.
        const auto again = RegDocument::parse(document.serialize());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->readValue("HKEY_CURRENT_USER\\A", "n"), SettingValue::fromDword(3));
        EXPECT_EQ(again->serialize(), document.serialize());
    }
}

// The same key is given twice, in different case; the later value wins and the name is listed
// once.
TEST(RegDocument, ValueGivenTwiceReadsAsTheLastAndIsWrittenEverywhere) {
    RegDocument document = parsed("Windows Registry Editor Version 5.00\n"
                                  "[HKEY_CURRENT_USER\\A]\n\"v\"=dword:1\n"
                                  "[HKEY_CURRENT_USER\\a]\n\"V\"=dword:2\n");
    EXPECT_EQ(document.readValue("HKEY_CURRENT_USER\\A", "v"), SettingValue::fromDword(2));
    EXPECT_EQ(document.valueNames("HKEY_CURRENT_USER\\A").size(), 1u);
    // The reparsed document must read 5. Because the last occurrence wins, both lines have to
    // carry the new value.
    document.setValue("HKEY_CURRENT_USER\\A", "v", SettingValue::fromDword(5));
    const auto again = RegDocument::parse(document.serialize());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->readValue("HKEY_CURRENT_USER\\A", "v"), SettingValue::fromDword(5));
}

TEST(RegDocument, RoundTripsTextsThatNeedEscapes) {
    // Each text serves as both a name and a value, covering backslashes, quotes, a trailing
    // backslash, syntax characters, a tab, UTF-8 and surrounding spaces.
    const std::string texts[] = {"",           "plain",
                                 "C:\\dir\\",  "\"quoted\"",
                                 "\\\"",       "end\\",
                                 "semi;colon", "= [x]",
                                 "tab\there",  "\xC3\xA9t\xC3\xA9",
                                 "  padded ",  "control linkpanel.cpl"};
    RegDocument document;
    for (const auto& text : texts) {
        ASSERT_TRUE(
            document.setValue("HKEY_CURRENT_USER\\K", text, SettingValue::fromString(text)));
    }
    const auto again = RegDocument::parse(document.serialize());
    ASSERT_TRUE(again) << document.serialize();
    for (const auto& text : texts) {
        EXPECT_EQ(again->readValue("HKEY_CURRENT_USER\\K", text), SettingValue::fromString(text))
            << text;
    }
}

TEST(RegDocument, RefusesWhatALineCannotHold) {
    RegDocument document;
    const std::string before = document.serialize();
    // A line break in a value or a name, and a NUL inside a text, are refused before anything
    // changes.
    EXPECT_FALSE(document.setValue("HKCU\\K", "a", SettingValue::fromString("two\nlines")));
    EXPECT_FALSE(document.setValue("HKCU\\K", "a\r", SettingValue::fromDword(1)));
    EXPECT_FALSE(
        document.setValue("HKCU\\K", "a", SettingValue::fromString(std::string("nul\0", 4))));
    EXPECT_EQ(document.serialize(), before);
}

TEST(RegDocument, FileWithoutHeaderGetsOneWhenWritten) {
    // Empty text, blank lines, a lone comment or a lone byte order mark parse as documents without
    // a header, and serialize adds one so the result parses again.
    for (const char* text : {"", "\n\n", "; only a comment", "\xEF\xBB\xBF"}) {
        RegDocument document = parsed(text);
        EXPECT_TRUE(document.setValue("HKCU\\K", "v", SettingValue::fromDword(1)));
        const auto again = RegDocument::parse(document.serialize());
        ASSERT_TRUE(again) << document.serialize();
        EXPECT_EQ(again->readValue("HKEY_CURRENT_USER\\K", "v"), SettingValue::fromDword(1));
    }
}

TEST(RegDocument, CreatedKeyExistsWithItsParents) {
    RegDocument document;
    // createKey returns true only when it adds something, so the same path in other case gives
    // false.
    EXPECT_TRUE(document.createKey("HKEY_CURRENT_USER\\SOFTWARE\\A\\B"));
    EXPECT_FALSE(document.createKey("hkey_current_user\\software\\a\\b"));
    EXPECT_TRUE(document.keyExists("HKEY_CURRENT_USER\\SOFTWARE\\A"));
    // A root exists once a key below it exists. A root that has no keys does not.
    EXPECT_TRUE(document.keyExists("HKEY_CURRENT_USER"));
    EXPECT_FALSE(document.keyExists("HKEY_LOCAL_MACHINE"));
    EXPECT_TRUE(document.valueNames("HKEY_CURRENT_USER\\SOFTWARE\\A\\B").empty());
}

TEST(RegDocument, DeletedKeyEntriesHideTheirValues) {
    // A [-KEY] entry marks a deleted key, so neither the key nor values listed under it can be
    // read.
    const RegDocument document = parsed("REGEDIT4\n[-HKEY_CURRENT_USER\\A]\n\"v\"=dword:1\n");
    EXPECT_FALSE(document.keyExists("HKEY_CURRENT_USER\\A"));
    EXPECT_FALSE(document.readValue("HKEY_CURRENT_USER\\A", "v"));
}

struct CorruptCase {
    const char* what;
    std::string text;
    int line;
};

TEST(RegDocument, CorruptFilesAreRefusedWithTheLine) {
    const CorruptCase cases[] = {
        {"no header", "[HKEY_CURRENT_USER\\A]\n\"v\"=dword:1\n", 1},
        {"text file", "hello\n", 1},
        {"utf-16 without header", std::string("\xFF\xFEW\0i\0", 6), 1},
        {"utf-16 without byte order mark", std::string("W\0i\0", 4), 0},
        {"utf-16 of odd length", std::string("\xFF\xFEW\0i", 5), 0},
        {"utf-16 unpaired surrogate", std::string("\xFF\xFE\x00\xD8W\0", 6), 0},
        {"open bracket", "REGEDIT4\n[HKEY_CURRENT_USER\\A\n", 2},
        {"value outside key", "REGEDIT4\n\"v\"=dword:1\n", 2},
        {"open name", "REGEDIT4\n[A]\n\"v=dword:1\n", 3},
        {"open text", "REGEDIT4\n[A]\n\"v\"=\"abc\n", 3},
        {"junk after text", "REGEDIT4\n[A]\n\"v\"=\"abc\" x\n", 3},
        {"dword too long", "REGEDIT4\n[A]\n\"v\"=dword:123456789\n", 3},
        {"dword not hex", "REGEDIT4\n[A]\n\"v\"=dword:12g\n", 3},
        {"dword empty", "REGEDIT4\n[A]\n\"v\"=dword:\n", 3},
        {"bare number", "REGEDIT4\n[A]\n\"v\"=12\n", 3},
        {"no equals", "REGEDIT4\n[A]\n\"v\" dword:1\n", 3},
        {"stray line", "REGEDIT4\n[A]\nv=1\n", 3},
    };
    for (const auto& c : cases) {
        RegDocument::ParseError error;
        EXPECT_FALSE(RegDocument::parse(c.text, &error)) << c.what;
        EXPECT_EQ(error.line, c.line) << c.what;
        EXPECT_FALSE(error.reason.empty()) << c.what;
    }
}

// Accepted as a person might write them: empty or blank text, a comment before the header, a
// header in other case with padding, spaces around = and after dword:, a repeated header, tab
// indentation, and a hex value cut short at the end.
TEST(RegDocument, LenientWhereAPersonEditingWouldBe) {
    const char* texts[] = {
        "",
        "   \n",
        "; comment first\n\nWindows Registry Editor Version 5.00\n[A]\n\"v\"=dword:1",
        "  windows registry editor version 5.00  \r\n[A]\r\n\"v\" = dword: 1 \r\n",
        "REGEDIT4\n[A]\n\"v\"=dword:00000001\nREGEDIT4\n[B]\n",
        "REGEDIT4\n[A]\n\t\"v\"=\"1\"\t\n\"h\"=hex:01,\\\n",
    };
    for (const char* text : texts) {
        EXPECT_TRUE(RegDocument::parse(text)) << text;
    }
}

} // namespace
} // namespace platform
