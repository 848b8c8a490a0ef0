#pragma once

#include "CPropertyPage.h"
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
    // Blocks until the stop worker has finished, looking every 100 ms.
    void waitForStopWorker();

    const StatusTracker& tracker() const { return tracker_; }

public slots:
    // One poll: takes the applet lock and brings the fields up to date.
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
    void apply(const StatusUpdate& update);

    std::unique_ptr<Ui::CStatePage> ui_;
    StatusTracker tracker_;
    std::atomic<bool> stopPending_{false};
    std::thread stopWorker_;
    QLabel* picture_ = nullptr;
};

} // namespace linkpanel
