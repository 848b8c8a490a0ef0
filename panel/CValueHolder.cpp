/*
 * Wraps a label in a widget without a layout. hold swaps the holder into the label's place in the
 * layout and moves the label into it; the holder then passes the label's size hints to the layout
 * and stretches the label over itself on each resize.
 */
#include "CValueHolder.h"

#include <QLabel>
#include <QLayout>

namespace linkpanel {

CValueHolder::CValueHolder(QLabel* value, QWidget* parent) : QWidget(parent), value_(value) {
    // Copied so that the layout sizes the holder as it sized the label.
    setSizePolicy(value->sizePolicy());
    setMinimumSize(value->minimumSize());
}

CValueHolder* CValueHolder::hold(QLabel* value) {
    if (value == nullptr) {
        return nullptr;
    }
    QWidget* parent = value->parentWidget();
    auto* holder = new CValueHolder(value, parent);
    if (parent != nullptr && parent->layout() != nullptr) {
        // replaceWidget returns the layout item that held the label, now unused; a label it cannot
        // find gives null, and deleting null does nothing.
        delete parent->layout()->replaceWidget(value, holder, Qt::FindChildrenRecursively);
    }
    value->setParent(holder);
    // Reparenting hides a widget, so the label is shown again inside the holder.
    value->show();
    return holder;
}

QSize CValueHolder::sizeHint() const {
    return value_->sizeHint();
}

QSize CValueHolder::minimumSizeHint() const {
    return value_->minimumSizeHint();
}

void CValueHolder::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The label always covers the holder's whole area.
    value_->setGeometry(rect());
}

} // namespace linkpanel
