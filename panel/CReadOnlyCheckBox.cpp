#include "CReadOnlyCheckBox.h"

namespace linkpanel {

CReadOnlyCheckBox::CReadOnlyCheckBox(QWidget* parent) : QCheckBox(parent) {
}

void CReadOnlyCheckBox::nextCheckState() {
    // The mark shows what the modem reports; the user has nothing to change.
}

} // namespace linkpanel
