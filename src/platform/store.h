#pragma once
// Named key-value stores: the game's saved progress. Each store is one JSON object kept by a
// backend (one file per store on disk, or memory in tests). Writes replace the whole store at
// once and are atomic: after a crash the file holds the old or the new contents, never a mix.
// A file that cannot be read as a store counts as empty; it is moved aside before anything is
// written in its place. Stores are used from the game thread only; the disk behind them may be
// written by a thread of its own (StoreWriter, platform/store_writer.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/value.h"

namespace plat {

// Store names are file names we build paths from: only [A-Za-z0-9_-], 1 to 64 characters.
bool validStoreName(const std::string& name);

// A backend beneath a StoreWriter is read on the game thread while its other operations run on
// the writer's thread, never two of those at once and never on the store being read (FileBackend
// and MemoryBackend allow that).
class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    // The raw text of a store; nullopt if there is none. An invalid name reads as absent.
    virtual std::optional<std::string> read(const std::string& name) = 0;
    // Replace the whole text atomically. False on failure (the old text is then intact).
    virtual bool write(const std::string& name, const std::string& text) = 0;
    // True when the store is gone afterwards (also when it never existed).
    virtual bool remove(const std::string& name) = 0;
    // Move an unreadable store aside, never over an earlier one. True when nothing is left under
    // the store's own name afterwards.
    virtual bool quarantine(const std::string& name) = 0;

    // A backend that writes behind its caller (StoreWriter) accepts an operation at once and
    // carries it out later; the others have done it when the call returns.
    // True when the last write or emptying of this store that was accepted did not reach the disk:
    // the store is then written again at its next flush, even unchanged.
    virtual bool lost(const std::string& /*name*/) { return false; }
    // Returns once every operation accepted so far has been carried out.
    virtual void waitUntilWritten() {}
};

// The steps by which FileBackend changes the save folder or makes a change durable, in the order
// a write takes them.
enum class DiskStep {
    MakeFolder,  // a missing folder of the save folder's path made (and its parent synced)
    SweepTemp,   // a temporary file left by an earlier crash removed
    CreateTemp,  // the temporary file made
    WriteTemp,   // the new text written into it
    SyncTemp,    // the temporary file flushed to the device
    PutInPlace,  // renamed over the store's file
    DropTemp,    // a temporary file removed after a failed write
    SyncFolder,  // the folder flushed to the device after a rename, removal or setting aside
    Remove,      // the store's file removed (emptying)
    SetAside,    // an unreadable file renamed to <name>.json.bad…
};

// One file per store: <dir>/<name>.json. The folder and its parents are made on first write.
class FileBackend : public StoreBackend {
public:
    explicit FileBackend(std::string dir);

    // An existing file that cannot be read (permissions, a folder or FIFO in its place, more than
    // kMaxStoreBytes, ...) comes back as empty text, which never parses, so it is kept aside like
    // any other unreadable file. The open never blocks.
    std::optional<std::string> read(const std::string& name) override;
    // Temp file in the same folder, fsync, rename over the target, fsync the folder. The first
    // write of a store also sweeps temp files a crash may have left for that store.
    bool write(const std::string& name, const std::string& text) override;
    bool remove(const std::string& name) override;
    // Renames <name>.json to <name>.json.bad, or .bad1, .bad2, ... when those exist.
    bool quarantine(const std::string& name) override;

    const std::string& dir() const { return dir_; }
    std::string pathFor(const std::string& name) const;  // "" for an invalid name

    // Makes the folder when it is missing and checks that a file can be written in it: "" when
    // all is well, else why not ("cannot create the folder (Permission denied)").
    std::string checkWritable();
    // Told one line when a write or an emptying fails. A store's failure is told once, and again
    // only after a write of it has worked in between. Called on the thread that writes.
    void setReporter(std::function<void(const std::string&)> reporter) { reporter_ = std::move(reporter); }
    // For tests: asked before each step, with the store's name; false makes the step fail (errno
    // EIO) without touching the folder. A hook that refuses every step from some moment on leaves
    // the folder as a kill at that moment would. Called on the thread that writes.
    using StepHook = std::function<bool(DiskStep step, const std::string& store)>;
    void setStepHook(StepHook hook) { hook_ = std::move(hook); }

private:
    bool step(DiskStep s, const std::string& name);
    bool syncDirStep(const std::string& dir, const std::string& name);
    bool ensureDir(std::string* why = nullptr, const std::string& name = std::string());
    bool writeFile(const std::string& name, const std::string& text, std::string& why);
    void note(const std::string& name, bool ok, const std::string& what);
    void sweepTemps(const std::string& name);
    std::string dir_;
    std::vector<std::string> swept_;  // stores whose stale temp files were already swept
    std::function<void(const std::string&)> reporter_;
    StepHook hook_;
    std::vector<std::string> failing_;  // stores whose last write failed and was told
};

// For tests: keeps texts in memory, lets a test plant raw text, count writes and fail them. Safe
// to use from two threads (a StoreWriter's and the game's).
class MemoryBackend : public StoreBackend {
public:
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    bool remove(const std::string& name) override;
    bool quarantine(const std::string& name) override;

    void inject(const std::string& name, std::string text);
    std::optional<std::string> raw(const std::string& name) const;
    // Texts moved aside for this store, oldest first.
    std::vector<std::string> quarantined(const std::string& name) const;
    int writeCount() const;               // successful writes
    void failWrites(bool fail);           // make write() fail from now on
    void failQuarantine(bool fail);

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, std::vector<std::string>> aside_;
    int writes_ = 0;
    bool failWrites_ = false;
    bool failQuarantine_ = false;
};

// The save folder: cliDir (--save-dir) if given and not empty, else $XDG_DATA_HOME/escape when
// that is an absolute path, else $HOME/.local/share/escape (home from the password database
// when HOME is unset), else ./escape as a last resort.
std::string defaultSaveDir(std::optional<std::string> cliDir);

class Stores;

class Store {
public:
    enum class LoadState {
        Absent,      // nothing saved yet
        Loaded,      // read as a JSON object (keys with unrepresentable values dropped)
        Unreadable,  // garbage or the wrong shape: starts empty, the old text is kept aside
    };

    const std::string& name() const { return name_; }
    LoadState loadState() const { return loadState_; }
    // Keys dropped on load because their values were not representable.
    int droppedOnLoad() const { return dropped_; }

    std::optional<Value> get(const std::string& key) const;
    // nullopt when missing or of another type (see Value::asInt etc. for the conversions).
    std::optional<bool> getBool(const std::string& key) const;
    std::optional<std::int32_t> getInt(const std::string& key) const;
    std::optional<double> getReal(const std::string& key) const;
    std::optional<std::string> getString(const std::string& key) const;
    std::optional<Value::Array> getArray(const std::string& key) const;

    void set(const std::string& key, Value v);
    void remove(const std::string& key);
    bool has(const std::string& key) const { return data_.count(key) != 0; }
    bool holdsAnything() const { return !data_.empty(); }
    std::size_t size() const { return data_.size(); }
    std::vector<std::string> keys() const;  // sorted
    const std::map<std::string, Value>& contents() const { return data_; }
    // Changed in memory since the last write the backend accepted.
    bool dirty() const { return dirty_; }

    // Write the whole store at once. False on failure (including an invalid name, or an
    // unreadable file that could not be moved aside); never throws. When the backend already
    // holds exactly this content (written or read by this store), nothing is written again.
    // Behind a StoreWriter the content is handed over as it is now and true means accepted: a
    // failure on the disk is told by the disk's reporter, and the next flush writes again.
    bool flush();
    // Empty the store in memory and remove its file.
    void clear();
    // Replace the whole contents and flush, as one atomic write.
    bool replaceAll(std::map<std::string, Value> contents);

private:
    friend class Stores;
    Store(std::string name, std::shared_ptr<StoreBackend> backend);
    void load();
    bool setAsideIfPending();
    std::string text() const;  // the contents as the backend keeps them; may throw

    std::string name_;
    std::shared_ptr<StoreBackend> backend_;
    std::map<std::string, Value> data_;
    LoadState loadState_ = LoadState::Absent;
    int dropped_ = 0;
    bool dirty_ = false;
    bool asidePending_ = false;  // an unreadable file is still under our name
    std::optional<std::string> saved_;  // what the backend holds for this store, when known
};

// Opens stores by name; the same object for the same name until reset().
class Stores {
public:
    explicit Stores(std::shared_ptr<StoreBackend> backend);

    // Loads the store on first open. Never null; a store with an invalid name works in memory
    // but cannot be written.
    std::shared_ptr<Store> open(const std::string& name);
    // Flush every open store with unsaved changes (or whose last write was lost); false if any
    // failed.
    bool flushAll();
    // Returns once everything written or emptied so far is on the disk.
    void waitUntilWritten() { backend_->waitUntilWritten(); }
    // Forget the open stores: the next open reads from the backend again (an app restart).
    void reset() { open_.clear(); }

    const std::shared_ptr<StoreBackend>& backend() const { return backend_; }

private:
    std::shared_ptr<StoreBackend> backend_;
    std::map<std::string, std::shared_ptr<Store>> open_;
};

}  // namespace plat
