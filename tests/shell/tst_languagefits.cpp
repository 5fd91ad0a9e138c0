// Every window, page and dialog shows each of its texts whole in every language the program
// speaks, with that language's locale. QUORVEL_LANGUAGE=de (fi, sv, en) limits the run to one.
#include "fitcheck.h"

#include "../admin/adminsession.h"

#include "admin/officepage.h"
#include "admin/userspage.h"
#include "admin/worktimemenu.h"
#include "app/language.h"
#include "clock/frmtimestamp.h"
#include "clock/timeentriesmodel.h"
#include "reports/frmreport.h"
#include "shell/frmabout.h"
#include "ui/fonts.h"

#include "support/fixedclock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

using namespace adminSession;

// Each test function runs once per language from languages(). init installs that language and its
// locale, fills a fixture with sample entries under a fixed clock and starts the application.
// Every cut text found goes into m_cut, which is reported whole at the end of the function.
class tst_languagefits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void checkFindsEveryKindOfCutText();
    void startWindow_data() { languages(); }
    void startWindow();
    void timeRegistration_data() { languages(); }
    void timeRegistration();
    void settingsWindow_data() { languages(); }
    void settingsWindow();
    void worktimeDialogs_data() { languages(); }
    void worktimeDialogs();
    void reportWindows_data() { languages(); }
    void reportWindows();
    void aboutWindow_data() { languages(); }
    void aboutWindow();

private:
    void languages();
    // Notes each control whose text is cut, with the language and the window.
    void verifyFits(QWidget *window, const QString &where);
    // Checks the next modal dialog, then closes it as its title bar would.
    void expectDialog(ModalDriver &driver, const QString &where);
    frmTimestamp *openRegistration();
    // Through Preferences and the password prompt, whose texts are checked on the way.
    frmSettings *openSettings();

    QString m_only;
    QString m_language;
    QStringList m_cut;
    Fixture f;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<frmTimestamp> m_registration;
};

void tst_languagefits::initTestCase()
{
    // Set once, before any row, so every language is measured with the same fonts.
    ui::useDesignFonts();
    // Read before init overwrites the variable for each row, so the choice made by whoever started
    // the run survives and is put back in cleanup.
    m_only = qEnvironmentVariable("QUORVEL_LANGUAGE");
}

void tst_languagefits::languages()
{
    QTest::addColumn<QString>("language");
    // English comes first, then each translated language. With m_only set, only its row is added,
    // so an unknown code gives no rows at all.
    for (const QString &code : QStringList{QStringLiteral("en")} + language::translated()) {
        if (m_only.isEmpty() || m_only == code)
            QTest::newRow(qPrintable(code)) << code;
    }
}

void tst_languagefits::init()
{
    // The data tag is the language code. checkFindsEveryKindOfCutText has no data and runs in
    // English.
    m_language = QTest::currentDataTag() ? QString::fromLatin1(QTest::currentDataTag()) : QStringLiteral("en");
    qputenv("QUORVEL_LANGUAGE", m_language.toLatin1());
    language::install();
    // Comparing the installed language with the row's means a run can never measure one language
    // under another's name.
    QCOMPARE(language::current(), m_language);
    // English uses the US locale. Any other code uses that language's default locale, so dates and
    // numbers take its form.
    QLocale::setDefault(m_language == u"en" ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(m_language));
    m_cut.clear();
    // The longest clock text: a Wednesday in September, late in the evening.
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 9, 30), QTime(22, 59, 59)));
    f.setUp();
    // A long name, two projects, a finished day, a shift across midnight and an open entry give
    // lists and reports rows of each kind to measure.
    fixtures::exec(f.path(), "INSERT INTO Employees (fullname, password) VALUES ('Wilhelmine Hohenberg', '')");
    fixtures::exec(f.path(), "INSERT INTO Projects (name, desc) VALUES ('Roof', 'tiles'), ('Cellar', '')");
    fixtures::exec(f.path(), "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break, desc, projects) VALUES "
                             "(1, '2026-09-28 08:00:00', '2026-09-28 16:10:00', 30, 'Counted stock', '1;'), "
                             "(1, '2026-09-29 22:00:00', '2026-09-30 06:45:00', 45, 'Night shift', ''), "
                             "(1, '2026-09-30 14:00:00', NULL, 0, '', '')");
    f.startApp();
}

void tst_languagefits::cleanup()
{
    // The registration window goes before the fixture it was built on.
    m_registration.reset();
    f.tearDown();
    m_clock.reset();
    QLocale::setDefault(QLocale::c());
    // English is installed again, then the variable goes back to what was set when the run
    // started.
    qputenv("QUORVEL_LANGUAGE", "en");
    language::install();
    if (m_only.isEmpty())
        qunsetenv("QUORVEL_LANGUAGE");
    else
        qputenv("QUORVEL_LANGUAGE", m_only.toLatin1());
}

void tst_languagefits::verifyFits(QWidget *window, const QString &where)
{
    // Each entry reads "<language> <where> <control>: "<text>"", so one failure lists every cut
    // text of every window.
    for (const QString &cut : fitCheck::cutTexts(window))
        m_cut << m_language + QStringLiteral(" ") + where + QStringLiteral(" ") + cut;
}

void tst_languagefits::expectDialog(ModalDriver &driver, const QString &where)
{
    driver.expect([this, where](QWidget *dialog) {
        verifyFits(dialog, where);
        // The dialog is closed without any of its buttons, so no choice in it changes the data.
        dialog->close();
    });
}

frmTimestamp *tst_languagefits::openRegistration()
{
    m_registration = std::make_unique<frmTimestamp>(f.app->quorvelDB);
    // The unique_ptr alone owns the window; delete-on-close would destroy it a second time.
    m_registration->setAttribute(Qt::WA_DeleteOnClose, false);
    m_registration->initiateUser(1);
    m_registration->show();
    if (!QTest::qWaitForWindowExposed(m_registration.get()))
        return nullptr;
    // One clock tick now shows the fixed time before measuring, instead of waiting for the timer.
    m_registration->tmrClock_Action();
    return m_registration.get();
}

// Each kind of control the check reads, too small for its text, is named; made large
// enough, none is.
void tst_languagefits::checkFindsEveryKindOfCutText()
{
    QWidget window;
    const QString longText = QStringLiteral("Arbeitszeitkontoeinstellungen");
    auto *label = new QLabel(longText, &window);
    auto *buddied = new QLabel(QStringLiteral("&") + longText, &window);
    // A buddy, here just the window, sends the label down the path where its "&" takes no room.
    buddied->setBuddy(&window);
    auto *wrapped = new QLabel(longText + u' ' + longText + u' ' + longText, &window);
    wrapped->setWordWrap(true);
    auto *push = new QPushButton(longText, &window);
    auto *check = new QCheckBox(longText, &window);
    auto *radio = new QRadioButton(longText, &window);
    auto *tool = new QToolButton(&window);
    tool->setText(longText);
    auto *group = new QGroupBox(longText, &window);
    auto *tabs = new QTabBar(&window);
    // With eliding on and scroll buttons off, a narrow bar must shorten its tab texts.
    tabs->setElideMode(Qt::ElideRight);
    tabs->setUsesScrollButtons(false);
    tabs->addTab(longText);
    tabs->addTab(longText);
    auto *tree = new QTreeWidget(&window);
    tree->setHeaderLabels({longText, QStringLiteral("x")});
    // Column 0 is sized by hand. The last column stretches and is never checked.
    tree->header()->setStretchLastSection(true);
    auto *combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("a"), longText});
    auto *spin = new QSpinBox(&window);
    spin->setSuffix(u' ' + longText);
    QList<QWidget *> controls{label, buddied, wrapped, push, check, radio, tool, group, tabs, tree, combo, spin};
    // Names like "c3_QPushButton" let each control's entry be found in the results.
    for (int i = 0; i < controls.size(); ++i)
        controls[i]->setObjectName(QStringLiteral("c%1_").arg(i) + QString::fromLatin1(controls[i]->metaObject()->className()));
    window.resize(800, 40 * int(controls.size()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (int i = 0; i < controls.size(); ++i)
        controls[i]->setGeometry(0, 40 * i, 60, 30);
    tree->header()->resizeSection(0, 60);
    // The tree gets 200 px so its header has room, yet column 0 stays at 60 and cuts its heading.
    tree->setGeometry(0, tree->y(), 200, 100);
    const QStringList cut = fitCheck::cutTexts(&window);
    for (QWidget *control : controls)
        QVERIFY2(!cut.filter(control->objectName()).isEmpty(), qPrintable(control->objectName()));

    for (int i = 0; i < controls.size(); ++i)
        controls[i]->setGeometry(0, 40 * i, 790, i == 2 ? 80 : 38);
    tree->header()->resizeSection(0, 400);
    tree->setGeometry(0, tree->y(), 790, 100);
    // The list is joined so that a failure prints every text still cut.
    QCOMPARE(fitCheck::cutTexts(&window).join(u'\n'), QString());
}

frmSettings *tst_languagefits::openSettings()
{
    ModalDriver driver;
    driver.expect([this](QWidget *prompt) {
        // The prompt is checked first, then the administrator password is typed and confirmed with
        // Return.
        verifyFits(prompt, QStringLiteral("password prompt"));
        auto *field = prompt->findChild<QLineEdit *>(QStringLiteral("inputField"));
        QVERIFY(field);
        field->setText(adminPass);
        QTest::keyClick(field, Qt::Key_Return);
    });
    choosePreferences(*f.start);
    // A failed check in the handler, an unhandled dialog or no settings window gives null.
    if (!driver.failures().isEmpty() || !driver.allHandled() || !frmSettings::instance())
        return nullptr;
    return QTest::qWaitForWindowExposed(frmSettings::instance()) ? frmSettings::instance() : nullptr;
}

void tst_languagefits::startWindow()
{
    QVERIFY(QTest::qWaitForWindowExposed(f.start.get()));
    verifyFits(f.start.get(), QStringLiteral("start window"));
    QVERIFY2(m_cut.isEmpty(), qPrintable(QStringLiteral("\n") + m_cut.join(u'\n')));
}

// The window with its entries, the entry editor, the clock-out dialog and the text prompt.
void tst_languagefits::timeRegistration()
{
    frmTimestamp *window = openRegistration();
    QVERIFY(window);
    // Polled, as the rows may arrive after the window is shown.
    QTRY_VERIFY(window->entries()->rowCount() >= 3);
    verifyFits(window, QStringLiteral("time registration"));

    ModalDriver driver;
    expectDialog(driver, QStringLiteral("entry editor"));
    window->lstTimeTracking->selectRow(1);
    window->lstTimeTracking_DoubleClick();
    QUORVEL_VERIFY_DRIVER(driver);

    expectDialog(driver, QStringLiteral("clock-out dialog"));
    window->userClockOut();
    QUORVEL_VERIFY_DRIVER(driver);

    expectDialog(driver, QStringLiteral("text prompt"));
    window->changePassword();
    QUORVEL_VERIFY_DRIVER(driver);
    QVERIFY2(m_cut.isEmpty(), qPrintable(QStringLiteral("\n") + m_cut.join(u'\n')));
}

// The password prompt, then every page of the settings window and every tab of the office page.
void tst_languagefits::settingsWindow()
{
    frmSettings *window = openSettings();
    QVERIFY(window);
    const std::pair<QAction *, QString> pages[] = {
        {window->SettingsToolbarInstance->toolAdminUsers, QStringLiteral("users page")},
        {window->SettingsToolbarInstance->toolAdminAdmin, QStringLiteral("settings page")},
    };
    for (const auto &[item, where] : pages) {
        item->trigger();
        // Measured only once the page is visible, since cutTexts skips hidden controls.
        QTRY_VERIFY(window->pagePnl->currentWidget()->isVisible());
        verifyFits(window, where);
    }
    window->SettingsToolbarInstance->toolAdminOffice->trigger();
    QTabWidget *tabs = window->officePage->tabs;
    QTRY_VERIFY(tabs->isVisible());
    // Each tab is shown in turn, because controls on the other tabs are hidden and would be
    // skipped.
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QTRY_VERIFY(tabs->currentWidget()->isVisible());
        verifyFits(window, QStringLiteral("office page, tab ") + tabs->tabText(i));
    }
    QVERIFY2(m_cut.isEmpty(), qPrintable(QStringLiteral("\n") + m_cut.join(u'\n')));
}

// The working-time account's dialogs, opened from the users page for an employee.
void tst_languagefits::worktimeDialogs()
{
    frmSettings *window = openSettings();
    QVERIFY(window);
    ModalDriver driver;
    window->SettingsToolbarInstance->toolAdminUsers->trigger();
    UsersPage *page = window->usersPage;
    QTRY_VERIFY(page->lstUsers->topLevelItemCount() >= 2);
    page->lstUsers->setCurrentItem(page->lstUsers->topLevelItem(0));
    WorktimeMenu *menu = page->worktimeMenu;
    const std::pair<QAction *, QString> dialogs[] = {
        {menu->workingTimeItem, QStringLiteral("account dialog")},
        {menu->absencesItem, QStringLiteral("absences dialog")},
        {menu->statementItem, QStringLiteral("statement dialog")},
    };
    for (const auto &[item, where] : dialogs) {
        // A disabled item would open nothing. This check names the item instead of leaving the
        // driver to report a missing dialog.
        QVERIFY2(item->isEnabled(), qPrintable(where));
        expectDialog(driver, where);
        item->trigger();
        QUORVEL_VERIFY_DRIVER(driver);
    }
    QVERIFY2(m_cut.isEmpty(), qPrintable(QStringLiteral("\n") + m_cut.join(u'\n')));
}

// The administrator's report and an employee's own.
void tst_languagefits::reportWindows()
{
    // QPointer turns null if the report is deleted, so the checks never touch a destroyed window.
    QPointer<frmReport> office = frmReport::showOffice(f.app->quorvelDB, f.start.get());
    QVERIFY(office && QTest::qWaitForWindowExposed(office));
    verifyFits(office, QStringLiteral("office report"));
    office->close();
    frmTimestamp *registration = openRegistration();
    QVERIFY(registration);
    // The employee's own report, for employee 1, opens over the registration window.
    QPointer<frmReport> own = frmReport::showEmployee(f.app->quorvelDB, 1, registration);
    QVERIFY(own && QTest::qWaitForWindowExposed(own));
    verifyFits(own, QStringLiteral("employee report"));
    own->close();
    QVERIFY2(m_cut.isEmpty(), qPrintable(QStringLiteral("\n") + m_cut.join(u'\n')));
}

void tst_languagefits::aboutWindow()
{
    // The About window is checked like the others, then closed so it does not carry over.
    QPointer<frmAbout> window = frmAbout::showAbout(f.app->quorvelDB);
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    verifyFits(window, QStringLiteral("About window"));
    window->close();
    QVERIFY2(m_cut.isEmpty(), qPrintable(QStringLiteral("\n") + m_cut.join(u'\n')));
}

QTEST_MAIN(tst_languagefits)
#include "tst_languagefits.moc"
