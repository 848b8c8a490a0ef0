#include "CSetupPage.h"

#include "CPanelApp.h"
#include "CWaitDialog.h"
#include "PanelText.h"
#include "ReinstallWorker.h"
#include "panel/modem/LinkPanelStrings.h"
#include "ui_CSetupPage.h"

#include <QAbstractItemView>
#include <QCollator>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

namespace linkpanel {

namespace {

// Screen readers choose an entry of a drop-down list by selecting it in the
// list's view, which the list itself does not follow; the mouse and the keys
// move the view's current entry along with the selection. A selection that the
// current entry does not follow is taken as the user's choice.
void followAssistiveSelection(QComboBox* list) {
    QAbstractItemView* view = list->view();
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, list,
                     [list, view](const QItemSelection& selected) {
                         if (selected.indexes().isEmpty()) {
                             return;
                         }
                         const QPersistentModelIndex chosen = selected.indexes().constFirst();
                         // The keys move the current entry right after the selection.
                         QTimer::singleShot(0, list, [list, view, chosen] {
                             if (!chosen.isValid() || !list->isEnabled() ||
                                 view->currentIndex() == chosen ||
                                 chosen.row() == list->currentIndex()) {
                                 return;
                             }
                             view->setCurrentIndex(chosen);
                             list->setCurrentIndex(chosen.row());
                         });
                     });
}

} // namespace

CSetupPage::CSetupPage(CPanelApp& app, QWidget* parent)
    : CPropertyPage(app, kDialogId, tr("Setup"), parent), ui_(std::make_unique<Ui::CSetupPage>()) {
    // The form gives each control its identifier and the name ctl<id>.
    ui_->setupUi(this);
    followAssistiveSelection(ui_->ctl1042);
    connect(ui_->ctl1043, &QPushButton::clicked, this, &CSetupPage::onReinstall);
    // Every change of a check mark counts, the mouse's, the keyboard's and a
    // screen reader's alike; the page's own setting of them is kept apart.
    connect(ui_->ctl1049, &QCheckBox::toggled, this, &CSetupPage::onTaskBarIconToggled);
    connect(ui_->ctl1055, &QCheckBox::toggled, this, &CSetupPage::onOnTopToggled);
}

CSetupPage::~CSetupPage() = default;

void CSetupPage::onInitialise() {
    addTooltips({kProfileList, kReinstall});
    fillProfileList();
    {
        const QSignalBlocker taskBarIcon(ui_->ctl1049);
        const QSignalBlocker onTop(ui_->ctl1055);
        ui_->ctl1049->setChecked(app().taskBarIcon());
        ui_->ctl1055->setChecked(app().onTop());
    }

    const bool reinstall = ReinstallEnabled(app().settings());
    ui_->reinstallFrame->setVisible(reinstall);
    ui_->ctl1042->setEnabled(reinstall);
}

void CSetupPage::fillProfileList() {
    profiles_ = LoadInstalledProfileList(app().settings());

    // The list is sorted as the user's language sorts, without regard to case.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto less = [&collator](const std::string& a, const std::string& b) {
        return collator.compare(QString::fromStdString(a), QString::fromStdString(b)) < 0;
    };
    const std::vector<ProfileChoice> choices =
        ProfileChoices(profiles_, panelText(kUnknownTextId).toStdString(), less);

    QComboBox* list = ui_->ctl1042;
    list->clear();
    for (const ProfileChoice& choice : choices) {
        list->addItem(QString::fromStdString(choice.text), choice.profileIndex);
    }
    list->setCurrentIndex(SelectedChoice(choices, profiles_));
}

void CSetupPage::onReinstall() {
    if (!app().HasAdminRights()) {
        QMessageBox box(QMessageBox::Critical, CPanelApp::appletTitle(),
                        panelText(modem::kNoAdminRightsId), QMessageBox::Ok, window());
        box.exec();
        return;
    }
    ui_->ctl1043->setEnabled(false);

    const int entry = ui_->ctl1042->currentIndex();
    const int profileIndex = entry < 0 ? -1 : ui_->ctl1042->itemData(entry).toInt();
    profiles_.installedProfile = ChosenProfile(profiles_, profileIndex);
    WriteInsFile(app().settings(), profiles_.installedProfile);

    CPanelApp& panel = app();
    std::function<void()> worker = worker_;
    if (!worker) {
        worker = [&panel] { RunReinstallWorker(panel); };
    }
    CWaitDialog wait(std::move(worker), window());
    wait.exec();

    ui_->ctl1043->setEnabled(true);
}

void CSetupPage::onTaskBarIconToggled(bool checked) {
    app().setTaskBarIcon(checked);
    app().SaveSettings();
    if (checked) {
        app().modem().TaskBarRun();
    } else {
        app().modem().TaskBarExit();
    }
}

void CSetupPage::onOnTopToggled(bool checked) {
    if (checked != app().onTop()) {
        setWindowAlwaysOnTop(window(), checked);
    }
    app().setOnTop(checked);
    app().SaveSettings();
}

void setWindowAlwaysOnTop(QWidget* window, bool onTop) {
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (QWindow* handle = window->windowHandle()) {
        // Changing the widget's flags would hide and re-create the window;
        // the native window is told instead, which on X11 asks the window
        // manager to add or remove the "above" state.
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}

} // namespace linkpanel
