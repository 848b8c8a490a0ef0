#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <QDialog>

namespace linkpanel {

namespace Ui {
class CWaitDialog;
}

// The "please wait" dialog (dialog 108) of a reinstallation. When it is shown
// it runs its worker operation on a thread of its own and closes, with result
// 1, only once the worker has finished: the worker posts the hidden Finish
// command (1048) and the dialog takes its lock, which the worker holds for its
// whole run, before closing. The user cannot dismiss it: Enter, Escape and the
// window's close are swallowed.
class CWaitDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 108;
    static constexpr int kFinishId = 1048;

    explicit CWaitDialog(std::function<void()> worker, QWidget* parent = nullptr);
    ~CWaitDialog() override;

    // OK and Cancel do nothing.
    void accept() override {}
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initialise();
    void onFinish();
    void centreOnDesktop();

    std::unique_ptr<Ui::CWaitDialog> ui_;
    std::function<void()> worker_;
    std::mutex lock_;
    std::thread thread_;
    bool initialised_ = false;
};

} // namespace linkpanel
