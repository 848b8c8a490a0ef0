#pragma once

#include <QWidget>

class QLabel;

namespace linkpanel {

// Keeps a value that is rewritten often (the time connected, every second)
// from laying out its page again. A label in a layout that gets a new text
// asks the layout for a new geometry, which relays out and repaints the
// whole sheet; in a holder without a layout of its own the request ends at
// the holder, and the new text repaints the label alone. The holder takes
// the label's place in the form's layout and gives the layout the label's
// size hints; the label fills the holder.
class CValueHolder : public QWidget {
    Q_OBJECT

public:
    // Moves value into a new holder that takes its place in its parent's
    // layout (null for null). Only for values whose text never outgrows the
    // place the layout gave them (numbers, the time): the layout does not
    // hear of a new text.
    static CValueHolder* hold(QLabel* value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CValueHolder(QLabel* value, QWidget* parent);

    QLabel* value_;
};

} // namespace linkpanel
