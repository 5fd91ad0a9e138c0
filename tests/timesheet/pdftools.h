#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

// Reads PDF files with the poppler tools (pdftotext, pdfinfo, pdftoppm).
namespace pdfTools {

// Runs one of the tools; what it prints, or nothing when it fails.
std::optional<QString> run(const QString &program, const QStringList &arguments);
// The text of every page; empty when it cannot be read.
QString text(const QString &pdf);
// The text of each page, laid out as on the paper; none when it cannot be read.
QStringList pages(const QString &pdf);
// What pdfinfo says of the file.
QString info(const QString &pdf);
int pageCount(const QString &pdf);

// The area the words of every page take, in points, and the page size.
struct WordArea {
    QRectF words;
    QSizeF page;
};
WordArea wordArea(const QString &pdf);

// The first page drawn in grey, 24 pixels to the inch (one pixel is 3 points); null when it
// cannot be drawn. The picture is written to `prefix`.pgm.
QImage firstPageImage(const QString &pdf, const QString &prefix);
// The rectangle of everything not white on the image.
QRect inked(const QImage &image);

} // namespace pdfTools
