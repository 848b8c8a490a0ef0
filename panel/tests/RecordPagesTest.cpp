// The Line, Errors and Defects pages on the sheet, over the scripted modem.

#include "CaseName.h"
#include "PanelTestSupport.h"
#include "panel/CDefectPage.h"
#include "panel/CErrorPage.h"
#include "panel/COperPage.h"
#include "panel/CPropSheet.h"
#include "panel/core/DefectPageModel.h"
#include "panel/core/ErrorPageModel.h"
#include "panel/core/LinePageModel.h"
#include "panel/core/PanelSettings.h"

#include <clocale>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

using testing::PanelFixture;
using testing::stateInfo;

// Tab indices on the sheet; index 0 is the Status page.
constexpr int kLineTab = 1;
constexpr int kErrorsTab = 2;
constexpr int kDefectsTab = 3;

// Builds the raw near-end record the modem returns by encoding the fields into a buffer of exactly
// the record's size.
std::vector<std::byte> nearEnd(std::uint16_t capacity, std::int8_t margin, std::int8_t power,
                               std::uint8_t attenuation, std::uint32_t modulation) {
    std::vector<std::byte> bytes(modem::kNearEndLineDataSize);
    modem::NearEndLineData{capacity, margin, power, attenuation, modulation}.encode(
        std::span<std::byte, modem::kNearEndLineDataSize>(bytes));
    return bytes;
}

// Far-end counterpart of nearEnd; the field after attenuation is left value-initialised.
std::vector<std::byte> farEnd(std::uint16_t capacity, std::int8_t margin, std::int8_t power,
                              std::uint8_t attenuation) {
    std::vector<std::byte> bytes(modem::kFarEndLineDataSize);
    modem::FarEndLineData{capacity, margin, power, attenuation, {}}.encode(
        std::span<std::byte, modem::kFarEndLineDataSize>(bytes));
    return bytes;
}

// Encodes a whole error-counter record into its raw bytes.
std::vector<std::byte> counters(const modem::ErrorCounters& record) {
    std::vector<std::byte> bytes(modem::kErrorCountersSize);
    record.encode(std::span<std::byte, modem::kErrorCountersSize>(bytes));
    return bytes;
}

// Encodes near and far defect bit sets into the raw defect record.
std::vector<std::byte> defects(std::uint32_t nearDefects, std::uint32_t farDefects) {
    std::vector<std::byte> bytes(modem::kDefectFlagsSize);
    modem::DefectFlags{nearDefects, farDefects}.encode(
        std::span<std::byte, modem::kDefectFlagsSize>(bytes));
    return bytes;
}

class RecordPages : public ::testing::Test {
protected:
    // Every test starts with the state and line records scripted below; records 4 and 5 are the
    // near and far end data that feed the Line page.
    void SetUp() override {
        fixture.modem.setStateInfo(stateInfo(9, 4, -1, -1, 36'610'000'000ULL));
        fixture.modem.setRecord(4, nearEnd(87, 13, 24, 60, 2));
        fixture.modem.setRecord(5, farEnd(40, -3, -10, 255));
    }

    // Opens the sheet on the Status page, then shows the page at tab.
    CPropertyPage* show(int tab) {
        // The sheet is built and shown on first use only, so later calls just switch tabs and each
        // switch goes through the sheet's page activation.
        if (!sheet) {
            sheet = std::make_unique<CPropSheet>(fixture.app, CPanelApp::appletTitle());
            sheet->show();
        }
        EXPECT_TRUE(sheet->setActivePage(tab));
        return sheet->page(tab);
    }

    // Yields nullptr when the active page has no such control or it is not a label.
    QLabel* label(int id) const { return qobject_cast<QLabel*>(sheet->activePage()->control(id)); }
    QString text(int id) const {
        const QLabel* field = label(id);
        // A missing control gives a readable placeholder, so the comparison fails with the id
        // instead of dereferencing null.
        return field != nullptr ? field->text() : QStringLiteral("<missing %1>").arg(id);
    }
    QCheckBox* box(int id) const {
        return qobject_cast<QCheckBox*>(sheet->activePage()->control(id));
    }
    // Puts a text no refresh writes into each control, to see which ones the
    // next refresh writes.
    void mark(std::initializer_list<int> ids) const {
        for (const int id : ids) {
            label(id)->setText(QStringLiteral("mark"));
        }
    }
    // Counts logged data requests for one selector that returned 0.
    long dataRequests(int selector) const {
        return fixture.count("MswGetData " + std::to_string(selector) + " -> 0");
    }

    PanelFixture fixture;
    std::unique_ptr<CPropSheet> sheet;
};

// --- Line page ---

TEST_F(RecordPages, LinePageShowsEachValueInItsControl) {
    CPropertyPage* page = show(kLineTab);
    EXPECT_NE(qobject_cast<COperPage*>(page), nullptr);
    using namespace linectl;
    // Values follow from SetUp's records: margin 13 and attenuation 60 are halved to 6.50 and
    // 30.00; the far attenuation 255 is read unsigned, giving 127.50; and the powers cross over,
    // so down power -5.00 is the far end's -10 halved and up power 12.00 is the near end's 24
    // halved.
    const std::map<int, QString> expected = {{kSubscriberLine, "POTS"},   {kModulation, "G.dmt"},
                                             {kDownCapacity, "87"},       {kDownMargin, "6.50"},
                                             {kDownAttenuation, "30.00"}, {kDownPower, "-5.00"},
                                             {kUpCapacity, "40"},         {kUpMargin, "-1.50"},
                                             {kUpAttenuation, "127.50"},  {kUpPower, "12.00"}};
    for (const auto& [id, value] : expected) {
        EXPECT_EQ(text(id), value) << id;
    }
    EXPECT_EQ(label(kDownMargin)->accessibleName(), "Noise Margin (dB) DownStream 6.50");
    EXPECT_EQ(label(kUpPower)->toolTip(), "Upstream Output Power (dBm)");

    // A blank modulation is announced by its caption alone.
    fixture.modem.setRecord(4, nearEnd(87, 13, 24, 60, 0));
    // Modulation 0 shows a single space, and the accessible name then drops the value and keeps
    // the caption.
    page->timerEvent1();
    EXPECT_EQ(text(kModulation), " ");
    EXPECT_EQ(label(kModulation)->accessibleName(), "Modulation");
    // The Line page refreshes every 2000 ms, and its timer runs while the page is active.
    EXPECT_EQ(page->timerPeriod(), 2000);
    EXPECT_TRUE(page->isTimerRunning());
}

struct LineRefreshCase {
    const char* name;
    std::int32_t stateResult; // what MswGetStateInfo returns
    std::int32_t state;
    std::vector<std::byte> nearEnd;
    std::vector<std::byte> farEnd;
    std::int32_t farResult; // MswGetData 5
    // 1033, 1035, 1036, 1037, 1038, 1041
    std::vector<QString> expected;
};

class LinePageRefresh : public RecordPages,
                        public ::testing::WithParamInterface<LineRefreshCase> {};

// Each case marks six controls, scripts new results, refreshes once and reads back which controls
// were rewritten and with what.
TEST_P(LinePageRefresh, RewritesEveryControlWhenAnyValueChanged) {
    const LineRefreshCase& c = GetParam();
    show(kLineTab);
    using namespace linectl;
    const std::initializer_list<int> ids = {kModulation, kDownMargin, kDownAttenuation,
                                            kDownPower,  kUpCapacity, kUpPower};
    // Marks must be set after show, because showing the page refreshes every control first.
    mark(ids);
    fixture.modem.setStateInfo(stateInfo(c.state, 4, -1, -1, 0), c.stateResult);
    fixture.modem.setRecord(4, c.nearEnd);
    fixture.modem.setRecord(5, c.farEnd);
    fixture.modem.setResult("MswGetData 5", c.farResult);
    sheet->activePage()->timerEvent1();
    std::vector<QString> shown;
    for (const int id : ids) {
        shown.push_back(text(id));
    }
    EXPECT_EQ(shown, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinePageRefresh,
    // A refresh that changes no value has nothing to write; one that changes
    // any value rewrites every control (the marks show which were written).
    ::testing::Values(LineRefreshCase{"same values change no control",
                                      0,
                                      9,
                                      nearEnd(87, 13, 24, 60, 2),
                                      farEnd(40, -3, -10, 255),
                                      0,
                                      {"mark", "mark", "mark", "mark", "mark", "mark"}},
                      LineRefreshCase{"one changed value rewrites every control",
                                      0,
                                      9,
                                      nearEnd(88, 13, 24, 60, 2),
                                      farEnd(40, -3, -10, 255),
                                      0,
                                      {"G.dmt", "6.50", "30.00", "-5.00", "40", "12.00"}},
                      LineRefreshCase{"margin 0x80 is negative attenuation 0x80 is not",
                                      0,
                                      9,
                                      nearEnd(1, -128, -128, 128, 512),
                                      farEnd(2, 0, 127, 0),
                                      0,
                                      {"G.dmt Annex B", "-64.00", "64.00", "63.50", "2", "-64.00"}},
                      LineRefreshCase{"unknown modulation is a blank",
                                      0,
                                      9,
                                      nearEnd(1, 0, 0, 0, 0x10),
                                      farEnd(2, 0, 0, 0),
                                      0,
                                      {" ", "0.00", "0.00", "0.00", "2", "0.00"}},
                      LineRefreshCase{"failed far end request zeroes only the far end",
                                      0,
                                      9,
                                      nearEnd(87, 13, 24, 60, 2),
                                      farEnd(40, -3, -10, 255),
                                      1,
                                      {"G.dmt", "6.50", "30.00", "0.00", "0", "12.00"}},
                      LineRefreshCase{"line restarting shows zeros",
                                      0,
                                      7,
                                      nearEnd(87, 13, 24, 60, 2),
                                      farEnd(40, -3, -10, 255),
                                      0,
                                      {" ", "0.00", "0.00", "0.00", "0", "0.00"}},
                      LineRefreshCase{"unreachable modem shows zeros",
                                      -1,
                                      9,
                                      nearEnd(87, 13, 24, 60, 2),
                                      farEnd(40, -3, -10, 255),
                                      0,
                                      {" ", "0.00", "0.00", "0.00", "0", "0.00"}}),
    [](const ::testing::TestParamInfo<LineRefreshCase>& param) {
        return testing::caseName(param.param.name);
    });

// Down power tracks the far end's power and up power the near end's: far 20 gives 10.00 down, and
// near -7 gives -3.50 up.
TEST_F(RecordPages, LinePageOutputPowersCrossOver) {
    show(kLineTab);
    using namespace linectl;
    fixture.modem.setRecord(5, farEnd(40, -3, 20, 255));
    sheet->activePage()->timerEvent1();
    EXPECT_EQ(text(kDownPower), "10.00");
    EXPECT_EQ(text(kUpPower), "12.00");
    fixture.modem.setRecord(4, nearEnd(87, 13, -7, 60, 2));
    sheet->activePage()->timerEvent1();
    EXPECT_EQ(text(kDownPower), "10.00");
    EXPECT_EQ(text(kUpPower), "-3.50");
}

// The state request returns -1 here, yet the subscriber line still shows ISDN from the machine
// setting, because it does not depend on the modem.
TEST_F(RecordPages, SubscriberLineIsSetOnceFromTheSetting) {
    ASSERT_TRUE(fixture.settings.writeValue(platform::SettingsRoot::Machine, platform::kPackageKey,
                                            kUseIsdnValue, platform::SettingValue::fromDword(1)));
    fixture.modem.setStateInfo(stateInfo(9, 4, -1, -1, 0), -1);
    show(kLineTab);
    EXPECT_EQ(text(linectl::kSubscriberLine), "ISDN");
    EXPECT_EQ(label(linectl::kSubscriberLine)->accessibleName(), "Subscriber line ISDN");
    // After the mark, neither a refresh nor leaving and re-entering the page rewrites the
    // subscriber line, so it is set only when the page is first filled.
    mark({linectl::kSubscriberLine});
    sheet->activePage()->timerEvent1();
    show(0);
    show(kLineTab);
    EXPECT_EQ(text(linectl::kSubscriberLine), "mark");
}

// Leaving the page stops its timer; coming back refreshes at once with exactly one near-end
// request, before any timer tick.
TEST_F(RecordPages, ReturningToThePageRefreshesAtOnce) {
    show(kLineTab);
    show(0);
    EXPECT_FALSE(sheet->page(kLineTab)->isTimerRunning());
    fixture.modem.setRecord(4, nearEnd(12, 13, 24, 60, 2));
    fixture.modem.clearCalls();
    show(kLineTab);
    EXPECT_EQ(text(linectl::kDownCapacity), "12");
    EXPECT_EQ(dataRequests(4), 1);
}

TEST_F(RecordPages, DecimalPointIsAPeriodInAGermanLocale) {
    // The C numeric locale is switched to one that uses a decimal comma, to show the page's
    // formatting does not follow it.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    }
    show(kLineTab);
    const QString margin = text(linectl::kDownMargin);
    // Restored straight after reading, so later tests run under the previous locale whatever the
    // outcome.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(margin, "6.50");
}

// --- Errors page ---

TEST_F(RecordPages, ErrorsPageShowsEachCounterUnsignedInItsControl) {
    modem::ErrorCounters record;
    std::uint16_t value = 65535;
    // The first field gets 65535; each later field gets the control id of the field before it, so
    // every counter differs.
    for (const ErrorCounterField& field : kErrorCounterFields) {
        record.*field.counter = value;
        value = static_cast<std::uint16_t>(field.controlId); // distinct and easy to read
    }
    fixture.modem.setRecord(0, counters(record));
    CPropertyPage* page = show(kErrorsTab);
    EXPECT_NE(qobject_cast<CErrorPage*>(page), nullptr);
    // The Errors page refreshes every 1000 ms.
    EXPECT_EQ(page->timerPeriod(), 1000);
    for (const ErrorCounterField& field : kErrorCounterFields) {
        EXPECT_EQ(text(field.controlId), QString::number(record.*field.counter)) << field.name;
    }
    // The first field, near FEC fast, holds 65535 and must show it unsigned rather than as -1.
    EXPECT_EQ(text(errorctl::kNearFecFast), "65535");
    EXPECT_EQ(label(errorctl::kFarHecInterleaved)->accessibleName(),
              QStringLiteral("Interleaved Channel Cell Header Error Check (HEC) Far End %1")
                  .arg(record.farHecInterleaved));
    EXPECT_EQ(label(errorctl::kFarHecInterleaved)->toolTip(),
              "Far End Interleaved Channel ATM cell Header Error Correction counter");
}

TEST_F(RecordPages, ErrorsPageRedrawsOnlyChangedCounters) {
    modem::ErrorCounters record;
    record.nearFecFast = 65535;
    record.farCrcInterleaved = 7;
    fixture.modem.setRecord(0, counters(record));
    show(kErrorsTab);
    using namespace errorctl;
    // Marks show which of the three controls the next refresh writes.
    mark({kNearFecFast, kFarCrcInterleaved, kNearHecFast});

    // Kept values are never redrawn; a wrap from 65535 to 0 is.
    record.nearFecFast = 0;
    fixture.modem.setRecord(0, counters(record));
    // Only near FEC fast changed, from 65535 to 0, so only it is rewritten; the other two keep
    // their marks.
    sheet->activePage()->timerEvent1();
    EXPECT_EQ(text(kNearFecFast), "0");
    EXPECT_EQ(text(kFarCrcInterleaved), "mark");
    EXPECT_EQ(text(kNearHecFast), "mark");

    // Leaving SHOWTIME_L0 drops every counter that was not 0 to 0.
    label(kNearFecFast)->setText(QStringLiteral("mark"));
    // State 7 leaves SHOWTIME_L0: far CRC interleaved, at 7, drops to 0 and is rewritten, while
    // counters already at 0 keep their marks.
    fixture.modem.setStateInfo(stateInfo(7, 4, -1, -1, 0));
    sheet->activePage()->timerEvent1();
    EXPECT_EQ(text(kFarCrcInterleaved), "0");
    EXPECT_EQ(text(kNearFecFast), "mark");
    EXPECT_EQ(text(kNearHecFast), "mark");
}

// After visiting Errors and ending on Defects, one refresh requests only the defect record
// (selector 1) and never the error (0) or near-end line (4) records; hidden pages' timers are
// stopped.
TEST_F(RecordPages, HiddenPagesNeverAskTheModem) {
    show(kErrorsTab);
    show(kDefectsTab);
    fixture.modem.clearCalls();
    sheet->activePage()->timerEvent1();
    EXPECT_EQ(dataRequests(1), 1);
    EXPECT_EQ(dataRequests(0), 0);
    EXPECT_EQ(dataRequests(4), 0);
    EXPECT_FALSE(sheet->page(kErrorsTab)->isTimerRunning());
    EXPECT_FALSE(sheet->page(kLineTab)->isTimerRunning());
}

// --- Defects page ---

struct DefectChangeCase {
    const char* name;
    std::pair<std::uint32_t, std::uint32_t> before; // near, far
    std::pair<std::uint32_t, std::uint32_t> after;
    std::set<int> checkedAfter;
};

class DefectsPageChange : public RecordPages,
                          public ::testing::WithParamInterface<DefectChangeCase> {};

TEST_P(DefectsPageChange, SetsOnlyTheBoxesWhoseMarkChanged) {
    const DefectChangeCase& c = GetParam();
    fixture.modem.setRecord(1, defects(c.before.first, c.before.second));
    show(kDefectsTab);
    // A box that keeps its mark is inverted by hand first: a redraw would put
    // the mark back, so it must stay inverted; a box whose mark changes must
    // show the new mark. Either way each box ends up the opposite of before.
    std::map<int, bool> before;
    for (const DefectBoxField& field : kDefectBoxFields) {
        QCheckBox* target = box(field.controlId);
        before[field.controlId] = target->isChecked();
        // Inverts a box only when it already shows the mark expected after the change; for
        // example, a box checked before and expected checked after is unchecked here, and since
        // the refresh does not redraw it, it stays unchecked.
        if (target->isChecked() == (c.checkedAfter.count(field.controlId) != 0)) {
            target->setChecked(!target->isChecked());
        }
    }
    fixture.modem.setRecord(1, defects(c.after.first, c.after.second));
    sheet->activePage()->timerEvent1();
    for (const DefectBoxField& field : kDefectBoxFields) {
        EXPECT_NE(box(field.controlId)->isChecked(), before[field.controlId]) << field.controlId;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefectsPageChange,
    ::testing::Values(
        DefectChangeCase{"either cell delineation bit keeps the box", {0x08, 0}, {0x10, 0}, {1022}},
        DefectChangeCase{"far dying gasp", {0, 0}, {0, 0x100}, {1032}},
        DefectChangeCase{"near dying gasp shows nothing", {0, 0}, {0x100, 0}, {}},
        DefectChangeCase{"near loss of power and signal", {0x04, 0}, {0xA4, 0}, {1023, 1025, 1026}},
        DefectChangeCase{"cleared defects", {0xFC, 0x1FC}, {0, 0}, {}},
        DefectChangeCase{"far cell delineation and frame", {0, 0x80}, {0, 0x58}, {1027, 1029}}),
    [](const ::testing::TestParamInfo<DefectChangeCase>& param) {
        return testing::caseName(param.param.name);
    });

TEST_F(RecordPages, DefectBoxesShowTheMarksTheUserCannotChange) {
    // Near bit 0x10 checks the near loss-of-cell-delineation box and far bit 0x100 the far dying
    // gasp box.
    fixture.modem.setRecord(1, defects(0x10, 0x100));
    CPropertyPage* page = show(kDefectsTab);
    EXPECT_NE(qobject_cast<CDefectPage*>(page), nullptr);
    QCheckBox* locd = box(defectctl::kNearLossOfCellDelineation);
    QCheckBox* margin = box(defectctl::kNearLossOfMargin);
    ASSERT_TRUE(locd->isChecked());
    ASSERT_FALSE(margin->isChecked());
    EXPECT_TRUE(box(defectctl::kFarDyingGasp)->isChecked());
    // Clicks do not change the boxes: a checked box stays checked and an unchecked one stays
    // unchecked, because only refreshes set them.
    locd->click();
    margin->click();
    EXPECT_TRUE(locd->isChecked());
    EXPECT_FALSE(margin->isChecked());
    EXPECT_EQ(margin->accessibleName(), "Near End Loss of Margin (LoM)");
    EXPECT_EQ(margin->toolTip(), "Near End Loss of Margin defect detected");

    // Out of SHOWTIME_L0 every box clears at the next refresh.
    fixture.modem.setStateInfo(stateInfo(0, 1, -1, -1, 0));
    page->timerEvent1();
    for (const DefectBoxField& field : kDefectBoxFields) {
        EXPECT_FALSE(box(field.controlId)->isChecked()) << field.controlId;
    }
}

} // namespace
} // namespace linkpanel
