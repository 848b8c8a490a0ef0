/*
 * Tests CStatePage, the Status page of the panel's property sheet, against the scripted modem held
 * by PanelFixture, on the offscreen platform. SetUp scripts a showtime reading and three bit-rate
 * records. open() builds and shows a CPropSheet, and showing it polls once. Each test then changes
 * the scripted reading and drives further polls through timerEvent1() or poll(). It checks label
 * texts, button enabling and the modem calls that were logged. The stop runs on a worker thread
 * that a Gate can hold inside MswStop, so pending-stop and shutdown ordering can be tested. The
 * last test runs a StatusTracker and StatusFields beside the page and compares the two.
 */
#include "PanelTestSupport.h"
#include "panel/CPropSheet.h"
#include "panel/CStatePage.h"
#include "panel/core/StatusFields.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

using namespace statusctl;
using testing::PanelFixture;
using testing::stateInfo;

// Falls back to a "<missing id>" text when the control is absent or is not a QLabel, so the
// comparison fails and names the id instead of dereferencing null.
QString text(const CStatePage& page, int id) {
    const auto* label = qobject_cast<QLabel*>(page.control(id));
    return label != nullptr ? label->text() : QStringLiteral("<missing %1>").arg(id);
}

// Expects the control to exist; a missing id would dereference null here.
bool enabled(const CStatePage& page, int id) {
    return page.control(id)->isEnabled();
}

class StatePage : public ::testing::Test {
protected:
    void SetUp() override {
        // Ticks run at 10,000,000 per second: 36,610,000,000 is 3661 s, shown as 01:01:01. State 9
        // reads as SHOWTIME_L0.
        fixture.modem.setStateInfo(stateInfo(9, 4, -1, -1, 36'610'000'000ULL));
        // Records 6, 7 and 9 become the near fast, far fast and far interleaved rates. No record 8
        // is set, so the near interleaved rate shows 0.
        fixture.modem.setRecord(6, testing::rate(32));
        fixture.modem.setRecord(7, testing::rate(1024));
        fixture.modem.setRecord(9, testing::rate(8128));
    }

    // Shows the sheet, which activates the Status page and polls once.
    void open() {
        sheet = std::make_unique<CPropSheet>(fixture.app, CPanelApp::appletTitle());
        sheet->show();
        page = sheet->statePage();
    }

    // Built before the sheet and destroyed after it, since members die in reverse order and the
    // sheet uses fixture.app.
    PanelFixture fixture;
    std::unique_ptr<CPropSheet> sheet;
    CStatePage* page = nullptr;
};

TEST_F(StatePage, FirstPollInShowtimeWritesEveryField) {
    open();
    EXPECT_EQ(text(*page, kModemState), "SHOWTIME_L0");
    EXPECT_EQ(text(*page, kRemoteReport), "Showtime");
    EXPECT_EQ(text(*page, kLastFailure), " ");
    EXPECT_EQ(text(*page, kTimeConnected), "01:01:01");
    EXPECT_EQ(text(*page, kNearFastRate), "32");
    EXPECT_EQ(text(*page, kFarFastRate), "1024");
    // Shows "0" because record 8 was never scripted.
    EXPECT_EQ(text(*page, kNearInterleavedRate), "0");
    EXPECT_EQ(text(*page, kFarInterleavedRate), "8128");
    EXPECT_FALSE(enabled(*page, kStart));
    EXPECT_TRUE(enabled(*page, kStop));
    // All four rates come from a single read when the line enters showtime, so only one
    // "MswGetData 6" call is logged.
    EXPECT_EQ(fixture.count("MswGetData 6 -> 0"), 1);
    EXPECT_TRUE(page->isTimerRunning());
    EXPECT_EQ(page->timerPeriod(), CStatePage::kPollPeriodMs);
    EXPECT_EQ(page->control(kModemState)->toolTip(), "State of the modem line activation");
    EXPECT_EQ(page->control(kFarInterleavedRate)->toolTip(),
              "Far End Interleaved Channel Actual Bitrate in kbps");
}

// Each poll writes only the fields whose displayed value differs from the last reading; the marks
// make any unneeded rewrite visible.
TEST_F(StatePage, RewritesOnlyWhatChanged) {
    open();
    // Marks in the fields show which ones a poll rewrites.
    for (int id : {kModemState, kRemoteReport, kLastFailure, kTimeConnected, kNearFastRate}) {
        qobject_cast<QLabel*>(page->control(id))->setText(QStringLiteral("mark"));
    }
    // 10,000,000 more ticks is one more second, so only the time changes, to 01:01:02.
    fixture.modem.setStateInfo(stateInfo(9, 4, -1, -1, 36'620'000'000ULL));
    page->timerEvent1();
    EXPECT_EQ(text(*page, kModemState), "mark");
    EXPECT_EQ(text(*page, kRemoteReport), "mark");
    EXPECT_EQ(text(*page, kNearFastRate), "mark");
    EXPECT_EQ(text(*page, kTimeConnected), "01:01:02");

    // State 7 with report 1 and no connection time: state, report and rates are rewritten, and the
    // time is blanked. The failure code is still -1, so the failure mark survives. Stop stays
    // enabled because 7 lies in the 1..9 range.
    fixture.modem.setStateInfo(stateInfo(7, 1, -1, -1, 0));
    page->timerEvent1();
    EXPECT_EQ(text(*page, kModemState), "RESTARTING");
    EXPECT_EQ(text(*page, kRemoteReport), "Restart Request");
    EXPECT_EQ(text(*page, kLastFailure), "mark");
    EXPECT_EQ(text(*page, kNearFastRate), "0");
    EXPECT_EQ(text(*page, kFarInterleavedRate), "0");
    EXPECT_EQ(text(*page, kTimeConnected), "");
    EXPECT_FALSE(enabled(*page, kStart));
    EXPECT_TRUE(enabled(*page, kStop));

    // Idle (state 0) with failure code 10: the failure text appears, and Start is the only enabled
    // button.
    fixture.modem.setStateInfo(stateInfo(0, 1, 10, -1, 0));
    page->timerEvent1();
    EXPECT_EQ(text(*page, kModemState), "IDLE");
    EXPECT_EQ(text(*page, kLastFailure), "No Lock Possible");
    EXPECT_TRUE(enabled(*page, kStart));
    EXPECT_FALSE(enabled(*page, kStop));

    // State 12 lies outside both button ranges, so both buttons go disabled.
    fixture.modem.setStateInfo(stateInfo(12, 1, 10, -1, 0));
    page->timerEvent1();
    EXPECT_FALSE(enabled(*page, kStart));
    EXPECT_FALSE(enabled(*page, kStop));
}

TEST_F(StatePage, NoModemIsShownNotReported) {
    // The second argument is the query result. A result of -1 makes the page show the no-hardware
    // substitute and close the connection.
    fixture.modem.setStateInfo(stateInfo(9, 4, -1, -1, 0), -1);
    open();
    EXPECT_EQ(text(*page, kModemState), " ");
    EXPECT_EQ(text(*page, kRemoteReport), " ");
    EXPECT_EQ(text(*page, kLastFailure), "No hardware detected");
    EXPECT_EQ(text(*page, kTimeConnected), "");
    EXPECT_FALSE(enabled(*page, kStart));
    EXPECT_FALSE(enabled(*page, kStop));
    EXPECT_EQ(fixture.count("CloseAdsl"), 1);

    // The next poll opens the connection again and recovers.
    fixture.modem.setStateInfo(stateInfo(9, 4, -1, -1, 36'610'000'000ULL));
    // The next poll reopens the connection, and a good reading restores the showtime fields.
    page->timerEvent1();
    EXPECT_EQ(text(*page, kModemState), "SHOWTIME_L0");
    EXPECT_EQ(text(*page, kLastFailure), " ");
}

TEST_F(StatePage, StartStartsAndPolls) {
    fixture.modem.setStateInfo(stateInfo(0, 0, -1, -1, 0));
    open();
    // Clears the log left by the opening poll, so only the click's calls are compared.
    fixture.modem.clearCalls();
    fixture.modem.setStateInfo(stateInfo(2, 0, -1, -1, 0));
    qobject_cast<QPushButton*>(page->control(kStart))->click();
    // The start is sent first, then the connection is opened and an immediate poll shows state 2
    // as LISTENING.
    const std::vector<std::string> expected = {"MswStart", "OpenAdsl", "MswGetStateInfo -> 0"};
    EXPECT_EQ(fixture.modem.calls(), expected);
    EXPECT_EQ(text(*page, kModemState), "LISTENING");
}

TEST_F(StatePage, SecondStopWhileTheFirstRunsDoesNothing) {
    testing::Gate gate;
    // The hook blocks MswStop on the worker thread until gate.open(), which holds the stop in
    // flight.
    fixture.modem.setStopHook([&gate] { gate.wait(); });
    open();
    auto* stop = qobject_cast<QPushButton*>(page->control(kStop));
    stop->click();
    ASSERT_TRUE(gate.waitUntilEntered());
    EXPECT_TRUE(page->isStopPending());
    // This click lands while the first stop is pending and must not queue a second MswStop; the
    // count of 1 below confirms it.
    stop->click();

    // Polls go on while MswStop runs.
    fixture.modem.setStateInfo(stateInfo(7, 4, -1, -1, 0));
    // Polling is not serialized behind the blocked stop: the page still reads and shows the new
    // state.
    page->poll();
    EXPECT_EQ(text(*page, kModemState), "RESTARTING");

    gate.open();
    page->waitForStopWorker();
    EXPECT_FALSE(page->isStopPending());
    EXPECT_EQ(fixture.count("MswStop"), 1);

    // Once the first stop is over, Stop works again.
    fixture.modem.setStopHook({});
    // Re-enabled by hand so that the click reaches the page's handler.
    stop->setEnabled(true);
    stop->click();
    page->waitForStopWorker();
    EXPECT_EQ(fixture.count("MswStop"), 2);
}

// Closing the sheet must wait for the stop worker to finish before ExitAdsl ends the modem
// library.
TEST_F(StatePage, ClosingWaitsForTheStopWorkerBeforeEndingTheLibrary) {
    testing::Gate gate;
    fixture.modem.setStopHook([&gate] { gate.wait(); });
    open();
    qobject_cast<QPushButton*>(page->control(kStop))->click();
    ASSERT_TRUE(gate.waitUntilEntered());

    // Lets MswStop return only once the sheet's shutdown holds the applet
    // lock with the closing flag set.
    std::atomic<bool> sawShutdown{false};
    // Opens the gate only after seeing isClosing() set while the applet lock is held by someone
    // else. If the deadline passes, it opens the gate anyway so the test cannot hang, and
    // sawShutdown stays false.
    std::thread releaser([&] {
        std::mutex& lock = fixture.app.appletLock();
        const auto deadline = std::chrono::steady_clock::now() + testing::kRegressionDeadline;
        while (std::chrono::steady_clock::now() < deadline) {
            if (fixture.app.isClosing()) {
                // A failed try_lock shows that the shutdown path holds the lock. A successful one
                // is released at once, so the sheet is not blocked.
                if (!lock.try_lock()) {
                    sawShutdown = true;
                    break;
                }
                lock.unlock();
            }
            std::this_thread::yield();
        }
        gate.open();
    });
    // Blocks until shutdown completes, which includes joining the stop worker that the releaser
    // lets go.
    sheet->reject();
    releaser.join();
    EXPECT_TRUE(sawShutdown);

    const auto calls = fixture.modem.calls();
    const auto stopAt = std::find(calls.begin(), calls.end(), "MswStop");
    const auto exitAt = std::find(calls.begin(), calls.end(), "ExitAdsl");
    ASSERT_NE(exitAt, calls.end());
    // MswStop must come before ExitAdsl, and ExitAdsl must be the last call of all.
    EXPECT_LT(stopAt, exitAt);
    EXPECT_EQ(calls.back(), "ExitAdsl");
    EXPECT_FALSE(page->isStopPending());

    // After the shutdown no poll talks to the modem.
    fixture.modem.clearCalls();
    // After ExitAdsl, a poll must not touch the library.
    page->poll();
    EXPECT_TRUE(fixture.modem.calls().empty());
}

// Counts the layout requests that reach a widget with a layout.
class LayoutRequests : public QObject {
public:
    // Counts only events sent to widgets that own a layout, since those are the ones that would
    // re-lay out the page. Returning false lets every event through.
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) {
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->layout()) {
                ++count;
            }
        }
        return false;
    }
};

// The time label is rewritten every second, so that rewrite must not lay out the page again.
TEST_F(StatePage, TheTimeConnectedIsRewrittenWithoutLayingOutThePage) {
    open();
    // What showing the sheet and its first writes laid out is done first.
    for (std::uint64_t second = 1; second <= 2; ++second) {
        fixture.modem.setStateInfo(
            stateInfo(9, 4, -1, -1, 36'610'000'000ULL + second * 10'000'000ULL));
        page->timerEvent1();
        QCoreApplication::processEvents();
    }
    // A layout request climbs one parent per round of events.
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::processEvents();
    }
    // Installed only after the warm-up, so that layout work from showing the sheet is not counted.
    LayoutRequests requests;
    qApp->installEventFilter(&requests);
    for (std::uint64_t second = 3; second <= 5; ++second) {
        fixture.modem.setStateInfo(
            stateInfo(9, 4, -1, -1, 36'610'000'000ULL + second * 10'000'000ULL));
        page->timerEvent1();
        QCoreApplication::processEvents();
    }
    qApp->removeEventFilter(&requests);
    // The last reading is 3661 + 5 = 3666 s, which is 01:01:06.
    EXPECT_EQ(text(*page, kTimeConnected), "01:01:06");
    EXPECT_EQ(requests.count, 0);
    // The field keeps its place and width in the column of values.
    EXPECT_EQ(page->control(kTimeConnected)->width(), page->control(kModemState)->width());
}

TEST_F(StatePage, TimerRunsOnlyWhileThePageIsVisible) {
    open();
    // Page 2 hides the Status page, which must stop its timer.
    ASSERT_TRUE(sheet->setActivePage(2));
    EXPECT_FALSE(page->isTimerRunning());
    const long polls = fixture.count("MswGetStateInfo -> 0");
    ASSERT_TRUE(sheet->setActivePage(0));
    EXPECT_TRUE(page->isTimerRunning());
    // Coming back restarts the timer and polls once at once, adding exactly one state query.
    EXPECT_EQ(fixture.count("MswGetStateInfo -> 0"), polls + 1);
}

// The page and adslstat keep their fields by the same code: over a run of
// readings the page's controls and adslstat's fields hold the same texts.
TEST_F(StatePage, ShowsWhatAdslstatPrints) {
    // Covers unknown state and report codes, failure kinds, the hardware results -2 and -4, and
    // long connection times. For example, 864,000,000,000 ticks is 86,400 s, shown as 24:00:00.
    const struct {
        modem::MswStateInfo info;
        std::int32_t result;
    } readings[] = {
        {stateInfo(6, 3, 5, -1, 0), 0},
        {stateInfo(9, 4, -1, -1, 999'990'000'000ULL), 0},
        {stateInfo(11, 7, -1, 25, 10), 0},
        {stateInfo(0, 12, 50, 5, 0), 0},
        {stateInfo(-7, 99, 11, -1, 0), 0},
        {stateInfo(9, 4, -1, -1, 0), -2},
        {stateInfo(9, 4, -1, -1, 0), -4},
        {stateInfo(3, 2, 45, 7, 0), 0},
        {stateInfo(9, 10, 35, 0, 864'000'000'000ULL), 0},
    };
    open();
    StatusTracker tracker;
    StatusFields fields;
    // Brings the tracker to the same shown state the page reached on opening, so each later
    // reading starts both from equal texts.
    fields.apply(tracker.poll(fixture.modem)); // the same first reading as the page's
    for (const auto& reading : readings) {
        fixture.modem.setStateInfo(reading.info, reading.result);
        page->timerEvent1();
        fields.apply(tracker.poll(fixture.modem));
        for (int id : {kModemState, kRemoteReport, kLastFailure, kTimeConnected, kNearFastRate,
                       kFarFastRate, kNearInterleavedRate, kFarInterleavedRate}) {
            EXPECT_EQ(text(*page, id).toStdString(), fields.text(id)) << "control " << id;
        }
        EXPECT_EQ(enabled(*page, kStart), fields.enabled(kStart));
        EXPECT_EQ(enabled(*page, kStop), fields.enabled(kStop));
    }
}

} // namespace
} // namespace linkpanel
