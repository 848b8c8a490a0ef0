#pragma once

// The viewer's string table in the user's language. A text of the table is
// looked up by its English text, which the translations are keyed by; with
// no translation installed the English text is the result.

#include "viewer/model/ChartSeries.h"

#include <QString>

namespace viewer {

// Application title (strings 128 and 57344), also the beginning of the main
// window's caption that a second copy looks for.
inline constexpr TableString kApplicationTitleText{128, "ADSL Modem Line Operational Data"};
// The document templates' fields: the name new documents are numbered after
// and the open dialog's two filter names.
inline constexpr TableString kDocumentNameText{129, "Line"};
inline constexpr TableString kChartFilterText{129, "ADSL Modem Operational Data (*.cht)"};
inline constexpr TableString kReportFilterText{130, "ADSL Modem Operational Data (*.txt)"};

QString tableText(const TableString& text);

// The application title in the user's language.
QString applicationTitle();

// The open dialog's filters: both match "*.cht".
QStringList documentFilters();

// Every text of the table, for checking the translations.
std::vector<TableString> stringTable();

} // namespace viewer
