#pragma once

#include <string_view>

#include <QString>

namespace linkpanel {

// The translation context of the panel's string table.
inline constexpr char kStringsContext[] = "LinkPanelStrings";

// The text of a string identifier in the user's language (English when no
// translation is loaded or the text has none).
QString panelText(int id);

// A text of the string table, given in English, in the user's language; any
// other text (numbers, times) comes back unchanged.
QString translatedText(std::string_view english);

} // namespace linkpanel
