/*
 * Slips a shim in front of SQLite's default VFS that forwards every file call to it, except that a
 * write ending past capacity fails with SQLITE_FULL. Constructing a FullDisk registers the shim as
 * the default VFS, and destroying it makes the real one default again. The shim asks SQLite for a
 * File header plus room for the real VFS's own file object. openFile opens that inner object, then
 * points the outer file at the shared methods table, whose entries pass each call through to the
 * inner file.
 */
#include "fulldisk.h"

#include <sqlite3.h>

namespace {
// The check is on the end of the write, not its start: 4096 bytes at offset 4096 end exactly at
// 8192 and go through, but 4097 bytes there fail.
constexpr sqlite3_int64 capacity = 8192;
sqlite3_vfs *real = nullptr;
sqlite3_vfs shim;
sqlite3_io_methods methods;

struct File {
    sqlite3_file base;
    // The real VFS's file object sits right after this header in the same block, which is why
    // szOsFile below adds sizeof(File) to the real size.
    sqlite3_file *inner() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};
File *file(sqlite3_file *f) { return reinterpret_cast<File *>(f); }
sqlite3_file *inner(sqlite3_file *f) { return file(f)->inner(); }

int openFile(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    // If the real open fails, pMethods stays null, so SQLite does not call the shim's xClose on a
    // file that never opened.
    f->pMethods = nullptr;
    const int rc = real->xOpen(real, name, file(f)->inner(), flags, outFlags);
    if (rc != SQLITE_OK)
        return rc;
    // Copying the inner table first keeps its other fields, then each method is replaced by a
    // forwarder; iVersion 1 limits SQLite to the version-1 methods, so the copied entries beyond
    // them go unused.
    methods = *file(f)->inner()->pMethods;
    methods.iVersion = 1;
    methods.xClose = [](sqlite3_file *f) { return inner(f)->pMethods->xClose(inner(f)); };
    methods.xRead = [](sqlite3_file *f, void *b, int n, sqlite3_int64 o) {
        return inner(f)->pMethods->xRead(inner(f), b, n, o);
    };
    methods.xWrite = [](sqlite3_file *f, const void *b, int n, sqlite3_int64 o) {
        return o + n > capacity ? SQLITE_FULL : inner(f)->pMethods->xWrite(inner(f), b, n, o);
    };
    methods.xTruncate = [](sqlite3_file *f, sqlite3_int64 s) { return inner(f)->pMethods->xTruncate(inner(f), s); };
    methods.xSync = [](sqlite3_file *f, int fl) { return inner(f)->pMethods->xSync(inner(f), fl); };
    methods.xFileSize = [](sqlite3_file *f, sqlite3_int64 *s) { return inner(f)->pMethods->xFileSize(inner(f), s); };
    methods.xLock = [](sqlite3_file *f, int l) { return inner(f)->pMethods->xLock(inner(f), l); };
    methods.xUnlock = [](sqlite3_file *f, int l) { return inner(f)->pMethods->xUnlock(inner(f), l); };
    methods.xCheckReservedLock = [](sqlite3_file *f, int *r) {
        return inner(f)->pMethods->xCheckReservedLock(inner(f), r);
    };
    methods.xFileControl = [](sqlite3_file *f, int op, void *a) {
        return inner(f)->pMethods->xFileControl(inner(f), op, a);
    };
    methods.xSectorSize = [](sqlite3_file *f) { return inner(f)->pMethods->xSectorSize(inner(f)); };
    methods.xDeviceCharacteristics = [](sqlite3_file *f) {
        return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
    };
    f->pMethods = &methods;
    return SQLITE_OK;
}
} // namespace

FullDisk::FullDisk()
{
    real = sqlite3_vfs_find(nullptr);
    shim = *real;
    shim.zName = "quorvel-full-disk";
    shim.szOsFile = int(sizeof(File)) + real->szOsFile;
    shim.xOpen = openFile;
    // The 1 makes the shim the default, so only connections opened after this point get the
    // full-disk behaviour.
    sqlite3_vfs_register(&shim, 1);
}

FullDisk::~FullDisk()
{
    sqlite3_vfs_unregister(&shim);
    // Registering the real VFS again with 1 makes it the default for later connections.
    sqlite3_vfs_register(real, 1);
}
