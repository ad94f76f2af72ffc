/*
 * Lets SQLite write as usual while the files underneath stay as they are. An open goes to the real
 * file read-only through the base VFS, writes collect in memory, and a read takes the real bytes
 * and lays those writes over them. Deleted names are shared by the whole VFS, while writes, size
 * and lock level belong to one open file and go when it closes. Connections using the VFS must be
 * closed before its destructor runs.
 */
#include "platform/sqlite/overlay_vfs.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace platform {

struct OverlayVfs::State {
    sqlite3_vfs vfs{};
    sqlite3_vfs* base = nullptr;
    // Matched as plain strings, so a file must be opened, deleted and looked for under the same
    // spelling.
    std::set<std::string> deleted;  // names SQLite removed: absent from now on, though still on disk
};

namespace {

struct Write {
    sqlite3_int64 at;
    std::string bytes;
};

// One open file: the real one read-only (or none, for a file SQLite made), under what was written to it.
struct OverlayFile {
    sqlite3_file base{};  // first, so that SQLite's pointer is this one's
    sqlite3_file* real = nullptr;
    // The size SQLite is told, which writes and truncations move away from the real file's.
    sqlite3_int64 size = 0;
    std::vector<Write> writes;  // in order: a later one lies over an earlier
    // The level SQLite believes it holds; the real file is locked at shared at most.
    int lockLevel = SQLITE_LOCK_NONE;
};

OverlayVfs::State* stateOf(sqlite3_vfs* vfs) { return static_cast<OverlayVfs::State*>(vfs->pAppData); }
OverlayFile* fileOf(sqlite3_file* f) { return reinterpret_cast<OverlayFile*>(f); }

int closeFile(sqlite3_file* f) {
    OverlayFile* file = fileOf(f);
    if (file->real) {
        file->real->pMethods->xClose(file->real);
        sqlite3_free(file->real);
    }
    // SQLite owns the memory the object was placed in, so it is destroyed here but not freed.
    file->~OverlayFile();
    return SQLITE_OK;
}

// Bytes past the end must come back as zeros with a short-read code, which SQLite relies on. With
// a size of 100, reading 50 at 80 gives 20 bytes, 30 zeros and that code.
int readFile(sqlite3_file* f, void* out, int amount, sqlite3_int64 at) {
    OverlayFile* file = fileOf(f);
    auto* bytes = static_cast<unsigned char*>(out);
    std::memset(bytes, 0, static_cast<size_t>(amount));
    const sqlite3_int64 end = std::min(at + amount, file->size);
    if (file->real && end > at) {
        int code = file->real->pMethods->xRead(file->real, bytes, static_cast<int>(end - at), at);
        // A short read is expected here: writes may have grown the file past the real one's end.
        if (code != SQLITE_OK && code != SQLITE_IOERR_SHORT_READ) return code;
    }
    for (const Write& w : file->writes) {
        // Only the overlap is copied. Reading 100 bytes at 200 over a write of 50 at 180 gives
        // from 200 and to 230: 30 bytes, starting 20 into the write.
        const sqlite3_int64 from = std::max(at, w.at), to = std::min(end, w.at + static_cast<sqlite3_int64>(w.bytes.size()));
        if (from < to) std::memcpy(bytes + (from - at), w.bytes.data() + (from - w.at), static_cast<size_t>(to - from));
    }
    if (end < at + amount) {
        if (end > at) std::memset(bytes + (end - at), 0, static_cast<size_t>(at + amount - end));
        return SQLITE_IOERR_SHORT_READ;
    }
    return SQLITE_OK;
}

int writeFile(sqlite3_file* f, const void* in, int amount, sqlite3_int64 at) {
    OverlayFile* file = fileOf(f);
    file->writes.push_back({at, std::string(static_cast<const char*>(in), static_cast<size_t>(amount))});
    file->size = std::max(file->size, at + amount);
    return SQLITE_OK;
}

int truncateFile(sqlite3_file* f, sqlite3_int64 size) {
    OverlayFile* file = fileOf(f);
    file->size = std::min(file->size, size);
    // Writes are cut too, or their tails would show again if the file grew later. Truncating to 80
    // leaves 30 bytes of a write of 100 at 50, and none of one at 90.
    for (Write& w : file->writes)
        if (w.at + static_cast<sqlite3_int64>(w.bytes.size()) > size) w.bytes.resize(static_cast<size_t>(std::max<sqlite3_int64>(0, size - w.at)));
    return SQLITE_OK;
}

int syncFile(sqlite3_file*, int) { return SQLITE_OK; }

int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    *size = fileOf(f)->size;
    return SQLITE_OK;
}

// Readers' locks reach the real file, so that no other program writes under
// the play-back; a writer's are only noted, as nothing is written.
int lockFile(sqlite3_file* f, int level) {
    OverlayFile* file = fileOf(f);
    // The real lock is taken once, on leaving the unlocked state; if it is refused, the noted
    // level stays as it was.
    if (file->real && file->lockLevel == SQLITE_LOCK_NONE && level >= SQLITE_LOCK_SHARED) {
        int code = file->real->pMethods->xLock(file->real, SQLITE_LOCK_SHARED);
        if (code != SQLITE_OK) return code;
    }
    file->lockLevel = std::max(file->lockLevel, level);
    return SQLITE_OK;
}

int unlockFile(sqlite3_file* f, int level) {
    OverlayFile* file = fileOf(f);
    if (file->real && level == SQLITE_LOCK_NONE && file->lockLevel != SQLITE_LOCK_NONE)
        file->real->pMethods->xUnlock(file->real, SQLITE_LOCK_NONE);
    file->lockLevel = std::min(file->lockLevel, level);
    return SQLITE_OK;
}

// Asked of the real file, where a reserved lock is another connection's: its journal is then in
// use, not left over from an interrupted write.
int checkReservedLock(sqlite3_file* f, int* reserved) {
    OverlayFile* file = fileOf(f);
    *reserved = 0;
    return file->real ? file->real->pMethods->xCheckReservedLock(file->real, reserved) : SQLITE_OK;
}

int fileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }

int sectorSize(sqlite3_file* f) {
    OverlayFile* file = fileOf(f);
    return file->real ? file->real->pMethods->xSectorSize(file->real) : 4096;
}

int deviceCharacteristics(sqlite3_file*) { return 0; }

const sqlite3_io_methods kOverlayMethods = {
    1,  // no shared memory: a file that needs a journal played back is in the rollback mode
    closeFile, readFile, writeFile, truncateFile, syncFile, fileSize, lockFile, unlockFile, checkReservedLock,
    fileControl, sectorSize, deviceCharacteristics,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

// Builds the OverlayFile in memory SQLite allocated, szOsFile bytes long. A file without a name is
// a temporary one and lives in memory alone.
int openFile(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    OverlayVfs::State* state = stateOf(vfs);
    auto* file = new (f) OverlayFile;
    file->base.pMethods = nullptr;  // until open: SQLite does not close a file whose open failed
    const bool gone = name && state->deleted.contains(name);
    if (name && !gone) {
        file->real = static_cast<sqlite3_file*>(sqlite3_malloc(state->base->szOsFile));
        if (!file->real) return SQLITE_NOMEM;
        std::memset(file->real, 0, static_cast<size_t>(state->base->szOsFile));
        // Delete-on-close goes as well as the writing flags, as it would have the base remove the
        // real file.
        const int readOnly = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE |
                                        SQLITE_OPEN_EXCLUSIVE)) | SQLITE_OPEN_READONLY;
        if (state->base->xOpen(state->base, name, file->real, readOnly, nullptr) != SQLITE_OK) {
            // A failed open may still have set pMethods, and then needs a close; the zeroing above
            // makes this test meaningful.
            if (file->real->pMethods) file->real->pMethods->xClose(file->real);
            sqlite3_free(file->real);
            file->real = nullptr;
        }
    }
    // Without a real file, only a create request or a nameless file may start empty.
    if (!file->real && !(flags & SQLITE_OPEN_CREATE) && name) {
        file->~OverlayFile();
        return SQLITE_CANTOPEN;
    }
    if (file->real) file->real->pMethods->xFileSize(file->real, &file->size);
    if (name) state->deleted.erase(name);
    file->base.pMethods = &kOverlayMethods;
    // Reports the access asked for, not the read-only one used, or SQLite would treat the database
    // as read-only and not play its journal back.
    if (outFlags) *outFlags = flags;
    return SQLITE_OK;
}

// Only notes the name. Once a journal is played back and deleted, access reports it absent, so it
// is not played back again.
int deleteFile(sqlite3_vfs* vfs, const char* name, int) {
    stateOf(vfs)->deleted.insert(name);
    return SQLITE_OK;
}

int access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
    OverlayVfs::State* state = stateOf(vfs);
    if (state->deleted.contains(name)) {
        *result = 0;
        return SQLITE_OK;
    }
    return state->base->xAccess(state->base, name, flags, result);
}

int fullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return stateOf(vfs)->base->xFullPathname(stateOf(vfs)->base, name, size, out);
}
int randomness(sqlite3_vfs* vfs, int size, char* out) { return stateOf(vfs)->base->xRandomness(stateOf(vfs)->base, size, out); }
int sleep(sqlite3_vfs* vfs, int micros) { return stateOf(vfs)->base->xSleep(stateOf(vfs)->base, micros); }
int currentTime(sqlite3_vfs* vfs, double* now) { return stateOf(vfs)->base->xCurrentTime(stateOf(vfs)->base, now); }
int lastError(sqlite3_vfs* vfs, int size, char* out) {
    return stateOf(vfs)->base->xGetLastError ? stateOf(vfs)->base->xGetLastError(stateOf(vfs)->base, size, out) : 0;
}

// Numbers the VFS names, since SQLite finds a VFS by name and several overlays may live at once.
std::atomic<unsigned> g_count{0};

}  // namespace

OverlayVfs::OverlayVfs(const char* base) : state_(new State) {
    state_->base = sqlite3_vfs_find(base);
    name_ = "oneroom-overlay-" + std::to_string(++g_count);
    // An unknown base leaves registered_ false, which callers see through ready().
    if (!state_->base) return;
    sqlite3_vfs& v = state_->vfs;
    v.iVersion = 1;
    v.szOsFile = static_cast<int>(sizeof(OverlayFile));
    v.mxPathname = state_->base->mxPathname;
    // SQLite keeps this pointer, so name_ must not change while registered.
    v.zName = name_.c_str();
    v.pAppData = state_;
    v.xOpen = openFile;
    v.xDelete = deleteFile;
    v.xAccess = access;
    v.xFullPathname = fullPathname;
    v.xRandomness = randomness;
    v.xSleep = sleep;
    v.xCurrentTime = currentTime;
    v.xGetLastError = lastError;
    // The 0 keeps it from becoming the default VFS; a connection has to ask for it by name.
    registered_ = sqlite3_vfs_register(&v, 0) == SQLITE_OK;
}

OverlayVfs::~OverlayVfs() {
    // Unregistered first, as SQLite's list points into the state freed next.
    if (registered_) sqlite3_vfs_unregister(&state_->vfs);
    delete state_;
}

}  // namespace platform
