/*
 * Turns string-table identifiers into translated text, with "%s" substitution and the caption
 * title.
 */
#include "EditorText.h"

#include "editor/profile/EditorStrings.h"

#include <string>

#include <QCoreApplication>

namespace profilekit {

QString editorText(int id) {
    const std::string source(profile::editorText(id));
    return QCoreApplication::translate(kStringsContext, source.c_str());
}

QString editorMessage(int id, const QString& argument) {
    QString text = editorText(id);
    // Every "%s" in the text is replaced, not only the first.
    text.replace(QStringLiteral("%s"), argument);
    return text;
}

QString applicationTitle() {
    return editorText(profile::kApplicationTitleId);
}

} // namespace profilekit
