#pragma once

#include "editor/profile/IpAddressText.h"

#include <string>
#include <string_view>

#include <QLineEdit>

namespace profilekit {

// The four-part address field: parts of 0 to 255, each of which may be blank,
// shown and typed as one line ("192.168.1.10"), so a screen reader sees one
// field with its label and can type the whole address into it. Typing a dot
// (or the keypad's comma) moves to the next part. Only what the user changes is signalled, part by
// part; filling the field from the profile is silent.
class CIpAddressEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CIpAddressEdit(QWidget* parent = nullptr);

    const profile::AddressParts& parts() const { return parts_; }
    void setParts(const profile::AddressParts& parts);
    void clearAddress() { setParts({}); }

    // The stored text into the field (300.1.1.1 shows as 44.1.1.1, 0.0.0.0 as
    // nothing) and the field back into stored text.
    void setAddressText(std::string_view stored);
    std::string addressText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user changed part 0 (first) to 3 (fourth).
    void partChanged(int part);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onTextChanged(const QString& text);
    void moveToNextPart();

    profile::AddressParts parts_;
};

} // namespace profilekit
