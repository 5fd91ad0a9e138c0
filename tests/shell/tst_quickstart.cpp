// The quick-start guide: which document is opened, and how, and what is said when it cannot be.
#include "admin/backupstab.h"
#include "admin/officepage.h"
#include "admin/settingstoolbar.h"
#include "app/quorvel.h"
#include "clock/frmmain.h"
#include "shell/menubars.h"
#include "shell/menurouter.h"
#include "shell/quickstart.h"
#include "shell/urlopener.h"
#include "ui/images.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The guide's words as a reader sees them: groups, control words and braces taken out.
QString guideText()
{
    // Same path the quick-start tests expect the guide item to open.
    QFile file(images::resourceFolder() + "/How to use Quorvel.rtf");
    // An empty result makes guideNamesEveryCommand fail on its emptiness check, rather than
    // reporting every command as missing.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString rtf = QString::fromLatin1(file.readAll());
    // \b keeps "\pard" from matching, since "d" follows "par"; it is removed later as a control
    // word. Example: "one\par two" becomes "one\ntwo".
    rtf.replace(QRegularExpression(R"(\\par\b ?)"), QStringLiteral("\n"));
    // Drops the font table, with groups nested one level inside it, so font names are not taken
    // for guide text.
    rtf.remove(QRegularExpression(R"(\{\\fonttbl[^}]*(\{[^}]*\})*\})"));
    // Removes control words with an optional signed number and one delimiting space, e.g. "\fs24 "
    // or "\li-120 "; escapes such as \' are not matched.
    rtf.remove(QRegularExpression(R"(\\[a-z]+-?\d* ?)"));
    // The remaining braces go, but the text of other groups stays.
    rtf.remove(u'{').remove(u'}');
    // simplified turns the newlines from \par into single spaces, so a phrase split across lines
    // still matches.
    return rtf.simplified();
}

// The captions of a menu's or tool bar's items, without their access keys.
QStringList captions(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        if (!action->isSeparator() && !action->text().isEmpty())
            texts << QString(action->text()).remove(u'&');
    return texts;
}

} // namespace

// init builds a data file from the "current" fixture, opens the database and the start window, and
// swaps the URL opener for one that records each URL and returns m_openerWorks; cleanup puts an
// empty opener back before tearing down.
class tst_quickstart : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startWindowOpensTheShippedGuide();
    void folderWithBlanks();
    void missingDocumentSaysSo();
    void nothingToOpenItSaysSo();
    void guideIsWellFormedRtf();
    void guideNamesEveryCommand();
    void guideExplainsTopics_data();
    void guideExplainsTopics();

private:
    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<Quorvel> m_app;
    std::unique_ptr<frmMain> m_main;
    // Every URL passed to the opener, in order.
    QList<QUrl> m_opened;
    // Returned by the recording opener; set false to make an open attempt fail.
    bool m_openerWorks = true;
};

void tst_quickstart::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    QDir().mkpath(m_folder->dataFolder());
    fixtures::buildFromScript("current", m_folder->dataFile());
    m_app = std::make_unique<Quorvel>();
    m_app->open();
    m_main = std::make_unique<frmMain>(m_app->quorvelDB);
    m_opened.clear();
    m_openerWorks = true;
    // The lambda captures this, so it must be replaced before the test object goes away.
    urlOpener::replace([this](const QUrl &url) {
        m_opened << url;
        return m_openerWorks;
    });
}

void tst_quickstart::cleanup()
{
    // An empty function replaces the recording lambda, so no later call reaches this test's
    // members.
    urlOpener::replace({});
    // The window was made from the app's database, so it goes before the app, and the app before
    // the folder.
    m_main.reset();
    m_app.reset();
    m_folder.reset();
}

void tst_quickstart::startWindowOpensTheShippedGuide()
{
    QAction *item = menuItem(m_main->menuBar(), "QuorvelQuickStart");
    // Enabled here means the start window registered a handler for the item.
    QVERIFY(item->isEnabled());
    item->trigger();

    const QString path = images::resourceFolder() + "/How to use Quorvel.rtf";
    // Exactly one URL, a local-file URL to the guide shipped in the resource folder.
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    QFile guide(path);
    QVERIFY2(guide.open(QIODevice::ReadOnly), qPrintable(path));
    // The first six bytes must be the RTF header.
    QVERIFY(guide.read(6) == "{\\rtf1");
}

void tst_quickstart::folderWithBlanks()
{
    QTemporaryDir dir;
    // Blanks and an apostrophe in the folder names.
    const QString folder = dir.path() + "/My Programs/Quorvel's share";
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(images::resourceFolder() + "/How to use Quorvel.rtf", folder + "/How to use Quorvel.rtf"));

    quickStart::open(m_main.get(), folder);
    QCOMPARE(m_opened.size(), 1);
    QVERIFY(m_opened.first().isLocalFile());
    QCOMPARE(m_opened.first().toLocalFile(), folder + "/How to use Quorvel.rtf");
    // toEncoded percent-encodes the space, so the opener receives an encoded URL and not a raw
    // path.
    QVERIFY(m_opened.first().toEncoded().contains("My%20Programs"));
}

void tst_quickstart::missingDocumentSaysSo()
{
    QTemporaryDir empty;
    ModalDriver driver;
    driver.expectMessage("The quick-start guide is missing.", "OK");
    quickStart::open(m_main.get(), empty.path());
    QUORVEL_VERIFY_DRIVER(driver);
    // The message is expected to name the folder that was searched, and nothing is opened.
    QVERIFY(driver.seen().first().contains(empty.path()));
    QCOMPARE(m_opened, QList<QUrl>());
}

void tst_quickstart::nothingToOpenItSaysSo()
{
    m_openerWorks = false;
    ModalDriver driver;
    driver.expectMessage("The quick-start guide could not be opened.", "OK");
    menuItem(m_main->menuBar(), "QuorvelQuickStart")->trigger();
    QUORVEL_VERIFY_DRIVER(driver);
    // One open attempt is made before the failure message is shown.
    QCOMPARE(m_opened.size(), 1);
}

void tst_quickstart::guideIsWellFormedRtf()
{
    QFile file(images::resourceFolder() + "/How to use Quorvel.rtf");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi"));
    // One group holds the whole document; braces in the text are escaped.
    int depth = 0;
    qsizetype end = -1;
    // The loop stops at the first closing brace that brings the depth back to 0.
    for (qsizetype i = 0; i < rtf.size() && end < 0; ++i) {
        const char c = rtf.at(i);
        // Where char is signed, bytes from 0x80 up read as negative and fail here; a NUL byte
        // fails too.
        QVERIFY2(c > 0, "7-bit text only; other characters are written as \\'xx");
        // A backslash skips the next byte, so escaped braces and backslashes are not counted.
        if (c == '\\')
            ++i;
        else if (c == '{')
            ++depth;
        else if (c == '}' && --depth == 0)
            end = i;
    }
    QVERIFY(end > 0);
    // Only whitespace may follow the closing brace of the outer group.
    QVERIFY(rtf.mid(end + 1).trimmed().isEmpty());
}

// Every command of the menus, the toolbars and the pages of the administration window is
// named in the guide as it is captioned.
void tst_quickstart::guideNamesEveryCommand()
{
    const QString guide = guideText();
    QVERIFY(!guide.isEmpty());
    QStringList commands;
    std::unique_ptr<QMenuBar> start(MainMenuBar());
    std::unique_ptr<QMenuBar> registration(timestampMenuBar());
    for (QMenuBar *bar : {start.get(), registration.get()}) {
        for (const QMenu *menu : bar->findChildren<QMenu *>()) {
            // The Edit and Window menus are left out; the other menus of both bars are included,
            // so items both bars share appear twice.
            if (menu->objectName() != "EditMenu" && menu->objectName() != "WindowMenu")
                commands << captions(menu->actions());
        }
    }
    SettingsToolbar toolbar;
    commands << captions(toolbar.actions());
    OfficePage office(m_app->quorvelDB);
    for (int i = 0; i < office.tabs->count(); ++i)
        commands << office.tabs->tabText(i).remove(u'&');
    for (const QPushButton *button : office.backups->findChildren<QPushButton *>())
        commands << button->text().remove(u'&');
    // Guards that the collection reached the office page and the time-registration bar, so a short
    // command list cannot pass.
    QVERIFY(commands.contains("Backups"));
    QVERIFY(commands.contains("Export list as CSV..."));

    QStringList missing;
    for (const QString &command : std::as_const(commands))
        if (!guide.contains(command, Qt::CaseInsensitive))
            missing << command;
    QCOMPARE(missing, QStringList());
}

void tst_quickstart::guideExplainsTopics_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::newRow("copy before a new period") << "before an employee starts a new period";
    QTest::newRow("copy before a deletion") << "before the administrator deletes an employee";
    QTest::newRow("copy before an upgrade") << "before an upgrade";
    QTest::newRow("save as PDF") << "Save as PDF...";
    QTest::newRow("shared server") << "PostgreSQL";
    QTest::newRow("moving to the server") << "--copy-data";
    QTest::newRow("idle window") << "Close an untouched time registration window after";
    QTest::newRow("forgotten clock-out") << "Did you forget to clock out?";
    QTest::newRow("lockout") << "Too many wrong passwords.";
    QTest::newRow("edit history") << "the values before and after";
    QTest::newRow("payroll totals") << "payroll-summary.csv";
    QTest::newRow("initial admin password") << "right after you are let in";
}

void tst_quickstart::guideExplainsTopics()
{
    QFETCH(QString, phrase);
    QVERIFY2(guideText().contains(phrase), qPrintable(phrase));
}

QTEST_MAIN(tst_quickstart)
#include "tst_quickstart.moc"
