#include "CIpAddressEdit.h"

#include <algorithm>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace profilekit {

namespace {

class AddressValidator : public QValidator {
public:
    using QValidator::QValidator;

    // Blanks around a pasted or dictated address are dropped.
    State validate(QString& input, int& pos) const override {
        const QString trimmed = input.trimmed();
        if (!profile::AddressPartsFromTyped(trimmed.toStdString())) {
            return Invalid;
        }
        if (trimmed.size() != input.size()) {
            input = trimmed;
            pos = std::min(pos, static_cast<int>(trimmed.size()));
        }
        return Acceptable;
    }
};

} // namespace

CIpAddressEdit::CIpAddressEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new AddressValidator(this));
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(this, &QLineEdit::textChanged, this, &CIpAddressEdit::onTextChanged);
}

void CIpAddressEdit::setParts(const profile::AddressParts& parts) {
    // Filling the field is no edit: nobody hears of it.
    const QSignalBlocker quiet(this);
    parts_ = parts;
    setText(QString::fromStdString(profile::TypedTextFromParts(parts)));
}

void CIpAddressEdit::setAddressText(std::string_view stored) {
    setParts(profile::AddressPartsFromText(stored));
}

std::string CIpAddressEdit::addressText() const {
    return profile::TextFromAddressParts(parts_);
}

QSize CIpAddressEdit::sizeHint() const {
    // Room for the widest address, 255.255.255.255, and the cursor after it, and
    // never narrower than the text fields beside it.
    const QFontMetrics metrics = fontMetrics();
    const QSize text(metrics.horizontalAdvance(QStringLiteral("255.255.255.2550")),
                     metrics.height());
    QStyleOptionFrame option;
    initStyleOption(&option);
    QSize hint = QLineEdit::sizeHint();
    hint.setWidth(std::max(
        hint.width(), style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this).width()));
    return hint;
}

QSize CIpAddressEdit::minimumSizeHint() const {
    return sizeHint();
}

void CIpAddressEdit::onTextChanged(const QString& text) {
    const auto typed = profile::AddressPartsFromTyped(text.toStdString());
    const profile::AddressParts now = typed ? *typed : profile::AddressParts{};
    const profile::AddressParts before = parts_;
    parts_ = now;
    for (int part = 0; part < 4; ++part) {
        if (before[static_cast<std::size_t>(part)] != now[static_cast<std::size_t>(part)]) {
            emit partChanged(part);
        }
    }
}

void CIpAddressEdit::keyPressEvent(QKeyEvent* event) {
    // The keypad's separator is a comma on some keyboards.
    const QString key = event->text();
    if ((key == QStringLiteral(".") || key == QStringLiteral(",")) && !isReadOnly()) {
        moveToNextPart();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// A dot ends the part at the cursor: the cursor goes to the start of the next
// part with that part selected, creating the part's dot when it is missing.
void CIpAddressEdit::moveToNextPart() {
    const QString current = text();
    const int cursor = cursorPosition();
    const int dotAfter = static_cast<int>(current.indexOf(QLatin1Char('.'), cursor));
    if (dotAfter >= 0) {
        const int start = dotAfter + 1;
        int end = static_cast<int>(current.indexOf(QLatin1Char('.'), start));
        if (end < 0) {
            end = static_cast<int>(current.size());
        }
        setSelection(start, end - start);
        return;
    }
    if (current.count(QLatin1Char('.')) < 3) {
        deselect();
        setCursorPosition(static_cast<int>(current.size()));
        insert(QStringLiteral("."));
    }
}

} // namespace profilekit
