// The entry editor: reading typed times, forming moments and projects lists, its fields and
// layout, the ways out of it and the one shared instance.
#include "data/dbconnection.h"
#include "dialogs/changedialog.h"
#include "dialogs/entryform.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <limits>
#include <memory>

namespace {
// Returns the ids, kept in hidden column 1, of the checked rows in list order. Tests compare this
// with the projects text the dialog is expected to build.
QStringList checkedIds(const changeDialog &dialog)
{
    QStringList ids;
    for (int i = 0; i < dialog.chlProjects->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = dialog.chlProjects->topLevelItem(i);
        if (row->checkState(0) == Qt::Checked)
            ids << row->text(1);
    }
    return ids;
}

// Collects one column's text from every row in display order. Column 0 holds the names and column
// 1 the ids.
QStringList listed(const changeDialog &dialog, int column)
{
    QStringList texts;
    for (int i = 0; i < dialog.chlProjects->topLevelItemCount(); ++i)
        texts << dialog.chlProjects->topLevelItem(i)->text(column);
    return texts;
}

QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Presses a button once the handler has returned, so a message the press opens is answered
// by the driver's next handler instead of blocking this one.
void pressLater(QAbstractButton *button)
{
    // The queued call also keeps the click from running inside the driver's handler, where the
    // message it opens could not be answered.
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
}

// The ids are in ascending order with 2 and 5 checked, matching what projectChoices gives for the
// stored list "5;2;" against the projects init inserts.
const QVector<entryForm::ProjectChoice> threeProjects = {
    {"2", "Beta", true}, {"3", "Gamma", false}, {"5", "Epsilon", true}};
} // namespace

// The tests cover entryForm's parsing and list helpers on their own, then changeDialog used
// directly, then its static Create entry points run under a ModalDriver.
class tst_changedialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void parseTimeOfDay_data();
    void parseTimeOfDay();
    void breakInRange_data();
    void breakInRange();
    void accept_data();
    void accept();
    void projectsInIdOrderCheckedFromTheList();
    void noProjectsWithoutADataFile();
    void fieldsShowTheEntry_data();
    void fieldsShowTheEntry();
    void okReturnsTheFields();
    void wrongTimeKeepsTheDialogOpen();
    void cancelReturnsNothing();
    void layoutFollowsTheDialog_data();
    void layoutFollowsTheDialog();
    void createRetriesAfterTimeFormatError();
    void createClosedOtherwiseIsCancel_data();
    void createClosedOtherwiseIsCancel();
    void onlyOneEditorAtATime();
    void returnAcceptsFromEveryField_data();
    void clockOutAfterwardsShowsItsDay_data();
    void clockOutAfterwardsShowsItsDay();
    void returnAcceptsFromEveryField();

private:
    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<DbConnection> m_db;
    // Path of the data file built in init. The projects it holds are what projectChoices reads.
    QString m_path;
};

void tst_changedialog::initTestCase()
{
    // A fixed German default locale makes the date labels predictable. cleanup sets it back
    // because some rows switch it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_changedialog::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    m_path = m_folder->dataFile();
    fixtures::buildFromScript("current", m_path);
    // Projects are inserted out of id order, so the tests can show that the lists are ordered by
    // id and not by insertion.
    fixtures::exec(m_path, "INSERT INTO Projects (id, name) VALUES (5, 'Epsilon'), (2, 'Beta'), (3, 'Gamma')");
    m_db = std::make_unique<DbConnection>();
    fixtures::useStore(*m_db, m_path);
}

void tst_changedialog::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_db.reset();
    m_folder.reset();
}

// As the rows show, the text is split at the colon and each part is read as a number. Letters read
// as 0, fractions are cut off, and anything after a second colon is ignored. The hour must be 0 to
// 23 and the minute 0 to 59. With no colon there is no result.
void tst_changedialog::parseTimeOfDay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::newRow("7:5") << "7:5" << true << 7 << 5;
    QTest::newRow("seconds ignored") << "08:30:15" << true << 8 << 30;
    QTest::newRow("midnight") << "00:00" << true << 0 << 0;
    QTest::newRow("last minute") << "23:59" << true << 23 << 59;
    QTest::newRow("letters read as 0") << "ab:cd" << true << 0 << 0;
    QTest::newRow("leading blanks") << " 9: 07" << true << 9 << 7;
    QTest::newRow("fraction truncated") << "7.9:30" << true << 7 << 30;
    QTest::newRow("24:00") << "24:00" << false << 0 << 0;
    QTest::newRow("12:60") << "12:60" << false << 0 << 0;
    QTest::newRow("no separator") << "1230" << false << 0 << 0;
    QTest::newRow("dot separator") << "12.30" << false << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0;
    QTest::newRow("negative hour") << "-1:00" << false << 0 << 0;
    QTest::newRow("negative minute") << "10:-5" << false << 0 << 0;
}

void tst_changedialog::parseTimeOfDay()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const auto time = entryForm::parseTimeOfDay(text);
    QCOMPARE(time.has_value(), valid);
    // Hour and minute are fetched only for valid rows, because an empty optional has no parts to
    // read.
    if (valid) {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QCOMPARE(time->hour, hour);
        QCOMPARE(time->minute, minute);
    }
}

// The break must lie between 0 and 1440 minutes, both included. Text reads as 0, and 1440.9 still
// passes while 1441 does not. A value too large for an int is refused rather than wrapped.
void tst_changedialog::breakInRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("none") << "0" << true;
    QTest::newRow("a day") << "1440" << true;
    QTest::newRow("a day and a fraction") << "1440.9" << true;
    QTest::newRow("words read as 0") << "abc" << true;
    QTest::newRow("blanks around") << " 45 " << true;
    QTest::newRow("a minute over a day") << "1441" << false;
    QTest::newRow("negative") << "-5" << false;
    QTest::newRow("beyond whole numbers") << "3000000000" << false;
}

void tst_changedialog::breakInRange()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(entryForm::breakInRange(text), accepted);
}

// The first two columns are the stored moments and the next five are the typed fields. When valid,
// the last four columns give the expected result; rows that are not valid leave them empty.
void tst_changedialog::accept_data()
{
    QTest::addColumn<QString>("sqlIn");
    QTest::addColumn<QString>("sqlOut");
    QTest::addColumn<QString>("inText");
    QTest::addColumn<QString>("outText");
    QTest::addColumn<QString>("breakText");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("pause");
    QTest::addColumn<QString>("projects");

    const QString in = "2014-12-30 08:00:12", out = "2014-12-30 16:00:47";
    QTest::newRow("unchanged") << in << out << "08:00" << "16:00" << "30" << QStringList{"2", "5"}
                               << true << in << out << 30 << "2;5;";
    // Typed times replace only the hour and minute. The seconds and the date come from each stored
    // moment: "7:5" turns out time 16:00:47 into 07:05:47.
    QTest::newRow("seconds survive") << in << out << "07:45" << "7:5" << "45" << QStringList{}
                                     << true << "2014-12-30 07:45:12" << "2014-12-30 07:05:47" << 45 << "";
    QTest::newRow("each keeps its date") << "2014-12-30 22:00:00" << "2014-12-31 06:00:00" << "21:30"
                                         << "05:30" << "0" << QStringList{"7"} << true
                                         << "2014-12-30 21:30:00" << "2014-12-31 05:30:00" << 0 << "7;";
    // No order is enforced between in and out; out earlier than in is still accepted.
    QTest::newRow("out before in accepted") << in << out << "12:00" << "11:00" << "30" << QStringList{}
                                            << true << "2014-12-30 12:00:12" << "2014-12-30 11:00:47" << 30 << "";
    // Written as typed: a local QDateTime would move a time inside the spring gap by an hour.
    QTest::newRow("daylight-saving gap kept") << "2014-03-30 01:00:00" << "2014-03-30 05:00:00" << "02:30"
                                              << "05:00" << "0" << QStringList{} << true
                                              << "2014-03-30 02:30:00" << "2014-03-30 05:00:00" << 0 << "";
    QTest::newRow("break text read as number") << in << out << "08:00" << "16:00" << "abc" << QStringList{}
                                               << true << in << out << 0 << "";
    // The break is read as a leading number with its fraction cut off: "37.9 min" gives 37.
    QTest::newRow("break fraction truncated") << in << out << "08:00" << "16:00" << "37.9 min" << QStringList{}
                                              << true << in << out << 37 << "";
    // A break too large for an int is clamped to its maximum, not refused. The range check is
    // breakInRange's task, not accept's.
    QTest::newRow("huge break kept in range") << in << out << "08:00" << "16:00" << "1000000000000000000000000000000"
                                              << QStringList{} << true << in << out << std::numeric_limits<int>::max() << "";
    // No exponent is read, so " 1e2x" gives 1, not 100.
    QTest::newRow("break without exponent") << in << out << "08:00" << "16:00" << " 1e2x" << QStringList{}
                                            << true << in << out << 1 << "";
    QTest::newRow("in 24:00") << in << out << "24:00" << "16:00" << "30" << QStringList{} << false << "" << "" << 0 << "";
    QTest::newRow("out 12:60") << in << out << "08:00" << "12:60" << "30" << QStringList{} << false << "" << "" << 0 << "";
    QTest::newRow("out 1230") << in << out << "08:00" << "1230" << "30" << QStringList{} << false << "" << "" << 0 << "";
    // An empty stored moment cannot be read, so the result is empty even when every typed field is
    // valid.
    QTest::newRow("unreadable stored moment") << "" << out << "08:00" << "16:00" << "30" << QStringList{}
                                              << false << "" << "" << 0 << "";
}

void tst_changedialog::accept()
{
    QFETCH(QString, sqlIn);
    QFETCH(QString, sqlOut);
    QFETCH(QString, inText);
    QFETCH(QString, outText);
    QFETCH(QString, breakText);
    QFETCH(QStringList, ids);
    QFETCH(bool, valid);

    // Quotes, a semicolon and non-ASCII characters in the comment must come back unchanged in
    // givenInput.
    const QString comment = "it's done; \"really\" — ✓";
    const auto result = entryForm::accept({sqlIn, sqlOut, inText, outText, breakText, comment, ids, true, QDate()});
    QCOMPARE(result.has_value(), valid);
    if (!valid)
        return;
    QFETCH(QString, in);
    QFETCH(QString, out);
    QFETCH(int, pause);
    QFETCH(QString, projects);
    QCOMPARE(result->isCanceled, false);
    QCOMPARE(result->sqlDateIn, in);
    QCOMPARE(result->sqlDateOut, out);
    QCOMPARE(result->pause, pause);
    QCOMPARE(result->givenInput, comment);
    QCOMPARE(result->projects, projects);
}

void tst_changedialog::projectsInIdOrderCheckedFromTheList()
{
    // 9 was deleted since it was chosen: it is not offered and so drops out on OK.
    const auto choices = entryForm::projectChoices(*m_db, "5;9;2;");
    QCOMPARE(choices.size(), 3);
    QStringList ids, names, checked;
    for (const auto &c : choices) {
        ids << c.id;
        names << c.name;
        if (c.checked)
            checked << c.id;
    }
    QCOMPARE(ids, QStringList({"2", "3", "5"}));
    QCOMPARE(names, QStringList({"Beta", "Gamma", "Epsilon"}));
    QCOMPARE(checked, QStringList({"2", "5"}));
    QCOMPARE(entryForm::projectsList(checked), QString("2;5;"));
}

void tst_changedialog::noProjectsWithoutADataFile()
{
    // A connection never pointed at a file yields an empty list, and the call does not fail.
    DbConnection unusable;
    QVERIFY(entryForm::projectChoices(unusable, "2;").isEmpty());
}

// The In and Out labels carry each stored moment's short date in the default locale: 30 and 31
// December 2014 here.
void tst_changedialog::fieldsShowTheEntry_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("inLabel");
    QTest::addColumn<QString>("outLabel");
    // Time fields are 24-hour HH:MM whatever the locale writes.
    QTest::newRow("German, editable") << QLocale(QLocale::German, QLocale::Germany) << true
                                      << "In: 30.12.14" << "Out: 31.12.14";
    QTest::newRow("US English, fixed") << QLocale(QLocale::English, QLocale::UnitedStates) << false
                                       << "In: 12/30/14" << "Out: 12/31/14";
}

void tst_changedialog::fieldsShowTheEntry()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, editable);
    QFETCH(QString, inLabel);
    QFETCH(QString, outLabel);
    QLocale::setDefault(locale);

    changeDialog dialog;
    dialog.setValues("Settings for this item:", "2014-12-30 20:05:12", "2014-12-31 04:10:47", 45,
                     "it's done", threeProjects, editable);
    QCOMPARE(dialog.windowTitle(), QString("Change settings"));
    QCOMPARE(dialog.lblMessage->text(), QString("Settings for this item:"));
    QCOMPARE(dialog.lblIn->text(), inLabel);
    QCOMPARE(dialog.lblOut->text(), outLabel);
    // Only hours and minutes are shown; the stored seconds are not displayed but are kept, as
    // okReturnsTheFields shows.
    QCOMPARE(dialog.cboIn->currentText(), QString("20:05"));
    QCOMPARE(dialog.cboOut->currentText(), QString("04:10"));
    QCOMPARE(dialog.cboIn->isEnabled(), editable);
    QCOMPARE(dialog.cboOut->isEnabled(), editable);
    QCOMPARE(dialog.cboBreak->currentText(), QString("45"));
    QCOMPARE(dialog.txtInput->toPlainText(), QString("it's done"));
    QCOMPARE(listed(dialog, 0), QStringList({"Beta", "Gamma", "Epsilon"}));
    QCOMPARE(listed(dialog, 1), QStringList({"2", "3", "5"}));
    // The ids stay in a hidden column, so the user sees names only, while checkedIds and the
    // result read ids.
    QVERIFY(dialog.chlProjects->isColumnHidden(1));
    QCOMPARE(checkedIds(dialog), QStringList({"2", "5"}));

    QStringList hours;
    for (int h = 0; h < 24; ++h)
        hours << QString("%1:00").arg(h, 2, 10, QChar('0'));
    QCOMPARE(itemTexts(dialog.cboIn), hours);
    QCOMPARE(itemTexts(dialog.cboOut), hours);
    QCOMPARE(itemTexts(dialog.cboBreak),
             QStringList({"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55", "60"}));
    QVERIFY(dialog.cboIn->isEditable() && dialog.cboOut->isEditable() && dialog.cboBreak->isEditable());
    // OK is the default button, which is what lets Return accept from the fields in
    // returnAcceptsFromEveryField.
    QVERIFY(dialog.btnOK->isDefault());
}

void tst_changedialog::okReturnsTheFields()
{
    changeDialog dialog;
    dialog.setValues("Settings for this item:", "2014-12-30 08:00:12", "2014-12-30 16:00:47", 30,
                     "Meeting", threeProjects, true);
    dialog.cboIn->setCurrentText("7:45");
    // Seconds typed into the field are dropped: the stored out seconds, 47, are kept in the
    // result.
    dialog.cboOut->setCurrentText("16:30:59");
    dialog.cboBreak->setCurrentText("45");
    dialog.txtInput->setPlainText("it's done");
    // Unchecking Beta and checking Gamma leaves ids 3 and 5 checked, which gives "3;5;".
    dialog.chlProjects->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    dialog.chlProjects->topLevelItem(1)->setCheckState(0, Qt::Checked);
    dialog.btnOK->click();

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const clockItem &item = dialog.item();
    QCOMPARE(item.isCanceled, false);
    QCOMPARE(item.sqlDateIn, QString("2014-12-30 07:45:12"));
    QCOMPARE(item.sqlDateOut, QString("2014-12-30 16:30:47"));
    QCOMPARE(item.pause, 45);
    QCOMPARE(item.givenInput, QString("it's done"));
    QCOMPARE(item.projects, QString("3;5;"));
}

void tst_changedialog::wrongTimeKeepsTheDialogOpen()
{
    changeDialog dialog;
    dialog.setValues("Add a comment and break?", "2014-12-30 08:00:12", "2014-12-30 16:00:47", 30,
                     "", {}, true);
    // The dialog is shown so that the test can observe it staying visible after the error.
    dialog.show();
    dialog.cboOut->setCurrentText("24:00");
    ModalDriver driver;
    driver.expectMessage("Time format error!\nThe time should be formatted like this: HH:MM", "OK");
    dialog.btnOK->click();
    QUORVEL_VERIFY_DRIVER(driver);
    QVERIFY(dialog.isVisible());
    // A refused OK leaves the result canceled and keeps the text the user typed, so the user can
    // correct it.
    QCOMPARE(dialog.item().isCanceled, true);
    QCOMPARE(dialog.cboOut->currentText(), QString("24:00"));
}

void tst_changedialog::cancelReturnsNothing()
{
    changeDialog dialog;
    dialog.setValues("Settings for this item:", "2014-12-30 08:00:12", "2014-12-30 16:00:47", 30,
                     "Meeting", threeProjects, true);
    // The first OK fills the result. The Cancel that follows must clear every field of it again,
    // not leave the accepted values behind.
    dialog.btnOK->click();
    QCOMPARE(dialog.item().isCanceled, false);
    dialog.txtInput->setPlainText("changed");
    dialog.btnCancel->click();

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    const clockItem &item = dialog.item();
    QCOMPARE(item.isCanceled, true);
    QCOMPARE(item.givenInput, QString());
    QCOMPARE(item.sqlDateIn, QString());
    QCOMPARE(item.sqlDateOut, QString());
    QCOMPARE(item.pause, 0);
    QCOMPARE(item.projects, QString());
}

// Designed rectangles are at the initial 582 by 216 size. The left controls keep their place. The
// project label and list move right by 100. txtInput grows by 100 by 50. The bottom row moves by
// 100 and 50. lblMessage grows in both directions.
void tst_changedialog::layoutFollowsTheDialog_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<QRect>("grown"); // after growing by 100 wide and 50 high
    QTest::newRow("lblMessage") << "lblMessage" << QRect(20, 14, 542, 21) << QRect(20, 14, 642, 71);
    QTest::newRow("lblIn") << "lblIn" << QRect(20, 38, 92, 20) << QRect(20, 38, 92, 20);
    QTest::newRow("cboIn") << "cboIn" << QRect(114, 37, 69, 20) << QRect(114, 37, 69, 20);
    QTest::newRow("lblOut") << "lblOut" << QRect(203, 39, 101, 20) << QRect(203, 39, 101, 20);
    QTest::newRow("cboOut") << "cboOut" << QRect(306, 38, 69, 20) << QRect(306, 38, 69, 20);
    QTest::newRow("lblProjects") << "lblProjects" << QRect(387, 38, 176, 20) << QRect(487, 38, 176, 20);
    QTest::newRow("txtInput") << "txtInput" << QRect(20, 69, 355, 94) << QRect(20, 69, 455, 144);
    QTest::newRow("chlProjects") << "chlProjects" << QRect(387, 69, 175, 94) << QRect(487, 69, 175, 144);
    QTest::newRow("lblPause") << "lblPause" << QRect(259, 176, 43, 20) << QRect(359, 226, 43, 20);
    QTest::newRow("cboBreak") << "cboBreak" << QRect(306, 176, 69, 20) << QRect(406, 226, 69, 20);
    QTest::newRow("btnCancel") << "btnCancel" << QRect(390, 176, 80, 20) << QRect(490, 226, 80, 20);
    QTest::newRow("btnOK") << "btnOK" << QRect(482, 176, 80, 20) << QRect(582, 226, 80, 20);
}

void tst_changedialog::layoutFollowsTheDialog()
{
    QFETCH(QString, name);
    QFETCH(QRect, designed);
    QFETCH(QRect, grown);
    changeDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *control = dialog.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(dialog.size(), QSize(582, 216));
    QCOMPARE(dialog.minimumSize(), QSize(582, 216));
    // QTRY_COMPARE waits, because the layout is applied through events after the dialog is shown
    // and after the resize.
    QTRY_COMPARE(control->geometry(), designed);
    dialog.resize(682, 266);
    QTRY_COMPARE(control->geometry(), grown);
}

void tst_changedialog::createRetriesAfterTimeFormatError()
{
    ModalDriver driver;
    driver.expect([](QWidget *w) {
        auto *dialog = qobject_cast<changeDialog *>(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->cboIn->currentText(), QString("08:00"));
        QCOMPARE(checkedIds(*dialog), QStringList({"2", "5"}));
        dialog->cboOut->setCurrentText("12:60");
        dialog->txtInput->setPlainText("first try");
        // The click is queued, so the time format message opens after this handler returns and is
        // answered by the next queued handler.
        pressLater(dialog->btnOK);
    });
    driver.expectMessage("Time format error!\nThe time should be formatted like this: HH:MM", "OK");
    // After the message is answered the editor is shown again, keeping the invalid time and the
    // comment typed on the first try.
    driver.expect([](QWidget *w) {
        auto *dialog = qobject_cast<changeDialog *>(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->cboOut->currentText(), QString("12:60"));
        QCOMPARE(dialog->txtInput->toPlainText(), QString("first try"));
        dialog->cboOut->setCurrentText("7:5");
        pressLater(dialog->btnOK);
    });
    const clockItem item = changeDialog::Create(*m_db, "Settings for this item:", "2014-12-30 08:00:12",
                                                "2014-12-30 16:00:47", 30, "Meeting", "5;2;", true, nullptr);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(item.isCanceled, false);
    QCOMPARE(item.sqlDateIn, QString("2014-12-30 08:00:12"));
    // Only out was changed on the retry: in keeps 08:00:12, and out becomes 07:05:47 with its
    // stored seconds.
    QCOMPARE(item.sqlDateOut, QString("2014-12-30 07:05:47"));
    QCOMPARE(item.givenInput, QString("first try"));
    QCOMPARE(item.projects, QString("2;5;"));
    QCOMPARE(item.pause, 30);
    // QTRY_VERIFY is used because the shared instance may be cleared only after Create returns,
    // once pending events have run.
    QTRY_VERIFY(!changeDialog::instance());
}

void tst_changedialog::createClosedOtherwiseIsCancel_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel button") << "button";
    QTest::newRow("Escape key") << "escape";
    QTest::newRow("window closed") << "close";
}

// The Cancel button, the Escape key and closing the window all give a canceled result. The break
// and comment changed before leaving are discarded, and pause is returned as 0.
void tst_changedialog::createClosedOtherwiseIsCancel()
{
    QFETCH(QString, way);
    ModalDriver driver;
    driver.expect([way](QWidget *w) {
        auto *dialog = qobject_cast<changeDialog *>(w);
        QVERIFY(dialog);
        dialog->cboBreak->setCurrentText("45");
        dialog->txtInput->setPlainText("changed");
        if (way == "button")
            dialog->btnCancel->click();
        else if (way == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
    });
    const clockItem item = changeDialog::Create(*m_db, "Add a comment and break?", "2014-12-30 08:00:12",
                                                "2014-12-30 16:00:47", 30, "", "", false, nullptr);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(item.isCanceled, true);
    QCOMPARE(item.givenInput, QString());
    QCOMPARE(item.pause, 0);
    QTRY_VERIFY(!changeDialog::instance());
}

// Only one editor exists at a time. A second Create while one is open returns a canceled result at
// once, and leaves the open dialog's message and fields untouched.
void tst_changedialog::onlyOneEditorAtATime()
{
    ModalDriver driver;
    driver.expect([this](QWidget *w) {
        auto *dialog = qobject_cast<changeDialog *>(w);
        QVERIFY(dialog);
        QCOMPARE(changeDialog::instance(), dialog);
        // A second request, as from another time registration window, returns at once.
        const clockItem second = changeDialog::Create(*m_db, "Settings for this item:", "2014-12-31 09:00:00",
                                                      "2014-12-31 17:00:00", 0, "other", "3;", true, nullptr);
        QCOMPARE(second.isCanceled, true);
        QCOMPARE(changeDialog::instance(), dialog);
        QCOMPARE(dialog->lblMessage->text(), QString("Add a comment and break?"));
        QCOMPARE(dialog->txtInput->toPlainText(), QString());
        dialog->txtInput->setPlainText("first");
        dialog->btnOK->click();
    });
    const clockItem item = changeDialog::Create(*m_db, "Add a comment and break?", "2014-12-30 08:00:12",
                                                "2014-12-30 16:00:47", 30, "", "", false, nullptr);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(item.isCanceled, false);
    QCOMPARE(item.givenInput, QString("first"));
    QTRY_VERIFY(!changeDialog::instance());
}

void tst_changedialog::clockOutAfterwardsShowsItsDay_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("dayText");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "30.12.14";
    QTest::newRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates) << "12/30/14";
}

// setClockOutAfterwards with a later moment shows a date field ranging from the clock-in day to
// that moment's day, disables the in time, and drops the date from the Out label.
void tst_changedialog::clockOutAfterwardsShowsItsDay()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, dayText);
    QLocale::setDefault(locale);
    changeDialog dialog;
    dialog.setValues("Set the time you clocked out:", "2014-12-30 22:00:12", "2014-12-30 22:00:12", 30, "", {},
                     true);
    QVERIFY(dialog.dateOut->isHidden());
    dialog.setClockOutAfterwards(QDateTime(QDate(2015, 1, 2), QTime(9, 0)));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.dateOut->isVisible());
    QCOMPARE(dialog.lblOut->text(), QString("Out:"));
    QCOMPARE(dialog.dateOut->date(), QDate(2014, 12, 30));
    QCOMPARE(dialog.dateOut->minimumDate(), QDate(2014, 12, 30));
    QCOMPARE(dialog.dateOut->maximumDate(), QDate(2015, 1, 2));
    QVERIFY(!dialog.cboIn->isEnabled());
    // The day reads whole, clear of the label before it and the time after it.
    const auto *edit = dialog.dateOut->findChild<QLineEdit *>();
    QVERIFY(edit);
    QCOMPARE(edit->text(), dayText);
    // The width is measured with the edit's own font metrics in each locale, so a clipped date
    // fails with both numbers shown.
    QVERIFY2(edit->fontMetrics().horizontalAdvance(dayText) <= edit->width(),
             qPrintable(QString("%1 > %2").arg(edit->fontMetrics().horizontalAdvance(dayText)).arg(edit->width())));
    QVERIFY(dialog.lblOut->x() + dialog.lblOut->fontMetrics().horizontalAdvance(dialog.lblOut->text())
            < dialog.dateOut->x());
    QVERIFY(dialog.dateOut->geometry().right() < dialog.cboOut->x());

    dialog.dateOut->setDate(QDate(2014, 12, 31));
    dialog.cboOut->setCurrentText("06:00");
    dialog.btnOK->click();
    QCOMPARE(dialog.item().isCanceled, false);
    // The chosen day and typed time replace the stored date and time, while the seconds are kept:
    // 2014-12-31 06:00:12.
    QCOMPARE(dialog.item().sqlDateOut, QString("2014-12-31 06:00:12"));
}

// The mode "clock-out" uses a non-editable Create, "edit" an editable one, and "afterwards" uses
// CreateForClockOut. A typed value replaces the whole field: "17:05" gives 2014-12-30 17:05:33.
void tst_changedialog::returnAcceptsFromEveryField_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed"); // empty: the field keeps what it shows
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("pause");
    // Shown times that are not in the lists, and a break that is.
    const QString shownOut = "2014-12-30 16:47:33";
    QTest::newRow("clock-out, break") << "clock-out" << "cboBreak" << "" << shownOut << 30;
    QTest::newRow("clock-out, break typed") << "clock-out" << "cboBreak" << "3" << shownOut << 3;
    QTest::newRow("clock-out, projects") << "clock-out" << "chlProjects" << "" << shownOut << 30;
    QTest::newRow("edit, in") << "edit" << "cboIn" << "" << shownOut << 30;
    QTest::newRow("edit, out") << "edit" << "cboOut" << "" << shownOut << 30;
    QTest::newRow("edit, out typed") << "edit" << "cboOut" << "17:05" << "2014-12-30 17:05:33" << 30;
    QTest::newRow("edit, break") << "edit" << "cboBreak" << "" << shownOut << 30;
    QTest::newRow("edit, break typed") << "edit" << "cboBreak" << "1" << shownOut << 1;
    QTest::newRow("set afterwards, day") << "afterwards" << "dateOut" << "" << shownOut << 30;
    QTest::newRow("set afterwards, out") << "afterwards" << "cboOut" << "" << shownOut << 30;
    QTest::newRow("set afterwards, break") << "afterwards" << "cboBreak" << "" << shownOut << 30;
}

void tst_changedialog::returnAcceptsFromEveryField()
{
    QFETCH(QString, mode);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, out);
    QFETCH(int, pause);
    ModalDriver driver;
    driver.expect([field, typed](QWidget *w) {
        auto *dialog = qobject_cast<changeDialog *>(w);
        QVERIFY(dialog);
        // The dialog must be the active window, or the key presses below do not reach its focus
        // widget.
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *target = dialog->findChild<QWidget *>(field);
        QVERIFY(target);
        // Tabbed into, as a person does.
        for (int i = 0; i < 8 && !target->isAncestorOf(QApplication::focusWidget())
                        && QApplication::focusWidget() != target;
             ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() == target || target->isAncestorOf(QApplication::focusWidget()));
        if (!typed.isEmpty()) {
            // Ctrl+A selects what the field shows, so the typed text replaces it instead of being
            // added to it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), typed);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Return must have closed the dialog from this field, whatever widget holds the focus.
        QVERIFY(!dialog->isVisible());
    });
    const QString in = "2014-12-30 08:10:12";
    const bool afterwards = mode == "afterwards";
    const clockItem item = afterwards
        ? changeDialog::CreateForClockOut(*m_db, "Set the time you clocked out:", in, "2014-12-30 16:47:33", 30,
                                          QDateTime(QDate(2015, 1, 2), QTime(9, 0)), nullptr)
        : changeDialog::Create(*m_db, "Settings for this item:", in, "2014-12-30 16:47:33", 30, "Meeting", "5;",
                               mode == "edit", nullptr);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(item.isCanceled, false);
    QCOMPARE(item.sqlDateIn, in);
    QCOMPARE(item.sqlDateOut, out);
    QCOMPARE(item.pause, pause);
    // CreateForClockOut gives an empty comment and projects; the Create rows keep the "Meeting"
    // comment and the "5;" projects.
    QCOMPARE(item.givenInput, QString(afterwards ? "" : "Meeting"));
    QCOMPARE(item.projects, QString(afterwards ? "" : "5;"));
    QTRY_VERIFY(!changeDialog::instance());
}

QTEST_MAIN(tst_changedialog)
#include "tst_changedialog.moc"
