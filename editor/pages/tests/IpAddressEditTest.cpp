// The four-part address field as the user and an assistive technology use it.

#include "editor/pages/CIpAddressEdit.h"

#include <vector>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace profilekit {
namespace {

std::vector<int> changedParts(const QSignalSpy& spy) {
    std::vector<int> parts;
    for (const QList<QVariant>& call : spy) {
        parts.push_back(call.at(0).toInt());
    }
    return parts;
}

TEST(IpAddressEdit, TypedKeysFillThePartsAndADotMovesOn) {
    struct Case {
        const char* keys;
        const char* shown;
        const char* stored;
    };
    const Case cases[] = {
        {"192.168.1.10", "192.168.1.10", "192.168.1.10"},
        {"10.1.2.3", "10.1.2.3", "10.1.2.3"},
        {"1...4", "1...4", ""},                // blank parts are allowed, and store nothing
        {"256", "25", ""},                     // a part never exceeds 255
        {"1234", "123", ""},                   // nor three digits
        {"1.2.3.4.5", "1.2.3.45", "1.2.3.45"}, // no fifth part
        {"a1b.2", "1.2", ""},                  // only digits and dots
        {"0.0.0.0", "0.0.0.0", ""},
        {"10,1,2,3", "10.1.2.3", "10.1.2.3"}, // the keypad's comma
    };
    for (const Case& c : cases) {
        CIpAddressEdit edit;
        QTest::keyClicks(&edit, c.keys);
        EXPECT_EQ(edit.text(), c.shown) << c.keys;
        EXPECT_EQ(edit.addressText(), c.stored) << c.keys;
    }
}

TEST(IpAddressEdit, DotJumpsToTheNextPartAndSelectsIt) {
    CIpAddressEdit edit;
    edit.setAddressText("10.20.30.40");
    edit.setCursorPosition(1); // inside "10"
    QTest::keyClick(&edit, '.');
    EXPECT_EQ(edit.selectedText(), "20");
    QTest::keyClicks(&edit, "99");
    EXPECT_EQ(edit.text(), "10.99.30.40");
    QTest::keyClick(&edit, '.');
    QTest::keyClick(&edit, '.');
    EXPECT_EQ(edit.selectedText(), "40");
    QTest::keyClick(&edit, '.'); // nothing after the fourth part
    EXPECT_EQ(edit.text(), "10.99.30.40");
}

TEST(IpAddressEdit, OnlyTheUsersChangesAreSignalledPartByPart) {
    CIpAddressEdit edit;
    QSignalSpy spy(&edit, &CIpAddressEdit::partChanged);
    edit.setAddressText("300.1.1.1");
    EXPECT_EQ(edit.text(), "44.1.1.1");
    edit.clearAddress();
    EXPECT_EQ(spy.count(), 0);

    QTest::keyClicks(&edit, "1.2.3");
    EXPECT_EQ(changedParts(spy), (std::vector<int>{0, 1, 2}));
    spy.clear();
    QTest::keyClicks(&edit, ".4");
    EXPECT_EQ(changedParts(spy), (std::vector<int>{3}));
}

// A screen reader finds the field by its label and sets the whole address at
// once, as an assistive technology does through the accessibility bridge.
TEST(IpAddressEdit, AccessibleFieldTakesAWholeAddress) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel("&IP Address:");
    auto* edit = new CIpAddressEdit;
    label->setBuddy(edit);
    edit->setToolTip("Static IP address");
    layout->addWidget(label);
    layout->addWidget(edit);
    window.show();

    QSignalSpy spy(edit, &CIpAddressEdit::partChanged);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_EQ(field->text(QAccessible::Name), "IP Address:");
    EXPECT_EQ(field->text(QAccessible::Description), "Static IP address");

    field->setText(QAccessible::Value, "192.168.1.10");
    EXPECT_EQ(edit->addressText(), "192.168.1.10");
    EXPECT_EQ(changedParts(spy), (std::vector<int>{0, 1, 2, 3}));

    field->setText(QAccessible::Value, "192.168.1.300"); // refused, as typing it would be
    EXPECT_EQ(edit->addressText(), "192.168.1.10");
    field->setText(QAccessible::Value, " 172.16.0.5\n");
    EXPECT_EQ(edit->text(), "172.16.0.5");

    QAccessibleEditableTextInterface* text = field->editableTextInterface();
    ASSERT_NE(text, nullptr);
    text->replaceText(0, static_cast<int>(edit->text().size()), "10.0.0.1");
    EXPECT_EQ(edit->addressText(), "10.0.0.1");
}

} // namespace
} // namespace profilekit
