#pragma once

// The small dialogs of the Profile page: the name of a new profile file
// (with its description) and the description of the selected one.

#include <initializer_list>
#include <memory>

#include <QDialog>
#include <QString>

namespace profile {
class ProfileList;
}

namespace Ui {
class NewFileDialog;
class DescriptionDialog;
class AboutBox;
} // namespace Ui

namespace profilekit {

// Dialog 301. OK is enabled while the file name is not empty; pressing it
// trims the name, appends ".ins" when missing and shows the result in the
// field, then refuses an invalid or already listed name with a message and
// stays open.
class CNewFileDialog : public QDialog {
    Q_OBJECT

public:
    CNewFileDialog(const profile::ProfileList& listed, QWidget* parent = nullptr);
    ~CNewFileDialog() override;

    QString fileName() const;
    QString description() const;

public slots:
    void accept() override;

private:
    void updateOkButton();

    std::unique_ptr<Ui::NewFileDialog> ui_;
    const profile::ProfileList& listed_;
};

// Dialog 302: the selected file's name and its description to change; any
// text is accepted, the empty one too.
class CDescriptionDialog : public QDialog {
    Q_OBJECT

public:
    CDescriptionDialog(const QString& fileName, const QString& description,
                       QWidget* parent = nullptr);
    ~CDescriptionDialog() override;

    QString description() const;

private:
    std::unique_ptr<Ui::DescriptionDialog> ui_;
};

// Dialog 100: the program's icon, version and notice line. No buttons: the
// close box or Escape closes it.
class CAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit CAboutBox(QWidget* parent = nullptr);
    ~CAboutBox() override;

private:
    std::unique_ptr<Ui::AboutBox> ui_;
};

// The program's version as the About box and --version show it.
inline constexpr char kEditorVersion[] = "1.7.0.3";

// Sets the tooltip of each control under root with one of the identifiers:
// the string of the control's number.
void setControlTooltips(QWidget* root, std::initializer_list<int> ids);

} // namespace profilekit
