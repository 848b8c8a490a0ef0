#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace profilekit {

enum class MessageIcon { Exclamation, Stop, Question, Information };

// A message box captioned with the application title. With yesNo it offers
// Yes and No and returns true for Yes; otherwise it offers OK and returns true.
bool showEditorMessage(QWidget* parent, const QString& text, MessageIcon icon,
                       bool yesNo = false);

// What showEditorMessage does instead of opening a box; tests record the
// messages and script the answers through it. An empty presenter restores the
// real message box.
using MessagePresenter =
    std::function<bool(QWidget* parent, const QString& text, MessageIcon icon, bool yesNo)>;
void setMessagePresenter(MessagePresenter presenter);

} // namespace profilekit
