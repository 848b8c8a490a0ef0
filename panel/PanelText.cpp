/*
 * Looks up string-table texts by identifier and translates them under the panel's string context,
 * using the English text as the key.
 */
#include "PanelText.h"

#include "panel/modem/LinkPanelStrings.h"

#include <string>

#include <QCoreApplication>

namespace linkpanel {

QString panelText(int id) {
    return translatedText(modem::linkPanelText(id));
}

QString translatedText(std::string_view english) {
    const std::string source(english);
    return QCoreApplication::translate(kStringsContext, source.c_str());
}

} // namespace linkpanel
