/*
 * Paints cells of plain text with the style's background and focus frame, but draws the text
 * itself from cached QStaticText layouts. shaped() keeps one laid-out, elided line per text string
 * for the current font and width. paint() draws the background and an optional warning tint, then
 * the cached line, clipped and centred vertically, and last the focus frame.
 */
#include "plaintextdelegate.h"

#include <QApplication>
#include <QPainter>

const QStaticText &PlainTextDelegate::shaped(const QString &text, const QStyleOptionViewItem &option, int width) const
{
    // A change of font makes every cached layout invalid, so the whole cache is dropped and the
    // new font is remembered.
    if (option.font != m_font) {
        m_shaped.clear();
        m_font = option.font;
    }
    Shaped *entry = m_shaped.object(text);
    // There is one entry per text. The same text at a different width is laid out again and
    // replaces the entry, so equal texts in columns of different widths push each other out.
    if (!entry || entry->width != width) {
        entry = new Shaped;
        entry->width = width;
        entry->text.setTextFormat(Qt::PlainText);
        entry->text.setText(option.fontMetrics.elidedText(text, option.textElideMode, width));
        entry->text.prepare(QTransform(), option.font);
        // QCache takes ownership of the entry and may drop older entries past its limit. The
        // returned reference is used before the next call.
        m_shaped.insert(text, entry);
    }
    return entry->text;
}

void PlainTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
    // A selected cell keeps the selection's colour, so its text stays readable.
    const bool marked =
        m_markRole != 0 && !(option.state & QStyle::State_Selected) && index.data(m_markRole).toBool();
    if (marked)
        painter->fillRect(option.rect, QColor(255, 200, 120));

    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect rect = option.rect.adjusted(margin, 0, -margin, 0);
        // Chooses the palette group: disabled first, then the active or inactive window state.
        const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (option.state & QStyle::State_Active)                                ? QPalette::Normal
                                                                                   : QPalette::Inactive;
        const QStaticText &line = shaped(text, option, rect.width());
        painter->save();
        painter->setFont(option.font);
        // The fixed light tint needs black text whatever the palette.
        painter->setPen(marked ? QColor(Qt::black)
                               : option.palette.color(group, (option.state & QStyle::State_Selected)
                                                          ? QPalette::HighlightedText
                                                          : QPalette::Text));
        // Clipping to the rectangle reduced by the margins keeps the text off the cell's margins.
        painter->setClipRect(rect, Qt::IntersectClip);
        // Example: a 20-pixel-high rectangle with a font 14 pixels high starts the text 3 pixels
        // below the top.
        painter->drawStaticText(rect.left(), rect.top() + (rect.height() - option.fontMetrics.height()) / 2, line);
        painter->restore();
    }

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the base QStyleOption part (state, palette, rect, font metrics) into the
        // focus option.
        focus.QStyleOption::operator=(option);
        focus.rect = option.rect;
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = option.palette.color(QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}
