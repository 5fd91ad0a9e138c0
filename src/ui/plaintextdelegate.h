#pragma once

#include <QCache>
#include <QFont>
#include <QStaticText>
#include <QStyledItemDelegate>

// Paints a cell of one line of plain text as the style does (background, selection, margins,
// elided at the right), but lays out each text once and keeps it: a rebuilt list shows mostly
// the texts it showed before, and laying out text is the bulk of painting a list.
class PlainTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Cells whose data in this role is true get a warning tint behind their text; 0: none.
    void setMarkRole(int role) { m_markRole = role; }

private:
    struct Shaped {
        int width = 0;
        QStaticText text;
    };
    const QStaticText &shaped(const QString &text, const QStyleOptionViewItem &option, int width) const;

    // Enough for several screens of cells.
    mutable QCache<QString, Shaped> m_shaped{2000};
    mutable QFont m_font;
    int m_markRole = 0;
};
