/*
 * Implements the page base the sheet drives: activatePage runs the one-time onInitialise hook
 * before each onActivate, applyChanges clears the modified mark only after onApply succeeds, and
 * setModified signals the sheet only on a real change. Controls are found by the object name
 * ctl<id>, and labels keep their first accessible name as a caption so that later values are
 * appended to it.
 */
#include "CPropertyPage.h"

#include "CPanelApp.h"
#include "PanelText.h"

#include <QLabel>
#include <QThread>
#include <QVariant>

namespace linkpanel {

CPropertyPage::CPropertyPage(CPanelApp& app, int dialogId, const QString& title, QWidget* parent)
    : QWidget(parent), app_(app), dialogId_(dialogId), title_(title) {
    setObjectName(QStringLiteral("page%1").arg(dialogId));
    connect(&timer_, &QTimer::timeout, this, &CPropertyPage::timerEvent1);
}

void CPropertyPage::activatePage() {
    if (!initialised_) {
        // The flag is set before the hook runs, so a hook that activates the page again does not
        // initialise it a second time.
        initialised_ = true;
        onInitialise();
    }
    onActivate();
}

bool CPropertyPage::deactivatePage() {
    return onDeactivate();
}

void CPropertyPage::setModified(bool modified) {
    if (modified_ != modified) {
        modified_ = modified;
        emit modifiedChanged(modified);
    }
}

bool CPropertyPage::applyChanges() {
    // An unmodified page counts as applied, so the sheet's loop over all pages never calls onApply
    // on it.
    if (!modified_) {
        return true;
    }
    if (!onApply()) {
        return false;
    }
    setModified(false);
    return true;
}

ModemCaller& CPropertyPage::modemCaller() const {
    return app_.modemCaller();
}

void CPropertyPage::deliver(std::function<void()> apply) {
    // The comparison is with the page's own thread, so a job already running there applies at once
    // instead of waiting for the event loop.
    if (QThread::currentThread() == thread()) {
        apply();
        return;
    }
    QMetaObject::invokeMethod(this, std::move(apply), Qt::QueuedConnection);
}

void CPropertyPage::waitForModemCalls() const {
    app_.modemCaller().waitIdle();
}

void CPropertyPage::timerEvent1() {
    onTimer();
}

void CPropertyPage::startPageTimer(int periodMs) {
    timer_.start(periodMs);
}

void CPropertyPage::stopPageTimer() {
    timer_.stop();
}

QString CPropertyPage::controlName(int id) {
    return QStringLiteral("ctl%1").arg(id);
}

void CPropertyPage::setControlId(QWidget* control, int id) {
    control->setProperty("controlId", id);
    control->setObjectName(controlName(id));
}

QWidget* CPropertyPage::control(int id) const {
    return findChild<QWidget*>(controlName(id));
}

void CPropertyPage::showText(QLabel* field, const QString& text) {
    field->setText(text);
    nameWithValue(field);
}

void CPropertyPage::nameWithValue(QLabel* field) {
    static constexpr char kLabelName[] = "labelName";
    QVariant caption = field->property(kLabelName);
    // The caption is read once from the form's accessible name and kept in the property, so values
    // never pile up: caption "Noise" with text "6.50" gives "Noise 6.50", and the next value
    // "7.00" gives "Noise 7.00", not "Noise 6.50 7.00".
    if (!caption.isValid()) {
        caption = field->accessibleName();
        field->setProperty(kLabelName, caption);
    }
    const QString name = caption.toString();
    if (name.isEmpty()) {
        return;
    }
    // A blank field (" ", nothing to report) is announced by its caption alone.
    const QString value = field->text().trimmed();
    field->setAccessibleName(value.isEmpty() ? name : name + QLatin1Char(' ') + value);
}

void CPropertyPage::addTooltips(const std::vector<int>& ids) {
    for (const int id : ids) {
        // Identifiers with no matching control are skipped.
        if (QWidget* target = control(id)) {
            target->setToolTip(panelText(id));
        }
    }
}

} // namespace linkpanel
