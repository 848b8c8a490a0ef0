/*
 * Shows the editor's message boxes through one replaceable hook: when a presenter is set it
 * receives every call and its answer is returned; otherwise a modal QMessageBox captioned with the
 * application title is built, run and read.
 */
#include "EditorMessages.h"

#include "EditorText.h"

#include <utility>

#include <QMessageBox>

namespace profilekit {

namespace {

// A function-local static, so the hook exists on first use and is the one both showEditorMessage
// and setMessagePresenter see.
MessagePresenter& presenter() {
    static MessagePresenter current;
    return current;
}

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        break;
    }
    // Information, and any value not listed above, gets the information icon.
    return QMessageBox::Information;
}

} // namespace

bool showEditorMessage(QWidget* parent, const QString& text, MessageIcon icon, bool yesNo) {
    if (presenter()) {
        return presenter()(parent, text, icon, yesNo);
    }
    QMessageBox box(boxIcon(icon), applicationTitle(), text,
                    yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, parent);
    const int answer = box.exec();
    // Without yesNo the button pressed is ignored, so closing the box any way still returns true.
    return yesNo ? answer == QMessageBox::Yes : true;
}

void setMessagePresenter(MessagePresenter replacement) {
    presenter() = std::move(replacement);
}

} // namespace profilekit
