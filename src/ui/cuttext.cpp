/*
 * Shows a tooltip with a label's or an item-view cell's full text, but only while that text does
 * not fit. A label gets an event filter object parented to it; a view gets a replacement item
 * delegate. Both measure at each tooltip request: the label through isCut, the cell by comparing
 * the text's advance with the style's text rectangle.
 */
#include "cuttext.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace ui {

namespace {

// Decides at the moment of asking, so a label or column that grows loses its tooltip.
class LabelTip : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *label = qobject_cast<QLabel *>(watched);
        // Events other than tooltips, and labels that have a tooltip of their own, go on to normal
        // handling.
        if (event->type() != QEvent::ToolTip || !label || !label->toolTip().isEmpty())
            return false;
        if (isCut(label))
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), label->text(), label);
        else
            QToolTip::hideText();
        // The event is consumed either way, so a label whose text fits shows nothing and any tip
        // still open is hidden.
        return true;
    }
};

class CellTipDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        // A cell whose model supplies a tooltip keeps the default behaviour.
        if (event->type() != QEvent::ToolTip || index.data(Qt::ToolTipRole).isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem cell(option);
        // initStyleOption fills in the cell's text, font metrics and other model data, which the
        // bare option does not carry.
        initStyleOption(&cell, index);
        const QWidget *widget = cell.widget ? cell.widget : view;
        const QRect textRect = widget->style()->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
        // The style keeps a margin on either side of the text.
        const int margin = widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &cell, widget) + 1;
        // The width compared is the text rectangle minus the margin on both sides.
        if (cell.fontMetrics.horizontalAdvance(cell.text) > textRect.width() - 2 * margin)
            QToolTip::showText(event->globalPos(), cell.text, view);
        else
            QToolTip::hideText();
        return true;
    }
};

} // namespace

bool isCut(const QLabel *label)
{
    // The room is the contents rectangle shrunk by the label's margin on all four sides.
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    const QFontMetrics metrics = label->fontMetrics();
    const QString text = label->text();
    if (!label->wordWrap())
        return metrics.horizontalAdvance(text) > room.width() || metrics.height() > room.height();
    // Wrapped text is laid out in the room's width with a practically unbounded height, so the
    // height it needs shows whether the wrapped lines fit.
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                              int(label->alignment()) | Qt::TextWordWrap, text);
    return needed.width() > room.width() || needed.height() > room.height();
}

void tipWhenCut(QLabel *label)
{
    // The filter is parented to the label, so it is deleted with it.
    label->installEventFilter(new LabelTip(label));
}

void tipWhenCut(QAbstractItemView *view)
{
    // Replaces whatever delegate the view had; the new one is parented to the view.
    view->setItemDelegate(new CellTipDelegate(view));
}

} // namespace ui
