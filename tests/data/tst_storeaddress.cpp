// Choosing the store: the address a terminal is pointed at, and how the server's failures
// are shown as the codes people know from the data file.
#include "data/sqlstate.h"
#include "data/storeaddress.h"

#include "support/tempdatafolder.h"

#include <QDir>
#include <QTest>

class tst_storeaddress : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void refused_data();
    void refused();
    void environmentBeforeConfigurationFile();
    void unusableConfigurationFile_data();
    void unusableConfigurationFile();
    void sqliteCode_data();
    void sqliteCode();
};

void tst_storeaddress::parse_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("loopback");
    QTest::addColumn<QString>("rootCertificate");
    QTest::newRow("full") << "postgresql://clock@127.0.0.1:55432/office" << "clock@127.0.0.1:55432/office" << true << "";
    QTest::newRow("default port") << "postgres://clock@localhost/office" << "clock@localhost:5432/office" << true << "";
    QTest::newRow("ipv6 loopback") << "postgresql://clock@[::1]:5433/office" << "clock@::1:5433/office" << true << "";
    QTest::newRow("remote") << "postgresql://clock@db.example.org/office?sslrootcert=/etc/office/ca.crt"
                            << "clock@db.example.org:5432/office" << false << "/etc/office/ca.crt";
    QTest::newRow("blanks around") << "  postgresql://clock@10.0.0.5/office \n" << "clock@10.0.0.5:5432/office" << false << "";
    // IP addresses are compared in the canonical form QUrl writes them in.
    QTest::newRow("ipv6 loopback written out") << "postgresql://clock@[0:0:0:0:0:0:0:1]/office" << "clock@::1:5432/office" << true << "";
    QTest::newRow("other 127 address") << "postgresql://clock@127.20.0.9/office" << "clock@127.20.0.9:5432/office" << true << "";
    QTest::newRow("mapped ipv4 loopback") << "postgresql://clock@[::ffff:127.0.0.1]/office" << "clock@::ffff:127.0.0.1:5432/office" << true << "";
    QTest::newRow("name starting like loopback") << "postgresql://clock@127.0.0.1.example.org/office"
                                                 << "clock@127.0.0.1.example.org:5432/office" << false << "";
    QTest::newRow("name holding localhost") << "postgresql://clock@localhost.example.org/office"
                                            << "clock@localhost.example.org:5432/office" << false << "";
    QTest::newRow("ipv6 elsewhere") << "postgresql://clock@[::2]/office" << "clock@::2:5432/office" << false << "";
    QTest::newRow("128 network") << "postgresql://clock@128.0.0.1/office" << "clock@128.0.0.1:5432/office" << false << "";
}

void tst_storeaddress::parse()
{
    QFETCH(QString, address);
    const StoreAddress parsed = StoreAddress::parse(address);
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    QVERIFY(parsed.server);
    QTEST(parsed.display(), "display");
    QTEST(parsed.isLoopback(), "loopback");
    QTEST(parsed.rootCertificate, "rootCertificate");
}

void tst_storeaddress::refused_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("password in it") << "postgresql://clock:secret@127.0.0.1/office" << ".pgpass";
    QTest::newRow("other scheme") << "mysql://clock@127.0.0.1/office" << "postgresql://";
    QTest::newRow("no database") << "postgresql://clock@127.0.0.1/" << "no database";
    QTest::newRow("no host") << "postgresql:///office" << "no server";
    QTest::newRow("certificate path with a blank") << "postgresql://c@h/o?sslrootcert=/a%20b" << "certificate";
    QTest::newRow("certificate path with a semicolon") << "postgresql://c@h/o?sslrootcert=/a;sslmode=disable"
                                                       << "certificate";
}

void tst_storeaddress::refused()
{
    QFETCH(QString, address);
    QFETCH(QString, mentions);
    const StoreAddress parsed = StoreAddress::parse(address);
    QVERIFY(parsed.server);
    QVERIFY2(parsed.error.contains(mentions), qPrintable(parsed.error));
    QVERIFY(!parsed.error.contains(QLatin1String("secret")));
}

void tst_storeaddress::environmentBeforeConfigurationFile()
{
    // The folder clears the variable for its lifetime and puts it back afterwards.
    TempDataFolder folder;
    QVERIFY(!StoreAddress::configured().server);

    QVERIFY(folder.writeConfiguration("[database]\naddress=postgresql://a@127.0.0.1/fromfile\n"));
    const StoreAddress fromFile = StoreAddress::configured();
    QVERIFY2(fromFile.error.isEmpty(), qPrintable(fromFile.error));
    QVERIFY(fromFile.server);
    QCOMPARE(fromFile.database, QStringLiteral("fromfile"));

    qputenv("QUORVEL_DATABASE", "postgresql://a@127.0.0.1/fromenvironment");
    QCOMPARE(StoreAddress::configured().database, QStringLiteral("fromenvironment"));
}

void tst_storeaddress::unusableConfigurationFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("no address") << QByteArray("[database]\n") << "names no database address";
    QTest::newRow("address elsewhere") << QByteArray("address=postgresql://a@127.0.0.1/office\n")
                                       << "names no database address";
    QTest::newRow("empty file") << QByteArray() << "names no database address";
    QTest::newRow("not an address") << QByteArray("[database]\naddress=office\n") << "not of the form";
    QTest::newRow("unreadable") << QByteArray("folder") << "cannot be read";
}

void tst_storeaddress::unusableConfigurationFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, mentions);
    TempDataFolder folder;
    const QString path = folder.configurationFile();
    if (content == "folder")
        QVERIFY(QDir().mkpath(path)); // root reads any file, but no folder
    else
        QVERIFY(folder.writeConfiguration(content));
    const StoreAddress address = StoreAddress::configured();
    QVERIFY(address.server);
    QVERIFY2(address.error.contains(mentions), qPrintable(address.error));
    QVERIFY2(address.error.contains(path), qPrintable(address.error));
}

void tst_storeaddress::sqliteCode_data()
{
    QTest::addColumn<QString>("sqlState");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("lost");
    QTest::newRow("no state: the client lost the server") << "" << 14 << true;
    QTest::newRow("connection failure") << "08006" << 14 << true;
    QTest::newRow("administrator shut the server down") << "57P01" << 14 << true;
    QTest::newRow("no such database") << "3D000" << 14 << false;
    QTest::newRow("wrong password") << "28P01" << 23 << false;
    QTest::newRow("no privilege") << "42501" << 23 << false;
    QTest::newRow("lock wait ran out") << "55P03" << 5 << false;
    QTest::newRow("deadlock") << "40P01" << 5 << false;
    QTest::newRow("too many connections") << "53300" << 5 << false;
    QTest::newRow("duplicate key") << "23505" << 19 << false;
    QTest::newRow("read-only transaction") << "25006" << 8 << false;
    QTest::newRow("disk full") << "53100" << 13 << false;
    QTest::newRow("out of memory") << "53200" << 7 << false;
    QTest::newRow("i/o error") << "58030" << 10 << false;
    QTest::newRow("data corrupted") << "XX001" << 11 << false;
    QTest::newRow("not a number") << "22P02" << 20 << false;
    QTest::newRow("too big") << "54000" << 18 << false;
    QTest::newRow("syntax error") << "42601" << 1 << false;
}

void tst_storeaddress::sqliteCode()
{
    QFETCH(QString, sqlState);
    QTEST(sqlState::sqliteCode(sqlState), "code");
    QTEST(sqlState::connectionLost(sqlState), "lost");
}

QTEST_GUILESS_MAIN(tst_storeaddress)
#include "tst_storeaddress.moc"
