#pragma once

#include <QLocale>
#include <QString>

namespace platform {

// Installs a program's own translation for the locale, "<name>_<locale>.qm"
// from the resource folder, and then Qt's own texts (standard buttons, file
// dialogs) when the system has them. Both translators belong to the
// application object. False, with nothing installed, when the program has no
// translation for the locale.
bool installProgramTranslations(const QLocale& locale, const QString& name, const QString& folder);

} // namespace platform
