/*
 * Counts with callgrind the instructions the time sheet takes on data files whose texts are hard
 * to encode, giving one pair of figures per text variant. For each variant a file is generated,
 * and rewrite replaces either every entry's comment or every project's name. countWork then runs
 * four counts in turn: the select floor, the select with comments decoded, the sheet made, and the
 * sheet written to its file. countSheetFile and countDecodeFloor each do their work once, then
 * once more inside countedWork.
 */
#include "sheettexts.h"

#include "benchdata.h"
#include "inprocess.h"
#include "instructions.h"

#include "clock/timeentriesmodel.h"
#include "data/dbconnection.h"
#include "timesheet/sheetfile.h"
#include "timesheet/timesheetdocument.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <functional>
#include <random>
#include <vector>

namespace bench {
namespace {

// Words of everyday entries, each with the letters its language has beyond ASCII.
const QStringList german = QStringLiteral(
    "Besprechung mit dem Kunden über Rechnungen Prüfung der Zeichnungen Baustelle Planung nächste "
    "Woche Bestellung Teile Anruf beim Lieferanten Bericht Änderung Größe Maßnahmen Übergabe "
    "Schlüssel für Tür Gerüst").split(u' ');
const QStringList finnish = QStringLiteral(
    "kokous asiakkaan kanssa laskuista piirustusten tarkistus työmaakäynti ensi viikon suunnittelu "
    "tilaus osat puhelu toimittajalle raportti päivitys säätö yövuoro hälytys käyttöönotto ja "
    "sähkötyöt").split(u' ');
const QStringList swedish = QStringLiteral(
    "möte med kunden om fakturor granskning av ritningar platsbesök planering nästa vecka "
    "beställning delar samtal leverantör rapport uppdatering åtgärd för överlämning nycklar "
    "ställning").split(u' ');
const QStringList french = QStringLiteral(
    "réunion avec le client à propos des factures révision plans visite du chantier planification "
    "semaine prochaine commande pièces appel fournisseur rapport mise à jour été déjà œuvre "
    "l'équipe «urgent» reçu").split(u' ');

// Names as offices write them: firms with their legal form, sites with numbers, full stops,
// commas, apostrophes and every markup character, some longer than a line's block.
const QStringList punctuatedNames{
    "Fa. Keller & Sons, site 03", "Müller GmbH & Co. KG", "O'Brien \"North\" <Annex>", "Site 7 > Hall B",
    "R&D", "Smith, Jones & Partners Ltd.", "St. Paul's", "<Intern>", "Bau & Boden", "Hall \"C\"",
    "Dr. Åkesson AB", "Entreprise Lefèvre & Fils S.A.R.L., chantier n° 12", "A/B-Test (2. Phase)",
    "Kunde: Nordwind GmbH; Bestellung 4711 > 500 €", "Z. & Co.", "x < y", "Oy Pöyry Ab",
    "Café \"Le Sud\"", "J. Smith", "Wartung & Pflege"};

enum class Texts { German, Finnish, Swedish, French, Unicode, PunctuatedNames };

struct Variant {
    Texts texts;
    const char *name;
};
// Each variant gives one pair of figures, in this order.
const Variant variants[] = {
    {Texts::German, "comments in German"},       {Texts::Finnish, "comments in Finnish"},
    {Texts::Swedish, "comments in Swedish"},     {Texts::French, "comments in French"},
    {Texts::Unicode, "comments of random Unicode"}, {Texts::PunctuatedNames, "project names with punctuation"},
};

// Any character but NUL: controls, markup, letters of every script, marks, and characters
// beyond the basic plane (surrogate pairs in UTF-16), ASCII more often than the rest.
char32_t randomCharacter(std::mt19937 &random)
{
    // Kinds 0 to 6 each take a tenth of the draws, and kinds 7 to 9 all fall to printable ASCII,
    // so three draws in ten are plain ASCII.
    std::uniform_int_distribution<int> kind(0, 9);
    const auto in = [&random](char32_t from, char32_t to) {
        return std::uniform_int_distribution<char32_t>(from, to)(random);
    };
    switch (kind(random)) {
    // Controls start at 1, so NUL is never drawn.
    case 0: return in(1, 0x1f);
    // An index from 0 to 6 picks one of the seven markup characters, the space last.
    case 1: return QStringLiteral("<>&\"'. ").at(in(0, 6)).unicode();
    case 2: return in(0x80, 0x24f);
    case 3: return in(0x370, 0x7ff);
    case 4: return in(0x4e00, 0x9fff);
    case 5: return in(0x1f300, 0x1faff);
    case 6: {
        char32_t c = in(0x800, 0x10ffff);
        // Surrogate code points cannot stand alone, so they are moved 0x800 down: 0xdabc becomes
        // 0xd2bc.
        return c >= 0xd800 && c <= 0xdfff ? c - 0x800 : c;
    }
    default: return in(0x20, 0x7e);
    }
}

QByteArray randomComment(std::mt19937 &random)
{
    std::uniform_int_distribution<int> length(4, 48);
    std::u32string text;
    // Each draw adds one code point, so the text ends at exactly the drawn length of 4 to 48 code
    // points, which can mean more UTF-16 units and more UTF-8 bytes.
    for (int n = length(random); int(text.size()) < n;)
        text += randomCharacter(random);
    return QString::fromUcs4(text.data(), text.size()).toUtf8();
}

QByteArray wordsComment(const QStringList &words, std::mt19937 &random)
{
    std::uniform_int_distribution<qsizetype> pick(0, words.size() - 1);
    std::uniform_int_distribution<int> mark(0, 9);
    QString text = words[pick(random)];
    // Words are added until the text holds at least 36 UTF-16 units. One draw in ten adds a full
    // stop before the next word, one a comma, and the rest a plain space.
    while (text.size() < 36) {
        const int m = mark(random);
        text += m == 0 ? QStringLiteral(". ") : m == 1 ? QStringLiteral(", ") : QStringLiteral(" ");
        text += words[pick(random)];
    }
    return text.toUtf8();
}

// Gives the generated file's comments or project names the variant's texts.
QString rewrite(const QString &file, Texts texts)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return QStringLiteral("cannot open ") + file;
    }
    // A fixed seed gives the same texts on every run, so counts from different runs compare.
    std::mt19937 random(20261213);
    const bool names = texts == Texts::PunctuatedNames;
    const char *sql = names ? "UPDATE 'Projects' SET name = ? WHERE id = ?" : "UPDATE 'TimeTracking' SET [desc] = ? WHERE id = ?";
    const char *ids = names ? "SELECT id FROM 'Projects' ORDER BY id" : "SELECT id FROM 'TimeTracking' ORDER BY id";
    QString error;
    // All updates share one transaction, committed at the end even when a row failed.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *select = nullptr, *update = nullptr;
    sqlite3_prepare_v2(db, ids, -1, &select, nullptr);
    sqlite3_prepare_v2(db, sql, -1, &update, nullptr);
    std::vector<qint64> rows;
    // All ids are read before the first update, so the select never steps over rows being changed.
    while (select && sqlite3_step(select) == SQLITE_ROW)
        rows.push_back(sqlite3_column_int64(select, 0));
    for (std::size_t i = 0; update && i < rows.size(); ++i) {
        QByteArray text;
        switch (texts) {
        case Texts::German: text = wordsComment(german, random); break;
        case Texts::Finnish: text = wordsComment(finnish, random); break;
        case Texts::Swedish: text = wordsComment(swedish, random); break;
        case Texts::French: text = wordsComment(french, random); break;
        case Texts::Unicode: text = randomComment(random); break;
        // Names repeat in turn: the project at index 23 gets the name at index 3, Site 7 > Hall B.
        case Texts::PunctuatedNames: text = punctuatedNames[i % punctuatedNames.size()].toUtf8(); break;
        }
        // SQLITE_TRANSIENT makes SQLite copy the text, since text is released at the end of each
        // turn of the loop.
        sqlite3_bind_text(update, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(update, 2, rows[i]);
        if (sqlite3_step(update) != SQLITE_DONE)
            error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_reset(update);
    }
    // A statement that did not prepare, or a table without rows, is an error too, replacing any
    // row's message.
    if (!select || !update || rows.empty())
        error = QStringLiteral("cannot rewrite ") + file;
    sqlite3_finalize(select);
    sqlite3_finalize(update);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return error;
}

Figure figure(const QString &what, const QString &variant, const benchData::Shape &shape)
{
    Figure f;
    f.name = QStringLiteral("Instructions (callgrind), %1, %2, %3").arg(what, variant, shape.measuredName());
    f.unit = QStringLiteral("M instr");
    f.floorName = selectFloorName();
    f.bar = 0.2;
    return f;
}

} // namespace

QList<Figure> countSheetTexts(int entries)
{
    const benchData::Shape shape{1, entries};
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    QList<Figure> figures;
    for (const Variant &variant : variants) {
        const QString name = QString::fromUtf8(variant.name);
        Figure sheet = figure(QStringLiteral("time sheet path"), name, shape);
        Figure toFile = figure(QStringLiteral("time sheet to its file"), name, shape);
        const auto fail = [&](const QString &why) {
            sheet.pending = toFile.pending = why;
            // A missing valgrind leaves the pair pending but not broken; every other failure marks
            // both broken.
            sheet.broken = toFile.broken = !valgrind.isEmpty();
            figures << sheet << toFile;
        };
        if (valgrind.isEmpty()) {
            fail(QStringLiteral("valgrind is not installed"));
            continue;
        }
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("quorvel.qvf"));
        QString error = benchData::generate(file, shape);
        if (error.isEmpty())
            error = rewrite(file, variant.texts);
        if (!error.isEmpty()) {
            fail(error);
            continue;
        }
        const auto floor = countWork(valgrind, QStringLiteral("floor"), file, shape, &error);
        // Each count runs only when the one before gave a number, so the chain stops at the first
        // count that gave none.
        const auto decodeFloor = floor ? countWork(valgrind, QStringLiteral("decodefloor"), file, shape, &error) : std::nullopt;
        const auto made = decodeFloor ? countWork(valgrind, QStringLiteral("timesheet"), file, shape, &error) : std::nullopt;
        const auto written = made ? countWork(valgrind, QStringLiteral("sheetfile"), file, shape, &error) : std::nullopt;
        if (!written) {
            fail(error);
            continue;
        }
        // Counts become millions of instructions; both figures share the select floor.
        sheet.floor = toFile.floor = double(*floor) / 1e6;
        sheet.value = double(*made) / 1e6;
        toFile.value = double(*written) / 1e6;
        // Beside the select floor, one that decodes each comment as any document of it must.
        const auto perEntry = [entries](qint64 count) { return QString::number(double(count) / entries, 'f', 0); };
        // The ratio is taken against the decoding floor, so 60000000 instructions over 40000000
        // reads as 1.500x. perEntry divides by the entries, so 52000000 over 10000 entries gives
        // 5200.
        const auto againstDecoding = [&](qint64 count) {
            return QStringLiteral("; against the select with each comment decoded by QString::fromUtf8 (%1): %2x")
                .arg(perEntry(*decodeFloor))
                .arg(double(count) / double(*decodeFloor), 0, 'f', 3);
        };
        sheet.note = QStringLiteral("per entry: %1 against the floor's %2").arg(perEntry(*made), perEntry(*floor))
            + againstDecoding(*made);
        toFile.note = QStringLiteral("per entry: %1").arg(perEntry(*written)) + againstDecoding(*written);
        figures << sheet << toFile;
    }
    return figures;
}

bool countSheetFile(const QString &file, int employee)
{
    DbConnection db;
    db.setDatabaseFile(file);
    const ShowMode mode;
    const TimeRegistration reg = timeEntries::load(db, employee, mode);
    if (!reg.entries)
        return false;
    TimeEntriesModel list;
    list.setEntries(*reg.entries, reg.texts, reg.roundingSteps);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("temp_timesheet.html"));
    QString error;
    const auto write = [&] {
        return timesheet::writeSheetFile(path, cmnFunc::getHTMLlist(db, employee, list, mode), &error);
    };
    // The sheet is written once before counting, so work done only the first time stays out of the
    // count; ok holds only when both writes succeeded.
    bool ok = write();
    countedWork([&] { ok = write() && ok; });
    return ok;
}

bool countDecodeFloor(const QString &file, int employee)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const QByteArray sql = entrySelect(employee).toUtf8();
    qint64 read = 0; // summed so that every read is used
    // As the select floor, the statement made and ended inside.
    const auto run = [&] {
        read = 0;
        sqlite3_stmt *select = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &select, nullptr) == SQLITE_OK) {
            const int columns = sqlite3_column_count(select);
            // The desc column is found by name; when no column has that name, every column is
            // measured in bytes only.
            int desc = -1;
            for (int c = 0; c < columns; ++c) {
                if (qstrcmp(sqlite3_column_name(select, c), "desc") == 0)
                    desc = c;
            }
            while (sqlite3_step(select) == SQLITE_ROW) {
                for (int c = 0; c < columns; ++c) {
                    const char *text = reinterpret_cast<const char *>(sqlite3_column_text(select, c));
                    const int bytes = text ? sqlite3_column_bytes(select, c) : 0;
                    // Only desc is decoded, as a sheet must decode it to show it; the other
                    // columns add their bytes, as in the select floor.
                    read += c == desc ? QString::fromUtf8(text, bytes).size() : bytes;
                }
            }
        }
        sqlite3_finalize(select);
    };
    // One run comes before the counted one, as for the sheet file. read is reset at the start of
    // each run, so the result speaks for the counted run.
    run();
    countedWork(run);
    sqlite3_close(db);
    return read > 0;
}

} // namespace bench
