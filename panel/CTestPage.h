#pragma once

#include "CTimedPage.h"
#include "panel/core/CircuitFields.h"
#include "panel/core/OamLoopback.h"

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

    const OamLoopback& loopback() const { return loopback_; }
    std::uint32_t vpi() const { return vpi_; }
    std::uint32_t vci() const { return vci_; }

    // The sheet is closing: a running generation is stopped now, while the
    // modem library is still open.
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
    void showCounters();
    void prompt(const QString& text);

    std::unique_ptr<Ui::CTestPage> form_;
    QCheckBox* loopbackBox_ = nullptr;
    QLineEdit* vpiEdit_ = nullptr;
    QLineEdit* vciEdit_ = nullptr;
    OamLoopback loopback_;
    OamCounterDisplay counters_;
    std::uint32_t vpi_ = 0;
    std::uint32_t vci_ = 0;
    bool writingFields_ = false;
    bool settingMark_ = false;
    bool activatedOnce_ = false;
    std::function<void(const QString&)> promptHandler_;
};

} // namespace linkpanel
