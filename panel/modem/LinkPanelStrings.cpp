/*
 * Holds the panel's English texts in one constant array sorted by identifier, checks that order at
 * compile time, and finds a text by binary search. Identifiers 1 to 67 hold the applet's name, the
 * line-state and failure texts, the modulation and telephone-service names and the vendor texts;
 * 1001 to 1066 hold the tooltips; 57344 holds the sheet's caption. Numbers between the entries,
 * such as 60 to 62 or 1048 to 1055, have no text and look up as an empty view. linkPanelStrings()
 * hands out the same array, in the same order, for translation catalogues.
 */
#include "LinkPanelStrings.h"

#include <algorithm>
#include <iterator>

namespace modem {

namespace {

// The texts are views of string literals, which live for the whole program, so a view returned by
// a lookup never dangles. Several texts repeat under different identifiers, for instance "Unknown"
// at 45, 49 and 56 and the caption text at 2 and 57344, because each state, field or control owns
// its own identifier. Entry 48 is a single space rather than an empty text, so it stays
// distinguishable from an unknown identifier. A new entry must be placed in ascending order,
// otherwise the check below stops the build.
constexpr LinkPanelString kStrings[] = {
    {1, "ADSL"},
    {2, "ADSL modem information"},
    {3, "IDLE"},
    {4, "L3"},
    {5, "LISTENING"},
    {6, "ACTIVATING"},
    {7, "Ghs_HANDSHAKING"},
    {8, "ANSI_HANDSHAKING"},
    {9, "INITIALIZING"},
    {10, "RESTARTING"},
    {11, "FAST_RETRAIN"},
    {12, "SHOWTIME_L0"},
    {13, "SHOWTIME_LQ"},
    {14, "SHOWTIME_L1"},
    {15, "EXCHANGE"},
    {16, "TRUNCATE"},
    {17, "ESCAPE"},
    {18, "Peer ATU Found"},
    {19, "Restart Request"},
    {20, "Activation Request"},
    {21, "Initializing"},
    {22, "Showtime"},
    {23, "L3 Executed"},
    {24, "L3 Rejected"},
    {25, "L1 Executed"},
    {26, "L1 Rejected"},
    {27, "L0 Rejected"},
    {28, "Restart Acceptable"},
    {29, "Suicide Request"},
    {30, "Restart Not Acceptable"},
    {31, "Uncompatible Line Conditions"},
    {32, "No Lock Possible"},
    {33, "Protocol Error"},
    {34, "Message Error"},
    {35, "Spurious ATU Detected"},
    {36, "Requested Bit Rate Too High"},
    {37, "Interleaved Profile Required for LITE"},
    {38, "Forced Silence"},
    {39, "Unselectable Operation Mode"},
    {40, "State Refused By Golden"},
    {41, "Activation Timeout"},
    {42, "Initialization Timeout"},
    {43, "Bringing Down Line due to persistent faults"},
    {44, "UNKNOWN"},
    {45, "Unknown"},
    {46, "Unknown failure"},
    {47, "No hardware detected"},
    {48, " "},
    {49, "Unknown"},
    {50, "You need the system administration privileges to modify the ADSL modem configuration."},
    {51, "ANSI"},
    {52, "G.dmt"},
    {53, "G.Lite"},
    {54, "ETSI"},
    {55, "G.dmt Annex B"},
    {56, "Unknown"},
    {57, "Zephrix ADSL PCI/USB"},
    {58, "Ovrin"},
    {59, "Copyright (c) Ovrin. All rights reserved."},
    {63, "PCI hardware failure"},
    {64, "USB hardware failure"},
    {65, "POTS"},
    {66, "ISDN"},
    {67, "USB bandwidth unavailable"},
    {1001, "State of the modem line activation"},
    {1002, "State of the remote modem line activation"},
    {1003, "Diagnostic of the last failure in line activation"},
    {1004, "Manually starts the line activation"},
    {1005, "Manually stops the line activation"},
    {1006, "Near End Fast Channel Actual Bitrate in Kbps"},
    {1007, "Far End Fast Channel Actual Bitrate in Kbps"},
    {1008, "Near End Interleaved Channel Actual Bitrate in Kbps"},
    {1009, "Far End Interleaved Channel Actual Bitrate in kbps"},
    {1010, "Near End Fast Channel Forward Error Correction counter"},
    {1011, "Near End Fast Channel Cyclic Redundancy Check error counter"},
    {1012, "Near End Fast Channel ATM cell Header Error Correction counter"},
    {1013, "Far End Fast Channel Forward Error Correction counter"},
    {1014, "Far End Fast Channel Cyclic Redundancy Check error counter"},
    {1015, "Far End Fast Channel ATM cell Header Error Correction counter"},
    {1016, "Near End Interleaved Channel Forward Error Correction counter"},
    {1017, "Near End Interleaved Channel Cyclic Redundancy Check error counter"},
    {1018, "Near End Interleaved Channel ATM cell Header Error Correction counter"},
    {1019, "Far End Interleaved Channel Forward Error Correction counter"},
    {1020, "Far End Interleaved Channel Cyclic Redundancy Check error counter"},
    {1021, "Far End Interleaved Channel ATM cell Header Error Correction counter"},
    {1022, "Near End Loss of Cell Delineation defect detected (Fast + Interleaved Channel)"},
    {1023, "Near End Loss of Margin defect detected"},
    {1024, "Near End Loss of Frame defect detected"},
    {1025, "Near End Loss of Power defect detected"},
    {1026, "Near End Loss of Signal defect detected"},
    {1027, "Far End Loss of Cell Delineation defect detected (Fast + Interleaved Channel)"},
    {1028, "Far End Loss of Margin defect detected"},
    {1029, "Far End Loss of Frame defect detected"},
    {1030, "Far End Loss of Power defect detected"},
    {1031, "Far End Loss of Signal defect detected"},
    {1032, "Dying Gasp Message received from the CPE"},
    {1033, "Selected line modulation (ANSI / G.dmt / G.Lite)"},
    {1034, "Downstream Capacity Occupation (percent)"},
    {1035, "Downstream Noise Margin (dB)"},
    {1036, "Downstream Attenuation (dB)"},
    {1037, "Downstream Output Power (dBm)"},
    {1038, "Upstream Capacity Occupation (percent)"},
    {1039, "Upstream Noise Margin (dB)"},
    {1040, "Upstream Attenuation (dB)"},
    {1041, "Upstream Output Power (dBm)"},
    {1042, "Name of the installed ADSL Profile"},
    {1043, "Reinstall the configuration parameters for the selected ADSL Profile"},
    {1044, "Far End ADSL modem Vendor Identification Code"},
    {1045, "Far End ADSL modem Vendor Country Code"},
    {1046, "Far End ADSL modem ITU Revision Number"},
    {1047, "Far End ADSL modem Vendor Specific Information"},
    {1056, "Send OAM-F5 loopback cells to test ATM Virtual Circuit connectivity"},
    {1057, "Virtual Path Identifier Field of the OAM cell"},
    {1058, "Virtual Channel Identifier Field of the OAM cell"},
    {1059, "Counter of received OAM-F5 Continuity Check cells"},
    {1060, "Counter of received OAM-F5 Remote Defect Indication cells"},
    {1061, "Counter of received OAM-F5 Alarm Indication Signal cells"},
    {1062, "Counter of received OAM-F5 far-end loopback cells"},
    {1063, "Counter of received OAM-F5 near-end loopback cells"},
    {1064, "Reset to zero the Receive Counters"},
    {1065, "Time elapsed since the last ADSL link up"},
    {1066, "Type of the Subscriber's Telephone Service (POTS/ISDN)."},
    {57344, "ADSL modem information"},
};

// The comparison requires strictly increasing identifiers, so it rejects a duplicate as well as a
// misplaced entry: two entries with 45 fail because 45 >= 45. The array is constexpr, which lets
// this run inside the static_assert.
constexpr bool sortedById() {
    for (std::size_t i = 1; i < std::size(kStrings); ++i) {
        if (kStrings[i - 1].id >= kStrings[i].id) {
            return false;
        }
    }
    return true;
}
// Ascending order is what the lower_bound search relies on; with a duplicate, only the first of
// the pair could ever be found.
static_assert(sortedById(), "the string table is looked up by binary search");

} // namespace

// lower_bound stops at the first entry whose identifier is not below the wanted one. For example,
// 60 lands on entry 63 and fails the equality test, so it yields an empty view; anything above
// 57344 reaches the end; a negative number lands on entry 1 and also fails the test.
std::string_view linkPanelText(int id) {
    const auto found = std::lower_bound(
        std::begin(kStrings), std::end(kStrings), id,
        [](const LinkPanelString& entry, int wanted) { return entry.id < wanted; });
    // Both tests are needed: the end check keeps the dereference valid, and the identifier check
    // turns "next larger entry" into "not found".
    if (found == std::end(kStrings) || found->id != id) {
        return {};
    }
    return found->text;
}

// The span covers the whole static array, so it stays valid for the life of the program and keeps
// ascending identifier order.
std::span<const LinkPanelString> linkPanelStrings() {
    return kStrings;
}

} // namespace modem
