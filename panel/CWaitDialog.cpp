/*
 * The wait dialog starts its worker on thread_ the first time it is shown, and closes when the
 * worker posts a click on the Finish button. The worker holds lock_ for its whole run, and
 * onFinish takes lock_ before done(1), so the dialog never closes while the worker runs. The
 * thread is then joined, in onFinish or in the destructor.
 */
#include "CWaitDialog.h"

#include "ui_CWaitDialog.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace linkpanel {

CWaitDialog::CWaitDialog(std::function<void()> worker, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CWaitDialog>()), worker_(std::move(worker)) {
    ui_->setupUi(this);
    // A caption without a close button or window menu.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    connect(ui_->ctl1048, &QPushButton::clicked, this, &CWaitDialog::onFinish);
}

CWaitDialog::~CWaitDialog() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

void CWaitDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // showEvent repeats whenever the dialog is shown again; the worker starts only once.
    if (!initialised_) {
        initialised_ = true;
        initialise();
    }
}

void CWaitDialog::initialise() {
    // Held while the thread starts, so the worker's own lock waits until initialise returns.
    std::lock_guard lock(lock_);
    if (worker_) {
        thread_ = std::thread([this] {
            std::lock_guard held(lock_);
            worker_();
            // Queued, so onFinish runs on the dialog's thread, where it then waits on lock_ until
            // this worker lets go.
            QMetaObject::invokeMethod(ui_->ctl1048, &QPushButton::click, Qt::QueuedConnection);
        });
    }
    centreOnDesktop();
}

void CWaitDialog::onFinish() {
    {
        // Waits for the worker to let go: the dialog closes only after it.
        std::lock_guard lock(lock_);
        // done(1) closes the dialog because accept is overridden to do nothing.
        QDialog::done(1);
    }
    if (thread_.joinable()) {
        thread_.join();
    }
}

void CWaitDialog::centreOnDesktop() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    adjustSize();
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

} // namespace linkpanel
