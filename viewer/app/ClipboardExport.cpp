#include "ClipboardExport.h"

#include "viewer/model/TableText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

namespace viewer {

QString placeTextOnClipboard(QClipboard* clipboard, const std::string& text) {
    if (clipboard == nullptr) {
        return QStringLiteral("Cannot open the Clipboard");
    }
    // The table is written into a block of fixed size with its terminating NUL.
    const std::string bounded = text.substr(0, kClipboardBlockSize - 1);
    // The title line is the window's caption, which may be in any language.
    const QString plain =
        QString::fromUtf8(bounded.data(), static_cast<qsizetype>(bounded.size()));
    clipboard->clear();
    clipboard->setText(plain);
    if (clipboard->text() != plain) {
        return QStringLiteral("Unable to set Clipboard data");
    }
    return {};
}

void copyTableToClipboard(QWidget* owner, const std::string& text) {
    const QString failure = placeTextOnClipboard(QGuiApplication::clipboard(), text);
    if (!failure.isEmpty()) {
        QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), failure,
                        QMessageBox::Ok, owner);
        box.exec();
    }
}

} // namespace viewer
