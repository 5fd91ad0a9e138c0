// The monthly statement: chosen by the administrator for every employee and saved as one
// PDF, read back as text: days with entries, targets, absences and holidays, the day's
// difference, the running balance, the month's totals, the break rule's marks and the lines
// to sign, each employee on a page of their own. The figures below are worked out by hand.
#include "pdftools.h"

#include "admin/userspage.h"
#include "admin/worktimemenu.h"
#include "clock/frmtimestamp.h"
#include "shell/menurouter.h"
#include "data/dbconnection.h"
#include "data/statements.h"
#include "timesheet/monthstatement.h"
#include "timesheet/statementdialog.h"

#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QDateEdit>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {
constexpr int engineTimeout = 120000; // the engine's first start under the sanitizers

// Pages' text with runs of blanks made one, so columns read as words apart, and hours
// written "8h" however close the unit came to its number.
QString words(const QStringList &pages)
{
    return pages.join(u' ').simplified().replace(QRegularExpression(" h\\b"), "h");
}

// A data file with the account's tables and two employees, Anna Berg (1) and Bert Cole (2).
bool openOffice(DbConnection &db, const QString &path)
{
    fixtures::buildFromScript("current", path);
    fixtures::useStore(db, path);
    if (!db.openOrCreate())
        return false;
    for (const QString &sql : db.statements().createWorktime)
        db.execute(sql);
    fixtures::exec(path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', ''), "
                         "(2, 'Bert Cole', '')");
    return !db.error().isSet;
}
} // namespace

class tst_statement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void allEmployeesInOnePdf();
    void monthInProgressCountsThroughYesterday();
    void headingNamesTheMonthOnItsOwn_data();
    void headingNamesTheMonthOnItsOwn();
    void employeePrintsTheirOwnFromTheWindow();
};

void tst_statement::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_statement::allEmployeesInOnePdf()
{
    FixedClock clock(QDateTime(QDate(2026, 4, 15), QTime(9, 0)));
    TempDataFolder folder;
    const QString path = folder.dataFile();
    DbConnection db;
    QVERIFY(openOffice(db, path));
    // Anna: 40 h a week from Sunday 1 March; a holiday on Friday the 6th, vacation on the
    // 10th, a sick half day on the 11th; 8 h on the 2nd and 7 h + 1 h on the 3rd, the 7 h
    // without a break while the break rule is on.
    fixtures::exec(path, "INSERT INTO WorkContracts (emp_id, valid_from, mon, tue, wed, thu, fri, sat, sun) "
                         "VALUES (1, '2026-03-01', 480, 480, 480, 480, 480, 0, 0)");
    fixtures::exec(path, "INSERT INTO Holidays (day, name) VALUES ('2026-03-06', 'Founders Day')");
    fixtures::exec(path, "INSERT INTO Absences (emp_id, day, kind, half) VALUES (1, '2026-03-10', 'vacation', 0), "
                         "(1, '2026-03-11', 'sick', 1)");
    fixtures::exec(path, "INSERT INTO Settings (setting, value) VALUES ('breakRule', 'on;360:30;540:45')");
    fixtures::exec(path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break, desc, projects) VALUES "
                         "(1, '2026-03-02 08:00:00', '2026-03-02 16:30:00', 30, '', ''), "
                         "(1, '2026-03-03 08:00:00', '2026-03-03 15:00:00', 0, '', ''), "
                         "(1, '2026-03-03 16:00:00', '2026-03-03 17:00:00', 0, '', ''), "
                         "(1, '2026-04-01 08:00:00', '2026-04-01 12:00:00', 0, '', ''), "
                         "(2, '2026-03-02 09:00:00', '2026-03-02 12:00:00', 0, '', '')");

    UsersPage page(db);
    QVERIFY(page.loadUsers());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QString pdf = folder.home() + "/statements.pdf";
    ModalDriver driver(2 * engineTimeout);
    driver.expect([](QWidget *widget) {
        auto *dialog = qobject_cast<StatementDialog *>(widget);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Monthly statements of all employees"));
        // The month before today's is offered.
        QCOMPARE(dialog->dtMonth->date(), QDate(2026, 3, 1));
        QTest::mouseClick(dialog->btnSavePdf, Qt::LeftButton);
    });
    driver.expect([pdf](QWidget *dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(chooser);
        auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QCOMPARE(name->text(), QString("Statement.pdf"));
        name->setText(pdf);
        QVERIFY(ModalDriver::press(dialog, QStringLiteral("Save")));
    });
    page.worktimeMenu->allStatementsItem->trigger();
    QUORVEL_VERIFY_DRIVER(driver);

    // Bert's statement starts on a page of its own.
    const QStringList pages = pdfTools::pages(pdf);
    qsizetype bertFrom = 0;
    while (bertFrom < pages.size() && !pages[bertFrom].contains("Bert Cole"))
        ++bertFrom;
    QVERIFY(bertFrom > 0 && bertFrom < pages.size());
    QVERIFY(!pages[bertFrom].contains("Anna Berg"));
    const QString anna = words(pages.mid(0, bertFrom));
    const QString bert = words(pages.mid(bertFrom));
    QVERIFY2(anna.contains("Monthly statement März 2026 Anna Berg - Id: 1"), qPrintable(anna));
    QVERIFY(!anna.contains("Bert Cole"));
    QVERIFY(anna.contains("Balance at the start of the month: 0h"));
    // Day by day: entries with break and hours, the day's worked hours and target, the
    // difference and the running balance.
    QVERIFY2(anna.contains("Mo. 02.03.26 08:00 16:30 30 8 8 8 0h"), qPrintable(anna));
    QVERIFY2(anna.contains("Di. 03.03.26 08:00 15:00 0 (!) 7 8 8 0h 16:00 17:00 0 1"), qPrintable(anna));
    QVERIFY2(anna.contains("Mi. 04.03.26 8 -8h -8h"), qPrintable(anna));
    QVERIFY2(anna.contains("Fr. 06.03.26 8 Founders Day -16h"), qPrintable(anna));
    QVERIFY2(anna.contains("So. 08.03.26 -16h"), qPrintable(anna));
    QVERIFY2(anna.contains("Di. 10.03.26 8 Vacation -24h"), qPrintable(anna));
    QVERIFY2(anna.contains("Mi. 11.03.26 8 Sick (half day) -4h -28h"), qPrintable(anna));
    // 22 working days of 8 h, 16 h worked, 20 h credited: 16 + 20 - 176.
    QVERIFY2(anna.contains("Total: 16 176 Credited: 20h -140h -140h"), qPrintable(anna));
    QVERIFY(anna.contains("Balance at the end of the month: -140h"));
    QVERIFY(anna.contains("(!) The break is below the break rule: The break is shorter than the rule: more than 6h "
                          "of work need a break of at least 30 min."));
    QVERIFY(anna.contains("Date and signature of the employee Date and signature of the supervisor"));
    // April's entry is not March's.
    QVERIFY(!anna.contains("12:00"));

    QVERIFY2(bert.contains("Monthly statement März 2026 Bert Cole - Id: 2"), qPrintable(bert));
    QVERIFY(bert.contains("No contract: the days have no target hours."));
    QVERIFY2(bert.contains("Mo. 02.03.26 09:00 12:00 0 3 3"), qPrintable(bert));
    QVERIFY(bert.contains("Date and signature of the employee Date and signature of the supervisor"));
}

void tst_statement::monthInProgressCountsThroughYesterday()
{
    worktime::AccountData data;
    worktime::Contract contract;
    contract.validFrom = QDate(2026, 3, 2);
    contract.minutes = {480, 480, 480, 480, 480, 0, 0};
    data.contracts << contract;
    data.worked.insert(QDate(2026, 3, 2), 9 * 3600);
    data.worked.insert(QDate(2026, 3, 4), 2 * 3600);
    // On Wednesday the 4th: Monday +1 h, Tuesday -8 h; today's 2 h are counted from tomorrow.
    const auto s = monthStatement::build("Anna", 1, QDate(2026, 3, 1), {}, {}, 1, data, {}, QDate(2026, 3, 4));
    QCOMPARE(s.balanceBefore, 0);
    QCOMPARE(s.days.size(), 31);
    QCOMPARE(s.days[1].row.balance, 3600);
    QCOMPARE(s.days[2].row.balance, -7 * 3600);
    QCOMPARE(s.days[3].row.target, 0);
    QCOMPARE(s.days[3].row.balance, -7 * 3600);
    QCOMPARE(s.days[30].row.balance, -7 * 3600);
    QCOMPARE(s.worked, 9 * 3600);
    QCOMPARE(s.target, 16 * 3600);
    QCOMPARE(s.difference, -7 * 3600);
    QCOMPARE(s.balanceAfter, -7 * 3600);
    // A month still to come starts from the balance through yesterday.
    const auto april = monthStatement::build("Anna", 1, QDate(2026, 4, 1), {}, {}, 1, data, {}, QDate(2026, 3, 4));
    QCOMPARE(april.balanceBefore, -7 * 3600);
    QCOMPARE(april.balanceAfter, -7 * 3600);
}

void tst_statement::headingNamesTheMonthOnItsOwn_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("heading");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "March 2026";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "M\u00e4rz 2026";
    // Inside a date Finnish says "maaliskuuta".
    QTest::newRow("fi_FI") << QLocale(QLocale::Finnish, QLocale::Finland) << "maaliskuu 2026";
    QTest::newRow("sv_SE") << QLocale(QLocale::Swedish, QLocale::Sweden) << "mars 2026";
}

void tst_statement::headingNamesTheMonthOnItsOwn()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, heading);
    QLocale::setDefault(locale);
    const auto s = monthStatement::build("Anna", 1, QDate(2026, 3, 1), {}, {}, 1, {}, {}, QDate(2026, 4, 1));
    const QString html = monthStatement::html({s});
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY2(html.contains("<h1>Monthly statement " + heading + "</h1>"), qPrintable(html.left(200)));
}

void tst_statement::employeePrintsTheirOwnFromTheWindow()
{
    FixedClock clock(QDateTime(QDate(2026, 4, 15), QTime(9, 0)));
    TempDataFolder folder;
    const QString path = folder.dataFile();
    DbConnection db;
    QVERIFY(openOffice(db, path));
    fixtures::exec(path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break, desc, projects) VALUES "
                         "(1, '2026-02-02 08:00:00', '2026-02-02 12:15:00', 0, '', ''), "
                         "(2, '2026-02-02 09:00:00', '2026-02-02 12:00:00', 0, '', '')");
    frmTimestamp window(db);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.initiateUser(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QString pdf = folder.home() + "/mine.pdf";
    ModalDriver driver(2 * engineTimeout);
    driver.expect([](QWidget *widget) {
        auto *dialog = qobject_cast<StatementDialog *>(widget);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Monthly statement"));
        // February, typed: the month's digits, then the year's.
        dialog->dtMonth->setFocus();
        dialog->dtMonth->setSelectedSection(QDateTimeEdit::MonthSection);
        QTest::keyClicks(dialog->dtMonth, "022026");
        QCOMPARE(dialog->dtMonth->date().month(), 2);
        QTest::mouseClick(dialog->btnSavePdf, Qt::LeftButton);
    });
    driver.expect([pdf](QWidget *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(pdf);
        QVERIFY(ModalDriver::press(dialog, QStringLiteral("Save")));
    });
    QAction *item = menuItem(window.menuBar(), "statementItem");
    QVERIFY(item && item->isEnabled());
    item->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    const QString text = words(pdfTools::pages(pdf));
    QVERIFY2(text.contains("Monthly statement Februar 2026 Anna Berg - Id: 1"), qPrintable(text));
    // Rounded as the window rounds them: 4.25 h to the half hour.
    QVERIFY2(text.contains("Mo. 02.02.26 08:00 12:15 0 4.5 4.5"), qPrintable(text));
    QVERIFY(!text.contains("Bert Cole"));
}

QTEST_MAIN(tst_statement)
#include "tst_statement.moc"
