#pragma once

#include <QString>

namespace profilekit {

// The translation context of the editor's string table.
inline constexpr char kStringsContext[] = "ProfileKitStrings";

// The text of a string identifier in the user's language (English when no
// translation is loaded or the text has none).
QString editorText(int id);

// The text of a string identifier with its "%s" replaced by the argument.
QString editorMessage(int id, const QString& argument);

// The application title: the sheet's caption and every message box's caption.
QString applicationTitle();

} // namespace profilekit
