// The time sheet written straight from a list gives the bytes of the cells the list shows,
// escaped and divided as the rows made from those cells are, whatever the comments and
// project names hold: every language, any Unicode, bytes that are no UTF-8, punctuation and
// markup. And the file holds exactly the document's UTF-8.
#include "clock/timeentriesmodel.h"
#include "timesheet/copyscan.h"
#include "timesheet/sheetfile.h"
#include "timesheet/timesheetdocument.h"

#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <random>
#include <vector>

Q_DECLARE_METATYPE(ShowMode)

namespace {

// Comments as stored (UTF-8, or not), each row a trap for a copy, a decoder or a division.
const QByteArrayList comments{
    "",
    "Counted stock",
    "Grüße aus München. Übergabe & Prüfung der Maße",
    "Työmaakäynti. Säätö <ok> ja yövuoro",
    "Möte om åtgärder, \"fakturor\" för nästa vecka",
    "Réunion à l'équipe. «Été» déjà reçu",
    "Fertig ✓ 😀. Nächste Schritte 🚀",
    "fifteen bytes 😀",
    "sixteen bytes: 😀",
    "x😀",
    "😀",
    "é",
    "é.",
    "é. ",
    ". é",
    "ü. Zwei. Drei. ",
    "Steuerzeichen \x01\x1f\x7f\t und\nZeilen\r\n é",
    "é<>&\"'",
    "<é>",
    "\xEF\xBB\xBF" "é. BOM first",
    "BOM \xEF\xBB\xBF in the middle",
    "\xC3. broken before a stop",
    "caf\xE9 in Latin-1",
    "cut short \xF0\x9F\x98",
    "\xF0\x9F\x98. cut short before a stop",
    "overlong \xC0\xAF slash",
    "half a pair \xED\xA0\x80 encoded",
    "beyond \xF4\x90\x80\x80 Unicode",
    "noncharacters \xEF\xBF\xBE \xEF\xB7\x90.",
    QByteArray("NUL\0inside é", 14),
    "e\xCC\x81 combining. a\xCC\x8A",
    "مرحبا. عالم <b>",
    "会议. 客户 & 供应商",
    "Ein langer Kommentar über mehr als zwei Blöcke hinweg, mit Umlauten äöü und ß am Ende: ß",
    "Plain ASCII at first, then at the very end of it: ä",
    "a. b. c. d. e. f. g. h. i. j. k. l. m. n. o. p. q. r. é",
    "ü and then plain ASCII to its end",
    "& and then a longer run of plain ASCII to its end",
    "Größe. Then plain ASCII, more than sixteen bytes and a short tail",
    "Zwölf <b>, then plain ASCII of seventeen or more bytes to close",
    "An ASCII run of more than sixteen bytes, then one cut short: \xC3",
    "An ASCII run of more than sixteen bytes, then a stray \xA9 continuation",
    "edges \xC2\x80 \xDF\xBF \xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBF \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF",
    "overlong three \xE0\x9F\xBF bytes",
    "overlong four \xF0\x8F\xBF\xBF bytes",
    "lead \xF5\x80\x80\x80 beyond",
    "lead \xF8\x88\x80\x80\x80 of five",
    "\xFF alone",
    "second continuation missing \xE4\xB8 x",
    "third continuation missing \xF0\x9F\x98x",
    "two-byte lead before ASCII \xC3" "A",
    "\xE4\xB8\xAD",
    "\xF0\x9F\x98\x80",
};

// Project names as offices write them.
const QStringList names{
    "Fa. Keller & Sons, site 03",
    "Müller GmbH & Co. KG",
    "O'Brien \"North\" <Annex>",
    "St. Paul's",
    "R&D",
    "Alpha",
    "Co.",
    "x. ",
    ". ",
    "",
    "A name far longer than the thirty-two characters of a block, with & and < and a stop. In it",
    "Dr. Åkesson AB",
    "Smith, Jones & Partners Ltd.",
    "Site 7 > Hall B",
    "Café \"Le Sud\"",
};

// Stored project lists: one name, names holding ". " before and after others, two such names,
// a project that no longer exists, more ids than a list keeps as numbers.
const QByteArrayList projectLists{"",     "1;",    "6;1;",      "2;4;",   "6;12;3;",  "7;6;", "8;",
                                  "9;6;", "10;6;", "11;", "5;13;14;15;", "6;99;", "1;2;3;4;5;", "4;12;"};

// What the list shows in the comments cell, divided and escaped as the document's rows are
// made: every text escaped, and with both shown a "<br />" for the first ". ".
QString expectedDesc(const QString &cell, ShowMode mode)
{
    const qsizetype stop = mode.projects && mode.description ? cell.indexOf(QStringLiteral(". ")) : -1;
    if (stop < 0)
        return cell.toHtmlEscaped();
    return cell.first(stop + 1).toHtmlEscaped() + QStringLiteral("<br />") + cell.sliced(stop + 2).toHtmlEscaped();
}

using Decoder = char16_t *(*)(char16_t *, const uchar *, qsizetype, bool);

// What a comment's decoder writes into exactly the room it asks for; nothing where it leaves
// the comment to Qt's decoder.
std::optional<QString> decoded(Decoder decoder, const QByteArray &bytes, bool divide)
{
    std::vector<char16_t> room(6 * bytes.size() + 6);
    const char16_t *end = decoder(room.data(), reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(), divide);
    if (!end)
        return std::nullopt;
    return QStringView(room.data(), end - room.data()).toString();
}

// Qt's decoding, escaped and divided; nothing for bytes that are no UTF-8 or start with a
// byte order mark, which only Qt's decoder is to read.
std::optional<QString> qtDecoded(const QByteArray &bytes, bool divide)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError() || bytes.startsWith("\xEF\xBB\xBF"))
        return std::nullopt;
    return expectedDesc(text, ShowMode{divide, true});
}

// Pieces comments are made of: plain and marked ASCII, letters of two, three and four bytes,
// and, after the first `valid`, bytes that are no UTF-8.
const QByteArrayList pieces{
    "a", "Z", " ", ". ", ".", "<", ">", "&", "\"", "\x01", "\x7f", "\t", "é", "ß", "Ω", "ӂ", "\xDF\xBF",
    "€", "中", "\xEF\xBF\xBD", "\xEF\xBF\xBE", "\xEF\xBB\xBF", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEE\x80\x80",
    "😀", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF",
    "\xC3", "\xA9", "\xE4\xB8", "\xF0\x9F\x98", "\xC0\xAF", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xA0\x80",
    "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xF8\x88\x80\x80\x80", "\xFF",
};
constexpr qsizetype valid = 28;

} // namespace

class tst_sheettexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void decoderWritesWhatQtDecodes_data();
    void decoderWritesWhatQtDecodes();
    void documentIsTheCellsEscaped_data();
    void documentIsTheCellsEscaped();
    void fileHoldsTheDocumentsUtf8_data();
    void fileHoldsTheDocumentsUtf8();
};

void tst_sheettexts::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_sheettexts::decoderWritesWhatQtDecodes_data()
{
    QTest::addColumn<bool>("blocks");
    QTest::newRow("portable") << false;
    QTest::newRow("blocks") << true;
}

// Each decoder called directly, against Qt's decoding: every piece at every place around the
// edges of the first two blocks and of a last block that overlaps the one before, then
// comments of random pieces (seeded).
void tst_sheettexts::decoderWritesWhatQtDecodes()
{
    QFETCH(bool, blocks);
    if (blocks && !timesheet::cells::hasBlockDecoder())
        QSKIP("this processor has no SSSE3");
    const Decoder decoder = blocks ? timesheet::cells::putUtf8EscapedBlocks : timesheet::cells::putUtf8EscapedPortable;
    QByteArrayList inputs = comments;
    for (const QByteArray &piece : pieces) {
        for (int before = 0; before <= 34; ++before) {
            for (const int after : {0, 1, 3, 17}) {
                inputs << QByteArray(before, 'x') + piece + QByteArray(after, 'y')
                       << QByteArray(before, 'x') + piece + "é. " + piece + QByteArray(after, 'y');
            }
        }
    }
    std::mt19937 random(20261213);
    for (int i = 0; i < 20000; ++i) {
        std::uniform_int_distribution<qsizetype> choice(0, i % 4 == 0 ? pieces.size() - 1 : valid - 1);
        QByteArray comment;
        for (int n = std::uniform_int_distribution<int>(1, 48)(random); n > 0; --n)
            comment += pieces[choice(random)];
        inputs << comment;
    }
    for (const QByteArray &input : inputs) {
        for (const bool divide : {false, true}) {
            if (decoded(decoder, input, divide) != qtDecoded(input, divide))
                QFAIL(qPrintable(QStringLiteral("%1, divided: %2").arg(QString::fromLatin1(input.toHex(' '))).arg(divide)));
        }
    }
}

void tst_sheettexts::documentIsTheCellsEscaped_data()
{
    QTest::addColumn<ShowMode>("mode");
    QTest::newRow("both") << ShowMode{true, true};
    QTest::newRow("projects") << ShowMode{true, false};
    QTest::newRow("comments") << ShowMode{false, true};
}

void tst_sheettexts::documentIsTheCellsEscaped()
{
    QFETCH(ShowMode, mode);
    // Every comment with every projects list, in one list: what one row leaves behind must not
    // reach the next.
    EntryTexts texts;
    for (int id = 1; id <= names.size(); ++id)
        texts.projectNames.insert(id, names[id - 1]);
    QVector<TimeEntry> entries;
    for (const QByteArray &projects : projectLists) {
        for (const QByteArray &comment : comments) {
            TimeEntry e;
            e.id = entries.size() + 1;
            e.inDate = e.outDate = QDate(2026, 1, 5).addDays(entries.size());
            e.inTime = QTime(8, 0);
            e.outTime = QTime(16, 30);
            e.netSteps = 16;
            texts.keep(e, mode.projects ? projects : QByteArray(), mode.description ? comment : QByteArray());
            entries.append(e);
        }
    }
    TimeEntriesModel model;
    model.setEntries(entries, texts, 2);

    QVector<printData> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        printData data;
        data.clock_in = model.cell(row, TimeEntriesModel::In);
        data.clock_out = model.cell(row, TimeEntriesModel::Out);
        data.hours = model.cell(row, TimeEntriesModel::Hours);
        data.break_f = model.cell(row, TimeEntriesModel::Break);
        data.desc = expectedDesc(model.cell(row, TimeEntriesModel::ProjectsAndComments), mode);
        rows.append(data);
    }
    const timesheet::Employee employee{QStringLiteral("Jörg <Ärger> & \"Söhne\""), QStringLiteral("12 34")};
    const QString expected = timesheet::document(employee, 3, rows);
    const QString html = timesheet::document(employee, 3, model, mode);
    // Line by line first, so a failure names the row.
    QCOMPARE(html.split(timesheet::endOfLine()), expected.split(timesheet::endOfLine()));
    QCOMPARE(html, expected);
    QCOMPARE(timesheet::document(employee, 3, timesheet::createExportList(model, mode)), expected);
}

void tst_sheettexts::fileHoldsTheDocumentsUtf8_data()
{
    QTest::addColumn<QString>("text");
    const QChar high(0xd83d), low(0xde00);
    QString pairs;
    for (int i = 0; i < 30000; ++i)
        pairs += (i % 2 ? QStringLiteral("a") : QString()) + high + low;
    QString loneHalves;
    for (int i = 0; i < 40000; ++i)
        loneHalves += i % 5 == 0 ? high : i % 7 == 0 ? low : QChar(u'ü');
    QString scripts;
    for (int i = 0; i < 20000; ++i)
        scripts += QStringLiteral("Grüße € 😀 会议 ") + QString::number(i);
    QTest::newRow("empty") << QString();
    QTest::newRow("letters of many scripts") << scripts;
    QTest::newRow("ASCII, many pieces") << QString(100003, QChar(u'x'));
    QTest::newRow("pairs across every boundary") << pairs;
    QTest::newRow("lone halves of pairs") << loneHalves;
    QTest::newRow("a lone high half at the end") << QString(20000, QChar(u'é')) + high;
    QTest::newRow("a lone low half at the start") << low + QString(20000, QChar(u'€'));
    QTest::newRow("a byte order mark first") << QChar(0xfeff) + QStringLiteral("<!DOCTYPE html>");
}

void tst_sheettexts::fileHoldsTheDocumentsUtf8()
{
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.html"));
    // An earlier, longer file is replaced, not overwritten in part.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(300000, 'o'));
    old.close();
    QString error;
    QVERIFY2(timesheet::writeSheetFile(path, text, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size(), text.toUtf8().size());
    QCOMPARE(bytes, text.toUtf8());
}

QTEST_MAIN(tst_sheettexts)
#include "tst_sheettexts.moc"
