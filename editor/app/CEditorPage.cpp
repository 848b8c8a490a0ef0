/*
 * Base behaviour for a sheet page: activation runs onInitialise on the first call only and then
 * copies the model into the controls, and deactivation defers to the subclass's validation.
 * Controls are found again by the object name built from their numeric identifier.
 */
#include "CEditorPage.h"

#include "EditorText.h"

#include <QVariant>

namespace profilekit {

CEditorPage::CEditorPage(EditorState& state, int dialogId, const QString& title, QWidget* parent)
    : QWidget(parent), state_(state), dialogId_(dialogId), title_(title) {
    setObjectName(QStringLiteral("page%1").arg(dialogId));
}

void CEditorPage::activatePage() {
    // The flag is set before onInitialise runs, so a nested activation from inside it cannot
    // initialise twice.
    if (!initialised_) {
        initialised_ = true;
        onInitialise();
    }
    transferToControls();
}

bool CEditorPage::deactivatePage() {
    return transferFromControls();
}

QString CEditorPage::controlName(int id) {
    return QStringLiteral("ctl%1").arg(id);
}

void CEditorPage::setControlId(QWidget* control, int id) {
    control->setProperty("controlId", id);
    control->setObjectName(controlName(id));
}

QWidget* CEditorPage::control(int id) const {
    // findChild searches all descendants by default, so a control nested inside layout widgets is
    // still found.
    return findChild<QWidget*>(controlName(id));
}

void CEditorPage::addTooltips(std::initializer_list<int> ids) {
    for (const int id : ids) {
        if (QWidget* target = control(id)) {
            target->setToolTip(editorText(id));
            // Qt describes most controls by their tooltip; lists and tables
            // need to be told.
            target->setAccessibleDescription(editorText(id));
        }
    }
}

} // namespace profilekit
