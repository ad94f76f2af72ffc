#pragma once
// A test-only SQLite VFS over the system's own that keeps a disk's view of
// every database, WAL and journal it opens: what was synced is durable, what
// was written since is not. At a chosen write, truncate, sync or delete the
// power goes: that call and every later one fails, as if the machine stopped.
// restore() then leaves on disk what a disk may hold after such a cut (the
// synced state plus some unsynced writes, perhaps one torn) and drops the
// shared-memory index, as a reboot would. Syncs only mark data durable (the
// model is the disk, so nothing waits for a real one), and sleeps are counted,
// not slept, so that waits for a lock are measured without taking time.
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace powercut {

class PowerCutVfs {
public:
    static constexpr const char* kName = "oneroom-power-cut";

    static PowerCutVfs& instance() {
        static PowerCutVfs vfs;
        return vfs;
    }

    // The files on disk are durable as they are; counting starts again, unarmed.
    // Only while no connection through this VFS is open.
    void powerOn() {
        tracks_.clear();
        operations_ = 0;
        cutAt_ = 0;
        cut_ = false;
        sleptMicros = 0;
        diskFull = false;
    }
    // The power goes at the n-th write, truncate, sync or delete from now (1: the next).
    void cutAt(long n) { cutAt_ = operations_ + n; }
    bool isCut() const { return cut_; }
    long operations() const { return operations_; }

    enum class Loss { UnsyncedDropped, PrefixThenTorn, SomeInAnyOrder };
    static const char* name(Loss loss) {
        return loss == Loss::UnsyncedDropped ? "unsynced dropped" : loss == Loss::PrefixThenTorn ? "prefix then torn" : "some, any order";
    }

    // After every connection through this VFS has closed: writes back what
    // the disk holds after the cut and powers on again. Returns the loss applied.
    Loss restore(std::mt19937& random) {
        const Loss loss = static_cast<Loss>(std::uniform_int_distribution<int>(0, 2)(random));
        for (auto& [path, track] : tracks_) {
            std::string content = track.durable;
            const size_t n = track.pending.size();
            if (loss == Loss::PrefixThenTorn) {
                size_t kept = std::uniform_int_distribution<size_t>(0, n)(random);
                for (size_t i = 0; i < kept; ++i) apply(track.pending[i], content);
                if (kept < n) tear(track.pending[kept], content, random);
            } else if (loss == Loss::SomeInAnyOrder) {
                for (const Op& op : track.pending)
                    if (random() & 1) apply(op, content);
            }
            std::error_code ignored;
            if (!track.exists) {
                std::filesystem::remove(path, ignored);
            } else {
                std::ofstream out(path, std::ios::binary | std::ios::trunc);
                out.write(content.data(), static_cast<std::streamsize>(content.size()));
                if (!out) throw std::runtime_error("power cut: cannot write back " + path);
            }
            if (!endsWith(path, "-wal") && !endsWith(path, "-journal")) std::filesystem::remove(path + "-shm", ignored);
        }
        powerOn();
        return loss;
    }

    long sleptMicros = 0;
    // While set, every write is refused as a full disk refuses it (no power cut).
    bool diskFull = false;

private:
    struct Op {
        bool truncate;
        sqlite3_int64 offset;  // the new size for a truncate
        std::string bytes;
    };
    struct Track {
        bool exists = true;
        std::string durable;
        std::vector<Op> pending;
    };
    struct File {
        sqlite3_file base;  // first, as SQLite requires
        sqlite3_file* real;
        Track* track;
    };

    PowerCutVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        if (!real_) throw std::runtime_error("power cut: no default VFS");
        vfs_ = {};
        vfs_.iVersion = 2;
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.mxPathname = real_->mxPathname;
        vfs_.zName = kName;
        vfs_.xOpen = &PowerCutVfs::xOpen;
        vfs_.xDelete = &PowerCutVfs::xDelete;
        vfs_.xAccess = [](sqlite3_vfs*, const char* n, int f, int* out) { return me().real_->xAccess(me().real_, n, f, out); };
        vfs_.xFullPathname = [](sqlite3_vfs*, const char* n, int size, char* out) {
            return me().real_->xFullPathname(me().real_, n, size, out);
        };
        vfs_.xDlOpen = [](sqlite3_vfs*, const char* n) { return me().real_->xDlOpen(me().real_, n); };
        vfs_.xDlError = [](sqlite3_vfs*, int size, char* out) { me().real_->xDlError(me().real_, size, out); };
        vfs_.xDlSym = [](sqlite3_vfs*, void* h, const char* s) { return me().real_->xDlSym(me().real_, h, s); };
        vfs_.xDlClose = [](sqlite3_vfs*, void* h) { me().real_->xDlClose(me().real_, h); };
        vfs_.xRandomness = [](sqlite3_vfs*, int size, char* out) { return me().real_->xRandomness(me().real_, size, out); };
        vfs_.xSleep = [](sqlite3_vfs*, int micros) {
            me().sleptMicros += micros;
            return micros;
        };
        vfs_.xCurrentTime = [](sqlite3_vfs*, double* out) { return me().real_->xCurrentTime(me().real_, out); };
        vfs_.xGetLastError = [](sqlite3_vfs*, int size, char* out) { return me().real_->xGetLastError(me().real_, size, out); };
        vfs_.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* out) {
            return me().real_->xCurrentTimeInt64(me().real_, out);
        };

        io_ = {};
        io_.iVersion = 3;
        io_.xClose = [](sqlite3_file* f) {
            File* file = asFile(f);
            return file->real->pMethods ? file->real->pMethods->xClose(file->real) : SQLITE_OK;
        };
        io_.xRead = [](sqlite3_file* f, void* out, int size, sqlite3_int64 offset) {
            if (me().cut_) return SQLITE_IOERR_READ;
            return real(f)->pMethods->xRead(real(f), out, size, offset);
        };
        io_.xWrite = [](sqlite3_file* f, const void* data, int size, sqlite3_int64 offset) {
            if (me().diskFull) return SQLITE_FULL;
            Op op{false, offset, std::string(static_cast<const char*>(data), static_cast<size_t>(size))};
            if (me().powerGoes(asFile(f), op)) return SQLITE_IOERR_WRITE;
            return real(f)->pMethods->xWrite(real(f), data, size, offset);
        };
        io_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            if (me().powerGoes(asFile(f), Op{true, size, {}})) return SQLITE_IOERR_TRUNCATE;
            return real(f)->pMethods->xTruncate(real(f), size);
        };
        io_.xSync = [](sqlite3_file* f, int) {
            if (me().countAndMaybeCut()) return SQLITE_IOERR_FSYNC;
            if (Track* track = asFile(f)->track) {
                for (const Op& op : track->pending) apply(op, track->durable);
                track->pending.clear();
            }
            return SQLITE_OK;
        };
        io_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            if (me().cut_) return SQLITE_IOERR_FSTAT;
            return real(f)->pMethods->xFileSize(real(f), size);
        };
        io_.xLock = [](sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); };
        io_.xUnlock = [](sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); };
        io_.xCheckReservedLock = [](sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); };
        io_.xFileControl = [](sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); };
        io_.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
        io_.xDeviceCharacteristics = [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); };
        io_.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
            return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
        };
        io_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) { return real(f)->pMethods->xShmLock(real(f), offset, n, flags); };
        io_.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
        io_.xShmUnmap = [](sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); };
        // No memory maps: every read comes through xRead, which the cut stops.
        io_.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** out) {
            *out = nullptr;
            return SQLITE_OK;
        };
        io_.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };

        if (sqlite3_vfs_register(&vfs_, 0) != SQLITE_OK) throw std::runtime_error("power cut: cannot register the VFS");
    }

    static PowerCutVfs& me() { return instance(); }
    static File* asFile(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static sqlite3_file* real(sqlite3_file* f) { return asFile(f)->real; }
    static bool endsWith(const std::string& s, const char* tail) {
        size_t n = std::strlen(tail);
        return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
    }

    static void apply(const Op& op, std::string& content) {
        const size_t offset = static_cast<size_t>(op.offset);
        if (op.truncate) {
            content.resize(offset);
            return;
        }
        if (content.size() < offset + op.bytes.size()) content.resize(offset + op.bytes.size(), '\0');
        std::memcpy(content.data() + offset, op.bytes.data(), op.bytes.size());
    }

    // A write cut short: whole 512-byte sectors of it landed, then perhaps one of garbage.
    static void tear(const Op& op, std::string& content, std::mt19937& random) {
        if (op.truncate) {
            if (random() & 1) apply(op, content);
            return;
        }
        const size_t size = op.bytes.size();
        const size_t landed = std::uniform_int_distribution<size_t>(0, size - 1)(random) / 512 * 512;
        apply(Op{false, op.offset, op.bytes.substr(0, landed)}, content);
        if (random() & 1) {
            std::string garbage(std::min<size_t>(512, size - landed), '\0');
            for (char& c : garbage) c = static_cast<char>(random());
            apply(Op{false, op.offset + static_cast<sqlite3_int64>(landed), garbage}, content);
        }
    }

    bool countAndMaybeCut() {
        if (cut_) return true;
        ++operations_;
        if (cutAt_ > 0 && operations_ >= cutAt_) cut_ = true;
        return cut_;
    }

    // Counts a change to a file; the one the power goes at is kept among the
    // unsynced writes, so that restore may tear it.
    bool powerGoes(File* file, Op op) {
        if (cut_) return true;
        const bool goes = countAndMaybeCut();
        if (file->track) file->track->pending.push_back(std::move(op));
        return goes;
    }

    static int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        PowerCutVfs& self = me();
        File* file = asFile(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        file->real->pMethods = nullptr;
        file->track = nullptr;
        file->base.pMethods = nullptr;
        if (self.cut_) return SQLITE_CANTOPEN;
        const bool tracked = name && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL));
        std::string before;
        bool existed = false;
        if (tracked && !self.tracks_.contains(name)) {
            std::ifstream in(name, std::ios::binary);
            existed = static_cast<bool>(in);
            if (existed) before.assign(std::istreambuf_iterator<char>(in), {});
        }
        int rc = self.real_->xOpen(self.real_, name, file->real, flags, outFlags);
        if (file->real->pMethods) file->base.pMethods = &self.io_;
        if (rc != SQLITE_OK || !tracked) return rc;
        auto [it, added] = self.tracks_.try_emplace(name);
        if (added) it->second.durable = existed ? before : "";
        if (!it->second.exists) it->second = Track{};  // created anew after a delete
        file->track = &it->second;
        return rc;
    }

    static int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
        PowerCutVfs& self = me();
        if (self.countAndMaybeCut()) return SQLITE_IOERR_DELETE;
        int rc = self.real_->xDelete(self.real_, name, syncDir);
        if (auto it = self.tracks_.find(name); rc == SQLITE_OK && it != self.tracks_.end()) {
            it->second.exists = false;
            it->second.durable.clear();
            it->second.pending.clear();
        }
        return rc;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_;
    sqlite3_io_methods io_;
    std::map<std::string, Track> tracks_;
    long operations_ = 0;
    long cutAt_ = 0;
    bool cut_ = false;
};

}  // namespace powercut
