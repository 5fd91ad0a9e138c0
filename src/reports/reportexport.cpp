/*
 * Saves a report table as CSV, PDF or PNG. CSV goes through textRows and the shared CSV writer.
 * PDF and PNG are written through QSaveFile, so the target is replaced only at commit, and every
 * failing step cancels the save and leaves the reason in `error`. The PDF puts the heading and
 * chart on its first page, then the table HTML from tableHtml, its columns split by columnBands
 * into page-wide bands, one page slice at a time. Both PDF and PNG take the chart from
 * reportChart::draw, which fails when the chart module cannot be loaded.
 */
#include "reportexport.h"

#include "reportchart.h"

#include "timesheet/csvtext.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <algorithm>

namespace reportExport {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("reportExport", text);
}

// The table's columns in bands that each fit the page's width beside the rows' names, which
// every band repeats: a table of fifty employees would otherwise be squeezed a letter a line.
QList<QList<qsizetype>> columnBands(const QList<QStringList> &rows, const QFont &font, qreal pageWidth)
{
    // Measured in bold because tableHtml bolds the heading row, the totals row and the total
    // column, so the bold width is the widest a cell can need.
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    // The cell's padding on both sides and its border.
    const qreal chrome = 2 * 3 + 2 + 4;
    // A column's width is that of its widest text in any row, plus the cell's chrome.
    const auto width = [&](qsizetype column) {
        qreal widest = 0;
        for (const QStringList &row : rows)
            widest = std::max(widest, metrics.horizontalAdvance(row.value(column)));
        return widest + chrome;
    };
    const qsizetype columns = rows.first().size();
    const qreal names = width(0);
    QList<QList<qsizetype>> bands;
    // Starting full forces the first column to open a band. With names 100 wide, a page 1000 wide
    // and three columns of 400: 100+400=500, then 900 still fits, then 1300 does not, giving bands
    // {0,1,2} and {0,3}. A column wider than the page still gets a band of its own.
    qreal used = pageWidth;
    for (qsizetype column = 1; column < columns; ++column) {
        const qreal w = width(column);
        // Each new band starts with column 0, the rows' names, so every band can be read on its
        // own.
        if (bands.isEmpty() || used + w > pageWidth) {
            bands.append(QList<qsizetype>{0});
            used = names;
        }
        bands.last().append(column);
        used += w;
    }
    return bands;
}

QString tableHtml(const reports::Table &table, const Heading &heading, const QFont &font, qreal pageWidth)
{
    const QList<QStringList> rows = reports::textRows(table);
    // The heading is repeated here because the body is laid out as its own document, after the
    // chart page.
    QString html = QStringLiteral("<h2>%1</h2><p>%2</p>").arg(heading.title.toHtmlEscaped(), heading.subtitle.toHtmlEscaped());
    // The last text column is the total column, bolded in every band that holds it.
    const qsizetype last = rows.first().size() - 1;
    for (const QList<qsizetype> &band : columnBands(rows, font, pageWidth)) {
        html += QLatin1String("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
        for (qsizetype i = 0; i < rows.size(); ++i) {
            html += QLatin1String("<tr>");
            // The heading row is first and the totals row is last in textRows.
            const bool boldRow = i == 0 || i == rows.size() - 1;
            for (qsizetype j : band) {
                // Right-aligned figures are every cell outside the heading row and the names
                // column.
                const bool number = i > 0 && j > 0;
                const bool bold = boldRow || j == last;
                html += QStringLiteral("<td%1>%2%3%4</td>")
                            .arg(number ? QStringLiteral(" align=\"right\"") : QString(),
                                 bold ? QStringLiteral("<b>") : QString(), rows[i][j].toHtmlEscaped(),
                                 bold ? QStringLiteral("</b>") : QString());
            }
            html += QLatin1String("</tr>");
        }
        // The empty paragraph keeps one band's table from touching the next.
        html += QLatin1String("</table><p></p>");
    }
    html += QStringLiteral("<p>%1</p>").arg(reports::countingRule(table).toHtmlEscaped());
    return html;
}

// Only a successful commit replaces the earlier file; on failure the save file's error string
// becomes the reason.
bool commit(QSaveFile &file, QString *error)
{
    if (file.commit())
        return true;
    *error = file.errorString();
    return false;
}

} // namespace

bool writeCsv(const reports::Table &table, const QString &path, QString *error)
{
    return csv::writeFile(path, csv::document(reports::textRows(table)), error);
}

bool writePdf(const reports::Table &table, const Heading &heading, const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    {
        // The writer lives only in this block, so it is gone before the file is committed.
        QPdfWriter pdf(&file);
        pdf.setTitle(heading.title);
        pdf.setCreator(QCoreApplication::applicationName());
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // At 96 dots per inch the painter works in screen-like pixels: A4 landscape less two 15 mm
        // margins is 267 × 180 mm, about 1009 × 680 here.
        pdf.setResolution(96);
        QPainter painter;
        if (!painter.begin(&pdf)) {
            file.cancelWriting();
            *error = tr("The PDF file could not be started.");
            return false;
        }
        const QRectF page(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));

        // The first page: the heading and the chart.
        QTextDocument top;
        top.setHtml(QStringLiteral("<h2>%1</h2><p>%2</p>")
                        .arg(heading.title.toHtmlEscaped(), heading.subtitle.toHtmlEscaped()));
        top.setTextWidth(page.width());
        top.drawContents(&painter);
        const qreal chartTop = top.size().height();
        // draw has already set `error`; the painter is ended before the save is cancelled, and no
        // earlier file is touched.
        if (!reportChart::draw(table, painter, QRectF(0, chartTop, page.width(), page.height() - chartTop), error)) {
            painter.end();
            file.cancelWriting();
            return false;
        }

        // Then the table and the counting rule, over as many pages as they take.
        QTextDocument body;
        // The body's own default font is the one measured, so the bands fit what the document will
        // actually draw.
        body.setHtml(tableHtml(table, heading, body.defaultFont(), page.width()));
        // A page size makes the document paginate, which pageCount then reports.
        body.setPageSize(page.size());
        for (int i = 0; i < body.pageCount(); ++i) {
            pdf.newPage();
            painter.save();
            // Page i shows the document's slice from i page-heights down: for i = 1 at 680 high, y
            // 680 to 1360 is shifted up to 0 and clipped to that rectangle. Each slice opens a new
            // page because the first page already holds the chart.
            painter.translate(0, -i * page.height());
            body.drawContents(&painter, QRectF(0, i * page.height(), page.width(), page.height()));
            painter.restore();
        }
        painter.end();
    }
    return commit(file, error);
}

bool writePng(const reports::Table &table, const QString &path, const QSize &size, QString *error)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are not set, and the chart is drawn on white.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Returning here happens before any file is opened, so an earlier picture of that name
        // stays as it was.
        if (!reportChart::draw(table, painter, QRectF(QPointF(0, 0), QSizeF(size)), error))
            return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // A failed encode cancels the save file so the partial picture never replaces the old one.
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        *error = tr("The picture could not be written.");
        return false;
    }
    return commit(file, error);
}

} // namespace reportExport
