#pragma once

// Copy of a chart window: its table as plain text on the clipboard.

#include <string>

#include <QString>

class QClipboard;
class QWidget;

namespace viewer {

// Puts `text` on the clipboard as plain text, bounded by the clipboard block.
// Returns the message that tells why it failed, or an empty text.
QString placeTextOnClipboard(QClipboard* clipboard, const std::string& text);

// The same on the application's clipboard; a failure is shown in a plain
// message box over `owner`.
void copyTableToClipboard(QWidget* owner, const std::string& text);

} // namespace viewer
