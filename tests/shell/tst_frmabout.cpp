// The About window: its texts for each stage, the one instance, the link and closing.
#include "app/quorvel.h"
#include "clock/frmmain.h"
#include "config.h"
#include "shell/frmabout.h"
#include "shell/frmabouttext.h"
#include "shell/menurouter.h"
#include "shell/urlopener.h"

#include "support/fixtures.h"
#include "support/modaldriver.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>

// init gives each test its own data folder, application and start window. cleanup deletes any
// About window so that the single instance does not carry over to the next test.
class tst_frmabout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textForEachStage_data();
    void textForEachStage();
    void windowShowsThisBuild();
    void unreadableDataFileShowsNone();
    void aboutTwiceGivesOneWindowWithItsFirstText();
    void linkTurnsRedAndOpensOnReleaseAnywhere();
    void linkThatCannotOpenSaysSo();
    void closes_data();
    void closes();
    void servesOnlyItsCloseCommand();

private:
    frmAbout *openFromStartWindow();

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<Quorvel> m_app;
    std::unique_ptr<frmMain> m_main;
    QList<QUrl> m_opened;
    bool m_openerWorks = true;
};

void tst_frmabout::init()
{
    m_folder = std::make_unique<TempDataFolder>();
    QDir().mkpath(m_folder->dataFolder());
    fixtures::buildFromScript("current", m_folder->dataFile());
    m_app = std::make_unique<Quorvel>();
    m_app->open();
    m_main = std::make_unique<frmMain>(m_app->quorvelDB);
    m_opened.clear();
    m_openerWorks = true;
    // The opener records each URL and returns m_openerWorks, so tests can see what was opened and
    // make opening fail.
    urlOpener::replace([this](const QUrl &url) {
        m_opened << url;
        return m_openerWorks;
    });
}

void tst_frmabout::cleanup()
{
    // Without this, a window left open by one test would be returned to the next.
    delete frmAbout::instance();
    // Dropping the recording opener means no later call reaches this test object, which the lambda
    // captures.
    urlOpener::replace({});
    // Torn down in the reverse order of init, since the start window was built on the
    // application's database.
    m_main.reset();
    m_app.reset();
    m_folder.reset();
}

frmAbout *tst_frmabout::openFromStartWindow()
{
    // The window is opened through the menu item, as a user would. A missing or disabled item
    // gives null, so the caller's QVERIFY fails instead of crashing.
    QAction *item = menuItem(m_main->menuBar(), "FileAboutQuorvel");
    if (!item || !item->isEnabled())
        return nullptr;
    item->trigger();
    return frmAbout::instance();
}

void tst_frmabout::textForEachStage_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("development") << "Development" << "Version 1.2 (Development).";
    QTest::newRow("alpha") << "Alpha" << "Version 1.2 (Alpha).";
    QTest::newRow("beta") << "Beta" << "Version 1.2 (Beta).";
    // The final stage reads "Release", not "Final".
    QTest::newRow("final") << "Final" << "Version 1.2 (Release).";
}

void tst_frmabout::textForEachStage()
{
    QFETCH(QString, stage);
    QFETCH(QString, firstLine);
    // Fixed inputs let the whole text be compared exactly, with no dependence on the build.
    const aboutText::Info info{"1.2", stage, "2", "Made by us.", "Second line."};
    QCOMPARE(aboutText::text(info), firstLine + "\nDatabase version: 2\nMade by us.\nSecond line.\n\n"
                                                "Icons by Oxygen Icons.\n\nUsing technology by SQLite.");
}

void tst_frmabout::windowShowsThisBuild()
{
    frmAbout *w = openFromStartWindow();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), QString("About Quorvel"));
    QCOMPARE(w->centralWidget()->size(), QSize(454, 314));
    // Equal minimum and maximum sizes make the window fixed in size.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    // The expected text comes from the build's own configuration, so it follows whatever version
    // and stage are compiled in. The next check makes sure that stage has a word at all.
    const QString expected = "Version " + QString::fromUtf8(buildConfig::versionText)
        + aboutText::stageWord(QString::fromUtf8(buildConfig::stage)) + ".\nDatabase version: 2\n"
        + QString::fromUtf8(buildConfig::creditLine1) + "\n" + QString::fromUtf8(buildConfig::creditLine2)
        + "\n\nIcons by Oxygen Icons.\n\nUsing technology by SQLite.";
    QCOMPARE(w->lblAboutText->text(), expected);
    QVERIFY(!aboutText::stageWord(QString::fromUtf8(buildConfig::stage)).isEmpty());

    QCOMPARE(w->lblQuorvel->text(), QString("Quorvel"));
    QCOMPARE(w->lblQuorvel->font().pixelSize(), 30);
#if defined(Q_OS_LINUX)
    QCOMPARE(w->lblSubheader->text(), QString("Time tracking software for Linux."));
#endif
    QCOMPARE(w->Canvas1->pixmap().size(), QSize(128, 128));
    QCOMPARE(w->lblLink->text(), QString::fromUtf8(buildConfig::webText));
    QCOMPARE(w->lblLink->palette().color(QPalette::WindowText), QColor("#0000FF"));
    QVERIFY(w->lblLink->font().underline());
    QCOMPARE(w->lblLink->cursor().shape(), Qt::PointingHandCursor);

    // The white band starts at -33 and is 520 wide, so it ends at 487 and runs past both sides of
    // the 454 px central widget.
    const QList<QPair<QWidget *, QRect>> places{
        {w->whiteField, {-33, 70, 520, 192}}, {w->lblAboutText, {20, 84, 414, 158}},
        {w->Canvas1, {306, 84, 128, 128}},     {w->lblLink, {20, 232, 220, 20}},
        {w->lblQuorvel, {20, 14, 414, 34}},    {w->lblSubheader, {20, 46, 414, 20}},
        {w->btnClose, {354, 283, 80, 20}}};
    for (const auto &[control, rect] : places)
        QCOMPARE(control->geometry(), rect);
    // The band is white with a grey line above and below it.
    const QImage band = w->centralWidget()->grab().toImage();
    // Row 70 is the band's top edge and row 261 its bottom (70 + 192 - 1), both grey. Column 5
    // inside the band is white.
    QCOMPARE(band.pixelColor(227, 70), QColor("#6C6C6C"));
    QCOMPARE(band.pixelColor(227, 261), QColor("#6C6C6C"));
    QCOMPARE(band.pixelColor(5, 150), QColor(Qt::white));
}

void tst_frmabout::unreadableDataFileShowsNone()
{
    m_app->quorvelDB.refuse();
    frmAbout *w = openFromStartWindow();
    QVERIFY(w);
    // With the database refused, the text must report no version rather than leave the line out.
    QVERIFY(w->lblAboutText->text().contains("\nDatabase version: none\n"));
}

void tst_frmabout::aboutTwiceGivesOneWindowWithItsFirstText()
{
    frmAbout *first = openFromStartWindow();
    QVERIFY(first);
    const QString text = first->lblAboutText->text();
    // The version in the file changes while the window is open. A second About must give the same
    // window with its first text.
    fixtures::exec(m_folder->dataFile(), "UPDATE Settings SET value = '3' WHERE setting = 'dbVersion'");
    QCOMPARE(openFromStartWindow(), first);
    QCOMPARE(first->lblAboutText->text(), text);
    int windows = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        windows += qobject_cast<frmAbout *>(top) ? 1 : 0;
    QCOMPARE(windows, 1);

    // Once closed, the next About is a new window that reads the file again.
    first->close();
    // The instance may clear only after events run, so it is polled.
    QTRY_VERIFY(!frmAbout::instance());
    frmAbout *second = openFromStartWindow();
    QVERIFY(second);
    QVERIFY(second->lblAboutText->text().contains("Database version: 3"));
}

void tst_frmabout::linkTurnsRedAndOpensOnReleaseAnywhere()
{
    frmAbout *w = openFromStartWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // A press only turns the link red and opens nothing yet.
    QTest::mousePress(w->lblLink, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(w->lblLink->palette().color(QPalette::WindowText), QColor("#FF0000"));
    QCOMPARE(m_opened, QList<QUrl>());
    // Released far from the label: the page opens all the same.
    QTest::mouseRelease(w->lblLink, Qt::LeftButton, {}, QPoint(300, -150));
    // The release restores blue and opens the build's web address exactly once.
    QCOMPARE(w->lblLink->palette().color(QPalette::WindowText), QColor("#0000FF"));
    QCOMPARE(m_opened, QList<QUrl>{QUrl(QString::fromUtf8(buildConfig::webUrl))});
}

void tst_frmabout::linkThatCannotOpenSaysSo()
{
    m_openerWorks = false;
    frmAbout *w = openFromStartWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    ModalDriver driver;
    // The driver answers the message that the failed opener leads to. The opener was still called
    // once.
    driver.expectMessage("The web page could not be opened.", "OK");
    QTest::mouseClick(w->lblLink, Qt::LeftButton, {}, QPoint(10, 10));
    QUORVEL_VERIFY_DRIVER(driver);
    QCOMPARE(m_opened.size(), 1);
}

void tst_frmabout::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << "button";
    QTest::newRow("Return") << "return";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Close window command") << "command";
}

void tst_frmabout::closes()
{
    QFETCH(QString, how);
    frmAbout *w = openFromStartWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    if (how == "button")
        QTest::mouseClick(w->btnClose, Qt::LeftButton);
    else if (how == "return")
        QTest::keyClick(w, Qt::Key_Return);
    else if (how == "escape")
        QTest::keyClick(w, Qt::Key_Escape);
    else
        menuItem(w->menuBar(), "CloseMenuItem")->trigger();
    // Each way of closing must leave no instance, polled because it may clear only after events
    // run.
    QTRY_VERIFY(!frmAbout::instance());
}

void tst_frmabout::servesOnlyItsCloseCommand()
{
    frmAbout *w = openFromStartWindow();
    QVERIFY(w);
    // The router is refreshed first, so the enabled states are read as they are for this window.
    MenuRouter::of(w->menuBar())->refresh();
    for (const char *name : {"toolPrefs", "FileAboutQuorvel", "QuorvelQuickStart", "Checkforupdates"})
        QVERIFY2(!menuItem(w->menuBar(), name)->isEnabled(), name);
    QVERIFY(menuItem(w->menuBar(), "CloseMenuItem")->isEnabled());
}

QTEST_MAIN(tst_frmabout)
#include "tst_frmabout.moc"
