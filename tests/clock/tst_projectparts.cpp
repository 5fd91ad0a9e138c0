// The projects part of a list cell, made from an entry's stored list of project ids: the usual
// short lists are kept as numbers, any other as text, and both read as the stored list says.
#include "clock/projectparts.h"
#include "clock/timeentriesmodel.h"

#include <QTest>

class tst_projectparts : public QObject {
    Q_OBJECT
private slots:
    void partOfStoredList_data();
    void partOfStoredList();
};

void tst_projectparts::partOfStoredList_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("part");
    QTest::newRow("empty") << QByteArray("") << "";
    QTest::newRow("separator only") << QByteArray(";") << "";
    QTest::newRow("one") << QByteArray("1;") << "Filed in: Alpha. ";
    QTest::newRow("order kept") << QByteArray("2;1;") << "Filed in: Beta, Alpha. ";
    QTest::newRow("no closing separator") << QByteArray("1;2") << "Filed in: Alpha, Beta. ";
    QTest::newRow("empty piece skipped") << QByteArray("1;;2;") << "Filed in: Alpha, Beta. ";
    QTest::newRow("leading zero") << QByteArray("00001;") << "Filed in: Alpha. ";
    QTest::newRow("unknown id, empty name") << QByteArray("1;7;") << "Filed in: Alpha, . ";
    QTest::newRow("id zero is a fourth id") << QByteArray("1;2;1;0;") << "Filed in: Alpha, Beta, Alpha, . ";
    QTest::newRow("largest kept id") << QByteArray("32767;") << "Filed in: Edge. ";
    QTest::newRow("id beyond the kept ones") << QByteArray("40000;1;") << "Filed in: Far, Alpha. ";
    QTest::newRow("five ids") << QByteArray("1;2;1;2;1;") << "Filed in: Alpha, Beta, Alpha, Beta, Alpha. ";
    QTest::newRow("six digits") << QByteArray("000001;") << "Filed in: Alpha. ";
    QTest::newRow("no int holds it") << QByteArray("99999999999;2;") << "Filed in: , Beta. ";
}

void tst_projectparts::partOfStoredList()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, part);
    const QHash<int, QString> names{{1, "Alpha"}, {2, "Beta"}, {32767, "Edge"}, {40000, "Far"}};
    ProjectParts parts(names);
    // Asked twice, and after other lists, so that a part kept for one list is never another's.
    for (const char *other : {"1;", "2;1;", "1;2;", "32767;", "1;2;1;0;"})
        parts.get(QByteArrayView(other));
    QCOMPARE(parts.get(stored), part);
    QCOMPARE(parts.get(stored), part);

    // The list keeps the row's texts apart and forms the cell when it is shown.
    EntryTexts texts;
    texts.projectNames = names;
    TimeEntry entry;
    entry.inDate = QDate(2015, 1, 5);
    entry.inTime = QTime(8, 0);
    texts.keep(entry, stored, "note");
    TimeEntriesModel model;
    model.setEntries({entry}, texts, 1);
    QCOMPARE(model.projectsPart(0), part);
    QCOMPARE(model.cell(0, TimeEntriesModel::ProjectsAndComments), part + "note");
}

QTEST_MAIN(tst_projectparts)
#include "tst_projectparts.moc"
