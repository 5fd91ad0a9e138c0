// The working-time account's arithmetic: per day worked, target, credit and difference, the
// running balance and the vacation taken, against figures worked out by hand.
#include "worktime/balance.h"

#include <QTest>

using namespace worktime;

namespace {

// Monday 2 March 2026, the day the base account starts.
const QDate monday = QDate(2026, 3, 2);

// From monday: 8 h Monday to Friday; from the 16th: 6 h Monday to Thursday, Friday free.
AccountData baseAccount()
{
    // The contracts are listed with the later one first. The rows below still expect the 16th to
    // change the target and startDay to find monday.
    AccountData data;
    data.settings.start = monday;
    data.settings.vacationDaysPerYear = 25;
    data.contracts = {Contract{QDate(2026, 3, 16), {360, 360, 360, 360, 0, 0, 0}},
                      Contract{monday, {480, 480, 480, 480, 480, 0, 0}}};
    return data;
}

// "2026-03-02=480;..." as worked minutes per day.
WorkedDays worked(const QString &spec)
{
    // An empty spec yields no days, since empty parts are skipped; minutes become seconds here.
    WorkedDays days;
    for (const QString &part : spec.split(u';', Qt::SkipEmptyParts)) {
        const QStringList kv = part.split(u'=');
        days[QDate::fromString(kv[0], Qt::ISODate)] = kv[1].toLongLong() * 60;
    }
    return days;
}

// "2026-03-02:sick:half;..."
QList<Absence> absences(const QString &spec)
{
    // A missing third field reads as an empty string, so the absence is a whole day. Only "half"
    // makes it a half day.
    QList<Absence> list;
    for (const QString &part : spec.split(u';', Qt::SkipEmptyParts)) {
        const QStringList f = part.split(u':');
        list << Absence{QDate::fromString(f[0], Qt::ISODate), *kindFromWord(f[1]), f.value(2) == "half"};
    }
    return list;
}

QList<Holiday> holidays(const QString &spec)
{
    // All holidays carry the same name; only their dates matter to these sums.
    QList<Holiday> list;
    for (const QString &day : spec.split(u';', Qt::SkipEmptyParts))
        list << Holiday{QDate::fromString(day, Qt::ISODate), "Holiday"};
    return list;
}

} // namespace

// Checks the arithmetic alone, with no store. Figures are minutes in the data tables and seconds
// in the values compared.
class tst_balance : public QObject {
    Q_OBJECT
private slots:
    void days_data();
    void days();
    void todayIsShownApartAndCountedFromTomorrow();
    void vacationTakenAndLeft();
    void rowsRunTheBalance();
    void noContractNoAccount();
    void texts_data();
    void texts();
};

void tst_balance::days_data()
{
    // All minute columns are multiplied by 60 before comparing.
    QTest::addColumn<QString>("workedMinutes");
    QTest::addColumn<QString>("absenceList");
    QTest::addColumn<QString>("holidayList");
    QTest::addColumn<int>("openingMinutes");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("credit");
    QTest::addColumn<int>("difference");
    QTest::addColumn<int>("balance"); // after the day, in minutes

    // Balances by hand: every weekday of the first two weeks asks 480, from the 16th 360
    // Monday to Thursday.
    QTest::newRow("full day") << "2026-03-02=480" << "" << "" << 0 << monday << 480 << 0 << 0 << 0;
    QTest::newRow("overtime") << "2026-03-02=510" << "" << "" << 0 << monday << 480 << 0 << 30 << 30;
    // Nothing on Tuesday the 3rd: Monday's -480 and Tuesday's -480 give -960.
    QTest::newRow("nothing worked") << "" << "" << "" << 0 << QDate(2026, 3, 3) << 480 << 0 << -480 << -960;
    QTest::newRow("opening balance") << "2026-03-02=480" << "" << "" << 600 << monday << 480 << 0 << 0 << 600;
    // Saturday asks nothing, so its 120 worked minutes add to five weekdays at -480 each.
    QTest::newRow("weekend work counts, asks nothing")
        << "2026-03-07=120" << "" << "" << 0 << QDate(2026, 3, 7) << 0 << 0 << 120 << (-5 * 480 + 120);
    QTest::newRow("holiday credits the target") << "" << "" << "2026-03-02" << 0 << monday << 480 << 480 << 0 << 0;
    QTest::newRow("holiday on a weekend credits nothing")
        << "" << "" << "2026-03-08" << 0 << QDate(2026, 3, 8) << 0 << 0 << 0 << -5 * 480;
    // The difference is worked plus credit minus target: 120 + 480 - 480 = 120. The other rows
    // follow the same sum.
    QTest::newRow("holiday with work") << "2026-03-02=120" << "" << "2026-03-02" << 0 << monday << 480 << 480 << 120
                                       << 120;
    QTest::newRow("holiday outweighs an absence")
        << "" << "2026-03-02:unpaid" << "2026-03-02" << 0 << monday << 480 << 480 << 0 << 0;
    QTest::newRow("vacation") << "" << "2026-03-02:vacation" << "" << 0 << monday << 480 << 480 << 0 << 0;
    // For the half sick day, 240 worked + 240 credit - 480 = 0.
    QTest::newRow("sick half day with half worked")
        << "2026-03-02=240" << "2026-03-02:sick:half" << "" << 0 << monday << 480 << 240 << 0 << 0;
    QTest::newRow("paid leave half day, nothing worked")
        << "" << "2026-03-02:paid:half" << "" << 0 << monday << 480 << 240 << -240 << -240;
    QTest::newRow("absence on a day with entries")
        << "2026-03-02=60" << "2026-03-02:vacation" << "" << 0 << monday << 480 << 480 << 60 << 60;
    // Unpaid leave takes the target away instead of crediting it; a half day halves the target to
    // 240.
    QTest::newRow("unpaid leave removes the target")
        << "" << "2026-03-02:unpaid" << "" << 0 << monday << 0 << 0 << 0 << 0;
    QTest::newRow("unpaid half day") << "2026-03-02=240" << "2026-03-02:unpaid:half" << "" << 0 << monday << 240 << 0
                                     << 0 << 0;
    QTest::newRow("absence on a weekend credits nothing")
        << "" << "2026-03-07:sick" << "" << 0 << QDate(2026, 3, 7) << 0 << 0 << 0 << -5 * 480;
    // By the 16th, ten weekdays at -480 lie behind, and the new contract asks 360.
    QTest::newRow("contract change mid-month")
        << "2026-03-16=360" << "" << "" << 0 << QDate(2026, 3, 16) << 360 << 0 << 0 << -10 * 480;
    // The 20th is free under the new contract, and the four days from the 16th add -4 × 360.
    QTest::newRow("new contract's free Friday")
        << "" << "" << "" << 0 << QDate(2026, 3, 20) << 0 << 0 << 0 << (-10 * 480 - 4 * 360);
    // Before the account's start nothing counts, not even work.
    QTest::newRow("day before the start counts nothing")
        << "2026-03-01=300" << "" << "" << 0 << QDate(2026, 3, 1) << 0 << 0 << 0 << 0;
    // The clock goes forward on Sunday the 29th and back on Sunday 25 October: dates, not
    // 24-hour steps, so each is one day; the weeks from the 16th on ask 4 × 360.
    QTest::newRow("week over the spring clock change")
        << "2026-03-30=360" << "" << "" << 0 << QDate(2026, 3, 30) << 360 << 0 << 0 << (-10 * 480 - 2 * 4 * 360);
    // A half vacation day credits half of the new 360, which is 180.
    QTest::newRow("half day of the new contract")
        << "" << "2026-03-16:vacation:half" << "" << 0 << QDate(2026, 3, 16) << 360 << 180 << -180 << (-10 * 480 - 180);
}

void tst_balance::days()
{
    QFETCH(QString, workedMinutes);
    QFETCH(QString, absenceList);
    QFETCH(QString, holidayList);
    QFETCH(int, openingMinutes);
    QFETCH(QDate, day);
    QFETCH(int, target);
    QFETCH(int, credit);
    QFETCH(int, difference);
    QFETCH(int, balance);

    AccountData data = baseAccount();
    data.worked = worked(workedMinutes);
    data.absences = absences(absenceList);
    data.holidays = holidays(holidayList);
    data.settings.openingMinutes = openingMinutes;
    // dayRow, balanceAfter and dayRows are checked against the same hand figures, so they must
    // agree with one another.
    const DayRow row = dayRow(data, day);
    QCOMPARE(row.target, qint64(target) * 60);
    QCOMPARE(row.credit, qint64(credit) * 60);
    QCOMPARE(row.difference, qint64(difference) * 60);
    QCOMPARE(balanceAfter(data, day), qint64(balance) * 60);
    // The rows of a month end on the same balance.
    const QList<DayRow> rows = dayRows(data, QDate(day.year(), day.month(), 1), day);
    QCOMPARE(rows.last().balance, qint64(balance) * 60);
}

void tst_balance::todayIsShownApartAndCountedFromTomorrow()
{
    AccountData data = baseAccount();
    data.worked = worked("2026-03-02=500;2026-03-03=120");
    // On Tuesday, Monday's +20 counts, while Tuesday's 120 minutes show only as today so far.
    const Summary tuesday = summary(data, QDate(2026, 3, 3));
    QCOMPARE(tuesday.balance, qint64(20 * 60));
    QCOMPARE(tuesday.todaySoFar, qint64(120 * 60));
    // On Wednesday, Tuesday counts: 20 + 120 - 480. Nothing has been worked yet on Wednesday.
    const Summary wednesday = summary(data, QDate(2026, 3, 4));
    QCOMPARE(wednesday.balance, qint64((20 + 120 - 480) * 60));
    QCOMPARE(wednesday.todaySoFar, qint64(0));
}

void tst_balance::vacationTakenAndLeft()
{
    AccountData data = baseAccount();
    // Counted: a whole day and a half day on working days, and one planned later in the year;
    // not counted: a holiday, a Saturday, the new contract's free Friday, and last year.
    data.absences = absences("2025-12-29:vacation;2026-03-02:vacation;2026-03-03:vacation:half;2026-03-04:vacation;"
                             "2026-03-07:vacation;2026-03-20:vacation;2026-03-05:sick;2026-08-03:vacation");
    data.holidays = holidays("2026-03-04");
    // The whole day on the 2nd, the half on the 3rd and August's day make 2.5. The holiday on the
    // 4th, Saturday the 7th, the free Friday the 20th, the sick day and last year's 29 December
    // count nothing.
    QCOMPARE(vacationTaken(data, 2026), 2.5);
    const Summary s = summary(data, QDate(2026, 3, 10));
    QCOMPARE(s.vacationTaken, 2.5);
    // 25 per year less 2.5 leaves 22.5, and the August day already counts on 10 March.
    QCOMPARE(s.vacationLeft, 22.5);
}

void tst_balance::rowsRunTheBalance()
{
    AccountData data = baseAccount();
    data.settings.openingMinutes = -90;
    data.worked = worked("2026-03-02=480;2026-03-03=540;2026-03-04=420");
    const QList<DayRow> rows = dayRows(data, monday, QDate(2026, 3, 4));
    QCOMPARE(rows.size(), 3);
    // The first row already includes the opening -90. Tuesday's +60 gives -30, and Wednesday's -60
    // goes back to -90.
    QCOMPARE(rows[0].balance, qint64(-90 * 60));
    QCOMPARE(rows[1].balance, qint64(-30 * 60));
    QCOMPARE(rows[2].balance, qint64(-90 * 60));
    // A range that starts later still carries what came before it.
    QCOMPARE(dayRows(data, QDate(2026, 3, 4), QDate(2026, 3, 4)).first().balance, qint64(-90 * 60));
}

void tst_balance::noContractNoAccount()
{
    AccountData data;
    data.worked = worked("2026-03-02=480");
    // Worked days alone make no account; a contract does.
    QVERIFY(!hasAccount(data));
    QVERIFY(hasAccount(baseAccount()));
    // Without a start of its own, the account starts with its first contract.
    AccountData noStart = baseAccount();
    noStart.settings.start = QDate();
    // Of the two contracts, the earlier one's first day is the start, though it is listed second.
    QCOMPARE(startDay(noStart), monday);
}

void tst_balance::texts_data()
{
    // Balance and today are seconds, and left is days.
    QTest::addColumn<qint64>("balance");
    QTest::addColumn<qint64>("today");
    QTest::addColumn<double>("left");
    QTest::addColumn<QString>("line");
    // 45000 seconds are 12.5 h, and a positive balance carries a plus. With nothing worked today,
    // the today part is left out.
    QTest::newRow("plus") << qint64(45000) << qint64(0) << 14.0 << "Balance: +12.5 h · Vacation left: 14 days";
    QTest::newRow("minus, today") << qint64(-900) << qint64(12600) << 13.5
                                  << "Balance: -0.25 h · Today so far: 3.5 h · Vacation left: 13.5 days";
    // One day is written in the singular.
    QTest::newRow("one day") << qint64(-45000) << qint64(0) << 1.0 << "Balance: -12.5 h · Vacation left: 1 day";
    // Zero has no sign, and 1200 seconds come out as 0.33 h, with two decimals.
    QTest::newRow("zero, hundredths") << qint64(0) << qint64(1200) << 0.0
                                      << "Balance: 0 h · Today so far: 0.33 h · Vacation left: 0 days";
}

void tst_balance::texts()
{
    QFETCH(qint64, balance);
    QFETCH(qint64, today);
    QFETCH(double, left);
    QFETCH(QString, line);
    Summary s;
    s.balance = balance;
    s.todaySoFar = today;
    s.vacationLeft = left;
    QCOMPARE(summaryLine(s), line);
}

// No windows here, so no GUI application is created.
QTEST_GUILESS_MAIN(tst_balance)
#include "tst_balance.moc"
