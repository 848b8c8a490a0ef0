/*
 * Builds a page by passing the applet, dialog id, title and parent straight to CPropertyPage.
 */
#include "CPlaceholderPage.h"

namespace linkpanel {

CPlaceholderPage::CPlaceholderPage(CPanelApp& app, int dialogId, const QString& title,
                                   QWidget* parent)
    : CPropertyPage(app, dialogId, title, parent) {
}

} // namespace linkpanel
