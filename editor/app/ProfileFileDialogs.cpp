/*
 * Builds the Import and Export file dialogs. Both go through setUpDialog for the same options,
 * name filter and default suffix. The filter's text comes from the string table as
 * "label|patterns" pairs, which fileDialogFilter turns into Qt's ";;"-separated form.
 */
#include "ProfileFileDialogs.h"

#include "EditorText.h"
#include "editor/profile/EditorStrings.h"

#include <QDir>
#include <QFileDialog>

namespace profilekit {

namespace {

// Non-native dialogs: the same on every desktop, and reachable through the
// accessibility bridge.
void setUpDialog(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setNameFilter(fileDialogFilter(editorText(profile::kFileFilterId)));
    // A name typed in the save dialog without a suffix gets ".ins" appended.
    dialog.setDefaultSuffix(QStringLiteral("ins"));
}

} // namespace

QString fileDialogFilter(const QString& pairs) {
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    // Takes the parts two at a time; an odd trailing part is dropped. For "Text (*.ins)|*.ins|All
    // Files (*.*)|*.*||" the split gives six parts, and the third pair, two empty strings from the
    // "||", stops the walk.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString label = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        if (label.isEmpty() || patterns.isEmpty()) {
            break;
        }
        // The label names its patterns in parentheses; the dialog reads them
        // from there, so they are made the same as the pattern column.
        if (label.endsWith(QLatin1Char(')'))) {
            const qsizetype open = label.lastIndexOf(QLatin1Char('('));
            // open > 0 leaves a label that is nothing but a parenthesised group as it is, since
            // cutting it would make it empty.
            if (open > 0) {
                label = label.left(open).trimmed();
            }
        }
        QStringList globs = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& glob : globs) {
            glob = glob.trimmed();
            // "*" lists every file, names without a dot too.
            if (glob == QStringLiteral("*.*")) {
                glob = QStringLiteral("*");
            }
        }
        filters << QStringLiteral("%1 (%2)").arg(label, globs.join(QLatin1Char(' ')));
    }
    return filters.join(QStringLiteral(";;"));
}

QStringList ProfileFileDialogs::chooseImportFiles(QWidget* parent) {
    QFileDialog dialog(parent, editorText(profile::kImportTitleId), QDir::homePath());
    setUpDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles();
}

QString ProfileFileDialogs::chooseExportFile(QWidget* parent, const QString& initialPath) {
    QFileDialog dialog(parent, QString(), initialPath);
    setUpDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.selectFile(initialPath);
    // An accepted dialog with no selected file is treated like a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace profilekit
