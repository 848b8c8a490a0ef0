#pragma once

// The open and save dialogs of Import and Export. Tests replace them with
// chosen paths.

#include <QString>
#include <QStringList>

class QWidget;

namespace profilekit {

class ProfileFileDialogs {
public:
    virtual ~ProfileFileDialogs() = default;

    // The files to import; empty when the user cancels.
    virtual QStringList chooseImportFiles(QWidget* parent);
    // Where to export; the dialog has asked before replacing an existing
    // file. Empty when the user cancels.
    virtual QString chooseExportFile(QWidget* parent, const QString& initialPath);
};

// A filter of the form "Text (*.ins)|*.ins|All Files (*.*)|*.*||" as the file
// dialogs take it: "Text (*.ins);;All Files (*)". "*.*" means every file.
QString fileDialogFilter(const QString& pairs);

} // namespace profilekit
