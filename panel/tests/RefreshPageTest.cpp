// The shared page pattern on a small page of its own: one record, one text,
// one check box.

#include "PanelTestSupport.h"
#include "panel/CPanelApp.h"
#include "panel/CRefreshPage.h"
#include "panel/core/PageModel.h"

#include <future>
#include <mutex>

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

using testing::stateInfo;

// Control ids of the count label and the check box; the page, the model's field list and the tests
// all address the controls by these.
constexpr int kCount = 1010;
constexpr int kBox = 1023;

// Shows the near-end FEC counter and the near-end loss-of-margin bit.
class ProbeModel : public PageModel {
public:
    // Resets both records, so a fetch outside showtime or a failed read writes zeros rather than
    // the previous values.
    void clear() override { errors_ = {}, defects_ = {}; }
    void fetch(modem::ModemLibrary& modem, const RefreshContext& context) override {
        clear();
        // fetches counts every call, while activations counts only calls the context flags as
        // activations, so timer ticks leave activations unchanged.
        ++fetches;
        activations += context.activation ? 1 : 0;
        // Outside showtime the model asks for nothing, which RecordsAreFetchedOnlyInShowtime
        // checks through the call log.
        if (context.lineState != modem::kShowtimeL0) {
            return;
        }
        std::array<std::byte, modem::kErrorCountersSize> bytes{};
        // A nonzero return leaves the cleared counters in place.
        if (modem.MswGetData(0, bytes.data()) == 0) {
            errors_ = modem::ErrorCounters::decode(bytes);
        }
        std::array<std::byte, modem::kDefectFlagsSize> flags{};
        if (modem.MswGetData(1, flags.data()) == 0) {
            defects_ = modem::DefectFlags::decode(flags);
        }
    }
    void writeFields(PageFields& fields) const override {
        // Replaces the whole field set with two entries: the counter as decimal text, and the box
        // as whether the loss-of-margin bit is set.
        fields = {{kCount, std::to_string(errors_.nearFecFast)},
                  {kBox, (defects_.nearDefects & modem::defect::kLossOfMargin) != 0}};
    }
    int activations = 0;
    int fetches = 0;

private:
    modem::ErrorCounters errors_;
    modem::DefectFlags defects_;
};

class ProbePage : public CRefreshPage {
public:
    // The page gets timer period 1000 and the ids of both controls; model receives a raw pointer
    // to the model the page owns.
    ProbePage(CPanelApp& app, Rewrite rewrite, ProbeModel*& model)
        : CRefreshPage(app, 199, QStringLiteral("Probe"), 1000, {kCount, kBox}, makeModel(model),
                       rewrite) {
        auto* count = new QLabel(QStringLiteral("0"));
        // This is the caption the page prefixes to each value it announces, as
        // ValueIsAnnouncedWithItsCaption checks.
        count->setAccessibleName(QStringLiteral("FEC Near End"));
        setControlId(count, kCount);
        auto* box = new QCheckBox(QStringLiteral("LoM"));
        setControlId(box, kBox);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(count);
        layout->addWidget(box);
    }
    bool refuseLeaving = false;

private:
    // Static so it can run in the base initializer list before the page exists. It hands out the
    // raw pointer before ownership moves to CRefreshPage.
    static std::unique_ptr<PageModel> makeModel(ProbeModel*& model) {
        auto made = std::make_unique<ProbeModel>();
        model = made.get();
        return made;
    }
    // Returning false makes deactivatePage fail and keeps the timer running.
    bool readBack() override { return !refuseLeaving; }
};

// Notes, at each state query and each record request, whether another thread
// could take the applet lock at that moment.
class LockProbeModem : public modem::testing::ScriptedModemLibrary {
public:
    // Samples the lock just before the real call, since that is when the page either holds it or
    // does not.
    std::int32_t MswGetStateInfo(std::byte* record) override {
        lockFreeAtStateQuery = lockIsFree();
        return ScriptedModemLibrary::MswGetStateInfo(record);
    }
    std::int32_t MswGetData(std::int32_t selector, std::byte* record) override {
        lockFreeAtFetch = lockIsFree();
        return ScriptedModemLibrary::MswGetData(selector, record);
    }
    std::mutex* lock = nullptr;
    bool lockFreeAtStateQuery = false;
    // The defaults are the opposite of what StateIsQueriedOutsideTheLockAndRecordsFetchedUnderIt
    // expects, so that test fails if either call never happens.
    bool lockFreeAtFetch = true;

private:
    // Asks on another thread because try_lock on a std::mutex the calling thread already holds is
    // undefined; get() waits for the answer. lock must be set first, as the fixture does.
    bool lockIsFree() const {
        return std::async(std::launch::async,
                          [this] {
                              if (!lock->try_lock()) {
                                  return false;
                              }
                              lock->unlock();
                              return true;
                          })
            .get();
    }
};

// Builds an error-counter record with only nearFecFast set, encoded through the same layout the
// model decodes.
std::vector<std::byte> counters(std::uint16_t nearFecFast) {
    std::vector<std::byte> bytes(modem::kErrorCountersSize);
    modem::ErrorCounters record;
    record.nearFecFast = nearFecFast;
    record.encode(std::span<std::byte, modem::kErrorCountersSize>(bytes));
    return bytes;
}

class RefreshPage : public ::testing::Test {
protected:
    // app is declared after the modem and platform fakes, so they are constructed before its
    // constructor uses them.
    RefreshPage() : app(modem, settings, instance, platformInfo, QStringLiteral("/none/x.cpl")) {
        // Set before any page exists, because lockIsFree dereferences it.
        modem.lock = &app.appletLock();
        // State 9 is showtime here, so the first refresh fetches record 0 and shows FEC 65535.
        modem.setStateInfo(stateInfo(9, 4, -1, -1, 0));
        modem.setRecord(0, counters(65535));
    }

    void make(Rewrite rewrite) { page = std::make_unique<ProbePage>(app, rewrite, model); }
    QString count() const { return qobject_cast<QLabel*>(page->control(kCount))->text(); }
    QLabel* countLabel() const { return qobject_cast<QLabel*>(page->control(kCount)); }

    LockProbeModem modem;
    platform::MemorySettingsStore settings;
    platform::FakeSingleInstance instance;
    platform::FakePlatformInfo platformInfo;
    CPanelApp app;
    // Points into page, so it is valid only while page holds the model.
    ProbeModel* model = nullptr;
    std::unique_ptr<ProbePage> page;
};

TEST_F(RefreshPage, ActivationRefreshesAtOnceThenRunsTheTimer) {
    make(Rewrite::Always);
    page->activatePage();
    EXPECT_EQ(count(), "65535");
    EXPECT_EQ(model->activations, 1);
    EXPECT_TRUE(page->isTimerRunning());
    EXPECT_EQ(page->timerPeriod(), 1000);
    EXPECT_EQ(page->control(kCount)->toolTip(),
              "Near End Fast Channel Forward Error Correction counter");
    EXPECT_EQ(page->control(kBox)->toolTip(), "Near End Loss of Margin defect detected");

    // A timer tick refreshes but is not an activation, so the count stays at 1.
    page->timerEvent1();
    EXPECT_EQ(model->activations, 1);

    // Leaving stops the timer; coming back refreshes at once.
    ASSERT_TRUE(page->deactivatePage());
    EXPECT_FALSE(page->isTimerRunning());
    modem.setRecord(0, counters(12));
    page->activatePage();
    // The 12 shows that reactivation refreshes at once, without waiting for a tick.
    EXPECT_EQ(count(), "12");
    EXPECT_EQ(model->activations, 2);
}

TEST_F(RefreshPage, StateIsQueriedOutsideTheLockAndRecordsFetchedUnderIt) {
    make(Rewrite::Always);
    page->activatePage();
    EXPECT_TRUE(modem.lockFreeAtStateQuery);
    EXPECT_FALSE(modem.lockFreeAtFetch);
}

TEST_F(RefreshPage, RecordsAreFetchedOnlyInShowtime) {
    make(Rewrite::Always);
    page->activatePage();
    modem.clearCalls();
    modem.setStateInfo(stateInfo(7, 4, -1, -1, 0));
    page->timerEvent1();
    const std::vector<std::string> expected = {"OpenAdsl", "MswGetStateInfo -> 0"};
    EXPECT_EQ(modem.calls(), expected);
    // Outside showtime the model clears itself, so the counter reads 0 even though record 0 still
    // holds 65535.
    EXPECT_EQ(count(), "0");
}

TEST_F(RefreshPage, ClosingAppletRefreshesNothing) {
    make(Rewrite::Always);
    page->activatePage();
    app.setClosing(true);
    modem.setRecord(0, counters(5));
    modem.clearCalls();
    page->timerEvent1();
    // While closing, the tick refreshes nothing, so the label keeps 65535 although the record now
    // holds 5.
    EXPECT_EQ(count(), "65535");
    for (const std::string& call : modem.calls()) {
        EXPECT_EQ(call.rfind("MswGetData", 0), std::string::npos) << call;
    }
}

TEST_F(RefreshPage, ChangedFieldsRuleLeavesEqualValuesUntouched) {
    make(Rewrite::ChangedFields);
    page->activatePage();
    // Overwrites the label behind the page's back. The next tick fetches the same 65535, and
    // because that matches the last written value, "mark" stays.
    countLabel()->setText(QStringLiteral("mark"));
    page->timerEvent1();
    EXPECT_EQ(count(), "mark");
    modem.setRecord(0, counters(0));
    page->timerEvent1();
    // A changed value (0) is written.
    EXPECT_EQ(count(), "0");
}

TEST_F(RefreshPage, StateChangePageWorksOnlyWhenTheStateChangesOrOnActivation) {
    make(Rewrite::StateChange);
    page->activatePage();
    EXPECT_EQ(count(), "65535");
    EXPECT_EQ(model->fetches, 1);

    // The same state: no request, no write.
    modem.setRecord(0, counters(3));
    modem.clearCalls();
    // Same state 9: only the state is queried, so the 3 now in record 0 is not read.
    page->timerEvent1();
    EXPECT_EQ(model->fetches, 1);
    EXPECT_EQ(count(), "65535");
    const std::vector<std::string> stateOnly = {"OpenAdsl", "MswGetStateInfo -> 0"};
    EXPECT_EQ(modem.calls(), stateOnly);

    // A new state, and every activation, fetch and write again.
    modem.setStateInfo(stateInfo(7, 4, -1, -1, 0));
    // State 7 counts as a change, so fetch 2 runs and, being outside showtime, writes 0.
    page->timerEvent1();
    EXPECT_EQ(model->fetches, 2);
    EXPECT_EQ(count(), "0");
    ASSERT_TRUE(page->deactivatePage());
    modem.setStateInfo(stateInfo(9, 4, -1, -1, 0));
    // Activation fetches a third time and shows the new record; the tick after it finds the same
    // state and adds no fetch.
    page->activatePage();
    page->timerEvent1();
    EXPECT_EQ(model->fetches, 3);
    EXPECT_EQ(count(), "3");
    page->deactivatePage();
    page->activatePage();
    // Each activation fetches, even when the state is unchanged.
    EXPECT_EQ(model->fetches, 4);
}

TEST_F(RefreshPage, ValueIsAnnouncedWithItsCaption) {
    make(Rewrite::Always);
    page->activatePage();
    // The caption and the current value, joined by a space.
    EXPECT_EQ(countLabel()->accessibleName(), "FEC Near End 65535");
    modem.setRecord(0, counters(3));
    page->timerEvent1();
    EXPECT_EQ(countLabel()->accessibleName(), "FEC Near End 3");
}

TEST_F(RefreshPage, RefusedDeactivationKeepsTheTimerRunning) {
    make(Rewrite::Always);
    page->activatePage();
    page->refuseLeaving = true;
    // Leaving is refused through readBack, and the timer keeps running.
    EXPECT_FALSE(page->deactivatePage());
    EXPECT_TRUE(page->isTimerRunning());
}

} // namespace
} // namespace linkpanel
