/*
 * Bitmap lookups give a null pixmap whenever the library yields no path.
 */
#include "CompanionResources.h"

namespace linkpanel {

QPixmap CompanionResources::bitmap(int id) const {
    const QString path = library_.bitmapPath(id);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

} // namespace linkpanel
