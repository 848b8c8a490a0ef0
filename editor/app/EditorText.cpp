#include "EditorText.h"

#include "editor/profile/EditorStrings.h"

#include <string>

#include <QCoreApplication>

namespace profilekit {

QString editorText(int id) {
    const std::string source(profile::editorText(id));
    return QCoreApplication::translate(kStringsContext, source.c_str());
}

QString applicationTitle() {
    return editorText(profile::kApplicationTitleId);
}

} // namespace profilekit
