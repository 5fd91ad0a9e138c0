#pragma once

// Opening the settings window the way an administrator does: Preferences in the start
// window, then the password prompt.
#include "admin/frmsettings.h"
#include "admin/settingspage.h"
#include "admin/settingstoolbar.h"
#include "app/quorvel.h"
#include "clock/frmmain.h"
#include "data/cmnfunc.h"
#include "shell/menurouter.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QDir>
#include <QTest>

#include <memory>

namespace adminSession {

inline const QString cancel = QStringLiteral("<cancel>");

// Answers the next text prompt: checks its question, types the answer and presses OK, or
// presses Cancel for the answer `cancel`.
inline void answer(ModalDriver &driver, const QString &question, const QString &text)
{
    driver.expect([question, text](QWidget *prompt) {
        auto *label = prompt->findChild<QLabel *>(QStringLiteral("lblMessage"));
        QVERIFY(label);
        QCOMPARE(label->text(), question);
        auto *field = prompt->findChild<QLineEdit *>(QStringLiteral("inputField"));
        QVERIFY(field);
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        if (text == cancel) {
            QVERIFY(ModalDriver::press(prompt, QStringLiteral("Cancel")));
        } else {
            field->setText(text);
            QVERIFY(ModalDriver::press(prompt, QStringLiteral("OK")));
        }
    });
}

// Asked right after the door while the administrator password is still the initial one.
inline const QString chooseNewQuestion = QStringLiteral(
    "The admin password is still the one every new data file starts with. Please choose a new one:");

inline void answerGate(ModalDriver &driver, const QString &text)
{
    answer(driver, QStringLiteral("Please type the admin password."), text);
}

inline void choosePreferences(QMainWindow &window)
{
    QAction *prefs = menuItem(window.menuBar(), QStringLiteral("toolPrefs"));
    QVERIFY(prefs);
    QVERIFY(prefs->isEnabled());
    prefs->trigger();
}

inline QList<frmSettings *> openWindows()
{
    QList<frmSettings *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *s = qobject_cast<frmSettings *>(w); s && s->isVisible())
            windows << s;
    }
    return windows;
}

// Opens the window with the password through the start window's Preferences.
inline frmSettings *open(frmMain &start, const QString &password)
{
    ModalDriver driver;
    answerGate(driver, password);
    choosePreferences(start);
    [&] { QUORVEL_VERIFY_DRIVER(driver); }();
    return frmSettings::instance();
}

// Closes the open window, if any, and waits until it is gone.
inline void closeAll()
{
    if (frmSettings *w = frmSettings::instance())
        w->close();
    QTRY_VERIFY(!frmSettings::instance());
}

inline const QString adminPass = QStringLiteral("Admin1");
inline const QString missing = QStringLiteral("<missing>");

// A data file at the current revision with a known administrator password and one
// employee; the program with its start window once started.
class Fixture {
public:
    void setUp()
    {
        folder = std::make_unique<TempDataFolder>();
        QDir().mkpath(folder->dataFolder());
        fixtures::buildFromScript(QStringLiteral("current"), path());
        setStored(QStringLiteral("password"), cmnFunc::GenerateHash(adminPass));
        fixtures::exec(path(), QStringLiteral("INSERT INTO Employees (fullname, password) VALUES ('Anna', ?)"),
                       {cmnFunc::GenerateHash(QString())});
    }
    void tearDown()
    {
        delete frmSettings::instance();
        start.reset();
        app.reset();
        folder.reset();
    }
    void startApp()
    {
        app = std::make_unique<Quorvel>();
        app->open();
        start = std::make_unique<frmMain>(app->quorvelDB);
        start->show();
    }
    // Starts the program, opens the window and shows its settings page.
    SettingsPage *openSettingsPage()
    {
        startApp();
        frmSettings *w = open(*start, adminPass);
        if (!w)
            return nullptr;
        w->SettingsToolbarInstance->toolAdminAdmin->trigger();
        return w->settingsPage;
    }

    QString path() const { return folder->dataFile(); }
    QString stored(const QString &setting) const
    {
        return fixtures::scalar(path(), "SELECT value FROM Settings WHERE setting='" + setting + "'");
    }
    // The value `missing` deletes the row.
    void setStored(const QString &setting, const QString &value)
    {
        if (value == missing)
            fixtures::exec(path(), QStringLiteral("DELETE FROM Settings WHERE setting=?"), {setting});
        else
            fixtures::exec(path(), QStringLiteral("UPDATE Settings SET value=? WHERE setting=?"), {value, setting});
    }

    std::unique_ptr<TempDataFolder> folder;
    std::unique_ptr<Quorvel> app;
    std::unique_ptr<frmMain> start;
};

} // namespace adminSession
