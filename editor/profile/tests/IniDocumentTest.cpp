/*
 * Checks IniDocument's reading and editing rules. parse turns raw text into a document;
 * readString, readInt and entries see the keys; writeString and deleteKey edit it; text gives the
 * bytes back. Reading rules and edit rules are two parameter tables, each run by one parameterized
 * test, and PrintTo gives every row its label in failure output. The remaining tests pin the value
 * length cut, the integer reading, byte-exact round trips, refused names and the entry list.
 */
#include "editor/profile/IniDocument.h"

#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace profile {
namespace {

// One reading rule: the file text, the section and key asked for, and the value expected. The what
// label names the rule.
struct ReadCase {
    const char* what;
    const char* file;
    const char* section;
    const char* key;
    std::optional<std::string> value; // nullopt: the key does not read
};

// gtest prints parameters through this overload, so a failing row shows its label instead of raw
// bytes.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.what;
}

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, ValueSeen) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(IniDocument::parse(c.file).readString(c.section, c.key), c.value) << c.what;
}

// Section and key names match without case. Blanks around the key and value are trimmed, and then
// at most one matching pair of outer quotes is removed. A header runs from its first open bracket
// to the next close bracket, and a line without one starts no section. Keys before any section,
// commented lines and lines without an equals sign never read. The first duplicate wins, whether
// key or section. CR, LF and CRLF all end a line.
const ReadCase kReadCases[] = {
    {"plain", "[S]\nk=v\n", "S", "k", "v"},
    {"names without case", "[sEcT]\nKeY=v\n", "SECT", "key", "v"},
    {"blanks trimmed", "[S]\n  k \t=  some value \t\n", "S", "k", "some value"},
    {"double quotes removed", "[S]\nk= \" a b \" \n", "S", "k", " a b "},
    {"single quotes removed", "[S]\nk='x'\n", "S", "k", "x"},
    {"only one pair removed", "[S]\nk=\"\"x\"\"\n", "S", "k", "\"x\""},
    {"two quotes are empty", "[S]\nk=\"\"\n", "S", "k", ""},
    {"unmatched quotes kept", "[S]\nk=\"x'\n", "S", "k", "\"x'"},
    {"lone quote kept", "[S]\nk=\"\n", "S", "k", "\""},
    {"value after the first equals", "[S]\nk=a=b\n", "S", "k", "a=b"},
    {"no inline comment", "[S]\nk=8 ; eight\n", "S", "k", "8 ; eight"},
    {"empty value", "[S]\nk=\n", "S", "k", ""},
    {"header ends at its first bracket", "[S]x]\nk=v\n", "S", "k", "v"},
    {"blanks in header trimmed", "  [ S ]  trailing\nk=v\n", "S", "k", "v"},
    {"header without bracket is no header", "[S]\n[T\nk=v\n", "S", "k", "v"},
    {"comment is never a key", "[S]\n;k=v\n", "S", "k", std::nullopt},
    {"indented comment", "[S]\n  ; k=v\n", "S", "k", std::nullopt},
    {"hash is no comment", "[S]\n#k=v\n", "S", "#k", "v"},
    {"line without equals is no key", "[S]\nk\n", "S", "k", std::nullopt},
    {"text before the first section", "k=v\n[S]\n", "S", "k", std::nullopt},
    {"key of another section", "[S]\n[T]\nk=v\n", "S", "k", std::nullopt},
    {"missing section", "[S]\nk=v\n", "T", "k", std::nullopt},
    {"first duplicate key wins", "[S]\nk=1\nK=2\n", "S", "k", "1"},
    {"first duplicate section wins", "[S]\na=1\n[s]\na=2\nb=3\n", "S", "a", "1"},
    {"second duplicate section unseen", "[S]\na=1\n[s]\nb=3\n", "S", "b", std::nullopt},
    {"CRLF", "[S]\r\nk=v\r\n", "S", "k", "v"},
    {"CR only", "[S]\rk=v\rj=w", "S", "j", "w"},
    {"no final line break", "[S]\nk=v", "S", "k", "v"},
    {"byte-order mark skipped", "\xEF\xBB\xBF[S]\nk=v\n", "S", "k", "v"},
};

INSTANTIATE_TEST_SUITE_P(Rules, IniRead, ::testing::ValuesIn(kReadCases));

// A value is cut to 511 characters after its quotes are removed: 600 quoted x characters read as
// 511.
TEST(IniDocument, SeesAtMost511CharactersOfAValue) {
    const std::string long_(600, 'x');
    const auto doc =
        IniDocument::parse("[S]\nk=\"" + long_ + "\"\nu=" + std::string(600, 'y') + "\n");
    EXPECT_EQ(doc.readString("S", "k"), std::string(511, 'x')); // quotes removed before the cut
    EXPECT_EQ(doc.readString("S", "u")->size(), 511u);
    // Counted in characters: a two-byte character is one.
    const auto accented = IniDocument::parse("[S]\nk=" + std::string(510, 'a') + "\xC3\xA9z\n");
    // 510 plain bytes, one two-byte character and z make 512 characters. The cut keeps the first
    // 511, so only z is lost and the two-byte sequence is not split.
    EXPECT_EQ(accented.readString("S", "k"), std::string(510, 'a') + "\xC3\xA9");
}

// An optional sign, then the digits up to the first non-digit, after quotes are removed. Text with
// no digits gives 0. An empty or absent value gives the caller's default instead.
TEST(IniDocument, ReadsIntegersAsThePlatformReaderDoes) {
    const auto doc = IniDocument::parse("[S]\n"
                                        "minus=-1\n"
                                        "plus=+7\n"
                                        "quoted=\"42\"\n"
                                        "trailing=12abc\n"
                                        "text=abc\n"
                                        "empty=\n"
                                        "big=4294967295\n"
                                        "wrap=4294967297\n");
    EXPECT_EQ(doc.readInt("S", "minus", 5), -1);
    EXPECT_EQ(doc.readInt("S", "plus", 5), 7);
    EXPECT_EQ(doc.readInt("S", "quoted", 5), 42);
    EXPECT_EQ(doc.readInt("S", "trailing", 5), 12);
    EXPECT_EQ(doc.readInt("S", "text", 5), 0);
    EXPECT_EQ(doc.readInt("S", "empty", 5), 5);
    EXPECT_EQ(doc.readInt("S", "absent", 5), 5);
    // Numbers wrap to 32 bits. 4294967295 is 2^32 - 1 and reads as -1, and 4294967297 is 2^32 + 1
    // and reads as 1.
    EXPECT_EQ(doc.readInt("S", "big", 5), -1);
    EXPECT_EQ(doc.readInt("S", "wrap", 5), 1);
}

enum class Op { Write, Delete };

// One edit: the text before, the write or delete to apply, and the exact text expected after.
struct EditCase {
    const char* what;
    const char* before;
    Op op;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.what;
}

class IniEdit : public ::testing::TestWithParam<EditCase> {};

// Every write in the table is expected to succeed; deleteKey's result is not checked.
TEST_P(IniEdit, FileAfter) {
    const EditCase& c = GetParam();
    IniDocument doc = IniDocument::parse(c.before);
    if (c.op == Op::Write) {
        EXPECT_TRUE(doc.writeString(c.section, c.key, c.value));
    } else {
        doc.deleteKey(c.section, c.key);
    }
    EXPECT_EQ(doc.text(), c.after) << c.what;
}

// A rewritten line becomes key=value with the old key spelling and line ending, dropping blanks
// and trailing text. A new key goes after the section's last key, before trailing comments, blanks
// and loose lines, and a missing final break is added first. A new section goes at the end. New
// lines copy the file's endings, and CRLF is used when the file is empty. Around a lone CR
// followed by an empty LF line, CR LF is written, because a lone CR directly before that LF would
// merge with it into one break and the empty line would vanish. Deleting a key removes only its
// line.
const EditCase kEditCases[] = {
    {"new file gets CRLF", "", Op::Write, "S", "k", "v", "[S]\r\nk=v\r\n"},
    {"rewrite keeps line, place and spelling", "[S]\n  KeY = old ; c\nz=1\n", Op::Write, "s", "key",
     "new", "[S]\nKeY=new\nz=1\n"},
    {"rewrite keeps the line's own ending", "[S]\r\nk=1\nz=1\r\n", Op::Write, "S", "k", "2",
     "[S]\r\nk=2\nz=1\r\n"},
    {"rewrite the first duplicate key", "[S]\nk=1\nk=2\n", Op::Write, "S", "k", "3",
     "[S]\nk=3\nk=2\n"},
    {"write into the first duplicate section", "[S]\na=1\n[S]\nb=2\n", Op::Write, "S", "b", "3",
     "[S]\na=1\nb=3\n[S]\nb=2\n"},
    {"new key after the last key, before comments and blanks", "[S]\na=1\n; note\n\n[T]\n",
     Op::Write, "S", "b", "2", "[S]\na=1\nb=2\n; note\n\n[T]\n"},
    {"new key before a line without equals", "[S]\na=1\nloose\n", Op::Write, "S", "b", "2",
     "[S]\na=1\nb=2\nloose\n"},
    {"new key in a section without keys", "[S]\n; only a comment\n[T]\n", Op::Write, "S", "k", "v",
     "[S]\nk=v\n; only a comment\n[T]\n"},
    {"new section at the end", "; top\r\n[A]\r\nx=1\r\n\r\n", Op::Write, "B", "k", "v",
     "; top\r\n[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
    {"final line break added before appending", "[A]\nx=1", Op::Write, "B", "k", "v",
     "[A]\nx=1\n[B]\nk=v\n"},
    {"final line break added before a key after the last line", "[A]\nx=1", Op::Write, "A", "y",
     "2", "[A]\nx=1\ny=2\n"},
    {"rewrite of the last line keeps it unterminated", "[A]\nx=1", Op::Write, "A", "x", "2",
     "[A]\nx=2"},
    {"CR file keeps CR", "[A]\rx=1\r", Op::Write, "A", "y", "2", "[A]\rx=1\ry=2\r"},
    {"new line with a lone CR keeps the empty LF line after it", "[A]\rx=1\n\n[B]\r", Op::Write,
     "A", "y", "2", "[A]\rx=1\ny=2\r\n\n[B]\r"},
    {"line breaks in a value become spaces", "[A]\n", Op::Write, "A", "k", "a\r\nb",
     "[A]\nk=a  b\n"},
    {"text before the first section untouched", "k=1\n[A]\n", Op::Write, "A", "k", "2",
     "k=1\n[A]\nk=2\n"},
    {"byte-order mark kept", "\xEF\xBB\xBF[A]\nk=1\n", Op::Write, "A", "k", "2",
     "\xEF\xBB\xBF[A]\nk=2\n"},
    {"delete removes only its line", "[A]\nx=1\nk=2\n; c\n", Op::Delete, "a", "K", "",
     "[A]\nx=1\n; c\n"},
    {"delete the first duplicate only", "[A]\nk=1\nk=2\n", Op::Delete, "A", "k", "", "[A]\nk=2\n"},
    {"delete leaves the section header", "[A]\nk=1\n", Op::Delete, "A", "k", "", "[A]\n"},
    {"delete keeps an empty LF line after a lone CR", "[A]\rk=1\n\n[B]\r", Op::Delete, "A", "k", "",
     "[A]\r\n\n[B]\r"},
    {"delete a missing key changes nothing", "[A]\nx=1", Op::Delete, "A", "k", "", "[A]\nx=1"},
    {"delete in a missing section creates none", "[A]\nx=1\n", Op::Delete, "B", "k", "",
     "[A]\nx=1\n"},
    {"delete a commented key changes nothing", "[A]\n;k=1\n", Op::Delete, "A", "k", "",
     "[A]\n;k=1\n"},
};

INSTANTIATE_TEST_SUITE_P(Rules, IniEdit, ::testing::ValuesIn(kEditCases));

// Parsing and printing without edits gives back every byte, including the byte-order mark, mixed
// endings, junk before the first section, spacing and an unterminated last line.
TEST(IniDocument, UntouchedFileIsByteForByteTheSame) {
    const std::string text = "\xEF\xBB\xBF junk before\r\n[A]\r\n;c\rk = \" v \"\n\n[b]x\nloose";
    EXPECT_EQ(IniDocument::parse(text).text(), text);
}

// A name is refused if, once written, it would not read back as the same key or section. That
// covers a key holding an equals sign, a key starting with a bracket, a semicolon or a blank, an
// empty key, and a section holding a close bracket or a line break. A refused write leaves the
// text unchanged.
TEST(IniDocument, RefusesNamesThatCannotStandOnALine) {
    IniDocument doc = IniDocument::parse("[A]\n");
    EXPECT_FALSE(doc.writeString("A", "k=x", "1"));
    EXPECT_FALSE(doc.writeString("A", "[k", "1"));
    EXPECT_FALSE(doc.writeString("A", ";k", "1"));
    EXPECT_FALSE(doc.writeString("A", " k", "1"));
    EXPECT_FALSE(doc.writeString("A", "", "1"));
    EXPECT_FALSE(doc.writeString("B]", "k", "1"));
    EXPECT_FALSE(doc.writeString("B\nC", "k", "1"));
    EXPECT_EQ(doc.text(), "[A]\n");
}

// x=0 comes before any section, K=2 is a later duplicate, ;c=3 is a comment, and [a] repeats
// section A, so only A/k and B/m read. Their values come out with the quotes removed.
TEST(IniDocument, EntriesAreTheKeysThatRead) {
    const auto doc = IniDocument::parse("x=0\n[A]\nk=1\nK=2\n;c=3\n[B]\nm='4'\n[a]\nn=5\n");
    const auto entries = doc.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].section + "/" + entries[0].key + "=" + entries[0].value, "A/k=1");
    EXPECT_EQ(entries[1].section + "/" + entries[1].key + "=" + entries[1].value, "B/m=4");
}

} // namespace
} // namespace profile
