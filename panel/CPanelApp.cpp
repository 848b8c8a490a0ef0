/*
 * Carries the applet's shared services and runs one sheet at a time. OpenPanel claims the
 * single-instance lock, runs the property sheet or the test runner, and releases the lock after
 * the sheet is gone. Translators for the panel and for Qt's own texts are installed per locale.
 * Settings helpers read and write integers under the package key for the current user.
 */
#include "CPanelApp.h"

#include "CPropSheet.h"
#include "PanelText.h"
#include "panel/core/PanelSettings.h"
#include "panel/modem/LinkPanelStrings.h"

#include <string>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QThread>
#include <QTranslator>

namespace linkpanel {

CPanelApp::CPanelApp(modem::ModemLibrary& modem, platform::SettingsStore& settings,
                     platform::SingleInstance& instance, const platform::PlatformInfo& platformInfo,
                     const QString& appletPath)
    : modem_(modem), settings_(settings), instance_(instance), platformInfo_(platformInfo),
      resources_(std::make_unique<CompanionResources>(appletPath)) {
    // Without a QCoreApplication no translator is installed; the destructor skips removal in the
    // same case.
    if (QCoreApplication::instance() != nullptr) {
        loadTranslation(QLocale());
    }
}

CPanelApp::~CPanelApp() {
    if (QCoreApplication::instance() != nullptr) {
        // Uninstalls both translators before the unique_ptrs delete them.
        for (auto* held : {&translator_, &qtTranslator_}) {
            if (*held) {
                QCoreApplication::removeTranslator(held->get());
            }
        }
    }
}

bool CPanelApp::loadTranslation(const QLocale& locale) {
    // The old translators go first, so a failed load leaves no panel translation and the texts
    // fall back to English.
    for (auto* held : {&translator_, &qtTranslator_}) {
        if (*held) {
            QCoreApplication::removeTranslator(held->get());
            held->reset();
        }
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("linkpanel"), QStringLiteral("_"),
                          QStringLiteral(":/linkpanel/i18n"))) {
        // Qt's own translation is not tried either when the panel's is missing.
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);

    // Qt's own texts (OK, Cancel, Apply) when the system has them.
    auto qtTranslator = std::make_unique<QTranslator>();
    // Optional: the result depends only on the panel's translation.
    if (qtTranslator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTranslator.get());
        qtTranslator_ = std::move(qtTranslator);
    }
    return true;
}

QString CPanelApp::appletTitle() {
    return panelText(modem::kAppletTitleId);
}

int CPanelApp::OpenPanel(QWidget* parent) {
    // Failed returns 0. AlreadyExists brings forward the window whose caption starts with the
    // title, gives the claim back and returns 1.
    const auto claim = instance_.claim(kInstanceName);
    if (claim == platform::SingleInstance::Claim::Failed) {
        return 0;
    }
    if (claim == platform::SingleInstance::Claim::AlreadyExists) {
        instance_.activateWindowByCaptionPrefix(appletTitle().toStdString(),
                                                platform::WindowShow::Normal);
        instance_.release();
        return 1;
    }

    // Cleared because the previous sheet's shutdown left it set.
    setClosing(false);
    {
        CPropSheet sheet(*this, appletTitle(), parent);
        // Points at the stack sheet only while it runs. It is reset before the inner scope
        // destroys the sheet.
        mainWindow_ = &sheet;
        if (sheetRunner_) {
            sheetRunner_(sheet);
        } else {
            sheet.exec();
        }
        mainWindow_ = nullptr;
    }
    // Released only after the sheet is destroyed, so a second start during shutdown still finds
    // the lock taken.
    instance_.release();
    return 1;
}

void CPanelApp::ReadSettings() {
    const PanelSettings settings = readPanelSettings(settings_);
    taskBarIcon_ = settings.taskBarIcon;
    useIsdn_ = settings.useIsdn;
    onTop_ = settings.onTop;
}

bool CPanelApp::SaveSettings() {
    // useIsdn is only ever read, never written back.
    return savePanelSettings(settings_, taskBarIcon_, onTop_);
}

namespace {

// For example, subkey "X" gives kPackageKey followed by "\X"; an empty subkey gives the package
// key itself.
std::string userSubkeyPath(std::string_view subkey) {
    std::string path(platform::kPackageKey);
    if (!subkey.empty()) {
        path += '\\';
        path += subkey;
    }
    return path;
}

} // namespace

std::int32_t CPanelApp::ReadSettingInt(std::string_view subkey, std::string_view name,
                                       std::int32_t defaultValue) const {
    return platform::readSettingInt(settings_, platform::SettingsRoot::User, userSubkeyPath(subkey),
                                    name, defaultValue);
}

bool CPanelApp::WriteSettingInt(std::string_view subkey, std::string_view name,
                                std::int32_t value) {
    // Stored as the same bit pattern, so -1 becomes 0xFFFFFFFF.
    return settings_.writeValue(
        platform::SettingsRoot::User, userSubkeyPath(subkey), name,
        platform::SettingValue::fromDword(static_cast<std::uint32_t>(value)));
}

bool CPanelApp::HasAdminRights() const {
    // Outside the NT family every user counts as an administrator.
    if (!platformInfo_.isNtFamily()) {
        return true;
    }
    return platformInfo_.hasAdminRights();
}

QWidget* CPanelApp::mainWindow() const {
    // The QPointer yields null once the sheet is destroyed.
    return mainWindow_.data();
}

void CPanelApp::ShowAppMessage(const QString& text) const {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return;
    }
    // Widgets live on the user-interface thread only: a worker hands the box
    // over and waits there until it is dismissed.
    if (QThread::currentThread() != application->thread()) {
        // The lambda calls this method again on the application's thread, where it takes the
        // message-box branch. The worker blocks until that call returns, and text is captured by
        // copy.
        QMetaObject::invokeMethod(
            application, [this, text] { ShowAppMessage(text); }, Qt::BlockingQueuedConnection);
        return;
    }
    // Without an open sheet the box has no parent window.
    QMessageBox box(QMessageBox::NoIcon, appletTitle(), text, QMessageBox::Ok, mainWindow());
    box.exec();
}

const CompanionResources* CPanelApp::resourceLibrary() const {
    // Callers test only the pointer, never isLoaded.
    return resources_->isLoaded() ? resources_.get() : nullptr;
}

} // namespace linkpanel
