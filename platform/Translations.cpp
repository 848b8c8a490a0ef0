/*
 * Installs the program's own translator, then Qt's base one; only the first must load, and each is
 * parented to the application object.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

bool installProgramTranslations(const QLocale& locale, const QString& name, const QString& folder) {
    QCoreApplication* application = QCoreApplication::instance();
    auto* own = new QTranslator(application);
    if (!own->load(locale, name, QStringLiteral("_"), folder)) {
        // Deleted here, since a translator that failed to load is never installed but would
        // otherwise stay a child of the application.
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return true;
}

} // namespace platform
