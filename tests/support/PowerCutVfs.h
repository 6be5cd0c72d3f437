#pragma once
// Power loss for the save database, the way SQLite's own crash tests model
// it: a VFS over the system's that lets writes reach the files at once but
// remembers, sector by sector, what each file held at its last sync. From
// the chosen I/O operation on, the power is off: that write or sync and
// every later one fails. PowerCut() then decides what the disk kept: every
// sector written since its file's last sync independently keeps its new
// content or goes back to the synced one, and a file that grew may fall
// back to its synced length. The wal-index (-shm) is memory, not disk: it
// is removed.
//
// Installed as the default VFS while it lives (SqliteKeyValueStore opens
// through the default); one at a time, main thread only.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

class PowerCutVfs {
public:
    static constexpr std::int64_t kSector = 512;

    // `cutAt`: the write or sync (counted from 1) at which the power goes.
    explicit PowerCutVfs(std::uint64_t cutAt) : cutAt_(cutAt) {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "dartsbar-power-cut";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &Open;
        vfs_.xDelete = &Delete;
        current_ = this;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~PowerCutVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
        current_ = nullptr;
    }
    PowerCutVfs(const PowerCutVfs&) = delete;
    PowerCutVfs& operator=(const PowerCutVfs&) = delete;

    bool Off() const { return operations_ >= cutAt_; }
    std::uint64_t Operations() const { return operations_; }

    // What the disk kept, once every connection is closed. Returns the
    // sectors that went back to their synced content.
    std::size_t PowerCut(std::mt19937_64& rng) {
        std::size_t reverted = 0;
        for (auto& [path, t] : tracks_) {
            if (path.size() > 4 && path.compare(path.size() - 4, 4, "-shm") == 0) {
                std::filesystem::remove(path);
                continue;
            }
            if (t.dirty.empty() && t.size == t.syncedSize) continue;
            FILE* f = std::fopen(path.c_str(), "r+b");
            if (!f) continue;
            bool beyondKept = false;
            for (const auto& [sector, content] : t.dirty) {
                if (rng() % 2 == 0) {
                    if (sector * kSector >= t.syncedSize) beyondKept = true;
                    continue;
                }
                ++reverted;
                std::fseek(f, static_cast<long>(sector * kSector), SEEK_SET);
                std::fwrite(content.data(), 1, content.size(), f);
            }
            std::fclose(f);
            // A file that grew keeps its length only with a kept sector beyond it.
            std::error_code ec;
            if (!beyondKept && t.size > t.syncedSize) std::filesystem::resize_file(path, static_cast<std::uintmax_t>(t.syncedSize), ec);
        }
        tracks_.clear();
        return reverted;
    }

private:
    // What a file held at its last sync, for the sectors written since.
    struct Track {
        std::int64_t syncedSize = 0;
        std::int64_t size = 0;
        std::map<std::int64_t, std::string> dirty;
    };
    struct File {
        sqlite3_file base;
        PowerCutVfs* owner;
        Track* track;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static PowerCutVfs& Of(sqlite3_file* f) { return *reinterpret_cast<File*>(f)->owner; }
    static File& F(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }

    // Counts a write or sync; false once the power is off.
    bool Powered() { return ++operations_ < cutAt_; }

    // The system VFS's own functions read its app data, so the copy keeps
    // it and the shim finds itself here.
    static inline PowerCutVfs* current_ = nullptr;

    static int Delete(sqlite3_vfs*, const char* name, int syncDir) {
        PowerCutVfs* self = current_;
        if (!self->Powered()) return SQLITE_IOERR_DELETE;
        self->tracks_.erase(name);
        return self->real_->xDelete(self->real_, name, syncDir);
    }
    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        PowerCutVfs* self = current_;
        File& f = *reinterpret_cast<File*>(file);
        f.owner = self;
        f.track = nullptr;
        f.base.pMethods = nullptr;
        const int rc = self->real_->xOpen(self->real_, name, f.real(), flags, outFlags);
        if (rc != SQLITE_OK) return rc;
        if (name) {
            Track& t = self->tracks_[name];
            sqlite3_int64 size = 0;
            f.real()->pMethods->xFileSize(f.real(), &size);
            if (t.dirty.empty()) t.syncedSize = t.size = size;
            f.track = &t;
        }
        self->methods_ = *f.real()->pMethods;
        self->methods_.xClose = &Close;
        self->methods_.xRead = &Read;
        self->methods_.xWrite = &Write;
        self->methods_.xTruncate = &Truncate;
        self->methods_.xSync = &Sync;
        self->methods_.xFileSize = &FileSize;
        self->methods_.xLock = &Lock;
        self->methods_.xUnlock = &Unlock;
        self->methods_.xCheckReservedLock = &CheckReservedLock;
        self->methods_.xFileControl = &FileControl;
        self->methods_.xSectorSize = &SectorSize;
        self->methods_.xDeviceCharacteristics = &DeviceCharacteristics;
        if (self->methods_.iVersion >= 2) {
            self->methods_.xShmMap = &ShmMap;
            self->methods_.xShmLock = &ShmLock;
            self->methods_.xShmBarrier = &ShmBarrier;
            self->methods_.xShmUnmap = &ShmUnmap;
        }
        if (self->methods_.iVersion >= 3) {
            self->methods_.xFetch = &Fetch;
            self->methods_.xUnfetch = &Unfetch;
        }
        f.base.pMethods = &self->methods_;
        return SQLITE_OK;
    }
    static int Close(sqlite3_file* f) { return F(f).real()->pMethods->xClose(F(f).real()); }
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
        return F(f).real()->pMethods->xRead(F(f).real(), p, n, at);
    }
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        File& file = F(f);
        if (!Of(f).Powered()) return SQLITE_IOERR_WRITE;
        if (Track* t = file.track) {
            for (std::int64_t s = at / kSector; s * kSector < at + n; ++s) {
                if (t->dirty.count(s)) continue;
                // The sector as it was synced (what lies beyond the synced
                // length reads as nothing).
                std::string content(static_cast<std::size_t>(kSector), '\0');
                const std::int64_t len = std::max<std::int64_t>(0, std::min(kSector, t->syncedSize - s * kSector));
                if (len > 0) file.real()->pMethods->xRead(file.real(), content.data(), static_cast<int>(len), s * kSector);
                content.resize(static_cast<std::size_t>(len));
                t->dirty.emplace(s, std::move(content));
            }
            t->size = std::max<std::int64_t>(t->size, at + n);
        }
        return file.real()->pMethods->xWrite(file.real(), p, n, at);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (!Of(f).Powered()) return SQLITE_IOERR_TRUNCATE;
        // A truncation is made durable by the sync that follows it; until
        // then the cut may undo it only as far as the synced content allows,
        // which for a shrinking file is its synced length: treat it as kept.
        if (Track* t = F(f).track) {
            t->size = size;
            if (size < t->syncedSize) t->syncedSize = size;
            for (auto it = t->dirty.begin(); it != t->dirty.end();) {
                it = it->first * kSector >= size ? t->dirty.erase(it) : std::next(it);
            }
        }
        return F(f).real()->pMethods->xTruncate(F(f).real(), size);
    }
    static int Sync(sqlite3_file* f, int flags) {
        if (!Of(f).Powered()) return SQLITE_IOERR_FSYNC;
        const int rc = F(f).real()->pMethods->xSync(F(f).real(), flags);
        if (rc == SQLITE_OK && F(f).track) {
            F(f).track->dirty.clear();
            F(f).track->syncedSize = F(f).track->size;
        }
        return rc;
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return F(f).real()->pMethods->xFileSize(F(f).real(), size); }
    static int Lock(sqlite3_file* f, int l) { return F(f).real()->pMethods->xLock(F(f).real(), l); }
    static int Unlock(sqlite3_file* f, int l) { return F(f).real()->pMethods->xUnlock(F(f).real(), l); }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return F(f).real()->pMethods->xCheckReservedLock(F(f).real(), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return F(f).real()->pMethods->xFileControl(F(f).real(), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return F(f).real()->pMethods->xSectorSize(F(f).real()); }
    static int DeviceCharacteristics(sqlite3_file* f) {
        // Nothing of the real device's promises (atomic or ordered writes):
        // the cut may tear anything not synced.
        (void)f;
        return 0;
    }
    static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return F(f).real()->pMethods->xShmMap(F(f).real(), page, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return F(f).real()->pMethods->xShmLock(F(f).real(), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { F(f).real()->pMethods->xShmBarrier(F(f).real()); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) {
        return F(f).real()->pMethods->xShmUnmap(F(f).real(), deleteFlag);
    }
    static int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
        // No memory-mapped reads: every read goes through Read.
        (void)f;
        (void)at;
        (void)n;
        *out = nullptr;
        return SQLITE_OK;
    }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
        (void)f;
        (void)at;
        (void)p;
        return SQLITE_OK;
    }

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    std::uint64_t cutAt_;
    std::uint64_t operations_ = 0;
    std::map<std::string, Track> tracks_;
};
