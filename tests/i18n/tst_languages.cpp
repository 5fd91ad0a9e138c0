// Each language through the real windows: logging in, clocking in and out and saving the time
// sheet, reading every caption on the way. A caption must be its catalogue's translation, and
// the catalogue must have one, so a text it lacks fails here.
#include "app/language.h"
#include "app/quorvel.h"
#include "clock/frmmain.h"
#include "clock/frmtimestamp.h"
#include "clock/timeentriesmodel.h"
#include "data/cmnfunc.h"
#include "shell/frmabout.h"
#include "shell/timestamptoolbar.h"

#include "support/employeewindow.h"
#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

#include <memory>

namespace {

// The captions read so far that are not their catalogue's translation, or have none.
class Captions {
public:
    // Loads the language's catalogue from the resources under ":/i18n/quorvel_" plus the language
    // code. If loading fails, that failure is recorded, and every later check also reports its
    // text as not translated, because an unloaded translator finds nothing.
    explicit Captions(QString language) : m_language(std::move(language))
    {
        if (!m_catalogue.load(QStringLiteral(":/i18n/quorvel_") + m_language))
            m_wrong << QStringLiteral("%1: the catalogue could not be loaded").arg(m_language);
    }

    // shown must be source translated in context, with args filled in. A translation may read
    // as the English does (Swedish "In"), so the catalogue itself is asked whether it has one.
    void check(const QString &shown, const char *context, const char *source, const QStringList &args = {})
    {
        // Asks this translator itself, not the ones the application has installed. An empty answer
        // means the catalogue holds no translation for that context and source.
        // QCoreApplication::translate falls back to the source text, so it alone cannot tell a
        // missing translation from one that reads like the English.
        const bool catalogued = !m_catalogue.translate(context, source).isEmpty();
        QString translated = QCoreApplication::translate(context, source);
        // Each arg() fills the lowest-numbered placeholder still left, so the list goes in
        // placeholder order: "Time sheet for %1 - Id: %2" with {"Anna Berg", "1"} becomes the
        // translated heading with the name and then the id.
        for (const QString &arg : args)
            translated = translated.arg(arg);
        // A missing translation is reported instead of a mismatch, so a text gives at most one
        // line.
        if (!catalogued)
            m_wrong << QStringLiteral("%1: context \"%2\": \"%3\" is not translated").arg(m_language, context, source);
        else if (shown != translated)
            m_wrong << QStringLiteral("%1: context \"%2\": \"%3\" shows \"%4\", not \"%5\"")
                           .arg(m_language, context, source, shown, translated);
    }
    // The same for a text inside a document: the first capture of pattern, its markup undone.
    void checkIn(const QString &document, const QString &pattern, const char *context, const char *source,
                 const QStringList &args = {})
    {
        // Only the first match in the document counts; the caller's pattern must put the wanted
        // text in capture 1.
        const QRegularExpressionMatch match = QRegularExpression(pattern).match(document);
        QString shown = match.captured(1);
        // Undoes HTML escaping with "&amp;" last, so an escaped "&amp;lt;" ends as "&lt;" and is
        // not turned into "<" twice.
        shown.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        // With no match, "(nothing)" is compared, so a missing cell shows up as a mismatch rather
        // than passing silently.
        check(match.hasMatch() ? shown : QStringLiteral("(nothing)"), context, source, args);
    }
    const QStringList &wrong() const { return m_wrong; }

private:
    QString m_language;
    QTranslator m_catalogue;
    // Collects every problem, so one run reports all wrong captions of a language instead of
    // stopping at the first.
    QStringList m_wrong;
};

} // namespace

// QtTest calls init before and cleanup after each data row of each test function, so every row
// gets a new data file, program and clock.
class tst_languages : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loginClockingAndTimeSheet_data();
    void loginClockingAndTimeSheet();
    void standardButtons_data();
    void standardButtons();
    void aboutWindow_data();
    void aboutWindow();

private:
    // Returns the first time registration window among the top-level widgets, or null when none is
    // open, for example when the login failed.
    frmTimestamp *timestampWindow() const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<frmTimestamp *>(w))
                return t;
        return nullptr;
    }

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<Quorvel> m_app;
    // cleanup releases these in the reverse order of init.
    std::unique_ptr<FixedClock> m_clock;
};

void tst_languages::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    QDir().mkpath(m_folder->dataFolder());
    const QString path = m_folder->dataFile();
    fixtures::buildFromScript("current", path);
    // The password is stored as the program's hash of "Secret", which the login step later types.
    fixtures::exec(path, "INSERT INTO Employees (id, fullname, password) VALUES (1, 'Anna Berg', ?)",
                   {cmnFunc::GenerateHash("Secret")});
    fixtures::exec(path, "INSERT INTO Projects (id, name) VALUES (1, 'Alpha')");
    // Seven and a half hours, so the sheet has a decimal to write.
    fixtures::exec(path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break, desc, projects) "
                         "VALUES (1, '2014-12-29 08:00:00', '2014-12-29 16:00:00', 30, 'Counted', '1;')");
    m_app = std::make_unique<Quorvel>();
    m_app->open();
    // The clock stands on the day after the seeded entry, so clocking in adds a second entry and
    // the sheet later counts two working days.
    m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2014, 12, 30), QTime(8, 0)));
}

void tst_languages::cleanup()
{
    // The window was kept from deleting itself on close, so it is deleted here; when no window was
    // found, this deletes null and does nothing.
    delete timestampWindow();
    m_clock.reset();
    m_app.reset();
    m_folder.reset();
    // Unsets the language variable and installs again, and restores the system locale, so the next
    // row starts from the system's settings.
    qunsetenv("QUORVEL_LANGUAGE");
    language::install();
    QLocale::setDefault(QLocale::system());
}

void tst_languages::loginClockingAndTimeSheet_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "fi", "sv"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void tst_languages::loginClockingAndTimeSheet()
{
    QFETCH(QString, language);
    // As a computer set up in that language: the program's words and the system's formats.
    qputenv("QUORVEL_LANGUAGE", language.toLatin1());
    language::install();
    QCOMPARE(language::current(), language);
    // The default locale follows the language too, so the number check at the end runs under that
    // language's decimal comma where it has one.
    QLocale::setDefault(QLocale(language));
    Captions captions(language);

    frmMain start(m_app->quorvelDB);
    start.show();
    QVERIFY(QTest::qWaitForWindowExposed(&start));
    captions.check(start.lblEmployee->text(), "frmMain", "Employee");
    captions.check(start.lblPassword->text(), "frmMain", "Password");
    captions.check(start.btnLogin->text(), "frmMain", "Log in");
    captions.check(start.lblSubHeader->text(), "frmMain", "The time tracking software");

    // A wrong password first: the refusal speaks the language too.
    start.lstEmployee->setCurrentItem(start.lstEmployee->topLevelItem(0));
    QTest::keyClicks(start.txtPassword, "wrong");
    {
        ModalDriver refusal;
        refusal.expect([&captions](QWidget *message) {
            // Only the message's first line is compared; any further lines are not checked.
            captions.check(ModalDriver::textOf(message).section(u'\n', 0, 0), "frmMain", "Incorrect password.");
            QTest::keyClick(message, Qt::Key_Return);
        });
        QTest::keyClick(start.txtPassword, Qt::Key_Return);
        QUORVEL_VERIFY_DRIVER(refusal);
    }
    QTest::keyClicks(start.txtPassword, "Secret");
    QTest::mouseClick(start.btnLogin, Qt::LeftButton);
    frmTimestamp *w = timestampWindow();
    QVERIFY(w);
    // Keeps the window alive after a close, so the pointer stays valid until cleanup.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    captions.check(w->windowTitle(), "frmTimestamp", "Time Registration for %1", {"Anna Berg"});
    captions.check(w->lblShow->text(), "frmTimestamp", "Show:");
    captions.check(w->rbBoth->text(), "frmTimestamp", "&Both");
    captions.check(w->toolClockIn->text(), "frmTimestamp", "Clock in");
    captions.check(w->toolClockOut->text(), "frmTimestamp", "Clock out");
    captions.check(w->tmToolInstance->toolTimecard->text(), "TimestampToolbar", "Timesheet");
    captions.check(w->entries()->headerData(TimeEntriesModel::In, Qt::Horizontal).toString(), "TimeEntriesModel", "In");
    // The seeded entry runs 08:00 to 16:00 with a 30-minute break: 8 hours less 0.5 gives 7.5
    // hours, 0.5 break hours and 1 working day.
    captions.check(w->lblStatus->text(), "frmTimestamp",
                   "Total hours: %1      |      Total break hours: %2      |      Total working days: %3",
                   {"7.5", "0.5", "1"});

    QVERIFY(w->toolClockIn->isEnabled());
    w->toolClockIn->trigger();
    // QTRY_COMPARE spins the event loop until the new entry's row appears beside the seeded one.
    QTRY_COMPARE(w->entries()->rowCount(), 2);
    // Moves the fixed clock on by 3600 seconds, so the clock-out falls one hour after the
    // clock-in.
    m_clock->advance(3600);
    {
        ModalDriver clockOut;
        clockOut.expect([&captions](QWidget *editor) {
            captions.check(editor->windowTitle(), "changeDialog", "Change settings");
            // The prompt's text is checked under the frmTimestamp context, not changeDialog,
            // although it sits in the editor.
            captions.check(editor->findChild<QLabel *>("lblMessage")->text(), "frmTimestamp", "Add a comment and break?");
            captions.check(editor->findChild<QLabel *>("lblPause")->text(), "changeDialog", "Break:");
            QTest::mouseClick(editor->findChild<QPushButton *>("btnOK"), Qt::LeftButton);
        });
        w->toolClockOut->trigger();
        QUORVEL_VERIFY_DRIVER(clockOut);
    }
    QTRY_VERIFY(!w->entries()->cell(1, TimeEntriesModel::Out).isEmpty());

    w->rbBoth->click();
    const QString saved = m_folder->home() + "/sheet.html";
    ModalDriver sheet;
    // Three modal dialogs are expected in this order: the print-or-save question, a file dialog
    // whose name field is filled with the target path, and a last one dismissed with Escape.
    sheet.expect([&captions](QWidget *dialog) {
        captions.check(ModalDriver::textOf(dialog).section(u'\n', 0, 0), "TimesheetOutput",
                       "Do you want to print or save the time sheet?");
        const QString save = QCoreApplication::translate("TimesheetOutput", "Save...");
        // The Save button is found by its translated text. Because the shown text equals the
        // translation by construction, this check only confirms that the catalogue has the text.
        captions.check(save, "TimesheetOutput", "Save...");
        QVERIFY(ModalDriver::press(dialog, save));
    });
    sheet.expect([saved](QWidget *dialog) {
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(name);
        name->setText(saved);
        QTest::keyClick(name, Qt::Key_Return);
    });
    sheet.expect([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    w->tmToolInstance->toolTimecard->trigger();
    QUORVEL_VERIFY_DRIVER(sheet);

    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString document = QString::fromUtf8(file.readAll());
    captions.checkIn(document, R"(<th style="width: 20%">([^<]*)</th>)", "timesheet", "Clocked in");
    captions.checkIn(document, R"(<th style="width: 10%">([^<]*)</th>)", "timesheet", "Hours");
    captions.checkIn(document, R"(<th style="width: 40%">([^<]*)</th>)", "timesheet", "Comments");
    captions.checkIn(document, R"(<h1>([^<]*)</h1>)", "timesheet", "Time sheet for %1 - Id: %2", {"Anna Berg", "1"});
    captions.checkIn(document, R"(<td style="text-align: right;">([^<]*)</td>)", "timesheet", "Total:");
    // After the clock-in the sheet counts two working days: the seeded one and the fixed clock's
    // day.
    captions.checkIn(document, R"(<td>([^<]*)</td></tr></table>)", "timesheet", "Working days: %1", {"2"});
    captions.checkIn(document, R"(<td>([^<]*)Alpha\.)", "projectParts", "Filed in: ");
    for (const QString &line : captions.wrong())
        qInfo().noquote() << line;
    QVERIFY2(captions.wrong().isEmpty(), qPrintable(QStringLiteral("%1 captions are wrong").arg(captions.wrong().size())));

    // Numbers keep their full stop in every language, whatever the system's formats.
    QVERIFY2(document.contains("<td>7.5</td>"), qPrintable(document));
    // A decimal written with a comma between digits would show that the system locale leaked into
    // the sheet's numbers.
    QVERIFY2(!document.contains(QRegularExpression(R"(<td>[0-9]+,[0-9]+</td>)")), qPrintable(document));
}

void tst_languages::standardButtons_data()
{
    // Runs over the same three languages as the main test.
    loginClockingAndTimeSheet_data();
}

// Qt's standard buttons in the program's dialogs speak the language too, also where Debian has
// no Qt 6 catalogue of Qt's own for it.
void tst_languages::standardButtons()
{
    QFETCH(QString, language);
    qputenv("QUORVEL_LANGUAGE", language.toLatin1());
    language::install();
    Captions captions(language);
    EmployeeWindow employee(m_folder->dataFile(), 1);
    employee.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(employee.window.get()));
    ModalDriver driver;
    driver.expect([&captions](QWidget *dialog) {
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        // The button's text is checked under Qt's own QPlatformTheme context, so the program's
        // catalogue must carry that translation itself.
        captions.check(buttons->button(QDialogButtonBox::Cancel)->text(), "QPlatformTheme", "Cancel");
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    employee.window->findChild<QAction *>("statementItem")->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    for (const QString &line : captions.wrong())
        qInfo().noquote() << line;
    QVERIFY2(captions.wrong().isEmpty(), qPrintable(QStringLiteral("%1 captions are wrong").arg(captions.wrong().size())));
}

void tst_languages::aboutWindow_data()
{
    loginClockingAndTimeSheet_data();
}

// The About texts are made outside any window class; they too come from the catalogue.
void tst_languages::aboutWindow()
{
    QFETCH(QString, language);
    qputenv("QUORVEL_LANGUAGE", language.toLatin1());
    language::install();
    Captions captions(language);
    frmMain start(m_app->quorvelDB);
    start.findChild<QAction *>("FileAboutQuorvel")->trigger();
    // Waits, because the About window may appear only after the event loop has run.
    QTRY_VERIFY(frmAbout::instance());
    const QStringList lines = frmAbout::instance()->lblAboutText->text().split(u'\n');
    // Counts lines from the end: the icon credit is third from last and the SQLite credit is last.
    // value() gives an empty string when the text has too few lines.
    captions.check(lines.value(lines.size() - 3), "aboutText", "Icons by Oxygen Icons.");
    captions.check(lines.value(lines.size() - 1), "aboutText", "Using technology by SQLite.");
    // Deletes the window so it does not stay open into the next row.
    delete frmAbout::instance();
    for (const QString &line : captions.wrong())
        qInfo().noquote() << line;
    QVERIFY2(captions.wrong().isEmpty(), qPrintable(QStringLiteral("%1 captions are wrong").arg(captions.wrong().size())));
}

// Uses QTEST_MAIN, which creates a full QApplication, because this test shows real windows.
QTEST_MAIN(tst_languages)
#include "tst_languages.moc"
