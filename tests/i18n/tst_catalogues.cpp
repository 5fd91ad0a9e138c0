// The catalogues against the sources: lupdate runs on the program's sources into a temporary
// copy of each catalogue, and every text it finds must be there, translated and finished, with
// the placeholders of its source text. The check's own logic is tested on a small fixture.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context;
    QString source;
    QString comment;
    bool unfinished = false;
    QStringList translations; // one, or one for each plural form
};

QString keyOf(const Message &m)
{
    return m.context + u'\x1f' + m.source + u'\x1f' + m.comment;
}

// The live messages of a catalogue; obsolete and vanished ones are left out.
QList<Message> readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool dead = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = Message();
            message.context = context;
            dead = false;
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"comment") {
            message.comment = xml.readElementText();
        } else if (name == u"translation") {
            const auto type = xml.attributes().value(QLatin1String("type"));
            dead = type == u"obsolete" || type == u"vanished";
            message.unfinished = type == u"unfinished";
            // Either plain text or one numerusform a plural form.
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == u"numerusform")
                    message.translations << xml.readElementText();
                else if (xml.isEndElement() && xml.name() == u"translation")
                    break;
            }
            if (message.translations.isEmpty())
                message.translations << text;
            if (!dead)
                messages << message;
        }
    }
    return messages;
}

// The placeholders %1..%99 and %n of a text, each once, in order.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(L?n|\\d{1,2})"));
    QStringList found;
    for (const auto &match : marker.globalMatch(text))
        if (!found.contains(match.captured()))
            found << match.captured();
    found.sort();
    return found;
}

// lupdate on every .cpp and .h under sourceFolder into the catalogue at path, as the build's
// update_translations target runs it. Empty when it ran, else why not.
QString runLupdate(const QString &sourceFolder, const QString &path)
{
    QTemporaryDir listFolder;
    QFile list(listFolder.filePath(QStringLiteral("sources.lst")));
    if (!list.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write the list of sources");
    QDirIterator it(sourceFolder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        list.write(it.next().toUtf8() + '\n');
    list.close();
    QProcess lupdate;
    lupdate.start(QStringLiteral(QUORVEL_LUPDATE),
                  {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                   u'@' + list.fileName(), QStringLiteral("-ts"), path});
    if (!lupdate.waitForFinished(120000) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0)
        return QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAllStandardError());
    return {};
}

// What is wrong with a catalogue of language against the sources, one line a text: missing
// (lupdate had to add it), unfinished or empty, or with other placeholders than its source.
QStringList problems(const QString &language, const QString &catalogue, const QString &sourceFolder)
{
    QSet<QString> present;
    for (const Message &m : readCatalogue(catalogue))
        present.insert(keyOf(m));
    QTemporaryDir folder;
    const QString copy = folder.filePath(QFileInfo(catalogue).fileName());
    if (!QFile::copy(catalogue, copy))
        return {QStringLiteral("%1: cannot copy %2").arg(language, catalogue)};
    if (const QString failure = runLupdate(sourceFolder, copy); !failure.isEmpty())
        return {language + QStringLiteral(": ") + failure};
    QStringList found;
    const auto report = [&](const Message &m, const char *what) {
        found << QStringLiteral("%1: context \"%2\": \"%3\" %4").arg(language, m.context, m.source, QLatin1String(what));
    };
    for (const Message &m : readCatalogue(copy)) {
        if (!present.contains(keyOf(m))) {
            report(m, "is missing from the catalogue");
            continue;
        }
        bool empty = false;
        for (const QString &t : m.translations)
            empty = empty || t.trimmed().isEmpty();
        if (m.unfinished || empty) {
            report(m, "is unfinished");
            continue;
        }
        for (const QString &t : m.translations) {
            // A plural form may leave the number out ("one entry"), but no other placeholder.
            QStringList wanted = placeholders(m.source);
            QStringList given = placeholders(t);
            if (m.translations.size() > 1) {
                wanted.removeAll(QStringLiteral("%n"));
                given.removeAll(QStringLiteral("%n"));
            }
            if (wanted != given) {
                report(m, "has other placeholders in its translation");
                break;
            }
        }
    }
    return found;
}

// Finishes every entry of a catalogue with a stand-in translation keeping the placeholders.
bool finishAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    static const QRegularExpression unfinished(
        QStringLiteral("<source>([^<]*)</source>(\\s*)<translation type=\"unfinished\">.*?</translation>"),
        QRegularExpression::DotMatchesEverythingOption);
    text.replace(unfinished, QStringLiteral("<source>\\1</source>\\2<translation>[\\1]</translation>"));
    // Plural entries get a form for each of the language's numbers.
    static const QRegularExpression plural(QStringLiteral("<translation>\\[([^<]*%n[^<]*)\\]</translation>"));
    text.replace(plural, QStringLiteral("<translation><numerusform>[\\1]</numerusform><numerusform>[\\1]</numerusform></translation>"));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) > 0;
}

QString fixture(const QString &name)
{
    return QStringLiteral(QUORVEL_FIXTURE_DIR "/i18n/") + name;
}

} // namespace

class tst_catalogues : public QObject {
    Q_OBJECT
private slots:
    void checkNamesWhatIsWrong();
    void checkPassesOnCompleteCatalogue();
    void catalogue_data();
    void catalogue();
};

void tst_catalogues::checkNamesWhatIsWrong()
{
    const QStringList found = problems(QStringLiteral("de"), fixture(QStringLiteral("sample_de.ts")), fixture({}));
    QCOMPARE(found, QStringList({
                        "de: context \"Sample\": \"Time sheet for %1\" has other placeholders in its translation",
                        "de: context \"Sample\": \"%n entries\" is unfinished",
                        "de: context \"Sample\": \"Break\" is missing from the catalogue",
                    }));
}

void tst_catalogues::checkPassesOnCompleteCatalogue()
{
    QTemporaryDir folder;
    const QString complete = folder.filePath(QStringLiteral("sample_de.ts"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("sample_de.ts")), complete));
    QVERIFY(QFile::setPermissions(complete, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(runLupdate(fixture({}), complete), QString());
    QVERIFY(finishAll(complete));
    // The stand-in for the wrong translation keeps its text; mend it as a translator would.
    QFile file(complete);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    text.replace(QStringLiteral("Stundenzettel für<"), QStringLiteral("Stundenzettel für %1<"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();
    QCOMPARE(problems(QStringLiteral("de"), complete, fixture({})), QStringList());
}

void tst_catalogues::catalogue_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "fi", "sv"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void tst_catalogues::catalogue()
{
    QFETCH(QString, language);
    const QString catalogue = QStringLiteral(QUORVEL_SOURCE_DIR "/translations/quorvel_%1.ts").arg(language);
    QVERIFY2(QFile::exists(catalogue), qPrintable(catalogue));
    const QStringList found = problems(language, catalogue, QStringLiteral(QUORVEL_SOURCE_DIR "/src"));
    for (const QString &line : found)
        qInfo().noquote() << line;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 texts are missing or unfinished").arg(found.size())));
}

QTEST_GUILESS_MAIN(tst_catalogues)
#include "tst_catalogues.moc"
