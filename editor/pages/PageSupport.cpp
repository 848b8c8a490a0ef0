/*
 * Helpers the editing pages call while moving values between the model and the widgets. One reads
 * a number and reports any refusal through the editor's message box, one sets a radio group that
 * may match no button, and one copies label texts into accessible names. None of them keeps state
 * between calls.
 */
#include "PageSupport.h"

#include "editor/app/EditorMessages.h"
#include "editor/app/EditorText.h"
#include "editor/profile/EditorStrings.h"
#include "editor/profile/PageChoices.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>

namespace profilekit {

// Parsing and range checks are left to profile::ReadUnsignedField, and this function only turns
// its verdict into a prompt. Only an accepted value writes to `value`; a refusal leaves it
// untouched.
bool readUnsignedField(QLineEdit* field, std::uint32_t minimum, std::uint32_t maximum,
                       std::uint32_t& value) {
    const profile::UnsignedField read =
        profile::ReadUnsignedField(field->text().toStdString(), minimum, maximum);
    switch (read.check) {
    case profile::FieldCheck::Accepted:
        value = read.value;
        return true;
    case profile::FieldCheck::NotANumber:
        showEditorMessage(field, editorText(profile::kEnterPositiveIntegerId),
                          MessageIcon::Exclamation);
        break;
    case profile::FieldCheck::OutOfRange:
        // The two placeholders take the bounds in order, so 0 and 255 give "between 0 and 255".
        showEditorMessage(field,
                          editorText(profile::kEnterIntegerBetweenId).arg(minimum).arg(maximum),
                          MessageIcon::Exclamation);
        break;
    }
    // Both refusals end here, so the user lands back in the field with its text ready to be typed
    // over.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return false;
}

void checkChoice(QButtonGroup* group, int choice) {
    // An exclusive group cannot lose its last checked button.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) {
        button->setChecked(group->id(button) == choice);
    }
    group->setExclusive(true);
}

void nameFieldsByLabels(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        // A label with no buddy names nothing, and a field that already has a name keeps it.
        QWidget* field = label->buddy();
        // A label that shows a value keeps the value as its name.
        if (field == nullptr || qobject_cast<QLabel*>(field) != nullptr ||
            !field->accessibleName().isEmpty()) {
            continue;
        }
        // "&VPI:" becomes "VPI": every '&' goes, then one trailing colon is chopped, then the text
        // is trimmed.
        QString name = label->text();
        name.remove(QLatin1Char('&'));
        if (name.endsWith(QLatin1Char(':'))) {
            name.chop(1);
        }
        field->setAccessibleName(name.trimmed());
    }
}

} // namespace profilekit
