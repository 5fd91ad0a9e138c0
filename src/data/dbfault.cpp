/*
 * Turns an SQLite result code into a Kind, and into a plain-words cause for the person at the
 * computer, or empty text when the code has none worth explaining. classify is the shared first
 * step. cause then picks between wording about the local data file and wording about a database
 * server, following a flag set once per run through setServerWording. unknownOutcome gives the
 * separate message for a commit whose outcome is unknown.
 */
#include "dbfault.h"

#include <QCoreApplication>

namespace dbFault {

// Codes are matched exactly and never masked. 1032 is the only extended code recognised; any other
// extended code lands in Other unless the caller passes its primary code.
Kind classify(int code)
{
    switch (code) {
    case 0:
        return Kind::None;
    case 5:
    case 6:
        return Kind::Busy;
    case 26:
        return Kind::NotADatabase;
    case 11:
        return Kind::Damaged;
    case 13:
        return Kind::DiskFull;
    case 8:
        return Kind::ReadOnly;
    case 3:
    case 14:
    case 23:
        return Kind::NoAccess;
    case 10:
        return Kind::InputOutput;
    case 1032:
        return Kind::Replaced;
    default:
        return Kind::Other;
    }
}

namespace {
// Process-wide rather than per connection. It stays false, so file wording is used, until
// setServerWording is called.
bool serverWording = false;

// Replaced and NotADatabase have no server wording, so on the server cause gives empty text for
// them, as for None and Other.
QString serverCause(Kind kind)
{
    // Translations are looked up under the same "dbFault" context that cause and unknownOutcome
    // use.
    const auto tr = [](const char *text) { return QCoreApplication::translate("dbFault", text); };
    switch (kind) {
    case Kind::Busy:
        return tr("Another terminal is changing the same data. Nothing was saved; try again in a moment.");
    case Kind::Damaged:
        return tr("The database server reports damaged data. Nothing was saved. Tell whoever looks "
                  "after the server.");
    case Kind::DiskFull:
        return tr("The database server's disk is full. Nothing was saved.");
    case Kind::ReadOnly:
        return tr("The database server accepts no changes at the moment, so nothing was saved.");
    case Kind::NoAccess:
        return tr("The database server cannot be reached, or refused Quorvel. Nothing was saved. "
                  "Check the network and the server, then try again.");
    case Kind::InputOutput:
        return tr("The database server could not read or write its disk. Nothing was saved.");
    case Kind::Replaced:
    case Kind::NotADatabase:
    case Kind::None:
    case Kind::Other:
        break;
    }
    return {};
}
} // namespace

// Ignores serverWording and always speaks of the server.
QString unknownOutcome()
{
    return QCoreApplication::translate(
        "dbFault", "The connection to the database server broke while the change was being saved, so it "
                   "may or may not have been saved. The list is read again from the server to show what "
                   "is stored; check it before you try again.");
}

// Affects every later call to cause, in every window of the run.
void setServerWording(bool server)
{
    serverWording = server;
}

// For example, code 13 classifies as DiskFull: with serverWording false it asks the user to free
// space; with it true it reports the server's full disk.
QString cause(int code)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("dbFault", text); };
    if (serverWording)
        return serverCause(classify(code));
    switch (classify(code)) {
    case Kind::Busy:
        return tr("Another program is using the data file. Nothing was saved; try again in a moment.");
    case Kind::Damaged:
        return tr("The data file is damaged. Nothing was saved. Keep a copy of the file and have it "
                  "repaired or restored from a backup.");
    case Kind::DiskFull:
        return tr("The disk is full. Nothing was saved. Free some space and try again.");
    case Kind::ReadOnly:
        return tr("The data file can only be read, so nothing was saved.");
    case Kind::NoAccess:
        return tr("Quorvel is not allowed to open or change the data file. Check the file's "
                  "permissions.");
    case Kind::InputOutput:
        return tr("The disk could not read or write the data file. Nothing was saved.");
    case Kind::Replaced:
        return tr("The data file was replaced by a restore from a backup, made in another window "
                  "or another copy of Quorvel. Nothing was saved; the window now shows the restored "
                  "data, so check it and try again.");
    case Kind::NotADatabase: // only met at start, where the file is then left alone
    case Kind::None:
    case Kind::Other:
        // Empty text lets callers tell that there is no cause worth showing.
        break;
    }
    return {};
}

} // namespace dbFault
