/*
 * Tests InfoModel, which fills the information page's firmware and far-end fields from a
 * ScriptedModemLibrary, and readPackageInfo, which merges stored settings with defaults. The
 * helpers encode records with the modem's own encoders into buffers of the record sizes, so the
 * fake serves what the model decodes. refresh runs one fetch in a given line state and returns the
 * fields; the far-end layout follows the modulation read from record 4, and the firmware is asked
 * for until a text arrives.
 */
#include "panel/core/InfoModel.h"

#include "panel/core/PackageInfo.h"
#include "panel/modem/testing/ScriptedModemLibrary.h"
#include "platform/settings/MemorySettingsStore.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

using modem::testing::ScriptedModemLibrary;
using platform::SettingsRoot;
using platform::SettingValue;

// Sets both a G.hs and an ANSI vendor code, so each case shows which one the layout picks: country
// 61, vendor-specific 9 and revision 3 appear only under G.hs layouts, the ANSI revisions 2 and 7
// only under ANSI ones.
std::vector<std::byte> identityBytes(std::uint32_t ghsVendorCode, std::uint16_t ansiVendorCode) {
    modem::FarEndIdentity identity;
    identity.ghsCountryCode = 61;
    identity.ghsVendorCode = ghsVendorCode;
    identity.ghsVendorSpecific = 9;
    identity.ghsRevision = 3;
    identity.ansiVendorCode = ansiVendorCode;
    identity.ansiVendorRevision = 7;
    identity.ansiRevision = 2;
    std::vector<std::byte> bytes(modem::kFarEndIdentitySize);
    identity.encode(std::span<std::byte, modem::kFarEndIdentitySize>(bytes));
    return bytes;
}

// Only the modulation is set; the other near-end fields keep their defaults.
std::vector<std::byte> modulationBytes(std::uint32_t modulation) {
    modem::NearEndLineData data;
    data.modulation = modulation;
    std::vector<std::byte> bytes(modem::kNearEndLineDataSize);
    data.encode(std::span<std::byte, modem::kNearEndLineDataSize>(bytes));
    return bytes;
}

std::vector<std::byte> firmwareBytes(const std::string& text) {
    std::vector<std::byte> bytes(modem::kFirmwareVersionSize);
    modem::encodeFirmwareVersion(text, std::span<std::byte, modem::kFirmwareVersionSize>(bytes));
    return bytes;
}

// The texts of the far-end fields 1044..1047.
std::vector<std::string> farEndTexts(const PageFields& fields) {
    return {fieldText(fields, infoctl::kVendorCode), fieldText(fields, infoctl::kVendorCountryCode),
            fieldText(fields, infoctl::kItuRevision), fieldText(fields, infoctl::kVendorSpecific)};
}

// One refresh on a timer event in the given line state.
PageFields refresh(InfoModel& model, ScriptedModemLibrary& fake, std::int32_t state) {
    model.fetch(fake, RefreshContext{state, false});
    return model.fields();
}

struct LayoutCase {
    const char* name;
    std::uint32_t vendorCode;
    std::int32_t modulation; // -1: the near-end request fails
    bool identityFails;
    std::vector<std::string> expected;
};

TEST(InfoModel, LaysTheFarEndOutByModulation) {
    // Modulations 2, 8 and 512 print the G.hs code as letters high byte first (0x414C4342 → ALCB,
    // a zero byte stopping at AB); 1 and 256 use the ANSI numeric code and revisions with a blank
    // country; 0 or a failed near-end request blanks all four. A failed identity request leaves
    // zeros laid out by modulation: a zero code prints nothing as letters but 0 as a number.
    const LayoutCase cases[] = {
        {"G.dmt letters", 0x414C4342, 2, false, {"ALCB", "61", "3", "9"}},
        {"a zero byte ends the code", 0x41420000, 8, false, {"AB", "61", "3", "9"}},
        {"Annex B", 0x534D4C54, 512, false, {"SMLT", "61", "3", "9"}},
        {"ANSI numeric, no country", 0, 1, false, {"4", "", "2", "7"}},
        {"ETSI like ANSI", 0, 256, false, {"4", "", "2", "7"}},
        {"unknown modulation", 0x41424344, 0, false, {"", "", "", ""}},
        {"near-end request fails", 0x41424344, -1, false, {"", "", "", ""}},
        {"identity request fails, G.dmt", 0x41424344, 2, true, {"", "0", "0", "0"}},
        {"identity request fails, ANSI", 0, 1, true, {"0", "", "0", "0"}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedModemLibrary fake;
        fake.setRecord(3, identityBytes(c.vendorCode, 4));
        // In the failing near-end case -1 becomes 0xFFFFFFFF, a record the failed request never
        // delivers.
        fake.setRecord(4, modulationBytes(static_cast<std::uint32_t>(c.modulation)));
        fake.setResult("MswGetData 3", c.identityFails ? -1 : 0);
        fake.setResult("MswGetData 4", c.modulation == -1 ? -1 : 0);
        InfoModel model;
        EXPECT_EQ(farEndTexts(refresh(model, fake, 9)), c.expected);
    }
}

TEST(InfoModel, StartsAsTheFormAndAsksForTheFarEndOnlyInShowtime) {
    ScriptedModemLibrary fake;
    fake.setRecord(3, identityBytes(0x534D4C54, 4));
    fake.setRecord(4, modulationBytes(2));
    fake.setRecord(10, firmwareBytes("3.7.12"));
    InfoModel model;
    model.clear();
    // clear() shows the form's values: an empty firmware and 0 in each far-end field.
    EXPECT_EQ(model.fields(), (PageFields{{infoctl::kFirmwareVersion, std::string()},
                                          {infoctl::kVendorCode, std::string("0")},
                                          {infoctl::kVendorCountryCode, std::string("0")},
                                          {infoctl::kItuRevision, std::string("0")},
                                          {infoctl::kVendorSpecific, std::string("0")}}));
    const PageFields fields = refresh(model, fake, 9);
    EXPECT_EQ(fieldText(fields, infoctl::kFirmwareVersion), "3.7.12");
    EXPECT_EQ(fieldText(fields, infoctl::kVendorCode), "SMLT");
    // Identity first, then the modulation that lays it out.
    EXPECT_EQ(fake.calls(), (std::vector<std::string>{"MswGetData 10 -> 0", "MswGetData 3 -> 0",
                                                      "MswGetData 4 -> 0"}));

    // Out of showtime the far end is emptied without a request; the known
    // firmware is not asked for again.
    fake.clearCalls();
    // State 0 is out of showtime: the far end is blanked without a request.
    EXPECT_EQ(farEndTexts(refresh(model, fake, 0)), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(fieldText(model.fields(), infoctl::kFirmwareVersion), "3.7.12");
    EXPECT_TRUE(fake.calls().empty());
}

TEST(InfoModel, AsksForTheFirmwareUntilATextCame) {
    ScriptedModemLibrary fake;
    // Neither a failed request nor an empty text counts as known firmware; both show Unknown and
    // the next refresh asks again in any line state, even -1.
    fake.setResult("MswGetData 10", -1);
    InfoModel model;
    EXPECT_EQ(fieldText(refresh(model, fake, 3), infoctl::kFirmwareVersion), "Unknown");
    fake.setResult("MswGetData 10", 0); // succeeds with an empty text
    EXPECT_EQ(fieldText(refresh(model, fake, 4), infoctl::kFirmwareVersion), "Unknown");
    fake.setRecord(10, firmwareBytes("3.7.12"));
    EXPECT_EQ(fieldText(refresh(model, fake, -1), infoctl::kFirmwareVersion), "3.7.12");
    fake.clearCalls();
    refresh(model, fake, 6);
    EXPECT_TRUE(fake.calls().empty()); // known firmware, and state 6 is not showtime
}

struct PackageCase {
    const char* name;
    std::vector<std::pair<const char*, SettingValue>> values;
    const char* companionName;
    PackageInfo expected;
};

TEST(PackageInfo, TakesSettingsThenDefaultsAndTheCompanionName) {
    // The fallbacks when the settings hold nothing usable; the version has no default and stays
    // empty.
    const PackageInfo defaults{"Zephrix ADSL PCI/USB", "", "Ovrin",
                               "Copyright (c) Ovrin. All rights reserved."};
    const PackageCase cases[] = {
        {"nothing stored", {}, "", defaults},
        {"all stored",
         {{"PackageName", SettingValue::fromString("Net Kit")},
          {"PackageVersion", SettingValue::fromString("2.1")},
          {"PackageProvider", SettingValue::fromString("Acme")},
          {"PackageCopyright", SettingValue::fromString("(c) Acme")}},
         "",
         {"Net Kit", "2.1", "Acme", "(c) Acme"}},
        {"empty and numeric values count as missing",
         {{"PackageName", SettingValue::fromString("")},
          {"PackageProvider", SettingValue::fromDword(5)}},
         "",
         defaults},
        {"companion name above the stored one",
         {{"PackageName", SettingValue::fromString("Net Kit")}},
         "Companion Kit",
         {"Companion Kit", "", "Ovrin", "Copyright (c) Ovrin. All rights reserved."}},
    };
    for (const PackageCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::MemorySettingsStore store;
        for (const auto& [name, value] : c.values) {
            // Values go under the machine root at the package key, where readPackageInfo looks.
            store.writeValue(SettingsRoot::Machine, platform::kPackageKey, name, value);
        }
        // A nonempty companion name replaces the stored package name; empty strings and DWORD
        // values fall back to the defaults.
        EXPECT_EQ(readPackageInfo(store, c.companionName), c.expected);
    }
}

} // namespace
} // namespace linkpanel
