// The sheet with its library calls on the caller thread, as the applet runs
// it: a call that hangs holds up its own page's refresh only, never the
// window, and the sheet's shutdown waits for the calls in flight and for the
// stop worker before the library ends.

#include "panel/core/ModemCaller.h"

#include "PanelTestSupport.h"
#include "panel/COperPage.h"
#include "panel/CPropSheet.h"
#include "panel/CStatePage.h"
#include "panel/CTestPage.h"
#include "panel/core/LinePageModel.h"
#include "panel/core/OamLoopback.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

using namespace statusctl;
using testing::Gate;
using testing::kRegressionDeadline;
using testing::stateInfo;

constexpr int kLineTab = 1;
constexpr int kErrorsTab = 2;
constexpr int kTestTab = 4;
constexpr int kDeadlineMs =
    static_cast<int>(std::chrono::milliseconds(kRegressionDeadline).count());

// The scripted modem, whose next call of one operation waits at a gate.
class GatedModem : public modem::testing::ScriptedModemLibrary {
public:
    // "MswGetStateInfo", "MswGetData 4", "AtmOamCtrl".
    void blockNext(const std::string& operation, Gate& gate) {
        std::lock_guard lock(mutex_);
        blocked_ = operation;
        gate_ = &gate;
    }
    std::int32_t MswGetStateInfo(std::byte* record) override {
        pass("MswGetStateInfo");
        return ScriptedModemLibrary::MswGetStateInfo(record);
    }
    std::int32_t MswGetData(std::int32_t selector, std::byte* record) override {
        pass("MswGetData " + std::to_string(selector));
        return ScriptedModemLibrary::MswGetData(selector, record);
    }
    std::int32_t AtmOamCtrl(std::byte* record) override {
        pass("AtmOamCtrl");
        return ScriptedModemLibrary::AtmOamCtrl(record);
    }

private:
    // The call is traced once it returns.
    void pass(const std::string& operation) {
        Gate* gate = nullptr;
        {
            std::lock_guard lock(mutex_);
            if (operation == blocked_) {
                gate = gate_;
                blocked_.clear();
            }
        }
        if (gate != nullptr) {
            gate->wait();
        }
    }

    std::mutex mutex_;
    std::string blocked_;
    Gate* gate_ = nullptr;
};

std::vector<std::byte> nearEnd(std::uint16_t capacity) {
    std::vector<std::byte> bytes(modem::kNearEndLineDataSize);
    modem::NearEndLineData{capacity, 13, 24, 60, 2}.encode(
        std::span<std::byte, modem::kNearEndLineDataSize>(bytes));
    return bytes;
}

TEST(ModemCaller, RunsJobsInTheirOrderInlineOrOnItsThread) {
    for (const bool threaded : {false, true}) {
        SCOPED_TRACE(threaded ? "thread" : "inline");
        ModemCaller caller(threaded);
        std::vector<int> order;
        Gate gate;
        caller.post([&] {
            order.push_back(0);
            if (threaded) {
                gate.wait();
            }
        });
        if (threaded) {
            ASSERT_TRUE(gate.waitUntilEntered());
        }
        // A backlog longer than the queue's reserve, posted while the first
        // job is held, runs in order.
        for (int job = 1; job <= 40; ++job) {
            caller.post([&order, job] { order.push_back(job); });
        }
        gate.open();
        caller.waitIdle();
        ASSERT_EQ(order.size(), 41U);
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
        // After finish() the next job starts the thread again.
        caller.finish();
        caller.post([&order] { order.push_back(41); });
        caller.waitIdle();
        EXPECT_EQ(order.back(), 41);
    }
}

class ThreadedSheet : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.app.setModemCallsOnThread(true);
        fixture.modem.setStateInfo(stateInfo(9, 4, -1, -1, 36'610'000'000ULL));
        fixture.modem.setRecord(4, nearEnd(87));
        sheet = std::make_unique<CPropSheet>(fixture.app, CPanelApp::appletTitle());
        sheet->show();
        settle();
    }

    // Lets the caller run what was posted, then applies what it handed back.
    void settle() {
        fixture.app.modemCaller().waitIdle();
        QCoreApplication::processEvents();
    }

    QString text(int id) const {
        const auto* label = qobject_cast<QLabel*>(sheet->activePage()->control(id));
        return label != nullptr ? label->text() : QStringLiteral("<missing %1>").arg(id);
    }

    // Runs on a thread of its own while the sheet shuts down: waits for the
    // closing flag, then runs step.
    std::thread atShutdown(std::function<void()> step) {
        return std::thread([this, step = std::move(step)] {
            const auto deadline = std::chrono::steady_clock::now() + kRegressionDeadline;
            while (!fixture.app.isClosing() && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::yield();
            }
            step();
        });
    }

    testing::BasicPanelFixture<GatedModem> fixture;
    std::unique_ptr<CPropSheet> sheet;
};

TEST_F(ThreadedSheet, AHungPollLeavesTheWindowAnsweringAndIsNotRepeated) {
    CStatePage* page = sheet->statePage();
    ASSERT_EQ(text(kModemState), "SHOWTIME_L0");

    Gate gate;
    fixture.modem.blockNext("MswGetStateInfo", gate);
    fixture.modem.setStateInfo(stateInfo(7, 1, -1, -1, 0));
    fixture.modem.clearCalls();
    page->timerEvent1();
    ASSERT_TRUE(gate.waitUntilEntered());

    // The user-interface thread goes on: a timer runs, the ticks that come
    // while the poll is in flight are dropped, another tab can be chosen.
    bool timerRan = false;
    QTimer::singleShot(0, sheet.get(), [&timerRan] { timerRan = true; });
    EXPECT_TRUE(QTest::qWaitFor([&timerRan] { return timerRan; }, kDeadlineMs));
    EXPECT_TRUE(page->isPollInFlight());
    page->timerEvent1();
    page->timerEvent1();
    EXPECT_EQ(text(kModemState), "SHOWTIME_L0");
    ASSERT_TRUE(sheet->setActivePage(kErrorsTab));
    ASSERT_TRUE(sheet->setActivePage(0));

    gate.open();
    EXPECT_TRUE(QTest::qWaitFor([this] { return text(kModemState) == "RESTARTING"; }, kDeadlineMs));
    settle();
    EXPECT_EQ(text(kRemoteReport), "Restart Request");
    EXPECT_EQ(text(kNearFastRate), "0");
    EXPECT_FALSE(page->isPollInFlight());
    // The hung poll and the Errors page's activation: the two ticks and the
    // activation that came while the poll was in flight asked nothing.
    EXPECT_EQ(fixture.count("MswGetStateInfo -> 0"), 2);
}

TEST_F(ThreadedSheet, AnIdlePollPostsNothing) {
    CStatePage* page = sheet->statePage();
    fixture.modem.clearCalls();
    QLabel* state = qobject_cast<QLabel*>(page->control(kModemState));
    state->setText(QStringLiteral("mark"));
    // The same record: the poll asks the modem and hands nothing back.
    page->timerEvent1();
    fixture.app.modemCaller().waitIdle();
    EXPECT_FALSE(page->isPollInFlight());
    QCoreApplication::processEvents();
    EXPECT_EQ(state->text(), "mark");
    EXPECT_EQ(fixture.count("MswGetStateInfo -> 0"), 1);
}

TEST_F(ThreadedSheet, ClosingWithAHungCallEndsTheLibraryOnceItReturns) {
    ASSERT_TRUE(sheet->setActivePage(kLineTab));
    settle();
    ASSERT_EQ(text(linectl::kDownCapacity), "87");

    Gate gate;
    fixture.modem.blockNext("MswGetData 4", gate);
    fixture.modem.setRecord(4, nearEnd(12));
    sheet->activePage()->timerEvent1();
    ASSERT_TRUE(gate.waitUntilEntered());
    // A poll queued behind the hung call.
    sheet->statePage()->poll();
    fixture.modem.clearCalls();

    std::atomic<long> exitsWhileHung{-1};
    std::thread releaser = atShutdown([&] {
        exitsWhileHung = fixture.count("ExitAdsl");
        gate.open();
    });
    sheet->reject();
    releaser.join();
    QCoreApplication::processEvents();

    EXPECT_EQ(exitsWhileHung, 0);
    // The hung request returned; the far end was not asked for any more, the
    // queued poll asked nothing, and the library ended last.
    const std::vector<std::string> expected = {"MswGetData 4 -> 0", "ExitAdsl"};
    EXPECT_EQ(fixture.modem.calls(), expected);
    // Nothing is written after closing.
    EXPECT_EQ(qobject_cast<QLabel*>(sheet->page(kLineTab)->control(linectl::kDownCapacity))->text(),
              "87");
}

TEST_F(ThreadedSheet, ClosingWaitsForTheStopWorkerAsWellAsTheHungCall) {
    CStatePage* page = sheet->statePage();
    Gate stopGate;
    fixture.modem.setStopHook([&stopGate] { stopGate.wait(); });
    qobject_cast<QPushButton*>(page->control(kStop))->click();
    ASSERT_TRUE(stopGate.waitUntilEntered());
    Gate pollGate;
    fixture.modem.blockNext("MswGetStateInfo", pollGate);
    page->timerEvent1();
    ASSERT_TRUE(pollGate.waitUntilEntered());

    std::atomic<bool> heldForTheStop{false};
    std::atomic<long> exitsBeforeStopEnded{-1};
    std::thread releaser = atShutdown([&] {
        pollGate.open();
        fixture.app.modemCaller().waitIdle();
        // The sheet now holds the applet lock and waits for the stop worker.
        std::mutex& lock = fixture.app.appletLock();
        const auto deadline = std::chrono::steady_clock::now() + kRegressionDeadline;
        while (std::chrono::steady_clock::now() < deadline) {
            if (!lock.try_lock()) {
                heldForTheStop = true;
                break;
            }
            lock.unlock();
            std::this_thread::yield();
        }
        exitsBeforeStopEnded = fixture.count("ExitAdsl");
        stopGate.open();
    });
    sheet->reject();
    releaser.join();

    EXPECT_TRUE(heldForTheStop);
    EXPECT_EQ(exitsBeforeStopEnded, 0);
    EXPECT_FALSE(page->isStopPending());
    EXPECT_EQ(fixture.modem.calls().back(), "ExitAdsl");
}

TEST_F(ThreadedSheet, TestPageCommandsKeepTheirOrderBehindAHungExchange) {
    ASSERT_TRUE(sheet->setActivePage(kTestTab));
    auto* page = qobject_cast<CTestPage*>(sheet->page(kTestTab));
    qobject_cast<QLineEdit*>(page->control(testctl::kVpi))->setText(QStringLiteral("8"));
    qobject_cast<QLineEdit*>(page->control(testctl::kVci))->setText(QStringLiteral("35"));
    auto* box = qobject_cast<QCheckBox*>(page->control(testctl::kGenerateLoopback));
    auto* reset = qobject_cast<QPushButton*>(page->control(testctl::kResetCounters));
    box->click();
    settle();
    fixture.modem.clearCalls();

    Gate gate;
    fixture.modem.blockNext("AtmOamCtrl", gate);
    page->timerEvent1();
    ASSERT_TRUE(gate.waitUntilEntered());
    // The user's commands return at once and queue behind the exchange.
    reset->click();
    box->click();
    box->click();
    gate.open();
    settle();
    std::vector<std::uint16_t> commands;
    for (const modem::OamControl& request : fixture.modem.oamRequests()) {
        commands.push_back(request.command);
    }
    EXPECT_EQ(commands, (std::vector<std::uint16_t>{2, 3, 0, 2}));

    // Closing while generating: the stop goes out before the library ends.
    fixture.modem.clearCalls();
    sheet->reject();
    const std::vector<std::string> expected = {"OpenAdsl", "AtmOamCtrl -> 0", "ExitAdsl"};
    EXPECT_EQ(fixture.modem.calls(), expected);
    ASSERT_EQ(fixture.modem.oamRequests().size(), 1U);
    EXPECT_EQ(fixture.modem.oamRequests()[0].command, 0);
}

} // namespace
} // namespace linkpanel
