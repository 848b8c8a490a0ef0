#pragma once

#include "CompanionLibrary.h"

#include <QPixmap>
#include <QString>

namespace linkpanel {

// The companion resource library as the sheet's pages use it: bitmap 1100
// for the Status and Information pages, string 60 for the package name.
class CompanionResources {
public:
    explicit CompanionResources(const QString& appletPath) : library_(appletPath) {}

    static QString companionPath(const QString& appletPath) {
        return CompanionLibrary::companionPath(appletPath);
    }

    bool isLoaded() const { return library_.isLoaded(); }
    const QString& path() const { return library_.path(); }

    // A null pixmap or an empty text when the library is not loaded or lacks it.
    QPixmap bitmap(int id) const;
    QString string(int id) const { return library_.string(id); }

private:
    CompanionLibrary library_;
};

} // namespace linkpanel
