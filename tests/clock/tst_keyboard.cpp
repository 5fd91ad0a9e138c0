// Working the start window and the entry list from the keyboard, and the whole text of a
// name where its place cuts it.
#include "app/quorvel.h"
#include "clock/employeelist.h"
#include "clock/frmmain.h"
#include "clock/frmtimestamp.h"
#include "data/cmnfunc.h"
#include "dialogs/changedialog.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {
// Long enough to be cut in both the name list and the name line; inserted fourth, so its employee
// id is 4.
const QString longName = QStringLiteral("Maximiliane Theodora Wilhelmine von Hohenberg-Schwarzenfeld zu Altenstein");

// Login opens a frmTimestamp as its own top-level window; since topLevelWidgets() also lists
// hidden windows, this list empties only once such windows are deleted.
QList<frmTimestamp *> timestampWindows()
{
    QList<frmTimestamp *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<frmTimestamp *>(w))
            windows << t;
    return windows;
}

// Gives the name only when exactly one row is selected; otherwise a marker such as "<0 selected>",
// so a failed comparison still shows how many rows were selected.
QString selectedName(QTreeWidget *list)
{
    const auto selected = list->selectedItems();
    return selected.size() == 1 ? selected.first()->text(0) : QStringLiteral("<%1 selected>").arg(selected.size());
}

// The tooltip a person resting the pointer at `pos` of `widget` gets; empty when none.
QString tooltipAt(QWidget *widget, QPoint pos)
{
    // Hides any earlier tooltip first, so one left over from a previous call cannot be mistaken
    // for the new one.
    QToolTip::hideText();
    // Hiding takes a moment.
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("<an earlier tooltip stays>");
    // The help event is what Qt sends when the pointer rests; the widget either shows a tooltip in
    // response or does not.
    QHelpEvent event(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
} // namespace

// Tests of keyboard and focus handling in the start window and the time entry list, plus tooltips
// for names that are cut.
class tst_keyboard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typingFindsANameAndStaysInTheList();
    void firstDownSelectsTheFirstName();
    void tabAndMouseMoveToThePassword();
    void logOutLeavesTheStartWindowToTheNext();
    void cutNamesShowWholeAsTooltip();
    void returnOpensTheSelectedEntry();
    void returnInTheEditorKeepsWhatItShows_data();
    void returnInTheEditorKeepsWhatItShows();
    void cutNameLineShowsWholeAsTooltip();

private:
    void openStartWindow();

    std::unique_ptr<TempDataFolder> m_folder;
    // Opens the data file built in init; the start window and the entry windows use its
    // connection.
    std::unique_ptr<Quorvel> m_app;
    std::unique_ptr<frmMain> m_window;
};

// Every employee gets the password "Secret"; employee 1 has a finished entry on the 29th with a
// 30-minute break and an open entry on the 30th with no clock-out.
void tst_keyboard::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    QDir().mkpath(m_folder->dataFolder());
    const QString path = m_folder->dataFile();
    fixtures::buildFromScript("current", path);
    // One hash is reused for all four employees.
    const QString secret = cmnFunc::GenerateHash("Secret");
    for (const QString &name : {QStringLiteral("Anna Berg"), QStringLiteral("Carl Dahl"), QStringLiteral("Cora Eck"),
                                longName})
        fixtures::exec(path, "INSERT INTO Employees (fullname, password) VALUES (?, ?)", {name, secret});
    fixtures::exec(path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break) VALUES "
                         "(1, '2014-12-29 08:00:00', '2014-12-29 16:00:00', 30), "
                         "(1, '2014-12-30 08:00:00', NULL, NULL)");
    m_app = std::make_unique<Quorvel>();
    m_app->open();
}

void tst_keyboard::cleanup()
{
    // Entry windows opened by logging in are top-level and owned by nobody, so they are deleted
    // here before the app whose connection they use.
    for (frmTimestamp *w : timestampWindows())
        delete w;
    m_window.reset();
    m_app.reset();
    m_folder.reset();
}

// Waits until the window is active and the list has focus, because the key clicks that follow go
// to whichever widget has focus.
void tst_keyboard::openStartWindow()
{
    m_window = std::make_unique<frmMain>(m_app->quorvelDB);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_COMPARE(QApplication::focusWidget(), m_window->lstEmployee);
}

void tst_keyboard::typingFindsANameAndStaysInTheList()
{
    openStartWindow();
    EmployeeList *list = m_window->lstEmployee;
    // Typing "C" jumps to the first name beginning with C; focus stays in the list, and the
    // password field is enabled but empty.
    QTest::keyClick(list, Qt::Key_C);
    QCOMPARE(selectedName(list), QStringLiteral("Carl Dahl"));
    QCOMPARE(QApplication::focusWidget(), list);
    QVERIFY(m_window->txtPassword->isEnabled());
    QVERIFY(m_window->txtPassword->text().isEmpty());
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(selectedName(list), QStringLiteral("Cora Eck"));
    QCOMPARE(QApplication::focusWidget(), list);

    // Return confirms the name without logging in; then the password is typed and sent.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), m_window->txtPassword);
    QVERIFY(timestampWindows().isEmpty());
    QTest::keyClicks(QApplication::focusWidget(), "Secret");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(timestampWindows().size(), 1);
    QCOMPARE(timestampWindows().first()->windowTitle(), QStringLiteral("Time Registration for Cora Eck"));
}

void tst_keyboard::firstDownSelectsTheFirstName()
{
    openStartWindow();
    EmployeeList *list = m_window->lstEmployee;
    QVERIFY(list->selectedItems().isEmpty());
    // With nothing selected, the first Down selects the first row instead of moving past it.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(selectedName(list), QStringLiteral("Anna Berg"));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(selectedName(list), QStringLiteral("Carl Dahl"));

    // The same after the list is rebuilt.
    m_window->updateList();
    list->setFocus();
    QVERIFY(list->selectedItems().isEmpty());
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(selectedName(list), QStringLiteral("Anna Berg"));
}

void tst_keyboard::tabAndMouseMoveToThePassword()
{
    openStartWindow();
    EmployeeList *list = m_window->lstEmployee;
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_window->txtPassword);

    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list);
    // Row 1 is "Carl Dahl"; clicking it selects the name and moves focus to the password field.
    const QRect row = list->visualItemRect(list->topLevelItem(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(selectedName(list), QStringLiteral("Carl Dahl"));
    QTRY_COMPARE(QApplication::focusWidget(), m_window->txtPassword);
}

void tst_keyboard::logOutLeavesTheStartWindowToTheNext()
{
    openStartWindow();
    // Return in the list takes the name, then the password is typed and sent.
    const auto logIn = [this](const QString &name) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), m_window->txtPassword);
        QTest::keyClicks(m_window->txtPassword, "Secret");
        ModalDriver driver; // no message: a wrong password would be one
        QTest::keyClick(m_window->txtPassword, Qt::Key_Return);
        QUORVEL_VERIFY_DRIVER(driver);
        QCOMPARE(timestampWindows().size(), 1);
        QCOMPARE(timestampWindows().first()->windowTitle(), "Time Registration for " + name);
    };
    QTest::keyClicks(m_window->lstEmployee, "Carl");
    logIn("Carl Dahl");
    // A failed QCOMPARE inside the lambda only returns from the lambda, so the test must stop here
    // itself.
    if (QTest::currentTestFailed())
        return;
    frmTimestamp *carl = timestampWindows().first();
    QApplication::setActiveWindow(carl);
    QVERIFY(QTest::qWaitForWindowActive(carl));
    // Ctrl+W closes Carl's window; the list empties only once the window object is deleted.
    QTest::keyClick(carl, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(timestampWindows().isEmpty());

    // The next person finds the list, with nobody's name chosen and nothing typed.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_COMPARE(QApplication::focusWidget(), m_window->lstEmployee);
    QCOMPARE(selectedName(m_window->lstEmployee), QStringLiteral("<0 selected>"));
    QVERIFY(m_window->txtPassword->text().isEmpty());
    // From an empty selection, three Downs select Anna, then Carl, then Cora.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    logIn("Cora Eck");
}

void tst_keyboard::cutNamesShowWholeAsTooltip()
{
    openStartWindow();
    EmployeeList *list = m_window->lstEmployee;
    const auto cut = list->findItems(longName, Qt::MatchExactly);
    QCOMPARE(cut.size(), 1);
    QCOMPARE(tooltipAt(list->viewport(), list->visualItemRect(cut.first()).center()), longName);
    // "Anna Berg" fits its row, so it gets no tooltip.
    QCOMPARE(tooltipAt(list->viewport(), list->visualItemRect(list->topLevelItem(0)).center()), QString());
}

void tst_keyboard::returnOpensTheSelectedEntry()
{
    frmTimestamp window(m_app->quorvelDB);
    // The window is on the stack, so delete-on-close is switched off to stop Qt deleting it when
    // it closes.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.initiateUser(1);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTableView *list = window.lstTimeTracking;
    list->setFocus();
    // Row 0 is the finished entry with the 30-minute break; row 1 is the open one.
    list->selectRow(0);

    ModalDriver driver;
    driver.expect([](QWidget *dialog) {
        auto *editor = qobject_cast<changeDialog *>(dialog);
        QVERIFY2(editor, qPrintable(ModalDriver::textOf(dialog)));
        QCOMPARE(editor->lblMessage->text(), QStringLiteral("Settings for this item:"));
        QCOMPARE(editor->cboBreak->currentText(), QStringLiteral("30"));
        QVERIFY(ModalDriver::press(dialog, QStringLiteral("Cancel")));
    });
    QTest::keyClick(list, Qt::Key_Return);
    QUORVEL_VERIFY_DRIVER(driver);
    // seen() adds up over the whole driver, so it is 1 here and 2 after the second dialog.
    QCOMPARE(driver.seen().size(), 1);

    // An open entry is refused as on a double-click.
    list->selectRow(1);
    driver.expectMessage(QStringLiteral("Cannot edit this item."), QStringLiteral("OK"));
    // The keypad Enter key must act like Return.
    QTest::keyClick(list, Qt::Key_Enter);
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 2);
}

void tst_keyboard::returnInTheEditorKeepsWhatItShows_data()
{
    // With clockOut the open entry (id 2) is clocked out; otherwise the finished entry (id 1) is
    // edited.
    QTest::addColumn<bool>("clockOut"); // else an edit of the finished entry
    QTest::addColumn<QString>("field");
    QTest::newRow("clock-out, break") << true << "cboBreak";
    QTest::newRow("edit, out") << false << "cboOut";
    QTest::newRow("edit, break") << false << "cboBreak";
}

void tst_keyboard::returnInTheEditorKeepsWhatItShows()
{
    QFETCH(bool, clockOut);
    QFETCH(QString, field);
    frmTimestamp window(m_app->quorvelDB);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.initiateUser(1);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QString shownOut;
    ModalDriver driver;
    driver.expect([&](QWidget *dialog) {
        auto *editor = qobject_cast<changeDialog *>(dialog);
        QVERIFY2(editor, qPrintable(ModalDriver::textOf(dialog)));
        QApplication::setActiveWindow(editor);
        QVERIFY(QTest::qWaitForWindowActive(editor));
        // Keeps the clock-out time the editor shows before any keys are pressed, for the final
        // check.
        shownOut = editor->cboOut->currentText();
        QWidget *target = editor->findChild<QWidget *>(field);
        // Focus may sit in a child of the field, such as an editable combo box's line edit, so
        // descendants count too.
        const auto inTarget = [target] {
            return QApplication::focusWidget() == target || target->isAncestorOf(QApplication::focusWidget());
        };
        // At most 8 Tabs to reach the field, so a field that cannot take focus fails the check
        // below instead of looping forever.
        for (int i = 0; i < 8 && !inTarget(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(inTarget());
        // Return inside a field must accept and close the editor, not just act on the field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!editor->isVisible());
    });
    if (clockOut) {
        window.toolClockOut->trigger();
    } else {
        window.lstTimeTracking->setFocus();
        window.lstTimeTracking->selectRow(0);
        QTest::keyClick(window.lstTimeTracking, Qt::Key_Return);
    }
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(driver.seen().size(), 1);
    const QString path = m_folder->dataFile();
    const QString id = clockOut ? "2" : "1";
    // If there is no row, value(0) gives an empty list, so the comparisons below fail instead of
    // crashing.
    const QStringList stored = fixtures::rows(path, "SELECT clock_out, break FROM TimeTracking WHERE id=" + id).value(0);
    // In the clock-out case the row started with a NULL break, so the 30 stored here is the break
    // the editor showed.
    QCOMPARE(stored.value(1), QString("30"));
    // A clock-out is written at the moment of confirming; an edit keeps the time shown.
    if (clockOut)
        QVERIFY(stored.value(0).startsWith("20"));
    else
        QCOMPARE(stored.value(0), "2014-12-29 " + shownOut + ":00");
}

void tst_keyboard::cutNameLineShowsWholeAsTooltip()
{
    frmTimestamp window(m_app->quorvelDB);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Employee 4 is the one with the long name.
    window.initiateUser(4);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLabel *name = window.lblName;
    QCOMPARE(name->text(), longName + QStringLiteral(" - Id: 4"));
    QCOMPARE(tooltipAt(name, QPoint(5, 5)), name->text());
    // A window wide enough for the whole line shows no tooltip.
    window.resize(1400, 400);
    // The resize is applied through the layout, so the test waits for the label to widen.
    QTRY_VERIFY(name->width() > 1000);
    QCOMPARE(tooltipAt(name, QPoint(5, 5)), QString());

    // Switching to employee 1 puts a short name into the label; at the narrower window it still
    // fits, so there is no tooltip.
    window.initiateUser(1);
    window.resize(600, 400);
    QTRY_COMPARE(name->width(), 418);
    QCOMPARE(tooltipAt(name, QPoint(5, 5)), QString());
}

QTEST_MAIN(tst_keyboard)
#include "tst_keyboard.moc"
