// The Test page on the offscreen platform, against the scripted modem: the
// VPI/VCI fields and their prompts, the enable rule of the loopback box, the
// OAM commands each action sends, and the counters.

#include "PanelTestSupport.h"
#include "panel/CPropSheet.h"
#include "panel/CTestPage.h"

#include <memory>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

using modem::OamControl;
using testing::PanelFixture;

// Index of the Test page in the sheet.
constexpr int kTestTab = 4;

class TestPage : public ::testing::Test {
protected:
    void SetUp() override {
        // A far end that answers each generated cell, so the counters move.
        fixture.modem.setOamAnswer([this](OamControl& record) {
            if ((record.command & OamControl::kResetCounters) != 0) {
                *farCells = 0;
            }
            if ((record.command & OamControl::kGenerateLoopback) != 0) {
                ++*farCells;
            }
            // farCells is read through the shared pointer and ccCells through this, so later
            // assignments in a test change what the next exchange returns.
            record.farLoopbackCells = *farCells;
            record.ccCells = ccCells;
        });
        sheet = std::make_unique<CPropSheet>(fixture.app, CPanelApp::appletTitle());
        sheet->show();
        page = qobject_cast<CTestPage*>(sheet->page(kTestTab));
        ASSERT_NE(page, nullptr);
        // Collects the page's prompt texts so that tests can compare them.
        page->setPromptHandler([this](const QString& text) { prompts.push_back(text); });
        ASSERT_TRUE(sheet->setActivePage(kTestTab));
    }

    QLineEdit* edit(int id) const { return qobject_cast<QLineEdit*>(page->control(id)); }
    QCheckBox* box() const {
        return qobject_cast<QCheckBox*>(page->control(testctl::kGenerateLoopback));
    }
    QLabel* counter(int id) const { return qobject_cast<QLabel*>(page->control(id)); }

    void enterCircuit(const char* vpi, const char* vci) {
        edit(testctl::kVpi)->setText(QString::fromLatin1(vpi));
        edit(testctl::kVci)->setText(QString::fromLatin1(vci));
    }

    std::vector<std::uint16_t> commandsSent() const {
        std::vector<std::uint16_t> commands;
        for (const OamControl& request : fixture.modem.oamRequests()) {
            commands.push_back(request.command);
        }
        return commands;
    }

    PanelFixture fixture;
    std::shared_ptr<std::uint32_t> farCells = std::make_shared<std::uint32_t>(0);
    std::uint32_t ccCells = 0;
    std::vector<QString> prompts;
    std::unique_ptr<CPropSheet> sheet;
    CTestPage* page = nullptr;
};

TEST_F(TestPage, StartsOnCircuitZeroWithTheBoxDisabled) {
    EXPECT_EQ(edit(testctl::kVpi)->text(), "0");
    EXPECT_EQ(edit(testctl::kVci)->text(), "0");
    EXPECT_FALSE(box()->isEnabled());
    EXPECT_EQ(counter(testctl::kNearLoopbackCells)->text(), "0");
    EXPECT_TRUE(page->isTimerRunning());
    EXPECT_EQ(page->timerPeriod(), 1000);
    EXPECT_EQ(box()->toolTip(),
              "Send OAM-F5 loopback cells to test ATM Virtual Circuit connectivity");
    EXPECT_EQ(edit(testctl::kVci)->toolTip(), "Virtual Channel Identifier Field of the OAM cell");
    // The activation's refresh: one exchange, header set, nothing generated.
    const std::vector<OamControl> sent = fixture.modem.oamRequests();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].header, 0x0101);
    EXPECT_EQ(sent[0].command, 0);
}

// One edit: the field, the text typed, the prompt expected, and the box state and circuit values
// after it.
struct EditCase {
    int field;
    const char* text;
    const char* prompt; // empty: none
    bool boxEnabled;
    std::uint32_t vpi;
    std::uint32_t vci;
};

TEST_F(TestPage, EditsFollowTheEnableRuleAndPromptForRefusedText) {
    using namespace testctl;
    // Steps run in order on the same page, so each starts from the values the one before left. The
    // box is enabled while VCI is non-zero. Out-of-range numbers (256, 65536) are prompted yet
    // read back by vpi()/vci(); text that does not parse as a number leaves the earlier value.
    const EditCase steps[] = {
        {kVci, "1", "", true, 0, 1},
        {kVci, "0", "", false, 0, 0},
        {kVci, "1", "", true, 0, 1},
        // Emptying the field is refused and leaves VCI at 1: the box stays enabled.
        {kVci, "", "Please enter a positive integer.", true, 0, 1},
        {kVci, " 35\t", "", true, 0, 35},
        {kVpi, "256", "Please enter an integer between 0 and 255.", true, 256, 35},
        {kVpi, "a", "Please enter a positive integer.", true, 256, 35},
        {kVpi, "8", "", true, 8, 35},
        {kVci, "65536", "Please enter an integer between 0 and 65535.", true, 8, 65536},
        {kVci, "-2", "Please enter a positive integer.", true, 8, 65536},
        {kVci, "32", "", true, 8, 32},
    };
    for (const EditCase& step : steps) {
        SCOPED_TRACE(std::string(step.field == kVpi ? "VPI " : "VCI ") + '"' + step.text + '"');
        prompts.clear();
        fixture.modem.clearCalls();
        edit(step.field)->setText(QString::fromLatin1(step.text));
        // An empty prompt string means no prompt is expected.
        EXPECT_EQ(prompts, step.prompt[0] == '\0' ? std::vector<QString>{}
                                                  : std::vector<QString>{step.prompt});
        EXPECT_EQ(box()->isEnabled(), step.boxEnabled);
        EXPECT_EQ(page->vpi(), step.vpi);
        EXPECT_EQ(page->vci(), step.vci);
        // An accepted edit sends the stop on the new circuit; a refused one sends nothing.
        const std::vector<OamControl> sent = fixture.modem.oamRequests();
        if (step.prompt[0] == '\0') {
            ASSERT_EQ(sent.size(), 1U);
            EXPECT_EQ(sent[0].command, 0);
            EXPECT_EQ(sent[0].vpi, step.vpi);
            EXPECT_EQ(sent[0].vci, step.vci);
        } else {
            EXPECT_TRUE(sent.empty());
            // A refused field is left with its text selected, or empty, ready to be typed over.
            EXPECT_TRUE(edit(step.field)->hasSelectedText() || edit(step.field)->text().isEmpty());
        }
    }
}

TEST_F(TestPage, GenerationSendsCommandTwoEverySecondUntilUnchecked) {
    enterCircuit("8", "35");
    fixture.modem.clearCalls();
    box()->click();
    page->timerEvent1();
    page->timerEvent1();
    page->findChild<QPushButton*>(CPropertyPage::controlName(testctl::kResetCounters))->click();
    // After the reset exchange, the stored command is back to plain generation.
    EXPECT_EQ(page->loopback().record().command, 2);
    page->timerEvent1();
    box()->click();
    page->timerEvent1();

    // Three generating exchanges come from the check and two refreshes; then the reset click sends
    // 3, and the next refresh sends 2 again. Unchecking sends 0, and so does the last refresh. The
    // far count runs 1, 2, 3, reset to 1, 2, so the label shows 2.
    EXPECT_EQ(commandsSent(), (std::vector<std::uint16_t>{2, 2, 2, 3, 2, 0, 0}));
    for (const OamControl& request : fixture.modem.oamRequests()) {
        EXPECT_EQ(request.vpi, 8);
        EXPECT_EQ(request.vci, 35);
    }
    // The reset is not drawn at once; the next refresh shows it.
    EXPECT_EQ(counter(testctl::kFarLoopbackCells)->text(), "2");
}

// The accessibility toggle must go through the same path as a click, so it sends a start and then
// a stop.
TEST_F(TestPage, AScreenReaderTogglesGenerationLikeAClick) {
    enterCircuit("8", "35");
    fixture.modem.clearCalls();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box());
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    // The toggle action changes the mark without a click.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    ASSERT_TRUE(box()->isChecked());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(commandsSent(), (std::vector<std::uint16_t>{2, 0}));
}

TEST_F(TestPage, EditingStopsARunningGenerationAndRefusedTextSendsNoValue) {
    enterCircuit("8", "35");
    box()->click();
    ASSERT_TRUE(page->loopback().isGenerating());

    fixture.modem.clearCalls();
    // 300 is out of range for VPI, so it is refused; the running generation stops anyway and the
    // box is unchecked.
    edit(testctl::kVpi)->setText(QStringLiteral("300"));
    EXPECT_FALSE(box()->isChecked());
    // The stop goes out on the circuit that was generating, never with 300.
    const std::vector<OamControl> sent = fixture.modem.oamRequests();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].command, 0);
    // The stop uses the last accepted VPI, 8.
    EXPECT_EQ(sent[0].vpi, 8);

    // Checking the box while a field is refused starts nothing.
    fixture.modem.clearCalls();
    prompts.clear();
    // The refused VPI is reported again as a prompt, and the box stays unchecked.
    box()->click();
    EXPECT_EQ(prompts.size(), 1U);
    EXPECT_FALSE(box()->isChecked());
    EXPECT_TRUE(fixture.modem.oamRequests().empty());

    // Closing the sheet leaves the page without another prompt.
    prompts.clear();
    sheet->reject();
    EXPECT_TRUE(prompts.empty());
}

// The check counts 1, the refresh 2, two more refreshes 3 and 4; the reset click zeroes the count
// and counts 1, and the next refresh gives 2. The drop from 4 to 2 is therefore redrawn.
TEST_F(TestPage, CountersAreRedrawnOnlyWhenTheyChange) {
    enterCircuit("1", "32");
    box()->click();
    page->timerEvent1();
    EXPECT_EQ(counter(testctl::kFarLoopbackCells)->text(), "2");
    EXPECT_EQ(counter(testctl::kFarLoopbackCells)->accessibleName(),
              "Far-end loopback cells (LB) 2");

    // A mark shows whether a refresh rewrote the counter.
    counter(testctl::kCcCells)->setText(QStringLiteral("mark"));
    page->timerEvent1();
    EXPECT_EQ(counter(testctl::kCcCells)->text(), "mark");

    // A count above 2147483647 is the unsigned number it is.
    ccCells = 2147483648U;
    page->timerEvent1();
    EXPECT_EQ(counter(testctl::kCcCells)->text(), "2147483648");

    // A counter that drops after a reset is redrawn.
    page->findChild<QPushButton*>(CPropertyPage::controlName(testctl::kResetCounters))->click();
    page->timerEvent1();
    EXPECT_EQ(counter(testctl::kFarLoopbackCells)->text(), "2");
    box()->click();
    // From here every AtmOamCtrl returns -1, so the scripted far count of 40 never reaches the
    // page.
    fixture.modem.setResult("AtmOamCtrl", -1);
    *farCells = 40;
    page->timerEvent1();
    // A failed exchange closes the connection and changes nothing shown.
    EXPECT_EQ(counter(testctl::kFarLoopbackCells)->text(), "2");
    EXPECT_EQ(fixture.modem.calls().back(), "CloseAdsl");
}

TEST_F(TestPage, ARefusedFieldKeepsThePageVisibleAndPolling) {
    edit(testctl::kVci)->setText(QStringLiteral("x"));
    prompts.clear();
    // Leaving the page is refused while a field holds refused text; the refused text is prompted
    // again and the page stays active.
    EXPECT_FALSE(sheet->setActivePage(0));
    EXPECT_EQ(prompts, std::vector<QString>{"Please enter a positive integer."});
    EXPECT_EQ(sheet->activePage(), page);
    EXPECT_TRUE(page->isTimerRunning());

    edit(testctl::kVci)->setText(QStringLiteral("35"));
    EXPECT_TRUE(sheet->setActivePage(0));
    EXPECT_FALSE(page->isTimerRunning());
    // Hidden, the page sends nothing; back again, it refreshes at once and
    // writes its fields.
    fixture.modem.clearCalls();
    // Signals are blocked so that the page never sees the garbage text.
    edit(testctl::kVpi)->blockSignals(true);
    edit(testctl::kVpi)->setText(QStringLiteral("garbage"));
    edit(testctl::kVpi)->blockSignals(false);
    EXPECT_TRUE(sheet->setActivePage(kTestTab));
    // Reactivation rewrites the fields from the page's own values and does one refresh exchange.
    EXPECT_EQ(edit(testctl::kVpi)->text(), "0");
    EXPECT_EQ(fixture.modem.oamRequests().size(), 1U);
}

// Whether the generation runs at close, and whether the Test page is the one shown.
struct CloseCase {
    const char* name;
    bool generating;
    bool onTestPage;
};

// Each case builds its own fixture, so the library is started and ended once per case.
TEST(TestPageClosing, ClosingWhileGeneratingSendsOneStopBeforeTheLibraryEnds) {
    const CloseCase cases[] = {
        {"generating, visible", true, true},
        {"generating, another page visible", true, false},
        {"idle", false, true},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        PanelFixture fixture;
        auto sheet = std::make_unique<CPropSheet>(fixture.app, CPanelApp::appletTitle());
        sheet->show();
        ASSERT_TRUE(sheet->setActivePage(kTestTab));
        auto* page = qobject_cast<CTestPage*>(sheet->page(kTestTab));
        qobject_cast<QLineEdit*>(page->control(testctl::kVci))->setText(QStringLiteral("35"));
        if (c.generating) {
            qobject_cast<QCheckBox*>(page->control(testctl::kGenerateLoopback))->click();
        }
        if (!c.onTestPage) {
            ASSERT_TRUE(sheet->setActivePage(0));
        }
        // Drops the setup calls, so only what closing sends is checked.
        fixture.modem.clearCalls();
        sheet->reject();
        sheet.reset();

        const std::vector<OamControl> sent = fixture.modem.oamRequests();
        const std::vector<std::string> calls = fixture.modem.calls();
        // With no generation running, closing sends no OAM request at all.
        if (!c.generating) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1U);
        EXPECT_EQ(sent[0].command, 0);
        EXPECT_EQ(sent[0].vci, 35);
        const auto stop = std::find(calls.begin(), calls.end(), "AtmOamCtrl -> 0");
        const auto exit = std::find(calls.begin(), calls.end(), "ExitAdsl");
        // The single stop, on VCI 35, precedes ExitAdsl, even when the Test page is hidden and its
        // timer is off.
        EXPECT_LT(stop, exit);
    }
}

} // namespace
} // namespace linkpanel
