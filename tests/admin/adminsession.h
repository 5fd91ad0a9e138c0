#pragma once

// Opening the settings window the way an administrator does: Preferences in the start
// window, then the password prompt.
#include "admin/frmsettings.h"
#include "clock/frmmain.h"
#include "shell/menurouter.h"

#include "support/modaldriver.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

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

} // namespace adminSession
