// An idle panel allocates nothing: every operator new of the process is
// counted across polls of a line that does not change, first through the
// pages' models alone, then through the sheet's pages as the timer drives
// them, with the library calls inline and on the caller thread.

#include "panel/CPanelApp.h"
#include "panel/CPropSheet.h"
#include "panel/CPropertyPage.h"
#include "panel/core/DefectPageModel.h"
#include "panel/core/ErrorPageModel.h"
#include "panel/core/InfoModel.h"
#include "panel/core/LinePageModel.h"
#include "panel/core/ModemCaller.h"
#include "panel/core/ModemQueries.h"
#include "panel/core/PageFields.h"
#include "panel/core/StatusTracker.h"
#include "panel/modem/testing/RecordServer.h"
#include "platform/FakeSingleInstance.h"
#include "platform/PlatformInfo.h"
#include "platform/settings/MemorySettingsStore.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace linkpanel {
namespace {

using modem::testing::RecordServer;

constexpr int kPolls = 100;

// The allocations made by `polls` runs of poll.
template <typename Poll> long allocationsOf(int polls, Poll poll) {
    const long before = allocations.load();
    for (int i = 0; i < polls; ++i) {
        poll();
    }
    return allocations.load() - before;
}

template <typename Model> long idleModelRefreshes(Rewrite rewrite) {
    RecordServer library;
    Model model;
    ShownFields shown(rewrite);
    shown.reset(model.fields());
    PageFields next;
    PageFields writes;
    long writeCount = 0;
    auto refresh = [&] {
        const std::int32_t lineState = queryLineState(library);
        if (shown.startRefresh(lineState, false)) {
            model.fetch(library, {lineState, false});
            model.writeFields(next);
            shown.update(lineState, next, writes);
            writeCount += static_cast<long>(writes.size());
        }
    };
    refresh(); // the first refresh writes and sizes the storage
    refresh();
    return allocationsOf(kPolls, refresh);
}

TEST(IdleAllocation, PageModelsAllocateNothingWhenNothingChanged) {
    EXPECT_EQ(idleModelRefreshes<LinePageModel>(Rewrite::Always), 0);
    EXPECT_EQ(idleModelRefreshes<ErrorPageModel>(Rewrite::ChangedFields), 0);
    EXPECT_EQ(idleModelRefreshes<DefectPageModel>(Rewrite::ChangedFields), 0);
    EXPECT_EQ(idleModelRefreshes<InfoModel>(Rewrite::StateChange), 0);
}

TEST(IdleAllocation, StatusPollAllocatesNothingWhenNothingChanged) {
    RecordServer library;
    StatusTracker tracker;
    tracker.poll(library);
    long writes = 0;
    EXPECT_EQ(allocationsOf(kPolls,
                            [&] {
                                const StatusUpdate update = tracker.poll(library);
                                writes += static_cast<long>(update.texts.size());
                            }),
              0);
    EXPECT_EQ(writes, 0);
}

TEST(IdleAllocation, CallerThreadQueuesASmallJobWithoutAllocating) {
    ModemCaller caller(true);
    int runs = 0;
    caller.post([&runs] { ++runs; }); // starts the thread
    caller.waitIdle();
    EXPECT_EQ(allocationsOf(kPolls,
                            [&] {
                                caller.post([&runs] { ++runs; });
                                caller.waitIdle();
                            }),
              0);
    EXPECT_EQ(runs, kPolls + 1);
}

struct SheetCase {
    const char* name;
    bool threaded;
};

class IdleSheet : public ::testing::TestWithParam<SheetCase> {
protected:
    RecordServer library;
    platform::MemorySettingsStore settings;
    platform::FakeSingleInstance instance;
    platform::FakePlatformInfo platformInfo;
    CPanelApp app{library, settings, instance, platformInfo, QStringLiteral("/none/x.cpl")};
};

// The timer events of each polled page, as the sheet runs it: once the page
// shows the line, a tick asks the modem and writes nothing, with no
// allocation on the user-interface thread or the caller thread.
TEST_P(IdleSheet, TicksOnAnUnchangedLineAllocateNothing) {
    app.setModemCallsOnThread(GetParam().threaded);
    auto sheet = std::make_unique<CPropSheet>(app, CPanelApp::appletTitle());
    sheet->show();
    // Status, Line, Errors, Defects, Test and Information.
    for (const int tab : {0, 1, 2, 3, 4, 6}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(sheet->setActivePage(tab));
        CPropertyPage* page = sheet->activePage();
        auto tick = [&] {
            page->timerEvent1();
            app.modemCaller().waitIdle();
            QCoreApplication::processEvents();
        };
        // The activation's writes and the repaint of the new tab come first
        // (Qt draws the page once, some events later): until two ticks in a
        // row allocate nothing.
        int quiet = 0;
        for (int warmUp = 0; warmUp < 50 && quiet < 2; ++warmUp) {
            quiet = allocationsOf(1, tick) == 0 ? quiet + 1 : 0;
        }
        EXPECT_EQ(allocationsOf(kPolls / 4, tick), 0);
    }
    sheet->reject();
}

INSTANTIATE_TEST_SUITE_P(Modes, IdleSheet,
                         ::testing::Values(SheetCase{"inline", false},
                                           SheetCase{"caller_thread", true}),
                         [](const ::testing::TestParamInfo<SheetCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace linkpanel
