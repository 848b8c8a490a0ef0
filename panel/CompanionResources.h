#pragma once

#include <QPixmap>
#include <QString>

namespace linkpanel {

// The applet's optional companion resource library: a Qt binary resource file
// beside the applet, named like the applet with its last three characters
// replaced by "dll" (linkpanel.cpl names linkpanel.dll). When present it
// supplies bitmap 1100 ("bitmap/1100.png") and string 60 ("string/60.txt").
class CompanionResources {
public:
    explicit CompanionResources(const QString& appletPath);
    ~CompanionResources();
    CompanionResources(const CompanionResources&) = delete;
    CompanionResources& operator=(const CompanionResources&) = delete;

    static QString companionPath(const QString& appletPath);

    bool isLoaded() const { return loaded_; }
    const QString& path() const { return path_; }

    // A null pixmap or an empty text when the library is not loaded or lacks it.
    QPixmap bitmap(int id) const;
    QString string(int id) const;

private:
    QString path_;
    QString root_;
    bool loaded_ = false;
};

} // namespace linkpanel
