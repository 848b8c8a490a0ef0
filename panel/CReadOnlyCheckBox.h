#pragma once

#include <QCheckBox>

namespace linkpanel {

// A check box that shows a mark the user cannot change: a click, the space
// bar or an assistive technology's toggle leaves the mark as it is, while a
// screen reader still reads the box as checked or unchecked. Only the page
// sets the mark (setChecked).
class CReadOnlyCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit CReadOnlyCheckBox(QWidget* parent = nullptr);

protected:
    void nextCheckState() override;
};

} // namespace linkpanel
