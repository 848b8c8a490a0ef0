/*
 * Translates the viewer's table texts under one translation context, keyed by each text's English
 * form, and collects every table text for checks. tableText is the only lookup; applicationTitle
 * and documentFilters are built on it. stringTable walks both chart kinds, each in its ordinary
 * and its difference settings, to gather window suffixes and legend texts beside the fixed
 * entries. The list of translatable literals exists only for the extraction tools, so it must
 * repeat the constants' English texts exactly and under the same context string.
 */
#include "StringTable.h"

#include "viewer/model/DocumentTitle.h"
#include "viewer/model/SnapshotComparison.h"

#include <QCoreApplication>
#include <QStringList>

namespace viewer {

namespace {

// Must equal the context given to QT_TRANSLATE_NOOP below, or every lookup misses the extracted
// translations and falls back to the English text.
constexpr char kContext[] = "viewer::StringTable";

// The table's English texts, listed for the translation tools; the code
// takes them from the TableString constants.
[[maybe_unused]] constexpr const char* kTranslatable[] = {
    QT_TRANSLATE_NOOP("viewer::StringTable", "ADSL Modem Line Operational Data"),
    QT_TRANSLATE_NOOP("viewer::StringTable", "Line"),
    QT_TRANSLATE_NOOP("viewer::StringTable", "ADSL Modem Operational Data (*.cht)"),
    QT_TRANSLATE_NOOP("viewer::StringTable", "ADSL Modem Operational Data (*.txt)"),
    QT_TRANSLATE_NOOP("viewer::StringTable", " - Power"),
    QT_TRANSLATE_NOOP("viewer::StringTable", " - Carrier Load"),
    QT_TRANSLATE_NOOP("viewer::StringTable", " - Report"),
    QT_TRANSLATE_NOOP("viewer::StringTable", "Echo + Noise"),
    QT_TRANSLATE_NOOP("viewer::StringTable", "Receive Path"),
    QT_TRANSLATE_NOOP("viewer::StringTable", "Signal/Noise"),
    QT_TRANSLATE_NOOP("viewer::StringTable", "(X=kHz, Y=dBm)"),
    QT_TRANSLATE_NOOP("viewer::StringTable", "Upstream"),
    QT_TRANSLATE_NOOP("viewer::StringTable", "Downstream"),
    QT_TRANSLATE_NOOP("viewer::StringTable", "(X=kHz, Y=bits)"),
    QT_TRANSLATE_NOOP("viewer::StringTable", "(X=kHz, Y=dB)"),
};

} // namespace

QString tableText(const TableString& text) {
    // Copied into a std::string so that translate receives a null-terminated key.
    const std::string english(text.english);
    return QCoreApplication::translate(kContext, english.c_str());
}

QString applicationTitle() {
    return tableText(kApplicationTitleText);
}

QStringList documentFilters() {
    // The second filter's own pattern list follows its name: Qt matches by
    // the last parenthesis.
    return {tableText(kChartFilterText), tableText(kReportFilterText) + QStringLiteral(" (*.cht)")};
}

// Duplicates are kept: a suffix or legend text shared by the ordinary and the difference settings
// of a kind appears once for each.
std::vector<TableString> stringTable() {
    std::vector<TableString> table = {kApplicationTitleText, kDocumentNameText, kChartFilterText,
                                      kReportFilterText, kReportWindowSuffix};
    for (ChartKind kind : {ChartKind::CarrierLoad, ChartKind::Power}) {
        for (const ChartSettings* settings :
             {&chartSettings(kind), &differenceChartSettings(kind)}) {
            table.push_back(settings->windowSuffix);
            // k runs to seriesCount inclusive: indexes 0 to seriesCount - 1 are the series names
            // and index seriesCount is the units text, so a three-series chart adds four texts.
            for (int k = 0; k <= settings->seriesCount; ++k) {
                table.push_back(settings->legendTexts[static_cast<std::size_t>(k)]);
            }
        }
    }
    return table;
}

} // namespace viewer
