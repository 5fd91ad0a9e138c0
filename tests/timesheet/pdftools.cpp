/*
 * Wraps the poppler command-line tools for the time sheet tests. run starts a tool, waits up to
 * two minutes and returns its standard output only on a normal exit with code 0. The other
 * functions parse that output with regular expressions and treat a failed run as empty text.
 * firstPageImage and inked together find where ink falls on the first page.
 */
#include "pdftools.h"

#include <QProcess>
#include <QRegularExpression>

namespace pdfTools {

std::optional<QString> run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString text(const QString &pdf)
{
    return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).value_or(QString());
}

QStringList pages(const QString &pdf)
{
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                             .value_or(QString());
    // Every page ends with a form feed.
    QStringList pages = text.split(u'\f');
    // The part after the last form feed is always empty, so dropping it leaves one entry per page.
    // An unreadable file splits into a single empty string, which is dropped too, leaving none.
    pages.removeLast();
    return pages;
}

QString info(const QString &pdf)
{
    return run(QStringLiteral("pdfinfo"), {pdf}).value_or(QString());
}

int pageCount(const QString &pdf)
{
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info(pdf));
    // Gives 0 when pdfinfo failed or printed no Pages line.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

WordArea wordArea(const QString &pdf)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")})
                             .value_or(QString());
    WordArea area;
    const auto size = QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"")).match(html);
    if (size.hasMatch())
        area.page = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
    // All pages share one rectangle, so the result is the union of every word's box on every page;
    // a file with no words leaves it null.
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        area.words |= QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
    return area;
}

QImage firstPageImage(const QString &pdf, const QString &prefix)
{
    // -singlefile writes prefix.pgm with no page number in the name, which is the file read back
    // below; -gray makes it a PGM.
    if (!run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("24"), QStringLiteral("-gray"),
                                          QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                          QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, prefix}))
        return {};
    return QImage(prefix + QStringLiteral(".pgm"));
}

QRect inked(const QImage &image)
{
    QRect box;
    // Grey below 240 counts as ink. The box grows one pixel at a time, so a white or null image
    // gives an empty QRect.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 240)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace pdfTools
