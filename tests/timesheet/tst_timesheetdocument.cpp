// The time sheet document: rows taken from the list, the markup line by line, totals, the
// employee heading and escaping.
#include "sheetdata.h"

#include "clock/timeentriesmodel.h"
#include "data/dbconnection.h"
#include "timesheet/timesheetdocument.h"

#include "support/fixtures.h"
#include "support/tempdatafolder.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

#include <memory>

// Registers ShowMode with Qt's meta-type system so it can serve as a column type for
// QTest::addColumn and QFETCH in the data-driven tests below.
Q_DECLARE_METATYPE(ShowMode)

namespace {

// Builds one export row with fixed clock-in and clock-out texts, so each case varies only the
// hours and break cells that the totals are read from; every other field keeps its default.
printData row(const QString &hours, const QString &breakMinutes)
{
    printData data;
    data.clock_in = QStringLiteral("29.12.14 - 08:00");
    data.clock_out = QStringLiteral("29.12.14 - 16:00");
    data.hours = hours;
    data.break_f = breakMinutes;
    return data;
}

} // namespace

// Checks the time sheet document from several sides: rows copied from TimeEntriesModel cells, the
// whole markup against stored golden files, the description cell for each ShowMode, the sum row,
// the employee heading, and escaping of every text.
class tst_timesheetdocument : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void goldenDocument_data();
    void goldenDocument();
    void rowsCopyTheListCells();
    void desc_data();
    void desc();
    void totals_data();
    void totals();
    void unknownEmployeeLeavesGaps();
    void unreadableDataFileStillMakesDocument();
    void markupInTextsCannotChangeStructure();
    void longListWrittenAsItsCells_data();
    void longListWrittenAsItsCells();

private:
    // Each test function and data row gets a fresh temporary folder, data file and connection from
    // init, so entries added by one case never reach another.
    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<DbConnection> m_db;
    QString m_path;
};

void tst_timesheetdocument::initTestCase()
{
    // The expected date texts such as "29.12.14 - 08:00" follow the German short date form;
    // longListWrittenAsItsCells changes this default and restores it before writing its documents.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_timesheetdocument::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->dataFile();
    // The data file is built before the connection is pointed at it through the fixtures helper.
    sheetdata::build(m_path);
    m_db = std::make_unique<DbConnection>();
    fixtures::useStore(*m_db, m_path);
}

void tst_timesheetdocument::cleanup()
{
    // The connection is released before the temporary folder that holds its data file is removed.
    m_db.reset();
    m_folder.reset();
}

void tst_timesheetdocument::goldenDocument_data()
{
    // Each row gives the show mode, whether sample entries go into the data file, and the golden
    // file that the document must match.
    QTest::addColumn<ShowMode>("mode");
    QTest::addColumn<bool>("entries");
    QTest::addColumn<QString>("file");
    // Both parts are shown but no entries are added, covering the document with no rows at all.
    QTest::newRow("empty list") << ShowMode{true, true} << false << "empty.html";
    QTest::newRow("both") << ShowMode{true, true} << true << "both.html";
    QTest::newRow("projects") << ShowMode{true, false} << true << "projects.html";
    QTest::newRow("comments") << ShowMode{false, true} << true << "comments.html";
}

void tst_timesheetdocument::goldenDocument()
{
    QFETCH(ShowMode, mode);
    QFETCH(bool, entries);
    QFETCH(QString, file);
    // Entries must be in the data file before the model loads, or the model reads an empty list.
    if (entries)
        sheetdata::addSampleEntries(m_path);
    TimeEntriesModel model;
    sheetdata::load(*m_db, 1, mode, model);

    // This document is written from the exported rows; the comparison after it writes directly
    // from the model, and both must equal the same golden file.
    const QString html = cmnFunc::getHTMLlist(*m_db, 1, timesheet::createExportList(model, mode));
    const QString expected = sheetdata::golden(file);
    // Written straight from the list, the document is the same.
    QCOMPARE(cmnFunc::getHTMLlist(*m_db, 1, model, mode), expected);
    if (html != expected) {
        // Left for a look when the comparison fails.
        QFile actual(QDir::current().filePath(file + QStringLiteral(".actual")));
        if (actual.open(QIODevice::WriteOnly))
            actual.write(html.toUtf8());
    }
    // Splitting at the document's own line ending makes a failure report the first differing line
    // instead of two whole documents.
    QCOMPARE(html.split(timesheet::endOfLine()), expected.split(timesheet::endOfLine()));
    QCOMPARE(html, expected);
}

void tst_timesheetdocument::rowsCopyTheListCells()
{
    // The sample data gives three rows; for every row the four time cells must be the model's cell
    // texts unchanged.
    sheetdata::addSampleEntries(m_path);
    TimeEntriesModel model;
    sheetdata::load(*m_db, 1, {true, true}, model);
    const QVector<printData> rows = timesheet::createExportList(model, {true, true});
    QCOMPARE(rows.size(), 3);
    for (int r = 0; r < rows.size(); ++r) {
        QCOMPARE(rows[r].clock_in, model.cell(r, TimeEntriesModel::In));
        QCOMPARE(rows[r].clock_out, model.cell(r, TimeEntriesModel::Out));
        QCOMPARE(rows[r].hours, model.cell(r, TimeEntriesModel::Hours));
        QCOMPARE(rows[r].break_f, model.cell(r, TimeEntriesModel::Break));
    }
    // Spot checks on the copied texts: the first row starts on 29.12.14 at 08:00 with 7.5 hours,
    // and the third row is the open one, with no clock-out text and hours "0".
    QCOMPARE(rows[0].clock_in, QStringLiteral("29.12.14 - 08:00"));
    QCOMPARE(rows[0].hours, QStringLiteral("7.5"));
    QCOMPARE(rows[2].clock_out, QString());
    QCOMPARE(rows[2].hours, QStringLiteral("0"));
}

void tst_timesheetdocument::desc_data()
{
    // Columns: the project names, the comment, the show mode and the expected description cell.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<ShowMode>("mode");
    QTest::addColumn<QString>("desc");
    const ShowMode both{true, true}, projects{true, false}, comments{false, true};
    const QStringList none;
    QTest::newRow("both: projects then comment")
        << QStringList{"Alpha", "Beta"} << "Counted stock" << both << "Filed in: Alpha, Beta.<br />Counted stock";
    // The divider goes at the first ". " of the joined text, even inside a project name, so "Filed
    // in: St. Paul, Beta. Counted" is divided after "St.".
    QTest::newRow("both: project name holding '. '")
        << QStringList{"St. Paul", "Beta"} << "Counted" << both << "Filed in: St.<br />Paul, Beta. Counted";
    // Only the first ". " becomes a line break; later ones in the comment stay as they are.
    QTest::newRow("both: divided at the first of several")
        << QStringList{"Alpha"} << "One. Two. " << both << "Filed in: Alpha.<br />One. Two. ";
    // Without projects the comment's own first ". " is still divided, while "Just a comment." ends
    // in a full stop without a space and stays whole.
    QTest::newRow("both: comment alone with '. '") << none << "First. Second" << both << "First.<br />Second";
    QTest::newRow("both: projects without comment") << QStringList{"Alpha"} << "" << both << "Filed in: Alpha.<br />";
    QTest::newRow("both: no '. ' stays whole") << none << "Just a comment." << both << "Just a comment.";
    QTest::newRow("both: empty") << none << "" << both << "";
    // Project names and comment are HTML-escaped, while the inserted "<br />" stays markup.
    QTest::newRow("both: texts escaped, divider kept")
        << QStringList{"<b>"} << "</td>&" << both << "Filed in: &lt;b&gt;.<br />&lt;/td&gt;&amp;";
    // "Co." is followed by ", " rather than ". ", so the divider falls after "Beta".
    QTest::newRow("both: name ending in a full stop")
        << QStringList{"Co.", "Beta"} << "x" << both << "Filed in: Co., Beta.<br />x";
    // In projects mode the projects part keeps its trailing ". " and no divider is inserted.
    QTest::newRow("projects: trailing '. ' kept")
        << QStringList{"Alpha", "Beta"} << "" << projects << "Filed in: Alpha, Beta. ";
    QTest::newRow("projects: name with markup")
        << QStringList{"R&D"} << "" << projects << "Filed in: R&amp;D. ";
    // In comments mode only the comment is written, with no projects part and no divider.
    QTest::newRow("comments: the comment alone") << none << "First. Second" << comments << "First. Second";
    QTest::newRow("comments: escaped") << none << "<br />\"x\"" << comments << "&lt;br /&gt;&quot;x&quot;";
    // Characters beyond ASCII pass through unchanged; only markup characters are escaped.
    QTest::newRow("both: comment beyond ASCII")
        << QStringList{"Alpha"} << QString::fromUtf8("Grüße. ✓ <") << both << QString::fromUtf8("Filed in: Alpha.<br />Grüße. ✓ &lt;");
    QTest::newRow("projects: comment beyond ASCII")
        << QStringList{"Alpha"} << QString::fromUtf8("Grüße & ✓") << projects << QString::fromUtf8("Filed in: Alpha. Grüße &amp; ✓");
}

void tst_timesheetdocument::desc()
{
    QFETCH(QStringList, names);
    QFETCH(QString, comment);
    QFETCH(ShowMode, mode);
    QFETCH(QString, desc);
    // The list keeps the stored ids ("1;2;") and forms the projects part from the names.
    EntryTexts texts;
    QByteArray stored;
    // Ids 1 to n are mapped to the names in order and stored as one text; with two names the
    // stored value is "1;2;".
    for (int id = 1; id <= names.size(); ++id) {
        texts.projectNames.insert(id, names[id - 1]);
        stored += QByteArray::number(id) + ';';
    }
    TimeEntry entry;
    entry.inDate = QDate(2014, 12, 29);
    entry.inTime = QTime(8, 0);
    texts.keep(entry, stored, comment.toUtf8());
    TimeEntriesModel model;
    model.setEntries({entry}, texts, 2);
    // The model's cell holds the full "Filed in: …. " part followed by the comment whatever the
    // mode; the mode is applied only when rows are exported or the document is written.
    const QString part = names.isEmpty() ? QString() : "Filed in: " + names.join(", ") + ". ";
    QCOMPARE(model.cell(0, TimeEntriesModel::ProjectsAndComments), part + comment);
    const QVector<printData> rows = timesheet::createExportList(model, mode);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].desc, desc);
    // With no employee data, the document written straight from the model in this mode must equal
    // the one written from the exported rows.
    QCOMPARE(timesheet::document({}, 1, model, mode), timesheet::document({}, 1, rows));
}

void tst_timesheetdocument::totals_data()
{
    // Columns: the hours and break cells of each row, and the expected total hours and total break
    // texts.
    QTest::addColumn<QStringList>("hours");
    QTest::addColumn<QStringList>("breaks");
    QTest::addColumn<QString>("totalHours");
    QTest::addColumn<QString>("totalBreak");
    QTest::newRow("no rows") << QStringList() << QStringList() << "0" << "0";
    // The summed break minutes are rounded to the nearest half hour, a quarter hour rounding up:
    // 14 gives 0, 15 gives 0.5, 45 gives 1, 75 gives 1.5.
    QTest::newRow("15 minutes: half an hour") << QStringList{"8"} << QStringList{"15"} << "8" << "0.5";
    QTest::newRow("14 minutes: nothing") << QStringList{"8"} << QStringList{"14"} << "8" << "0";
    QTest::newRow("45 minutes: one hour") << QStringList{"7.5", "1"} << QStringList{"30", "15"} << "8.5" << "1";
    QTest::newRow("75 minutes: one and a half")
        << QStringList{"7.75", "7.25", "0"} << QStringList{"45", "30", ""} << "15" << "1.5";
    // Empty and non-numeric cells count as 0: hours 0 + 0 + 2 = 2, break 0 + 0 + 20 minutes, which
    // rounds to 0.5.
    QTest::newRow("empty and foreign cells count 0")
        << QStringList{"", "abc", "2"} << QStringList{"", "x", "20"} << "2" << "0.5";
    // 0.1 + 0.2 + 0.7 must be written as "1" with no floating-point remainder; the 18 minutes of
    // break round to 0.5.
    QTest::newRow("tenths add up cleanly")
        << QStringList{"0.1", "0.2", "0.7"} << QStringList{"6", "6", "6"} << "1" << "0.5";
    // Negative hours are added as they are: -2.5 + 8 = 5.5.
    QTest::newRow("negative hours") << QStringList{"-2.5", "8"} << QStringList{"0", "0"} << "5.5" << "0";
}

void tst_timesheetdocument::totals()
{
    QFETCH(QStringList, hours);
    QFETCH(QStringList, breaks);
    QFETCH(QString, totalHours);
    QFETCH(QString, totalBreak);
    QVector<printData> rows;
    // One row per hours entry; the breaks list must be at least as long.
    for (int i = 0; i < hours.size(); ++i)
        rows.append(row(hours[i], breaks[i]));

    const QString html = timesheet::document({QStringLiteral("Anna"), QStringLiteral("1")}, 1, rows);
    const QString eol = timesheet::endOfLine();
    // The exact tail the document must end with: the sum row with both totals, working days equal
    // to the row count, the closing tags, and a line ending between the cells.
    const QString sumRow = QStringLiteral("<tr id=\"sum\">") + eol
        + QStringLiteral("<td></td><td style=\"text-align: right;\">Total:</td>") + eol
        + QStringLiteral("<td>") + totalHours + QStringLiteral("</td>") + eol
        + QStringLiteral("<td>") + totalBreak + QStringLiteral("</td>") + eol
        + QStringLiteral("<td>Working days: ") + QString::number(rows.size())
        + QStringLiteral("</td></tr></table></body></html>");
    // On failure, the message shows the same number of characters from the end of the document.
    QVERIFY2(html.endsWith(sumRow), qPrintable(html.right(sumRow.size())));
    // Rows come directly before the sum row; without rows the header row does.
    const QString before = rows.isEmpty() ? QStringLiteral("</tr>") : QStringLiteral("</tr>") + eol;
    QVERIFY(html.chopped(sumRow.size()).endsWith(before));
    // No blank line may come before the sum row; exactly one line ending separates it from the
    // last data row.
    QVERIFY(!html.chopped(sumRow.size()).endsWith(eol + eol));
}

void tst_timesheetdocument::unknownEmployeeLeavesGaps()
{
    // Employee 99 is not in the built data, so name and SSN are left empty while the id is still
    // shown.
    const QString html = cmnFunc::getHTMLlist(*m_db, 99, {});
    QVERIFY(html.contains(QStringLiteral("<title>Quorvel Time Sheet for </title>")));
    QVERIFY(html.contains(QStringLiteral("<h1>Time sheet for  - Id: 99</h1>")));
    QVERIFY(html.contains(QStringLiteral("<h3>SSN: </h3>")));

    // An employee without a number shows an empty one.
    const QString bo = cmnFunc::getHTMLlist(*m_db, 2, {});
    QVERIFY(bo.contains(QStringLiteral("<h1>Time sheet for Bo - Id: 2</h1>")));
    QVERIFY(bo.contains(QStringLiteral("<h3>SSN: </h3>")));
}

void tst_timesheetdocument::unreadableDataFileStillMakesDocument()
{
    // A separate connection is pointed at a fixture that is not a data file; a document is still
    // written, matching the golden file without employee data.
    DbConnection foreign;
    foreign.setDatabaseFile(fixtures::file(QStringLiteral("notadb.txt")));
    const QVector<printData> rows{row(QStringLiteral("8"), QStringLiteral("30"))};
    QCOMPARE(cmnFunc::getHTMLlist(foreign, 1, rows), sheetdata::golden(QStringLiteral("no-employee.html")));
}

void tst_timesheetdocument::markupInTextsCannotChangeStructure()
{
    // Markup goes into every text: the hours and break cells start with tags, clock-in tries to
    // close the table and add a script, and desc holds a line break.
    printData evil = row(QStringLiteral("<td>8"), QStringLiteral("</td>30"));
    evil.clock_in = QStringLiteral("</td></tr></table><script>x()</script>");
    evil.desc = QStringLiteral("kept<br />as markup");
    const QString html = timesheet::document(
        {QStringLiteral("</title><script>"), QStringLiteral("<h1>&amp;")}, 7, {evil, evil});

    // Each structural tag appears exactly as often as the template writes it, so no text has
    // opened or closed an element.
    QVERIFY(!html.contains(QStringLiteral("<script>")));
    QCOMPARE(html.count(QStringLiteral("<title>")), 1);
    QCOMPARE(html.count(QStringLiteral("<h1>")), 1);
    QCOMPARE(html.count(QStringLiteral("<table")), 1);
    // Five cells in each of the two rows and in the sum row.
    QCOMPARE(html.count(QStringLiteral("</td>")), 15);
    QVERIFY(html.contains(QStringLiteral("<title>Quorvel Time Sheet for &lt;/title&gt;&lt;script&gt;</title>")));
    // The SSN's "&amp;" is escaped again to "&amp;amp;", so an already escaped text is still
    // treated as plain text.
    QVERIFY(html.contains(QStringLiteral("<h3>SSN: &lt;h1&gt;&amp;amp;</h3>")));
    // The desc cell is written as it stands; descriptions are escaped when createExportList builds
    // the rows, as the desc cases show.
    QVERIFY(html.contains(QStringLiteral("<td>kept<br />as markup</td>")));
    // Text that is no number counts 0, however it looks.
    QVERIFY(html.contains(QStringLiteral("<td>Working days: 2</td></tr></table></body></html>")));
    // "<td>8" and "</td>30" are not numbers, so both totals are 0 and appear as two neighbouring
    // "<td>0</td>" cells.
    QVERIFY(html.contains(QStringLiteral("<td>0</td>") + timesheet::endOfLine() + QStringLiteral("<td>0</td>")));
}

void tst_timesheetdocument::longListWrittenAsItsCells_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<ShowMode>("mode");
    QTest::newRow("German, both") << "de_DE" << ShowMode{true, true};
    QTest::newRow("C: month names, seconds, both") << "C" << ShowMode{true, true};
    QTest::newRow("US English: one-digit days, half days, projects") << "en_US" << ShowMode{true, false};
    QTest::newRow("Japanese, comments") << "ja_JP" << ShowMode{false, true};
    QTest::newRow("Arabic: other digits, both") << "ar_EG" << ShowMode{true, true};
}

void tst_timesheetdocument::longListWrittenAsItsCells()
{
    // A list long enough for the texts of months and minutes to be kept, over month and year
    // ends, every minute of some hours, cells with markup and beyond ASCII: the document
    // written straight from the list is the one made from its cells.
    QFETCH(QString, locale);
    QFETCH(ShowMode, mode);
    // The entries reach the model under this locale, and German is set back before both documents
    // are written.
    QLocale::setDefault(QLocale(locale));
    // Texts shorter and longer than the blocks they are copied in, with what needs a closer look
    // at their start, in their middle and in their last characters.
    const QStringList comments{"", "Counted stock", "a < b & \"c\"", "First. Second", "Grüße. ✓", "x. ",
                               "Sixteen bytes!!!", "Seventeen bytes!!", "A longer comment that runs past two blocks",
                               "Markup at the very end of it: <", "Beyond ASCII only at its end: ü",
                               "\"Quoted\" at the start, then plain text", "Two stops. In a long comment. Here"};
    // Stored project lists: plain names, names with a full stop or markup, more than four ids,
    // an id without a project and a piece that is no id.
    const QStringList names{"Alpha", "St. Paul", "<Beta>", "A", "B", "Beta", "Gamma", "Delta", "Beta & Co", "Co."};
    const QByteArrayList projects{"", "1;", "2;3;", "4;5;", "1;6;7;8;", "1;9;", "10;6;", "1;6;7;8;4;5;", "1;99;", "x;", ";"};
    EntryTexts texts;
    // Ids 1 to 10 map to the names in order, so "10;6;" stands for "Co." and "Beta", while 99,
    // "x;" and ";" match no name.
    for (int id = 1; id <= names.size(); ++id)
        texts.projectNames.insert(id, names[id - 1]);
    QVector<TimeEntry> entries;
    const QDate first(2015, 12, 20);
    // Three entries per day starting 2015-12-20, so 500 entries span 167 days and cross month and
    // year ends.
    for (int i = 0; i < 500; ++i) {
        TimeEntry e;
        e.id = i + 1;
        e.inDate = first.addDays(i / 3);
        // i * 617 wrapped at 86400 seconds scatters the clock-in times, seconds included; i = 2
        // gives 1234 seconds, 00:20:34.
        e.inTime = QTime(0, 0).addSecs(i * 617 % 86400);
        // Every seventh entry clocks out on the next day.
        e.outDate = i % 7 == 0 ? e.inDate.addDays(1) : e.inDate;
        e.outTime = QTime(0, 0).addSecs(i * 4409 % 86400);
        // netSteps cycles from -2 to 8 with i.
        e.netSteps = i % 11 - 2;
        // Four entries in five get a break of 15, 30, 45 or 60 minutes (i % 5 * 15); every fifth
        // entry has none.
        if (i % 5)
            e.breakAt = texts.addBreak(QString::number(i % 5 * 15));
        // Only the parts the mode shows are stored: projects cycle through the 11 lists and
        // comments through the 13 texts, the others stay empty.
        texts.keep(e, mode.projects ? projects[i % projects.size()] : QByteArray(),
                   mode.description ? comments[i % comments.size()].toUtf8() : QByteArray());
        entries.append(e);
    }
    // Without an out date the last entry is open.
    entries.last().outDate = QDate(); // open
    TimeEntriesModel model;
    model.setEntries(entries, texts, 4);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString html = timesheet::document({QStringLiteral("Anna"), QStringLiteral("1")}, 1, model, mode);
    const QString expected = timesheet::document({QStringLiteral("Anna"), QStringLiteral("1")}, 1,
                                                 timesheet::createExportList(model, mode));
    QCOMPARE(html.split(timesheet::endOfLine()), expected.split(timesheet::endOfLine()));
    QCOMPARE(html, expected);
    // The last row's clock-in text must be in the document, so all 500 rows are written.
    QVERIFY(html.contains(model.cell(499, TimeEntriesModel::In)));
}

QTEST_MAIN(tst_timesheetdocument)
#include "tst_timesheetdocument.moc"
