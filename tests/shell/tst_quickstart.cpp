// The quick-start guide: which document is opened, and how, and what is said when it cannot be.
#include "app/quorvel.h"
#include "clock/frmmain.h"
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
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class tst_quickstart : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startWindowOpensTheShippedGuide();
    void folderWithBlanks();
    void missingDocumentSaysSo();
    void nothingToOpenItSaysSo();

private:
    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<Quorvel> m_app;
    std::unique_ptr<frmMain> m_main;
    QList<QUrl> m_opened;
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
    urlOpener::replace([this](const QUrl &url) {
        m_opened << url;
        return m_openerWorks;
    });
}

void tst_quickstart::cleanup()
{
    urlOpener::replace({});
    m_main.reset();
    m_app.reset();
    m_folder.reset();
}

void tst_quickstart::startWindowOpensTheShippedGuide()
{
    QAction *item = menuItem(m_main->menuBar(), "QuorvelQuickStart");
    QVERIFY(item->isEnabled());
    item->trigger();

    const QString path = images::resourceFolder() + "/How to use Quorvel.rtf";
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    QFile guide(path);
    QVERIFY2(guide.open(QIODevice::ReadOnly), qPrintable(path));
    QVERIFY(guide.read(6) == "{\\rtf1");
}

void tst_quickstart::folderWithBlanks()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/My Programs/Quorvel's share";
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(images::resourceFolder() + "/How to use Quorvel.rtf", folder + "/How to use Quorvel.rtf"));

    quickStart::open(m_main.get(), folder);
    QCOMPARE(m_opened.size(), 1);
    QVERIFY(m_opened.first().isLocalFile());
    QCOMPARE(m_opened.first().toLocalFile(), folder + "/How to use Quorvel.rtf");
    QVERIFY(m_opened.first().toEncoded().contains("My%20Programs"));
}

void tst_quickstart::missingDocumentSaysSo()
{
    QTemporaryDir empty;
    ModalDriver driver;
    driver.expectMessage("The quick-start guide is missing.", "OK");
    quickStart::open(m_main.get(), empty.path());
    QUORVEL_VERIFY_DRIVER(driver);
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
    QCOMPARE(m_opened.size(), 1);
}

QTEST_MAIN(tst_quickstart)
#include "tst_quickstart.moc"
