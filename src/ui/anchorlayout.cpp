/*
 * Lays out items at fixed design rectangles and shifts or stretches them by the difference between
 * the container's actual size and its design size. Each item is kept in a list with its rectangle
 * and edges. QLayout reaches the items through count, itemAt and takeAt, and setGeometry places
 * all of them again on each resize.
 */
#include "anchorlayout.h"

#include <QWidget>
#include <QWidgetItem>

AnchorLayout::AnchorLayout(QWidget *container, QSize designSize)
    : QLayout(container), m_designSize(designSize)
{
    // With no margins, design coordinates map one to one onto the container's contents.
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

AnchorLayout::~AnchorLayout()
{
    // takeAt removes the item from the list, so index 0 is always the next remaining item; the
    // layout deletes every item it still holds.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void AnchorLayout::add(QWidget *widget, QRect designRect, Qt::Edges sticksTo)
{
    addChildWidget(widget);
    m_anchors.append({new QWidgetItem(widget), designRect, sticksTo});
    invalidate();
}

void AnchorLayout::addItem(QLayoutItem *item)
{
    // Items added through QLayout's generic path keep their current geometry as the design
    // rectangle and stick left and top, so a resize leaves them where they are.
    m_anchors.append({item, item->geometry(), Qt::LeftEdge | Qt::TopEdge});
}

int AnchorLayout::count() const
{
    return int(m_anchors.size());
}

QLayoutItem *AnchorLayout::itemAt(int index) const
{
    return index >= 0 && index < m_anchors.size() ? m_anchors.at(index).item : nullptr;
}

QLayoutItem *AnchorLayout::takeAt(int index)
{
    if (index < 0 || index >= m_anchors.size())
        return nullptr;
    return m_anchors.takeAt(index).item;
}

QSize AnchorLayout::sizeHint() const
{
    return m_designSize;
}

QSize AnchorLayout::minimumSize() const
{
    return m_designSize;
}

void AnchorLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    // Example: designed at 400×300 and laid out at 500×320 gives dw 100 and dh 20. An item stuck
    // left and right widens by 100, one stuck only right moves 100 to the right, and one stuck
    // only left stays put.
    const int dw = rect.width() - m_designSize.width();
    const int dh = rect.height() - m_designSize.height();
    for (const Anchor &a : std::as_const(m_anchors)) {
        QRect r = a.rect;
        const bool left = a.edges & Qt::LeftEdge, right = a.edges & Qt::RightEdge;
        const bool top = a.edges & Qt::TopEdge, bottom = a.edges & Qt::BottomEdge;
        if (left && right)
            r.setWidth(r.width() + dw);
        else if (right)
            r.translate(dw, 0);
        if (top && bottom)
            r.setHeight(r.height() + dh);
        else if (bottom)
            r.translate(0, dh);
        // Design rectangles are relative to the container, so the layout's origin is added last.
        a.item->setGeometry(r.translated(rect.topLeft()));
    }
}
