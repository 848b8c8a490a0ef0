// riredur-tray: the modem's status icon on the desktop's tray.
//
//   riredur-tray                 shows the icon until Quit or a signal ends it
//   riredur-tray --background    the same, detached; returns once the icon runs
//   riredur-tray --quit          ends the running icon and waits for it
//   riredur-tray --logon         at log-on: the icon, when the panel's option asks for it
//   riredur-tray --render OUT    draws the icon, its tooltip and its menu (no display needed)

#include "StatusTray.h"
#include "TrayHostWatch.h"
#include "TrayInstance.h"
#include "TrayPicture.h"
#include "panel/core/PanelSettings.h"
#include "panel/modem/LinkedModemLibrary.h"
#include "platform/files/FileSystem.h"
#include "platform/settings/RegFileSettingsStore.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTranslator>

namespace {

constexpr int kBadUsage = 2;

void printUsage(std::FILE* out) {
    std::fputs("Usage: riredur-tray [--background | --logon | --quit | --render OUT.png]\n"
               "Shows the ADSL modem's status icon on the desktop's tray: the line state as\n"
               "the modem reports it, a tooltip with the state and the rates, and a menu that\n"
               "opens the control panel. One icon at most runs on a desktop.\n"
               "\n"
               "  --background   start the icon detached and return once it runs\n"
               "  --logon        show the icon when the control panel's taskbar option is on\n"
               "                 (started at log-on)\n"
               "  --quit         end the running icon and wait for it\n"
               "  --render OUT   draw the icon, its tooltip and its menu into a PNG picture\n"
               "  --help         this text\n"
               "  --version      the version of the suite\n",
               out);
}

bool hasDisplay() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            return true;
        }
    }
    return false;
}

void installTranslations(QApplication& application) {
    const QLocale locale;
    // The tray's own texts, and the panel's for the state and failure names.
    for (const char* catalogue : {"riredur-tray", "linkpanel"}) {
        auto* translator = new QTranslator(&application);
        if (translator->load(locale, QString::fromLatin1(catalogue), QStringLiteral("_"),
                             QStringLiteral(":/riredur-tray/i18n"))) {
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    }
}

// A program of the suite is looked for beside this program first, so a build
// tree runs its own programs.
bool startDetached(const QString& program, const QStringList& arguments) {
    const QString beside =
        QString::fromStdString(platform::programDirectory()) + QLatin1Char('/') + program;
    const QString path =
        QFileInfo(beside).isExecutable() ? beside : QStandardPaths::findExecutable(program);
    return !path.isEmpty() && QProcess::startDetached(path, arguments);
}

// SIGTERM (from --quit or the session), SIGINT and SIGHUP end the event loop
// through a socket pair, so the icon leaves the tray cleanly.
std::array<int, 2> signalSockets{-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

void quitOnSignals(QApplication& application) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets.data()) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t received = ::read(signalSockets[1], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
    }
}

// Leaves the caller's session: the parent records the child as the lock's
// owner and ends, the child goes on as the icon.
void detach(riredur::TrayInstance& instance) {
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("riredur-tray: fork");
        instance.recordOwner(::getpid());
        return;
    }
    if (child > 0) {
        instance.recordOwner(child);
        std::_Exit(0);
    }
    ::setsid();
    const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDIN_FILENO);
        ::close(null);
    }
}

// Starts this program again in the foreground, as the same process, so the
// lock stays with the icon's process id.
void restartIcon() {
    std::fputs("riredur-tray: a system tray came up; the status icon starts again to show in it\n",
               stderr);
    // By the program's own path, so the process keeps its name.
    char path[4096] = {};
    if (::readlink("/proc/self/exe", path, sizeof path - 1) <= 0) {
        std::perror("riredur-tray: cannot start again");
        return;
    }
    char* const arguments[] = {path, nullptr};
    ::execv(path, arguments);
    std::perror("riredur-tray: cannot start again");
}

int runIcon(int argc, char** argv, bool background) {
    if (!hasDisplay()) {
        std::fputs("riredur-tray: no desktop to show the status icon on (no DISPLAY, "
                   "WAYLAND_DISPLAY or QT_QPA_PLATFORM)\n",
                   stderr);
        return 1;
    }
    riredur::TrayInstance instance;
    switch (instance.claim()) {
    case platform::SingleInstance::Claim::AlreadyExists:
        std::fprintf(stderr, "riredur-tray: the status icon runs already (process %d)\n",
                     static_cast<int>(riredur::runningTray()));
        return 0;
    case platform::SingleInstance::Claim::Failed:
        std::fputs("riredur-tray: cannot take the status icon's lock\n", stderr);
        return 1;
    case platform::SingleInstance::Claim::Created:
        break;
    }
    if (background) {
        detach(instance);
    } else {
        instance.recordOwner(::getpid());
    }

    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    installTranslations(application);
    quitOnSignals(application);
    modem::LinkedModemLibrary modem;
    riredur::StatusTray tray(modem, startDetached);
    tray.start();
    std::unique_ptr<riredur::TrayHostWatch> hostWatch;
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        hostWatch = std::make_unique<riredur::TrayHostWatch>(restartIcon);
    }
    return application.exec();
}

int render(int argc, char** argv, const char* out) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    installTranslations(application);
    modem::LinkedModemLibrary modem;
    riredur::StatusTray tray(modem, startDetached);
    tray.update();
    if (!riredur::trayPicture(tray).save(QString::fromLocal8Bit(out))) {
        std::fprintf(stderr, "riredur-tray: cannot write %s\n", out);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The icon is the modem software's own: its polling stays out of the call
    // trace that records what the suite's programs ask of the library.
    ::unsetenv("RIREDUR_TRACE");
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (argc == 1) {
        return runIcon(argc, argv, false);
    }
    if (argc == 2 && (first == "--help" || first == "-h")) {
        printUsage(stdout);
        return 0;
    }
    if (argc == 2 && first == "--version") {
        std::printf("riredur-tray %s\n", RIREDUR_TRAY_VERSION);
        return 0;
    }
    if (argc == 2 && first == "--background") {
        return runIcon(argc, argv, true);
    }
    if (argc == 2 && first == "--logon") {
        // The control panel's option decides, as it does when the user switches it.
        if (!linkpanel::readPanelSettings(*platform::openSystemSettings()).taskBarIcon) {
            return 0;
        }
        return runIcon(argc, argv, false);
    }
    if (argc == 2 && first == "--quit") {
        if (!riredur::quitRunningTray()) {
            std::fputs("riredur-tray: the running status icon did not end\n", stderr);
            return 1;
        }
        return 0;
    }
    if (argc == 3 && first == "--render") {
        return render(argc, argv, argv[2]);
    }
    printUsage(stderr);
    return kBadUsage;
}
