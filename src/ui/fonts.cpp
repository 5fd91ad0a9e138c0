#include "fonts.h"

#include <QApplication>
#include <QWidget>

namespace ui {

void useDesignFonts()
{
    QFont font = QApplication::font();
    // The boxes were drawn for a sans serif of Arial's widths; a wider face (the usual Linux
    // default) cuts dates and names off. Where none is installed the platform's face stays.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                      font.family()});
    font.setPixelSize(systemFontPoints);
    QApplication::setFont(font);
}

void setFontPoints(QWidget *widget, int points)
{
    QFont font = widget->font();
    font.setPixelSize(points);
    widget->setFont(font);
}

} // namespace ui
