// linkpanel_screenshots OUTDIR: opens the panel's sheet over the modem
// library (the simulated line; pin it with RIREDUR_SCENARIO), shows each page
// in turn and saves the sheet as OUTDIR/<n>-<title>.png, in the language of
// the user's locale. For looking at every page as a user meets it:
//
//   LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen
//   RIREDUR_SCENARIO=panel/tests/data/showtime-records.ini
//   build/bin/linkpanel_screenshots /tmp/shots-de

#include "panel/CPanelApp.h"
#include "panel/CPropSheet.h"
#include "panel/CPropertyPage.h"
#include "panel/modem/LinkedModemLibrary.h"
#include "platform/FakeSingleInstance.h"
#include "platform/PlatformInfo.h"
#include "platform/settings/RegFileSettingsStore.h"

#include <cstdio>

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: linkpanel_screenshots OUTDIR\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        return 1;
    }
    modem::LinkedModemLibrary modem;
    const auto settings = platform::openSystemSettings();
    platform::FakeSingleInstance instance;
    platform::SystemPlatformInfo platformInfo;
    linkpanel::CPanelApp app(modem, *settings, instance, platformInfo, QString());
    linkpanel::CPropSheet sheet(app, linkpanel::CPanelApp::appletTitle());
    sheet.show();
    bool written = true;
    for (int index = 0; index < sheet.pageCount(); ++index) {
        sheet.setActivePage(index);
        QApplication::processEvents();
        const QString name =
            QStringLiteral("%1-%2.png").arg(index + 1).arg(sheet.page(index)->dialogId());
        written = sheet.grab().save(out.filePath(name)) && written;
    }
    sheet.done(0);
    std::printf("%s\n", written ? "written" : "not written");
    return written ? 0 : 1;
}
