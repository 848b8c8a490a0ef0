#pragma once

// What the page tests share: the editor state with a profile read from INI
// text, the messages the pages showed (answered by a script), and a way to
// act on the modal dialog a page opens.

#include "editor/app/EditorMessages.h"
#include "editor/app/EditorState.h"
#include "editor/profile/ProfileFile.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace profilekit::testing {

struct ShownMessage {
    QString text;
    MessageIcon icon;
    bool yesNo;
};

class PageTest : public ::testing::Test {
protected:
    PageTest() {
        setMessagePresenter([this](QWidget*, const QString& text, MessageIcon icon, bool yesNo) {
            messages.push_back({text, icon, yesNo});
            return answer;
        });
    }
    ~PageTest() override { setMessagePresenter({}); }

    // The model as a file with this text reads.
    void load(std::string_view ini) {
        profile::ReadProfile(state.model(), profile::IniDocument::parse(ini));
    }

    // The owned keys as a save writes them into a file with this text.
    std::string saved(std::string_view ini = {}) const {
        profile::IniDocument document = profile::IniDocument::parse(ini);
        profile::WriteProfile(state.model(), document);
        return document.text();
    }

    EditorState state;
    std::vector<ShownMessage> messages;
    bool answer = true; // what the user answers to every message
};

// Runs `act` on the modal dialog that the next exec() opens, from inside its
// event loop.
inline void whenDialogOpens(std::function<void(QDialog*)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no dialog opened";
        act(dialog);
    });
}

} // namespace profilekit::testing
