#pragma once

#include "CTimedPage.h"
#include "panel/core/CircuitFields.h"
#include "panel/core/OamLoopback.h"
#include "panel/core/RefreshInFlight.h"

#include <cstdint>
#include <functional>
#include <memory>

#include <QString>

class QCheckBox;
class QLineEdit;

namespace linkpanel {

namespace Ui {
class CTestPage;
}

// The Test page (dialog 107): ATM OAM F5 loopback cells on the circuit the
// user enters, and the five counters of received OAM F5 cells. Every second
// while the page is visible it exchanges its record with the modem, which
// keeps generation running while the box is checked. It talks to the modem
// in every line state and takes no applet lock.
//
// Every exchange runs on the applet's modem caller, the commands of the
// user's actions and the refreshes in the order they were made; the counters
// are handed to the user-interface thread only when one changed, and a timer
// event while a refresh is in flight is dropped.
//
// Choices the page makes where a refused VPI or VCI leaves it open: no
// command ever carries a refused value (a running generation is stopped on
// the circuit it runs on, the box is cleared); a page that refuses to be
// left keeps polling.
class CTestPage : public CTimedPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 107;
    static constexpr int kPeriodMs = 1000;

    explicit CTestPage(CPanelApp& app, QWidget* parent = nullptr);
    // Stops a running generation.
    ~CTestPage() override;

    // The prompts of refused fields go here instead of a message box (tests).
    void setPromptHandler(std::function<void(const QString&)> handler);

    // Read it only while no exchange is queued or running.
    const OamLoopback& loopback() const { return loopback_; }
    std::uint32_t vpi() const { return vpi_; }
    std::uint32_t vci() const { return vci_; }

    // The sheet is closing: the stop of a running generation is queued now,
    // and the sheet waits for it before the modem library ends.
    void sheetClosing() override;

public slots:
    // The loopback box was checked or unchecked by the user.
    void onLoopbackClicked();
    void onCircuitEdited();
    void onResetCounters();

protected:
    void initialisePage() override;
    void refreshPage(bool activation) override;
    bool readBack() override;

private:
    // Reads VCI, then VPI; a refused field gets its prompt, the focus and
    // its whole text selected. False when refused.
    bool readFields();
    void writeFields();
    // Clears the check mark without it counting as the user's action.
    void clearMark();
    void sendLoopbackCommand(bool fieldsRead);
    // On the modem caller: one exchange; true when counterWrites_ holds
    // counters to show.
    bool exchangeCounters();
    // On the user-interface thread: shows counterWrites_ and ends the refresh.
    void applyCounters();
    void prompt(const QString& text);

    std::unique_ptr<Ui::CTestPage> form_;
    QCheckBox* loopbackBox_ = nullptr;
    QLineEdit* vpiEdit_ = nullptr;
    QLineEdit* vciEdit_ = nullptr;
    OamLoopback loopback_;
    OamCounterDisplay counters_;
    std::vector<ControlText> counterWrites_;
    RefreshInFlight inFlight_;
    std::uint32_t vpi_ = 0;
    std::uint32_t vci_ = 0;
    bool writingFields_ = false;
    bool settingMark_ = false;
    bool activatedOnce_ = false;
    std::function<void(const QString&)> promptHandler_;
};

} // namespace linkpanel
