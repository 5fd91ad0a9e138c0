// The list's date and time texts against QLocale's own short formats, in many locales.
#include "data/momenttexts.h"

#include <QTest>

// Every expected text is QLocale's own ShortFormat output, so MomentTexts must match Qt exactly.
class tst_momenttexts : public QObject {
    Q_OBJECT
private slots:
    void sameAsLocale_data();
    void sameAsLocale();
    void directPathInCommonLocales_data();
    void directPathInCommonLocales();
    void invalidMoments();
    void everyDayOfTwoCenturies();
};

void tst_momenttexts::sameAsLocale_data()
{
    QTest::addColumn<QString>("name");
    // The locales span different scripts, field orders and 12- and 24-hour clocks. "C" is Qt's
    // plain locale.
    for (const char *name : {"C", "de_DE", "en_US", "en_GB", "fr_FR", "ja_JP", "ko_KR", "zh_CN", "ar_EG",
                             "fa_IR", "hi_IN", "th_TH", "he_IL", "ru_RU", "pl_PL", "sv_SE", "nl_NL", "pt_BR",
                             "es_ES", "it_IT", "tr_TR", "fi_FI", "hu_HU", "cs_CZ", "el_GR", "da_DK"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_momenttexts::sameAsLocale()
{
    QFETCH(QString, name);
    const QLocale locale(name);
    const MomentTexts texts(locale);
    // Every month and weekday, one- and two-digit fields, both halves of the day, leap day,
    // years at the ends of what the direct path writes.
    QList<QDate> dates;
    // m + 8 gives days 9 to 20, which covers both one-digit and two-digit days. The 1st of each
    // month in 2009 is added alongside.
    for (int m = 1; m <= 12; ++m)
        dates << QDate(2014, m, m + 8) << QDate(2009, m, 1);
    // 2016-02-29 is a leap day. Years 1000 and 9999 are the four-digit bounds, while 999 and 1
    // fall outside them.
    dates << QDate(2016, 2, 29) << QDate(1000, 1, 1) << QDate(9999, 12, 31) << QDate(999, 3, 4) << QDate(1, 1, 1);
    // The times cover midnight, both sides of noon, the last second of the day and one-digit
    // hours, minutes and seconds.
    const QList<QTime> times{QTime(0, 0), QTime(0, 5, 9), QTime(9, 30), QTime(11, 59, 59), QTime(12, 0),
                             QTime(12, 30, 1), QTime(13, 7), QTime(21, 45, 30), QTime(23, 59, 59)};
    for (const QDate &date : dates) {
        QCOMPARE(texts.date(date), locale.toString(date, QLocale::ShortFormat));
        for (const QTime &time : times) {
            QCOMPARE(texts.time(time), locale.toString(time, QLocale::ShortFormat));
            // moment joins the date text and the time text with " - ".
            QCOMPARE(texts.moment(date, time), locale.toString(date, QLocale::ShortFormat) + QStringLiteral(" - ")
                                                   + locale.toString(time, QLocale::ShortFormat));
        }
    }
}

void tst_momenttexts::directPathInCommonLocales_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("German") << "de_DE";
    QTest::newRow("US English: the half day's names") << "en_US";
    QTest::newRow("C: month names") << "C";
}

void tst_momenttexts::directPathInCommonLocales()
{
    QFETCH(QString, name);
    const QLocale locale(name);
    const MomentTexts texts(locale);
    const QDate date(2014, 12, 30);
    const QTime time(8, 5);
    // The expected texts are QLocale's; the point here is that they are made directly.
    QCOMPARE(texts.moment(date, time), locale.toString(date, QLocale::ShortFormat) + QStringLiteral(" - ")
                                           + locale.toString(time, QLocale::ShortFormat));
    // Both flags must be set, so matching texts alone do not pass the test; they must also come
    // from the direct path.
    QVERIFY(texts.directDates());
    QVERIFY(texts.directTimes());
}

void tst_momenttexts::invalidMoments()
{
    const QLocale locale(QStringLiteral("de_DE"));
    const MomentTexts texts(locale);
    // An invalid date gives an empty text even with a valid time. An invalid time still leaves the
    // date and the separator, e.g. "30.12.14 - ".
    QCOMPARE(texts.moment(QDate(), QTime(8, 0)), QString());
    QCOMPARE(texts.moment(QDate(2014, 12, 30), QTime()), QStringLiteral("30.12.14 - "));
    QCOMPARE(texts.time(QTime()), QString());
    QCOMPARE(texts.date(QDate()), QString());
}

void tst_momenttexts::everyDayOfTwoCenturies()
{
    // The direct path works out year, month and day itself; each day must come out as QLocale's.
    const QLocale locale(QStringLiteral("de_DE"));
    const MomentTexts texts(locale);
    QVERIFY(texts.directDates());
    const QDate last(2101, 3, 1);
    // Every day from 27 Feb 1899 to 1 Mar 2101 is checked. This crosses the February of 1900 and
    // 2100, which are not leap years, and of 2000, which is.
    for (QDate date(1899, 2, 27); date <= last; date = date.addDays(1))
        QCOMPARE(texts.date(date), locale.toString(date, QLocale::ShortFormat));
    // 1600 is a leap century and 1700 is not, so 29 Feb 1600 must exist and the day after 28 Feb
    // 1700 must be 1 Mar.
    for (const QDate &date : {QDate(1000, 1, 1), QDate(1600, 2, 29), QDate(1600, 3, 1), QDate(1700, 3, 1),
                              QDate(9999, 12, 31)})
        QCOMPARE(texts.date(date), locale.toString(date, QLocale::ShortFormat));
}

QTEST_GUILESS_MAIN(tst_momenttexts)
#include "tst_momenttexts.moc"
