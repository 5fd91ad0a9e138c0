// Shared functions and the arithmetic behind hours: hashes, XML cuts, number texts, rounding.
#include "data/cmnfunc.h"
#include "data/dbconnection.h"
#include "data/hours.h"
#include "data/numbers.h"

#include "support/fixtures.h"
#include "support/tempdatafolder.h"

#include <QTest>

class tst_arithmetic : public QObject {
    Q_OBJECT
private slots:
    void generateHash_data();
    void generateHash();
    void hashIsCaseSensitiveAndAlwaysBase64Md5();
    void removeXmlTag_data();
    void removeXmlTag();
    void numberValue_data();
    void numberValue();
    void numberText_data();
    void numberText();
    void stepsText_data();
    void stepsText();
    void roundingSteps_data();
    void roundingSteps();
    void entrySteps_data();
    void entrySteps();
    void projectNames();
};

void tst_arithmetic::generateHash_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hash");
    // The expected hashes are fixed texts, compared as they stand; the non-ASCII row expects the
    // text to be hashed as its UTF-8 bytes.
    QTest::newRow("empty") << "" << "1B2M2Y8AsgTpgAmY7PhCfg==";
    QTest::newRow("pelko") << "pelko" << "CDIhtIkYCAssoVcL/Ei77g==";
    QTest::newRow("non-ascii as utf-8") << QString::fromUtf8("äö") << "f9lQ9jHKSZBfRNb03X2AXw==";
}

void tst_arithmetic::generateHash()
{
    QFETCH(QString, text);
    QFETCH(QString, hash);
    QCOMPARE(cmnFunc::GenerateHash(text), hash);
}

void tst_arithmetic::hashIsCaseSensitiveAndAlwaysBase64Md5()
{
    QVERIFY(cmnFunc::GenerateHash("Secret") != cmnFunc::GenerateHash("secret"));
    // Even 100000 characters give 24 characters ending in two padding signs: a 16-byte digest
    // needs six Base64 groups of four, the last holding a single byte.
    const QString longHash = cmnFunc::GenerateHash(QString(100000, u'x'));
    QCOMPARE(longHash.size(), 24);
    QVERIFY(longHash.endsWith("=="));
}

void tst_arithmetic::removeXmlTag_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<QString>("content");
    // nameLength is the tag name's length alone: for version, 7, so the 9-character opening tag
    // and the 10-character closing tag are cut, leaving 1.2.
    QTest::newRow("version") << "<version>1.2</version>" << 7 << "1.2";
    QTest::newRow("description") << "<description>noUpd</description>" << 11 << "noUpd";
    // The content comes back exactly as written, leading blank and entity references included.
    QTest::newRow("blanks kept") << "<name> ten chars</name>" << 4 << " ten chars";
    QTest::newRow("references not decoded") << "<name>a &amp; b</name>" << 4 << "a &amp; b";
    // Both the self-closing form and an empty element give the empty text.
    QTest::newRow("short form") << "<name/>" << 4 << "";
    QTest::newRow("empty") << "" << 4 << "";
}

void tst_arithmetic::removeXmlTag()
{
    QFETCH(QString, element);
    QFETCH(int, nameLength);
    QFETCH(QString, content);
    QCOMPARE(cmnFunc::removeXmlTag(element, nameLength), content);
}

void tst_arithmetic::numberValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // Only a leading number is read: an optional sign directly before ASCII digits with at most
    // one point; the first character outside that stops reading, and no number at the very start
    // gives 0.
    QTest::newRow("whole") << "30" << 30.0;
    QTest::newRow("fraction") << "7.25" << 7.25;
    QTest::newRow("negative") << "-2.5" << -2.5;
    QTest::newRow("plus sign") << "+5" << 5.0;
    QTest::newRow("leading blank is not a number") << " 5" << 0.0;
    QTest::newRow("leading tab is not a number") << "\t5" << 0.0;
    QTest::newRow("blank after the sign") << "- 5" << 0.0;
    QTest::newRow("two signs") << "--5" << 0.0;
    // An e or E does not start an exponent, so reading stops there: 2.5E3 gives 2.5, not 2500.
    QTest::newRow("no exponent") << "1e2x" << 1.0;
    QTest::newRow("no exponent, upper case") << "2.5E3" << 2.5;
    QTest::newRow("point without digits") << "7." << 7.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    // The colon stops reading like any other character, leaving the hour 12.
    QTest::newRow("time of day") << "12:30" << 12.0;
    QTest::newRow("other digits are not digits") << QString::fromUtf8("\u0665") << 0.0;
    // Four hundred nines are about 1e400, beyond the largest double, so the result is 0 rather
    // than infinity.
    QTest::newRow("too long to be finite") << QString(400, u'9') + ".5" << 0.0;
    QTest::newRow("trailing text") << "12abc" << 12.0;
    QTest::newRow("decimal comma stops") << "7,5" << 7.0;
    QTest::newRow("text") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("leading point") << ".5" << 0.5;
}

void tst_arithmetic::numberValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(numbers::numberValue(text), value);
}

void tst_arithmetic::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Shortest decimal text with a point and no group separators; negative zero prints as 0, and
    // 0.1 + 0.2, stored as 0.30000000000000004, prints as 0.3.
    QTest::newRow("whole") << 8.0 << "8";
    QTest::newRow("half") << 7.5 << "7.5";
    QTest::newRow("quarter") << 7.25 << "7.25";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("large, no separators") << 12345.5 << "12345.5";
    QTest::newRow("inexact sum") << (0.1 + 0.2) << "0.3";
}

void tst_arithmetic::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numbers::numberText(value), text);
}

void tst_arithmetic::stepsText_data()
{
    QTest::addColumn<qint64>("steps");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("text");
    // The text is steps divided by divisor: 31 over 4 is 7.75, -9 over 4 is -2.25, and 1 over 3 is
    // cut to two decimals, 0.33.
    QTest::newRow("halves") << qint64(15) << 2 << "7.5";
    QTest::newRow("quarters") << qint64(31) << 4 << "7.75";
    QTest::newRow("fifths") << qint64(38) << 5 << "7.6";
    QTest::newRow("tenths") << qint64(3) << 10 << "0.3";
    QTest::newRow("whole") << qint64(16) << 2 << "8";
    QTest::newRow("negative half") << qint64(-1) << 2 << "-0.5";
    QTest::newRow("negative quarter") << qint64(-9) << 4 << "-2.25";
    QTest::newRow("thirds stay finite") << qint64(1) << 3 << "0.33";
}

void tst_arithmetic::stepsText()
{
    QFETCH(qint64, steps);
    QFETCH(int, divisor);
    QFETCH(QString, text);
    QCOMPARE(numbers::stepsText(steps, divisor), text);
}

void tst_arithmetic::roundingSteps_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("steps");
    // Each accepted setting gives its own number as the step count.
    for (const char *v : {"1", "2", "4", "5", "10"})
        QTest::newRow(v) << QString::fromLatin1(v) << QString::fromLatin1(v).toInt();
    // Zero, negative, non-numeric and empty settings all fall back to 1, so the count is never
    // used as a zero divisor; a value too large is capped at 3600.
    QTest::newRow("zero never divides") << "0" << 1;
    QTest::newRow("negative") << "-4" << 1;
    QTest::newRow("text") << "half" << 1;
    QTest::newRow("missing") << "" << 1;
    QTest::newRow("huge") << "99999999999" << 3600;
}

void tst_arithmetic::roundingSteps()
{
    QFETCH(QString, setting);
    QFETCH(int, steps);
    QCOMPARE(hours::roundingSteps(setting), steps);
}

void tst_arithmetic::entrySteps_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("breakText");
    QTest::addColumn<int>("r");
    QTest::addColumn<qint64>("net");
    QTest::addColumn<qint64>("breaks");
    // The rows fit this: gross and break are each rounded to whole steps, halves away from zero,
    // then subtracted. With R1, 8 h 10 min rounds to 8 and the 30-minute break, half a step, to 1,
    // so net is 7; with R5, 40.83 rounds to 41 and 2.5 to 3, giving 38.
    const qint64 workday = 8 * 3600 + 10 * 60; // 08:00 to 16:10
    QTest::newRow("R1") << workday << "30" << 1 << qint64(7) << qint64(1);
    QTest::newRow("R2") << workday << "30" << 2 << qint64(15) << qint64(1);
    QTest::newRow("R4") << workday << "30" << 4 << qint64(31) << qint64(2);
    QTest::newRow("R5") << workday << "30" << 5 << qint64(38) << qint64(3);
    QTest::newRow("R10") << workday << "30" << 10 << qint64(77) << qint64(5);
    // 7 h 15 min is 14.5 half-hours, which rounds up to 15; negative 2 h 15 min is -4.5 and rounds
    // to -5.
    QTest::newRow("no break, exact half up") << qint64(7 * 3600 + 15 * 60) << "" << 2 << qint64(15) << qint64(0);
    QTest::newRow("backwards half away from zero") << qint64(-(2 * 3600 + 15 * 60)) << "" << 2 << qint64(-5) << qint64(0);
    // Five seconds round to 0 steps while the break still counts 1, so net goes below zero to -1.
    QTest::newRow("short entry with default break") << qint64(5) << "30" << 2 << qint64(-1) << qint64(1);
    // A 7.5-minute break is half a quarter-hour and rounds to 1 step; the hour gives 4, so net is
    // 3.
    QTest::newRow("fractional break") << qint64(3600) << "7.5" << 4 << qint64(3) << qint64(1);
}

void tst_arithmetic::entrySteps()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, breakText);
    QFETCH(int, r);
    QFETCH(qint64, net);
    QFETCH(qint64, breaks);
    const hours::EntrySteps steps = hours::entrySteps(seconds, breakText, r);
    QCOMPARE(steps.net, net);
    QCOMPARE(steps.breaks, breaks);
}

void tst_arithmetic::projectNames()
{
    TempDataFolder folder;
    const QString path = folder.home() + "/p.qvf";
    // The rev3 script gives the store the Projects table the rows below go into.
    fixtures::buildFromScript("rev3", path);
    fixtures::exec(path, "INSERT INTO Projects (id, name) VALUES (3, 'Alpha'), (5, 'Beta')");
    DbConnection db;
    fixtures::useStore(db, path);
    QCOMPARE(cmnFunc::getProjectNameById(db, 5), QString("Beta"));
    // An id with no row gives the empty text rather than an error.
    QCOMPARE(cmnFunc::getProjectNameById(db, 4), QString());
    QCOMPARE(cmnFunc::projectNames(db).value(3), QString("Alpha"));
    DbConnection closed; // no file: the empty text, no crash
    QCOMPARE(cmnFunc::getProjectNameById(closed, 5), QString());
}

QTEST_MAIN(tst_arithmetic)
#include "tst_arithmetic.moc"
