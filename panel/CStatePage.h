#pragma once

#include "CPropertyPage.h"
#include "panel/core/RefreshInFlight.h"
#include "panel/core/StatusTracker.h"

#include <atomic>
#include <memory>
#include <thread>

class QLabel;
class QPushButton;

namespace linkpanel {

namespace Ui {
class CStatePage;
}

// The Status page (dialog 101): the line state, the remote report, the last
// failure, the time connected and the four actual bit rates, polled every
// 500 ms while the page is visible, with Start and Stop of line activation.
// Its form is resources/panel/forms/StatePage.ui.
//
// The poll and Start's MswStart run on the applet's modem caller; a poll
// hands its writes to the user-interface thread only when a field or button
// changes, and a timer event while a poll is in flight is dropped. Stop runs
// MswStop on a worker thread of its own, while the page keeps polling.
class CStatePage : public CPropertyPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 101;
    static constexpr int kPollPeriodMs = 500;
    // The page's picture, the applet's own or the companion library's.
    static constexpr int kBitmapId = 1100;
    // After Stop the page waits this long for the line to react, then polls.
    static constexpr int kStopSettleMs = 100;

    explicit CStatePage(CPanelApp& app, QWidget* parent = nullptr);
    ~CStatePage() override;

    // A stop request is running on its worker thread.
    bool isStopPending() const { return stopPending_.load(); }
    // Blocks until the stop worker has finished.
    void waitForStopWorker();

    // Read it only while no poll is in flight.
    const StatusTracker& tracker() const { return tracker_; }
    // A poll was started and its writes are not applied yet.
    bool isPollInFlight() const { return pollInFlight_.inFlight(); }

public slots:
    // One poll: takes the applet lock and brings the fields up to date.
    // Nothing when the previous poll is still in flight.
    void poll();
    void onStart();
    void onStop();

protected:
    void onInitialise() override;
    void onActivate() override;
    bool onDeactivate() override;
    void onTimer() override;

private:
    void buildForm();
    // On the modem caller: true when update_ holds writes to apply.
    bool pollModem();
    // On the user-interface thread: writes update_ and ends the poll.
    void applyUpdate();
    void apply(const StatusUpdate& update);

    std::unique_ptr<Ui::CStatePage> ui_;
    StatusTracker tracker_;
    StatusUpdate update_;
    RefreshInFlight pollInFlight_;
    std::atomic<bool> stopPending_{false};
    std::thread stopWorker_;
    QLabel* picture_ = nullptr;
};

} // namespace linkpanel
