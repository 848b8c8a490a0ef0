#include "CRefreshPage.h"

#include "CPanelApp.h"
#include "PanelText.h"
#include "panel/core/ModemQueries.h"

#include <mutex>

#include <QAbstractButton>
#include <QLabel>
#include <QVariant>

namespace linkpanel {

CRefreshPage::CRefreshPage(CPanelApp& app, int dialogId, const QString& title, int periodMs,
                           std::vector<int> tooltipIds, std::unique_ptr<PageModel> model,
                           Rewrite rewrite, QWidget* parent)
    : CTimedPage(app, dialogId, title, periodMs, std::move(tooltipIds), parent),
      model_(std::move(model)), shown_(rewrite) {
}

CRefreshPage::~CRefreshPage() = default;

void CRefreshPage::showField(QWidget* control, const PageField& field) {
    if (const auto* text = std::get_if<std::string>(&field.value)) {
        if (auto* label = qobject_cast<QLabel*>(control)) {
            showText(label, translatedText(*text));
        }
    } else if (auto* box = qobject_cast<QAbstractButton*>(control)) {
        box->setChecked(std::get<bool>(field.value));
    }
}

void CRefreshPage::initialisePage() {
    model_->clear();
    shown_.reset(model_->fields());
    // The form's initial texts are announced with their captions too.
    for (const PageField& field : shown_.shown()) {
        if (auto* label = qobject_cast<QLabel*>(control(field.controlId))) {
            nameWithValue(label);
        }
    }
    initialiseForm();
}

void CRefreshPage::refreshPage(bool activation) {
    modem::ModemLibrary& modem = app().modem();
    const std::int32_t lineState = queryLineState(modem);
    std::lock_guard lock(app().appletLock());
    if (app().isClosing() || !shown_.startRefresh(lineState, activation)) {
        return;
    }
    model_->fetch(modem, RefreshContext{lineState, activation});
    for (const PageField& field : shown_.update(lineState, model_->fields())) {
        showField(control(field.controlId), field);
    }
}

} // namespace linkpanel
