#pragma once

// Helpers of the editor's window tests: recorded message boxes with scripted
// answers, chosen paths in place of the file dialogs, a file system that
// refuses chosen operations, and profile files in a temporary directory.

#include "editor/app/EditorMessages.h"
#include "editor/app/ProfileFileDialogs.h"
#include "platform/files/FileSystem.h"
#include "platform/settings/MemorySettingsStore.h"

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace profilekit::testing {

struct ShownMessage {
    QString text;
    MessageIcon icon;
    bool yesNo;
};

// Records every message box; a Yes/No question takes the next scripted answer
// (a question nobody scripted fails the test and answers No).
class MessageRecorder {
public:
    MessageRecorder() {
        setMessagePresenter([this](QWidget*, const QString& text, MessageIcon icon, bool yesNo) {
            shown.push_back({text, icon, yesNo});
            if (runsEventLoop) {
                // A box runs its own loop until it is answered.
                QEventLoop loop;
                QTimer::singleShot(0, &loop, &QEventLoop::quit);
                loop.exec();
            }
            if (!yesNo) {
                return true;
            }
            if (answers.empty()) {
                ADD_FAILURE() << "unexpected question: " << text.toStdString();
                return false;
            }
            const bool answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    ~MessageRecorder() { setMessagePresenter({}); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<ShownMessage> shown;
    std::deque<bool> answers;
    bool runsEventLoop = false;
};

class ScriptedFileDialogs : public ProfileFileDialogs {
public:
    QStringList chooseImportFiles(QWidget*) override { return importFiles; }
    QString chooseExportFile(QWidget*, const QString& initialPath) override {
        offeredExportPath = initialPath;
        return exportFile;
    }

    QStringList importFiles;
    QString exportFile;
    QString offeredExportPath;
};

// The real file system, with replace, create and remove refused on demand,
// and files of chosen names read-only whoever runs the test.
class RefusingFiles : public platform::FileSystem {
public:
    bool isReadOnly(const std::string& path) const override {
        return readOnlyNames.contains(platform::baseNameOf(path)) || FileSystem::isReadOnly(path);
    }
    platform::IoResult replaceFile(const std::string& path, std::string_view contents) override {
        if (refuseWrites) {
            return platform::IoResult::failure("cannot write " + path +
                                               ": No space left on device");
        }
        return FileSystem::replaceFile(path, contents);
    }
    platform::IoResult createFile(const std::string& path, std::string_view contents,
                                  mode_t mode) override {
        if (refuseWrites) {
            return platform::IoResult::failure("cannot write " + path +
                                               ": No space left on device");
        }
        return FileSystem::createFile(path, contents, mode);
    }
    platform::IoResult removeFile(const std::string& path) override {
        if (refuseRemoval) {
            return platform::IoResult::failure("cannot delete " + path + ": Permission denied");
        }
        return FileSystem::removeFile(path);
    }

    bool refuseWrites = false;
    bool refuseRemoval = false;
    std::set<std::string> readOnlyNames;
};

// A temporary profile directory named by the machine settings.
struct ProfileDirectory {
    ProfileDirectory() {
        settings.writeValue(platform::SettingsRoot::Machine, platform::kPackageKey, "InsSourcePath",
                            platform::SettingValue::fromString(dir.path().toStdString()));
    }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    void write(const QString& name, const QByteArray& text) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // A 1.1 profile with the description and circuits named by the list.
    void writeProfile(const QString& name, const QByteArray& description,
                      const std::vector<QByteArray>& circuits = {}) const {
        QByteArray text = "[BroadbandInsFormat]\nScriptVersion=1.1\nServiceName=\"" + description +
                          "\"\nTabName=Aroxa\n[ATMPVCs]\nMaxPVC=" +
                          QByteArray::number(qsizetype(circuits.size())) + "\n";
        int number = 0;
        for (const QByteArray& circuit : circuits) {
            ++number;
            text += "PVC" + QByteArray::number(number) + "name=\"" + circuit + "\"\nPVC" +
                    QByteArray::number(number) + "VPI=8\nPVC" + QByteArray::number(number) +
                    "VCI=" + QByteArray::number(34 + number) + "\n";
        }
        write(name, text);
    }
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool exists(const QString& name) const { return QFile::exists(path(name)); }

    QTemporaryDir dir;
    platform::MemorySettingsStore settings;
};

// Runs the action on the modal dialog that the next call opens.
inline void onNextModal(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            ADD_FAILURE() << "no modal dialog is open";
            return;
        }
        action(modal);
    });
}

} // namespace profilekit::testing
