#pragma once

#include <QString>

namespace linkpanel {

// The applet's optional companion resource library: a Qt binary resource file
// beside the applet, named like the applet with its last three characters
// replaced by "dll" (linkpanel.cpl names linkpanel.dll). Its resources lie
// under "bitmap/<id>.png" and "string/<id>.txt". Needs only Qt Core, so
// adslstat reads the package name from it as the panel does.
class CompanionLibrary {
public:
    explicit CompanionLibrary(const QString& appletPath);
    ~CompanionLibrary();
    CompanionLibrary(const CompanionLibrary&) = delete;
    CompanionLibrary& operator=(const CompanionLibrary&) = delete;

    static QString companionPath(const QString& appletPath);

    bool isLoaded() const { return loaded_; }
    const QString& path() const { return path_; }

    // The resource path of a bitmap, to load as a picture; empty when the
    // library is not loaded.
    QString bitmapPath(int id) const;
    // An empty text when the library is not loaded or lacks the string.
    QString string(int id) const;

private:
    QString path_;
    QString root_;
    bool loaded_ = false;
};

} // namespace linkpanel
