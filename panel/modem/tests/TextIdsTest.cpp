/*
 * Checks how modem codes map to text ids, and that every id these mappings produce has text in the
 * link-panel string table. The id functions turn state, report, failure, modulation and line-type
 * codes into ids. linkPanelText then resolves an id to its text, which is empty when the table has
 * none.
 */
#include "panel/modem/TextIds.h"

#include "panel/modem/LinkPanelStrings.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace modem {
namespace {

// Copies the looked-up text into a std::string so that EXPECT_EQ compares contents with the
// literals, not pointers.
std::string text(int id) {
    return std::string(linkPanelText(id));
}

// -1 gives the blank text. Any other negative compares as a huge unsigned value, so it falls
// outside 0..14 just as 15 does.
TEST(ModemStateTextId, RangeTestIsUnsigned) {
    const struct {
        std::int32_t state;
        const char* text;
    } cases[] = {
        {-1, " "},
        {0, "IDLE"},
        {4, "Ghs_HANDSHAKING"},
        {9, "SHOWTIME_L0"},
        {14, "ESCAPE"},
        {15, "UNKNOWN"},
        {-2, "UNKNOWN"},
        {-3, "UNKNOWN"},
        {INT32_MIN, "UNKNOWN"},
        {INT32_MAX, "UNKNOWN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(StateTextId(c.state)), c.text) << c.state;
    }
    // In range, the id is the state plus 3: state 0 is id 3 and state 14 is id 17.
    for (std::int32_t state = 0; state <= 14; ++state) {
        EXPECT_EQ(StateTextId(state), 3 + state);
    }
}

TEST(ModemRemoteReportTextId, RangeTestIsUnsigned) {
    const struct {
        std::int32_t report;
        const char* text;
    } cases[] = {
        {-1, " "},       {0, "Peer ATU Found"}, {4, "Showtime"}, {12, "Restart Not Acceptable"},
        {13, "Unknown"}, {-2, "Unknown"},       {-5, "Unknown"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(RemoteReportTextId(c.report)), c.text) << c.report;
    }
}

// Rules apply in this order. Codes -5..-2 are hardware failures whatever the kind. Then code -1
// with kind -1 is blank. Then kinds 5, 7 and 25 pick their own texts. Then code multiples of 5
// from 5 to 50 have their own texts. Anything else is unknown.
TEST(ModemFailureTextId, RulesApplyInOrder) {
    const struct {
        std::int32_t code;
        std::int32_t kind;
        const char* text;
    } cases[] = {
        // Hardware codes win whatever the kind holds.
        {-5, -1, "No hardware detected"},
        {-4, 5, "USB bandwidth unavailable"},
        {-3, 7, "USB hardware failure"},
        {-2, 5, "PCI hardware failure"},
        // No failure.
        {-1, -1, " "},
        // Dedicated kinds win over the code.
        {-1, 5, "Activation Timeout"},
        {30, 7, "Bringing Down Line due to persistent faults"},
        {5, 25, "Initialization Timeout"},
        // The codes 5 .. 50 in steps of 5.
        {5, -1, "Uncompatible Line Conditions"},
        {30, -1, "Requested Bit Rate Too High"},
        {50, 0, "State Refused By Golden"},
        // Everything else.
        {0, -1, "Unknown failure"},
        {12, -1, "Unknown failure"},
        {-1, 0, "Unknown failure"},
        {55, -1, "Unknown failure"},
        {-6, -1, "Unknown failure"},
        {-10, -1, "Unknown failure"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(FailureTextId(c.code, c.kind)), c.text) << c.code << ", " << c.kind;
    }
    // Each multiple of five gets its own id counting up from 31: code 5 is 31, code 30 is 36 and
    // code 50 is 40.
    for (std::int32_t code = 5; code <= 50; code += 5) {
        EXPECT_EQ(FailureTextId(code, -1), 31 + code / 5 - 1) << code;
    }
}

// Only exact codes match. 3 combines 1 and 2 yet gives blank, so the value is not read as a bit
// set.
TEST(ModemModulationTextId, KnownCodesElseBlank) {
    const struct {
        std::uint32_t modulation;
        const char* text;
    } cases[] = {
        {1, "ANSI"}, {2, "G.dmt"}, {8, "G.Lite"},     {256, "ETSI"}, {512, "G.dmt Annex B"},
        {0, " "},    {4, " "},     {0xFFFFFFFF, " "}, {3, " "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(ModulationTextId(c.modulation)), c.text) << c.modulation;
    }
}

TEST(ModemSubscriberLineTextId, NonZeroIsIsdn) {
    EXPECT_EQ(text(SubscriberLineTextId(0)), "POTS");
    EXPECT_EQ(text(SubscriberLineTextId(1)), "ISDN");
    EXPECT_EQ(text(SubscriberLineTextId(-1)), "ISDN");
}

// ASSERT ends the sweep at the first id without text, instead of reporting the same gap again for
// every remaining kind.
TEST(ModemLinkPanelStrings, EveryMappedIdHasAText) {
    for (std::int32_t code = -10; code <= 60; ++code) {
        EXPECT_FALSE(linkPanelText(StateTextId(code)).empty()) << code;
        EXPECT_FALSE(linkPanelText(RemoteReportTextId(code)).empty()) << code;
        for (std::int32_t kind = -2; kind <= 26; ++kind) {
            ASSERT_FALSE(linkPanelText(FailureTextId(code, kind)).empty()) << code << ", " << kind;
        }
    }
}

// Ids outside the table, including 0, negatives and 60, resolve to an empty text.
TEST(ModemLinkPanelStrings, LookupAndUnknownIds) {
    EXPECT_EQ(linkPanelText(kAppletTitleId), "ADSL modem information");
    EXPECT_EQ(linkPanelText(kAppletNameId), "ADSL");
    EXPECT_EQ(linkPanelText(textid::kBlank), " ");
    EXPECT_EQ(linkPanelText(textid::kFirmwareUnknown), "Unknown");
    EXPECT_EQ(linkPanelText(1065), "Time elapsed since the last ADSL link up");
    EXPECT_EQ(linkPanelText(1009), "Far End Interleaved Channel Actual Bitrate in kbps");
    EXPECT_TRUE(linkPanelText(0).empty());
    EXPECT_TRUE(linkPanelText(60).empty()); // supplied by the companion library only
    EXPECT_TRUE(linkPanelText(-1).empty());
    EXPECT_TRUE(linkPanelText(99999).empty());
    // Every table entry must read back as itself, which fails if two entries share an id but hold
    // different texts.
    for (const auto& entry : linkPanelStrings()) {
        EXPECT_EQ(linkPanelText(entry.id), entry.text);
    }
}

} // namespace
} // namespace modem
