// Every window's texts fit their designed boxes at the design's font sizes, in the C, US
// English and German locales.
#include "admin/settingspage.h"
#include "app/quorvel.h"
#include "clock/frmmain.h"
#include "clock/frmtimestamp.h"
#include "clock/timeentriesmodel.h"
#include "data/cmnfunc.h"
#include "dialogs/changedialog.h"
#include "dialogs/inputdialog.h"
#include "ui/cuttext.h"
#include "ui/fonts.h"

#include "support/fixedclock.h"
#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// The texts of a window that do not fit their boxes, each with its control's name.
QStringList cutTexts(QWidget *window)
{
    // Labels, buttons and editable combo boxes each get their own fit test.
    QStringList cut;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // Hidden and empty labels are skipped; the fit of the rest is judged by ui::isCut.
        if (label->isVisibleTo(window) && !label->text().isEmpty() && ui::isCut(label))
            cut << label->objectName() + QStringLiteral(": ") + label->text();
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // Buttons without an object name are skipped as well as hidden or captionless ones.
        if (!button->isVisibleTo(window) || button->text().isEmpty() || button->objectName().isEmpty())
            continue;
        const QFontMetrics metrics = button->fontMetrics();
        int room = button->width() - 8; // a push button's frame and padding
        // A radio button loses its indicator width and label spacing instead of the push-button
        // allowance.
        if (qobject_cast<QRadioButton *>(button)) {
            room = button->width() - button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button)
                - button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
        }
        // The '&' is removed before measuring because it is not drawn; a line taller than the
        // button also counts as cut.
        if (metrics.horizontalAdvance(QString(button->text()).remove(u'&')) > room
            || metrics.height() > button->height())
            cut << button->objectName() + QStringLiteral(": ") + button->text();
    }
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        // Only editable combos are checked, against the width of their line edit.
        if (combo->isEditable() && combo->lineEdit()->fontMetrics().horizontalAdvance(combo->currentText())
                > combo->lineEdit()->width())
            cut << combo->objectName() + QStringLiteral(": ") + combo->currentText();
    }
    return cut;
}

// Where a label's glyphs are drawn, as its alignment places its one line in its box.
QRect ink(const QLabel *label)
{
    const QFontMetrics metrics = label->fontMetrics();
    // The line's box as the alignment places it inside the label's contents.
    const QRect line = metrics.boundingRect(label->contentsRect(), int(label->alignment()), label->text());
    // tightBoundingRect is relative to the baseline, so it is moved to the line's left and its top
    // plus the ascent (top 5 and ascent 30 put the baseline at 35), then by the label's position
    // into parent coordinates.
    return metrics.tightBoundingRect(label->text())
        .translated(line.left(), line.top() + metrics.ascent())
        .translated(label->pos());
}

void showAndWait(QWidget *window)
{
    window->show();
    // QVERIFY here returns from this helper only; the failure is recorded and the calling test
    // runs on.
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

} // namespace

// Each locale-dependent test sets the default QLocale from its row before building a window;
// cleanup restores C. init gives each test a fresh data file with two employees and two time
// entries.
class tst_textfits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void designFontSizes();
    void startWindow_data();
    void startWindow();
    void timeRegistration_data();
    void timeRegistration();
    void entryEditor_data();
    void entryEditor();
    void editorMessageStaysAtTheTop();
    void textPrompt_data();
    void textPrompt();
    void defaultBreakRow_data();
    void defaultBreakRow();

private:
    // Not a slot: the shared data columns that each locale-dependent *_data slot calls.
    void locales();

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<Quorvel> m_app;
};

void tst_textfits::initTestCase()
{
    // Set once for the run, before any window is built.
    ui::useDesignFonts();
}

void tst_textfits::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    QDir().mkpath(m_folder->dataFolder());
    const QString path = m_folder->dataFile();
    fixtures::buildFromScript("current", path);
    // The second employee has a long name.
    fixtures::exec(path, "INSERT INTO Employees (fullname, password) VALUES ('Anna Berg', ''), ('Wilhelmine Hohenberg', '')");
    // The second entry runs from 22:00 to 06:45 the next day.
    fixtures::exec(path, "INSERT INTO TimeTracking (emp_id, clock_in, clock_out, break, desc) VALUES "
                         "(1, '2020-12-12 08:00:00', '2020-12-12 16:10:00', 30, 'Counted stock'), "
                         "(1, '2020-12-30 22:00:00', '2020-12-31 06:45:00', 45, 'Night shift')");
    m_app = std::make_unique<Quorvel>();
    m_app->open();
}

void tst_textfits::cleanup()
{
    m_app.reset();
    m_folder.reset();
    // Restores C so the next test does not inherit a row's locale.
    QLocale::setDefault(QLocale::c());
}

void tst_textfits::locales()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
}

void tst_textfits::designFontSizes()
{
    // Design fonts are compared by pixel size to the point constants.
    QCOMPARE(QApplication::font().pixelSize(), ui::systemFontPoints);
    frmMain start(m_app->quorvelDB);
    QCOMPARE(start.lblHeader->font().pixelSize(), 40);
    QCOMPARE(start.lblSubHeader->font().pixelSize(), ui::systemFontPoints);
    frmTimestamp registration(m_app->quorvelDB);
    QCOMPARE(registration.lblStatus->font().pixelSize(), ui::smallFontPoints);
}

void tst_textfits::startWindow_data()
{
    locales();
}

void tst_textfits::startWindow()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    frmMain window(m_app->quorvelDB);
    showAndWait(&window);
    QCOMPARE(cutTexts(&window), QStringList());
    // The large title keeps clear of the lines above and below it.
    const QRect title = ink(window.lblHeader);
    QVERIFY2(!title.intersects(ink(window.lblSubHeader)), qPrintable(QString::number(title.bottom())));
    QVERIFY(!title.intersects(ink(window.lblOverHeader)));
    QVERIFY(!window.Canvas1->geometry().intersects(ink(window.lblOverHeader)));
}

void tst_textfits::timeRegistration_data()
{
    locales();
}

void tst_textfits::timeRegistration()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    // The longest clock text: a Wednesday in September, late in the evening.
    FixedClock clock(QDateTime(QDate(2026, 9, 30), QTime(22, 59, 59)));
    frmTimestamp window(m_app->quorvelDB);
    // The window lives on the stack, so deleting it on close would free a stack object.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // User 1, whom the two time entries inserted in init name.
    window.initiateUser(1);
    showAndWait(&window);
    // Updates the clock text once directly instead of waiting for the timer.
    window.tmrClock_Action();
    QCOMPARE(cutTexts(&window), QStringList());
    // The dates of the list fit their columns.
    const QFontMetrics metrics = window.lstTimeTracking->fontMetrics();
    // Cell (1, 0) is the second row's first column; 160 − 8 is the column width less its padding.
    QVERIFY(metrics.horizontalAdvance(window.entries()->cell(1, 0)) < 160 - 8);
}

void tst_textfits::entryEditor_data()
{
    locales();
}

void tst_textfits::entryEditor()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    changeDialog dialog;
    // Clock-in and clock-out fall on different days here, the 12th and the 13th.
    dialog.setValues(QStringLiteral("Settings for this item:"), QStringLiteral("2020-12-12 08:00:00"),
                     QStringLiteral("2020-12-13 16:10:00"), 30, QString(), {}, true);
    showAndWait(&dialog);
    // Checks the clock-in time was filled in before the fit is judged.
    QVERIFY(dialog.lblIn->text().contains(QStringLiteral("20")));
    // Joined so a failure shows every cut text in one message.
    QCOMPARE(cutTexts(&dialog).join(" / "), QString());
}

void tst_textfits::editorMessageStaysAtTheTop()
{
    changeDialog dialog;
    dialog.setValues(QStringLiteral("Add a comment and break?"), QStringLiteral("2020-12-12 08:00:00"),
                     QStringLiteral("2020-12-12 16:10:00"), 30, QString(), {}, false);
    showAndWait(&dialog);
    const QRect before = ink(dialog.lblMessage);
    dialog.resize(800, 500);
    // The message label grows with the dialog: 21 + 500 − 216 gives 305. QTRY_COMPARE waits for
    // the layout to apply the resize.
    QTRY_COMPARE(dialog.lblMessage->height(), 21 + 500 - 216);
    // The text stays at the top of the taller label instead of moving down with its centre.
    QCOMPARE(ink(dialog.lblMessage).top(), before.top());
    QVERIFY(ink(dialog.lblMessage).bottom() < dialog.lblIn->y());
}

void tst_textfits::textPrompt_data()
{
    locales();
}

void tst_textfits::textPrompt()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    QWidget parent;
    showAndWait(&parent);
    QStringList cut;
    ModalDriver driver;
    // Runs when the prompt appears: records its cut texts, then presses Cancel so Create returns.
    driver.expect([&cut](QWidget *dialog) {
        cut = cutTexts(dialog);
        QVERIFY(ModalDriver::press(dialog, QStringLiteral("Cancel")));
    });
    inputDialog::Create(QStringLiteral("Retype your new password to confirm:"), QString(), true, &parent);
    QUORVEL_VERIFY_DRIVER(driver);
    // Compared only after the driver has run, when cut holds the prompt's result.
    QCOMPARE(cut, QStringList());
}

void tst_textfits::defaultBreakRow_data()
{
    locales();
}

// "Default break lenght:", the break pop-up and "minutes." stand side by side, none over
// another, and the two labels' words fit.
void tst_textfits::defaultBreakRow()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    SettingsPage page(m_app->quorvelDB);
    showAndWait(&page);
    QList<QWidget *> row;
    // A missing or hidden widget stops the test here, so row holds three valid widgets.
    for (const char *name : {"lblBreakTime", "pmDefaultBreak", "lblBreakMinutes"}) {
        auto *widget = page.findChild<QWidget *>(name);
        QVERIFY2(widget && widget->isVisible(), name);
        row << widget;
    }
    // Each pair is checked once, three pairs for three widgets.
    for (int i = 0; i < row.size(); ++i)
        for (int j = i + 1; j < row.size(); ++j)
            QVERIFY2(!row[i]->geometry().intersects(row[j]->geometry()),
                     qPrintable(row[i]->objectName() + " covers " + row[j]->objectName()));
    // Label, pop-up and label must also stand left to right.
    QVERIFY(row[0]->x() < row[1]->x() && row[1]->x() < row[2]->x());
    // Both labels' captions are checked together with one comparison.
    QCOMPARE(qobject_cast<QLabel *>(row[0])->text() + " " + qobject_cast<QLabel *>(row[2])->text(),
             QString("Default break lenght: minutes."));
    for (QWidget *label : {row[0], row[2]})
        QVERIFY2(!ui::isCut(qobject_cast<QLabel *>(label)), qPrintable(label->objectName()));
}

QTEST_MAIN(tst_textfits)
#include "tst_textfits.moc"
