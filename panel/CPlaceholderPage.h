#pragma once

#include "CPropertyPage.h"

namespace linkpanel {

// A page of the sheet whose content is not built yet: it keeps its place and
// title among the tabs and never talks to the modem.
class CPlaceholderPage : public CPropertyPage {
    Q_OBJECT

public:
    CPlaceholderPage(CPanelApp& app, int dialogId, const QString& title, QWidget* parent = nullptr);
};

} // namespace linkpanel
