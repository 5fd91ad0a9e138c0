// The office's language on the shared computer tab: stored only when the administrator
// changes it, spoken by the windows opened afterwards and at the next start, and always
// second to QUORVEL_LANGUAGE.
#include "adminsession.h"

#include "admin/officepage.h"
#include "admin/officesettingstab.h"
#include "admin/userspage.h"
#include "admin/worktimemenu.h"
#include "app/language.h"
#include "timesheet/statementdialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace adminSession;

// Every test starts with QUORVEL_LANGUAGE unset and English installed. cleanup restores both after
// the fixture is torn down, so a test that set the variable or chose German does not leave the
// next test speaking it.
class tst_officelanguage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void choiceStoredOnlyWhenChanged();
    void windowOpenedAfterwardsSpeaksTheChoice();
    void environmentComesFirst();
    void startSpeaksTheStoredChoice_data();
    void startSpeaksTheStoredChoice();

private:
    // The shared computer tab in the settings window, opened with the password.
    OfficeSettingsTab *openTab();
    // All Settings rows, sorted by name, so two snapshots are equal only if no row was added,
    // removed or changed.
    QList<QStringList> settingsRows() const
    {
        return fixtures::rows(f.path(), "SELECT setting, value FROM Settings ORDER BY setting");
    }
    // Qt's own caption of the standard Cancel button in the language installed.
    static QString cancelCaption() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

    Fixture f;
};

void tst_officelanguage::init()
{
    qunsetenv("QUORVEL_LANGUAGE");
    language::install();
    // Guards the premise that the test machine itself speaks English, since later checks compare
    // captions with "Cancel".
    QCOMPARE(language::current(), QStringLiteral("en"));
    f.setUp();
}

void tst_officelanguage::cleanup()
{
    f.tearDown();
    qunsetenv("QUORVEL_LANGUAGE");
    language::install();
}

// Starts the application, opens the settings window with the administrator password, switches to
// the office page and selects its shared computer tab. Returns null if the window did not open, so
// each caller checks the result.
OfficeSettingsTab *tst_officelanguage::openTab()
{
    f.startApp();
    frmSettings *window = open(*f.start, adminPass);
    if (!window)
        return nullptr;
    window->SettingsToolbarInstance->toolAdminOffice->trigger();
    window->officePage->tabs->setCurrentWidget(window->officePage->officeSettings);
    return window->officePage->officeSettings;
}

void tst_officelanguage::choiceStoredOnlyWhenChanged()
{
    const QList<QStringList> before = settingsRows();
    OfficeSettingsTab *tab = openTab();
    QVERIFY(tab);
    QTRY_VERIFY(tab->cboLanguage->isVisible());
    QCOMPARE(tab->cboLanguage->currentText(), QStringLiteral("System language"));
    // With no language row, the tab shows "System language" and writes nothing just by being
    // shown.
    QCOMPARE(settingsRows(), before);

    tab->cboLanguage->setFocus();
    // The D key selects the first entry starting with D, "Deutsch". The choice is stored as "de"
    // in a new row and installed at once.
    QTest::keyClick(tab->cboLanguage, Qt::Key_D);
    QCOMPARE(tab->cboLanguage->currentText(), QStringLiteral("Deutsch"));
    QCOMPARE(f.stored(QStringLiteral("language")), QStringLiteral("de"));
    QCOMPARE(settingsRows().size(), before.size() + 1);
    QCOMPARE(language::current(), QStringLiteral("de"));

    // Back to the system's language: the row says so, and English is spoken again.
    QTest::keyClick(tab->cboLanguage, Qt::Key_Home);
    // Home selects the first entry, "System language". The row stays, holding an empty value, and
    // English is installed again.
    QCOMPARE(f.stored(QStringLiteral("language")), QString());
    QCOMPARE(language::current(), QStringLiteral("en"));

    // Opened again, the tab shows the stored choice and writes nothing.
    fixtures::exec(f.path(), "UPDATE Settings SET value='fi' WHERE setting='language'");
    // Every window is closed so that the reopened one loads the value changed behind its back. The
    // snapshot is taken after closing, so only the reopening is checked for writes.
    closeAll();
    const QList<QStringList> stored = settingsRows();
    frmSettings *again = open(*f.start, adminPass);
    QVERIFY(again);
    QCOMPARE(again->officePage->officeSettings->cboLanguage->currentText(), QStringLiteral("Suomi"));
    QCOMPARE(settingsRows(), stored);
}

// The settings window stays as it is; the next dialog opened speaks the chosen language.
void tst_officelanguage::windowOpenedAfterwardsSpeaksTheChoice()
{
    OfficeSettingsTab *tab = openTab();
    QVERIFY(tab);
    // The English caption is taken before the change, to prove the installed translation really
    // changes.
    const QString english = cancelCaption();
    tab->cboLanguage->setFocus();
    QTest::keyClick(tab->cboLanguage, Qt::Key_D);
    QCOMPARE(language::current(), QStringLiteral("de"));
    QVERIFY(cancelCaption() != english);

    frmSettings *window = frmSettings::instance();
    // Selects the first employee on the users page and opens that employee's statement. The driver
    // reads the dialog's Cancel caption and closes it, and the caption must match Qt's translation
    // now installed.
    window->SettingsToolbarInstance->toolAdminUsers->trigger();
    QTreeWidget *users = window->usersPage->lstUsers;
    QTRY_VERIFY(users->topLevelItemCount() > 0);
    users->setCurrentItem(users->topLevelItem(0));
    QString caption;
    ModalDriver driver;
    driver.expect([&caption](QWidget *dialog) {
        auto *statement = qobject_cast<StatementDialog *>(dialog);
        QVERIFY(statement);
        caption = statement->btnCancel->text();
        statement->btnCancel->click();
    });
    window->usersPage->worktimeMenu->statementItem->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(caption, cancelCaption());
}

void tst_officelanguage::environmentComesFirst()
{
    // Set once the tab is open: the administrator's password prompt reads in English then.
    OfficeSettingsTab *tab = openTab();
    QVERIFY(tab);
    // Set after the tab is open and installed again, so the variable now rules. Choosing German
    // still stores "de", but the language spoken stays Finnish.
    qputenv("QUORVEL_LANGUAGE", "fi");
    language::install();
    QCOMPARE(language::current(), QStringLiteral("fi"));
    tab->cboLanguage->setFocus();
    QTest::keyClick(tab->cboLanguage, Qt::Key_D);
    QCOMPARE(f.stored(QStringLiteral("language")), QStringLiteral("de"));
    QCOMPARE(language::current(), QStringLiteral("fi"));
}

// The stored column gives the language row written before start, where missing writes no row and
// an empty string writes an empty value. An unknown code falls back to English, and the
// environment variable beats any stored choice.
void tst_officelanguage::startSpeaksTheStoredChoice_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("no row") << missing << QString() << "en";
    QTest::newRow("system language") << QString() << QString() << "en";
    QTest::newRow("German") << "de" << QString() << "de";
    QTest::newRow("Finnish") << "fi" << QString() << "fi";
    QTest::newRow("unknown code") << "xx" << QString() << "en";
    QTest::newRow("German, QUORVEL_LANGUAGE=fi") << "de" << "fi" << "fi";
    QTest::newRow("no row, QUORVEL_LANGUAGE=de") << missing << "de" << "de";
}

void tst_officelanguage::startSpeaksTheStoredChoice()
{
    QFETCH(QString, stored);
    QFETCH(QString, environment);
    QFETCH(QString, spoken);
    if (stored != missing)
        fixtures::exec(f.path(), "INSERT INTO Settings (setting, value) VALUES ('language', ?)", {stored});
    if (!environment.isEmpty())
        qputenv("QUORVEL_LANGUAGE", environment.toLatin1());
    f.startApp();
    QCOMPARE(language::current(), spoken);
    // Checks the translation actually installed, not only the current code: Qt's Cancel caption
    // reads "Cancel" exactly when English is spoken.
    QCOMPARE(cancelCaption() == QStringLiteral("Cancel"), spoken == u"en");
}

QTEST_MAIN(tst_officelanguage)
#include "tst_officelanguage.moc"
