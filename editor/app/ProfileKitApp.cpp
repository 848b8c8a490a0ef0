/*
 * Runs the editor program. parseEditorOptions reads the command line. runEditorWindows sets up the
 * application and takes the single-instance lock, or hands a file to a running copy. It then
 * builds the settings store, shared state and sheet, and either writes screenshots or shows the
 * sheet modally. While the sheet runs, files handed over by later starts are opened in it. The
 * lock is released only after the sheet closes.
 */
#include "ProfileKitApp.h"

#include "EditorDialogs.h"
#include "EditorState.h"
#include "EditorText.h"
#include "platform/InstanceHandOver.h"
#include "platform/SingleInstance.h"
#include "platform/ToolkitOptions.h"
#include "platform/Translations.h"
#include "platform/settings/RegFileSettingsStore.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QTabWidget>
#include <QTimer>

namespace profilekit {

namespace {

// How long a later start keeps trying to reach a running editor that may
// still be starting.
constexpr int kHandOverTimeoutMs = 3000;

void useOffscreenWithoutDisplay() {
    // Only when no platform is chosen and neither an X11 nor a Wayland display is set; the 0
    // passed to setenv never overwrites an existing value.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
}

bool grabTo(QWidget& widget, const QDir& directory, const QString& name) {
    // Runs pending events first so the widget is laid out and painted before it is grabbed.
    QApplication::processEvents();
    return widget.grab().save(directory.filePath(name));
}

EditorOptions badUsage(std::string error) {
    EditorOptions options;
    options.kind = EditorOptions::Kind::BadUsage;
    options.error = std::move(error);
    return options;
}

} // namespace

EditorOptions parseEditorOptions(const std::vector<std::string>& arguments) {
    EditorOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Returns at once, so arguments after "--version" are never checked; bad arguments before
        // it have already returned bad usage.
        if (argument == "--version") {
            options.kind = EditorOptions::Kind::Version;
            return options;
        }
        if (argument == "--screenshot") {
            if (i + 1 >= arguments.size()) {
                return badUsage("--screenshot needs a directory");
            }
            options.kind = EditorOptions::Kind::Screenshot;
            // The pre-increment consumes the directory, so it is not read again as a file or
            // option.
            options.screenshotDirectory = arguments[++i];
            continue;
        }
        std::string name = argument;
        if (name.starts_with("--")) {
            name.erase(0, 2);
        } else if (name.starts_with("-")) {
            name.erase(0, 1);
        } else if (options.file.empty()) {
            options.file = argument;
            continue;
        } else {
            return badUsage("more than one file: " + argument);
        }
        const bool hasInlineValue = name.find('=') != std::string::npos;
        // "-style=fusion" gives the name "style"; the part after "=" is kept only as the fact that
        // a value was given.
        name = name.substr(0, name.find('='));
        // A flag given a value, as in "-reverse=1", is not skipped here; it is then refused unless
        // the same name is also a value option.
        if (platform::isToolkitFlagOption(name) && !hasInlineValue) {
            continue;
        }
        if (platform::isToolkitValueOption(name)) {
            // Without "=", the value is the next argument, consumed by ++i; "-platform" as the
            // last argument is bad usage.
            if (!hasInlineValue && ++i >= arguments.size()) {
                return badUsage(argument + " needs a value");
            }
            continue;
        }
        return badUsage("unknown option: " + argument);
    }
    return options;
}

bool installTranslations(const QLocale& locale) {
    return platform::installProgramTranslations(locale, QStringLiteral("profilekit"),
                                                QStringLiteral(":/profilekit/i18n"));
}

Start claimSingleInstance(platform::SingleInstance& instance) {
    switch (instance.claim(kSingleInstanceName)) {
    case platform::SingleInstance::Claim::Created:
        return Start::Run;
    case platform::SingleInstance::Claim::AlreadyExists:
        // The running copy is found by its window caption, which starts with the application
        // title.
        instance.activateWindowByCaptionPrefix(applicationTitle().toStdString(),
                                               platform::WindowShow::Normal);
        return Start::AlreadyRunning;
    case platform::SingleInstance::Claim::Failed:
        break;
    }
    return Start::Failed;
}

bool writeScreenshots(CProfileSheet& sheet, const QString& directory) {
    if (!QDir().mkpath(directory)) {
        return false;
    }
    const QDir out(directory);
    sheet.show();
    bool written = true;
    for (int i = 0; i < sheet.tabs()->count(); ++i) {
        // A page that cannot be shown ends the run at once with false, and no further pictures are
        // written.
        if (!sheet.setActivePage(i)) {
            return false;
        }
        const auto* page = static_cast<CEditorPage*>(sheet.tabs()->widget(i));
        // grabTo is called before the && so each page is still written after an earlier failure.
        written = grabTo(sheet, out, QStringLiteral("page%1.png").arg(page->dialogId())) && written;
    }
    // Back to the Profile page before its dialogs are opened over the sheet.
    sheet.setActivePage(0);
    const CProfilePage& profiles = *sheet.profilePage();
    CNewFileDialog newFile(profiles.list(), &sheet);
    newFile.show();
    written = grabTo(newFile, out, QStringLiteral("dialog301.png")) && written;
    const profile::ProfileList& listed = profiles.list();
    // With no selected entry (a negative selection) the description dialog opens empty.
    const QString currentDescription =
        listed.selection() >= 0
            ? QString::fromStdString(listed.entries()[std::size_t(listed.selection())].description)
            : QString();
    CDescriptionDialog description(profiles.currentFileName(), currentDescription, &sheet);
    description.show();
    written = grabTo(description, out, QStringLiteral("dialog302.png")) && written;
    CAboutBox about(&sheet);
    about.show();
    written = grabTo(about, out, QStringLiteral("dialog100.png")) && written;
    return written;
}

int runEditorWindows(int argc, char** argv, const EditorOptions& options,
                     EditingPageFactory factory) {
    const bool screenshot = options.kind == EditorOptions::Kind::Screenshot;
    if (screenshot) {
        // Screenshots skip the single-instance lock and hand-over below, so they run beside an
        // open editor.
        useOffscreenWithoutDisplay();
    }
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("profilekit"));
    application.setApplicationVersion(QString::fromLatin1(kEditorVersion));
    application.setDesktopFileName(QStringLiteral("zephrix-profilekit"));
    application.setWindowIcon(QIcon(QStringLiteral(":/profilekit/icon/128.png")));
    // A false result is not acted on; the texts then stay English.
    installTranslations(QLocale());

    // Made absolute here because the path may be handed to another process whose working directory
    // differs.
    const QString file =
        options.file.empty()
            ? QString()
            : QFileInfo(QString::fromLocal8Bit(options.file.c_str())).absoluteFilePath();
    platform::LockFileSingleInstance instance;
    platform::InstanceHandOverServer handOver;
    if (!screenshot) {
        switch (claimSingleInstance(instance)) {
        case Start::Run:
            break;
        case Start::AlreadyRunning:
            // A second start without a file ends with 0 once the running sheet is brought forward;
            // a file that cannot be handed over within kHandOverTimeoutMs ends it with 1.
            if (!file.isEmpty() && !platform::handArgumentsOver(kSingleInstanceName, {file}, QDir::currentPath(), kHandOverTimeoutMs)) {
                std::fprintf(stderr, "profilekit: the running editor did not take %s\n",
                             qPrintable(file));
                return 1;
            }
            return 0;
        case Start::Failed:
            return 1;
        }
        // Not fatal: a later start with a file then only brings this one forward.
        if (!handOver.listen(kSingleInstanceName)) {
            std::fprintf(stderr, "profilekit: other starts cannot hand files to this editor\n");
        }
    }

    // The store must outlive the sheet, which only holds the raw pointer through store.settings.
    const std::unique_ptr<platform::SettingsStore> settings = platform::openSystemSettings();
    EditorState state;
    ProfileStoreAccess store;
    store.settings = settings.get();
    CProfileSheet sheet(state, store, std::move(factory));
    if (screenshot) {
        const bool written =
            writeScreenshots(sheet, QString::fromLocal8Bit(options.screenshotDirectory.c_str()));
        std::printf("%s\n", written ? "written" : "not written");
        return written ? 0 : 1;
    }
    QObject::connect(&handOver, &platform::InstanceHandOverServer::argumentsReceived, &sheet,
                     [&sheet](const QStringList& files, const QString& /*workingDirectory*/) {
                         sheet.activateWindow();
                         sheet.raise();
                         // Handed files are opened one after another, each in turn.
                         for (const QString& handed : files) {
                             sheet.openProfileFile(handed);
                         }
                     });
    if (!file.isEmpty()) {
        // Once the sheet shows its directory.
        QTimer::singleShot(0, &sheet, [&sheet, file] { sheet.openProfileFile(file); });
    }
    // Blocks until the sheet closes; the lock taken above is held all that time.
    sheet.exec();
    instance.release();
    return 0;
}

} // namespace profilekit
