/*
 * Keeps named sets of values as JSON texts, one text per name, on disk or in memory. Stores hands
 * out one shared Store per name and loads it on first opening; after that, reads and edits work on
 * the map in memory, and flush turns the map into text and passes it to the backend. FileBackend
 * replaces a file whole, through a synced temporary file and a rename, while MemoryBackend keeps
 * the texts in a map behind a mutex. A text that does not parse must be set aside by the backend
 * before flush or clear may touch its name. The Store methods take no lock themselves.
 */
#include "platform/store.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace plat {

// The name becomes part of a file name, so dots and slashes are refused: "../x" cannot leave the
// folder, and no store name can look like the ".json.tmp." or ".bad" files made beside it. The
// ranges are spelled out so the answer does not depend on the locale.
bool validStoreName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

// ---------------------------------------------------------------------------------------------
// FileBackend

namespace {

// Sole owner of a file descriptor. Copying is deleted because two owners would close the same
// number twice, and by the second time the number may belong to another file.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Close now and report whether close succeeded.
    bool close() {
        // The member is cleared before the call, so the destructor does not close again even when
        // close reports an error. With nothing open this counts as success.
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// write may take fewer bytes than asked, so the loop goes on from where it stopped: if 10 bytes
// are asked and 4 are taken, p moves by 4 and 6 remain. An interrupted call is repeated; on any
// other error errno is left for the caller's message.
bool writeAll(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// fsync a folder so a rename or new entry in it survives a power cut. Some file systems
// cannot fsync folders (EINVAL); there is nothing more we can do on those.
bool syncDir(const std::string& dir) {
    Fd fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) return false;
    if (::fsync(fd.get()) != 0 && errno != EINVAL) return false;
    return true;
}

// The folder whose entry list holds this path: "/a/b" gives "/a", "/a" gives "/", and a bare "a"
// gives ".".
std::string parentOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool isDir(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool renameNoReplace(const std::string& from, const std::string& to) {
    // One system call both checks and renames, so an existing target is never replaced. Only
    // errors that mean the flag or the call is unsupported lead to the check below; others, such
    // as EEXIST or ENOENT, go to the caller in errno.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    // The file system cannot refuse to replace by itself: check first (single-process save
    // folder, so nothing appears in between).
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        // Same errno as renameat2 would give, so quarantine handles both ways alike.
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// What failed, with the system's reason (taken from errno at once).
std::string errnoText(const char* what) {
    const int e = errno;
    return std::string(what) + " (" + std::strerror(e) + ")";
}

}  // namespace

FileBackend::FileBackend(std::string dir) : dir_(std::move(dir)) {
    while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
    if (dir_.empty()) dir_ = ".";
}

std::string FileBackend::pathFor(const std::string& name) const {
    if (!validStoreName(name)) return {};
    return dir_ + "/" + name + ".json";
}

// Each disk operation asks the hook first, if there is one. A refusal sets errno to EIO, so
// callers that build their message from errno treat it like a real disk error.
bool FileBackend::step(DiskStep s, const std::string& name) {
    if (!hook_ || hook_(s, name)) return true;
    errno = EIO;
    return false;
}

bool FileBackend::syncDirStep(const std::string& dir, const std::string& name) {
    return step(DiskStep::SyncFolder, name) && syncDir(dir);
}

bool FileBackend::ensureDir(std::string* why, const std::string& name) {
    if (isDir(dir_)) return true;
    // Make each missing component, syncing its parent so the new entry is durable too.
    std::string::size_type pos = dir_[0] == '/' ? 1 : 0;
    // For "/a/b" the search starts behind the leading slash: the first round handles "/a", the
    // second finds no further slash and handles "/a/b" itself. A component that already exists is
    // accepted if it is a folder.
    while (true) {
        const auto slash = dir_.find('/', pos);
        const std::string part = slash == std::string::npos ? dir_ : dir_.substr(0, slash);
        if (!part.empty() && part != "." && part != "..") {
            if (step(DiskStep::MakeFolder, name) && ::mkdir(part.c_str(), 0755) == 0) {
                syncDirStep(parentOf(part), name);
            } else if (errno != EEXIST || !isDir(part)) {
                if (why) *why = errno == EEXIST ? part + " is not a folder" : errnoText("cannot create the folder");
                return false;
            }
        }
        if (slash == std::string::npos) break;
        pos = slash + 1;
    }
    return isDir(dir_);
}

// Removes temporary files left by earlier writes of this store that did not finish. It runs once
// per name, and writeFile calls it before making its own temporary file, so the sweep cannot take
// away the one being written.
void FileBackend::sweepTemps(const std::string& name) {
    if (std::find(swept_.begin(), swept_.end(), name) != swept_.end()) return;
    swept_.push_back(name);
    // The dots on both sides make the match exact: the prefix for "a" is ".a.json.tmp.", which
    // does not fit a file of the store "ab".
    const std::string prefix = "." + name + ".json.tmp.";
    DIR* d = ::opendir(dir_.c_str());
    if (!d) return;
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(d)) {
        const std::string entry = e->d_name;
        if (entry.compare(0, prefix.size(), prefix) == 0) stale.push_back(entry);
    }
    ::closedir(d);
    // Names are collected first and unlinked only now, so the folder does not change while readdir
    // walks it.
    for (const auto& entry : stale)
        if (step(DiskStep::SweepTemp, name)) ::unlink((dir_ + "/" + entry).c_str());
}

// No value means there is no such store yet. Other failures give an empty text instead, so that
// Store::load sees an unreadable file, not an absent one, and does not let a later save simply
// replace it.
std::optional<std::string> FileBackend::read(const std::string& name) {
    const std::string path = pathFor(name);
    if (path.empty()) return std::nullopt;
    FileRead r = readRegularFile(path, kMaxStoreBytes);
    if (r.status == FileRead::Status::Missing) return std::nullopt;
    if (!r.ok()) return std::string();  // never parses: kept aside like any unreadable file
    return std::move(r.text);
}

std::string FileBackend::checkWritable() {
    std::string why;
    if (!ensureDir(&why)) return why.empty() ? "cannot create the folder" : why;
    std::string probe = dir_ + "/.escape-check.XXXXXX";
    Fd fd(::mkostemp(&probe[0], O_CLOEXEC));
    if (!fd) return errnoText("cannot write in it");
    const bool written = writeAll(fd.get(), "ok", 2);
    // The reason is taken before close and unlink, which may change errno. An empty result means
    // the folder can be written.
    const std::string failure = written ? std::string() : errnoText("cannot write in it");
    fd.close();
    ::unlink(probe.c_str());
    return failure;
}

// Reports only the first failure in a row for each name; a success ends the row. Failure, failure,
// success, failure gives two reports, so repeated saves to a full disk do not flood the reporter.
void FileBackend::note(const std::string& name, bool ok, const std::string& what) {
    auto it = std::find(failing_.begin(), failing_.end(), name);
    if (ok) {
        if (it != failing_.end()) failing_.erase(it);
        return;
    }
    if (it != failing_.end()) return;  // told already
    failing_.push_back(name);
    if (reporter_) reporter_(what);
}

bool FileBackend::write(const std::string& name, const std::string& text) {
    std::string why;
    const bool ok = writeFile(name, text, why);
    note(name, ok, "cannot save " + name + " in " + dir_ + ": " + why);
    return ok;
}

// The order gives the guarantee: until the rename, the old file stays whole under its name, and
// the new text is synced before it takes that name. Syncing the folder last makes the rename
// itself durable.
bool FileBackend::writeFile(const std::string& name, const std::string& text, std::string& why) {
    const std::string path = pathFor(name);
    if (path.empty()) {
        why = "not a store name";
        return false;
    }
    if (!ensureDir(&why, name)) return false;
    sweepTemps(name);

    // The temporary file lies in the same folder because rename works only within one file system.
    // mkostemp overwrites the six X characters in place, so tmp then holds the real name needed
    // for the rename and the unlink.
    std::string tmp = dir_ + "/." + name + ".json.tmp.XXXXXX";
    Fd fd(step(DiskStep::CreateTemp, name) ? ::mkostemp(&tmp[0], O_CLOEXEC) : -1);
    if (!fd) {
        why = errnoText("cannot write in the folder");
        return false;
    }
    bool written = step(DiskStep::WriteTemp, name) && writeAll(fd.get(), text.data(), text.size()) &&
                   step(DiskStep::SyncTemp, name) && ::fsync(fd.get()) == 0;
    if (!written) why = errnoText("cannot write the file");
    // close always runs, but its error is recorded only when all went well before; otherwise why
    // keeps the earlier, first cause.
    if (!fd.close() && written) {
        why = errnoText("cannot write the file");
        written = false;
    }
    if (written && !(step(DiskStep::PutInPlace, name) && ::rename(tmp.c_str(), path.c_str()) == 0)) {
        why = errnoText("cannot put the file in place");
        written = false;
    }
    if (!written) {
        if (step(DiskStep::DropTemp, name)) ::unlink(tmp.c_str());
        return false;
    }
    // The new text is already under its final name here. The false result says only that it might
    // not survive a power cut; Store::flush then leaves the store unsaved in its books, so a later
    // flush writes again.
    if (!syncDirStep(dir_, name)) {
        why = errnoText("cannot make the folder durable");
        return false;
    }
    return true;
}

bool FileBackend::remove(const std::string& name) {
    const std::string path = pathFor(name);
    if (path.empty()) return false;
    if (!step(DiskStep::Remove, name) || ::unlink(path.c_str()) != 0) {
        // A file that is not there, or whose folder path is not a folder, counts as removed: the
        // wanted state holds already. A step refused by the hook carries EIO and so counts as a
        // failure.
        const bool gone = errno == ENOENT || errno == ENOTDIR;
        const std::string why = errnoText("cannot remove the file");
        if (!gone) note(name, false, "cannot empty " + name + " in " + dir_ + ": " + why);
        return gone;
    }
    syncDirStep(dir_, name);
    return true;
}

bool FileBackend::quarantine(const std::string& name) {
    const std::string path = pathFor(name);
    if (path.empty()) return false;
    // Tries ".json.bad", then ".json.bad1" up to ".json.bad999", and takes the first free name, so
    // files set aside earlier are kept. When all are taken it gives up and the unreadable file
    // stays in place.
    for (int i = 0; i < 1000; ++i) {
        const std::string aside = path + ".bad" + (i == 0 ? std::string() : std::to_string(i));
        if (!step(DiskStep::SetAside, name)) return false;
        if (renameNoReplace(path, aside)) {
            syncDirStep(dir_, name);
            return true;
        }
        if (errno == ENOENT) return true;  // nothing (left) to set aside
        if (errno != EEXIST && errno != ENOTEMPTY) return false;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// MemoryBackend

std::optional<std::string> MemoryBackend::read(const std::string& name) {
    if (!validStoreName(name)) return std::nullopt;
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = texts_.find(name);
    if (it == texts_.end()) return std::nullopt;
    return it->second;
}

bool MemoryBackend::write(const std::string& name, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!validStoreName(name) || failWrites_) return false;
    texts_[name] = text;
    // Counts only writes that were stored; refused ones return before this.
    ++writes_;
    return true;
}

bool MemoryBackend::remove(const std::string& name) {
    if (!validStoreName(name)) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    texts_.erase(name);
    return true;
}

bool MemoryBackend::quarantine(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!validStoreName(name) || failQuarantine_) return false;
    auto it = texts_.find(name);
    // Nothing to set aside is a success, as in FileBackend, so Store stops waiting for it.
    if (it == texts_.end()) return true;
    aside_[name].push_back(std::move(it->second));
    texts_.erase(it);
    return true;
}

// Puts a text in directly, past the name check, the write count and the failure switch that write
// obeys.
void MemoryBackend::inject(const std::string& name, std::string text) {
    std::lock_guard<std::mutex> lock(mutex_);
    texts_[name] = std::move(text);
}

std::optional<std::string> MemoryBackend::raw(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = texts_.find(name);
    if (it == texts_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> MemoryBackend::quarantined(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = aside_.find(name);
    if (it == aside_.end()) return {};
    return it->second;
}

int MemoryBackend::writeCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return writes_;
}

void MemoryBackend::failWrites(bool fail) {
    std::lock_guard<std::mutex> lock(mutex_);
    failWrites_ = fail;
}

void MemoryBackend::failQuarantine(bool fail) {
    std::lock_guard<std::mutex> lock(mutex_);
    failQuarantine_ = fail;
}

// ---------------------------------------------------------------------------------------------
// Save folder

std::string defaultSaveDir(std::optional<std::string> cliDir) {
    // An empty folder argument is treated as if none was given, and the search goes on through
    // XDG_DATA_HOME, HOME and the user database.
    if (cliDir && !cliDir->empty()) return *cliDir;
    // Relative values of XDG_DATA_HOME are to be ignored, as for any XDG base folder.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/escape";
    std::string home;
    if (const char* h = std::getenv("HOME"); h && h[0] != '\0') {
        home = h;
    } else {
        struct passwd pw {};
        struct passwd* found = nullptr;
        // getpwuid_r puts the strings of pw into this buffer, so the folder must be copied into
        // home before the buffer goes out of scope.
        std::vector<char> buf(16384);
        if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found &&
            found->pw_dir && found->pw_dir[0] != '\0')
            home = found->pw_dir;
    }
    if (home.empty()) return "escape";
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    // A home of "/" is turned into an empty string, which avoids a path that starts with two
    // slashes.
    return (home == "/" ? std::string() : home) + "/.local/share/escape";
}

// ---------------------------------------------------------------------------------------------
// Store

Store::Store(std::string name, std::shared_ptr<StoreBackend> backend)
    : name_(std::move(name)), backend_(std::move(backend)) {}

// Starts from an empty store and ends in one of three states: Absent (no text, or a bad name),
// Unreadable (text that is not a JSON object) or Loaded. Edits not yet flushed are lost, because
// the map is emptied first.
void Store::load() {
    data_.clear();
    dropped_ = 0;
    dirty_ = false;
    asidePending_ = false;
    saved_.reset();
    loadState_ = LoadState::Absent;
    if (!validStoreName(name_)) return;
    std::optional<std::string> raw = backend_->read(name_);
    if (!raw) return;

    nlohmann::json j;
    try {
        j = nlohmann::json::parse(*raw, nullptr, /*allow_exceptions=*/false);
    } catch (...) {
        j = nlohmann::json(nlohmann::json::value_t::discarded);
    }
    if (!j.is_object()) {  // also covers a parse failure (discarded)
        loadState_ = LoadState::Unreadable;
        // Set before the attempt, so if the backend cannot move the text now, flush and clear try
        // again before they touch the name.
        asidePending_ = true;
        setAsideIfPending();
        return;
    }
    loadState_ = LoadState::Loaded;
    for (const auto& item : j.items()) {
        // An entry that Value cannot represent is skipped and counted while the others still load.
        // The next write leaves it out, since text() knows only what is in the map.
        if (auto v = Value::fromJson(item.value()))
            data_.emplace(item.key(), std::move(*v));
        else
            ++dropped_;
    }
    // A file exactly as we would write it need not be written again until something changes.
    try {
        // With saved_ set, a flush without changes writes nothing. A file with the same values but
        // other spacing does not match, so the next flush rewrites it in our form. If text()
        // throws, saved_ stays empty, which only costs one write.
        if (dropped_ == 0 && text() == *raw) saved_ = std::move(*raw);
    } catch (...) {
    }
}

// Returns true when the name is free to be written or removed, which includes the usual case where
// nothing was pending. After a failure the mark stays and the next call tries again.
bool Store::setAsideIfPending() {
    if (asidePending_ && backend_->quarantine(name_)) asidePending_ = false;
    return !asidePending_;
}

std::optional<Value> Store::get(const std::string& key) const {
    auto it = data_.find(key);
    if (it == data_.end()) return std::nullopt;
    return it->second;
}

std::optional<bool> Store::getBool(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? std::nullopt : it->second.asBool();
}

std::optional<std::int32_t> Store::getInt(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? std::nullopt : it->second.asInt();
}

std::optional<double> Store::getReal(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? std::nullopt : it->second.asReal();
}

std::optional<std::string> Store::getString(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? std::nullopt : it->second.asString();
}

std::optional<Value::Array> Store::getArray(const std::string& key) const {
    auto it = data_.find(key);
    if (it == data_.end()) return std::nullopt;
    if (const Value::Array* a = it->second.asArray()) return *a;
    return std::nullopt;
}

// Marks the store dirty even when the value is the same as before; flush compares the whole text
// and skips the write in that case.
void Store::set(const std::string& key, Value v) {
    data_[key] = std::move(v);
    dirty_ = true;
}

void Store::remove(const std::string& key) {
    if (data_.erase(key) != 0) dirty_ = true;
}

std::vector<std::string> Store::keys() const {
    std::vector<std::string> out;
    out.reserve(data_.size());
    for (const auto& kv : data_) out.push_back(kv.first);
    return out;
}

// The same contents give the same text, because the JSON object sorts its keys. load and flush
// rely on this when they compare texts. An empty store gives "{}" and a newline.
std::string Store::text() const {
    nlohmann::json obj = nlohmann::json::object();
    for (const auto& kv : data_) obj[kv.first] = kv.second.toJson();
    // Strings that are not valid UTF-8 cannot go into JSON as they are: bad bytes become
    // U+FFFD rather than losing the whole save.
    std::string t = obj.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    t.push_back('\n');
    return t;
}

bool Store::flush() {
    try {
        if (!validStoreName(name_) || !setAsideIfPending()) return false;
        std::string t = text();
        // Unchanged content costs no write (and no wait for the disk), unless the last write of it
        // was lost on the way.
        if (saved_ && *saved_ == t && !backend_->lost(name_)) {
            dirty_ = false;
            return true;
        }
        // On failure dirty_ and saved_ stay as they were, so flushAll picks a dirty store up again
        // next time.
        if (!backend_->write(name_, t)) return false;
        saved_ = std::move(t);
        dirty_ = false;
        return true;
    } catch (...) {
        // Exceptions, such as running out of memory while the text is built, become a plain false.
        // dirty_ is cleared only after everything that can throw, so a pending change is not
        // forgotten.
        return false;
    }
}

void Store::clear() {
    data_.clear();
    dirty_ = false;
    // The remembered text must go too: otherwise setting the same values again would look already
    // saved, and flush would skip the write though the backend's text is gone.
    saved_.reset();
    if (!validStoreName(name_)) return;
    // An unreadable file we could not move aside stays where it is rather than be deleted.
    if (!setAsideIfPending()) return;
    if (!backend_->remove(name_)) dirty_ = true;  // the next flush writes the empty store
}

// The new contents stay in memory even when the flush fails; the store is then still dirty and a
// later flush can save them.
bool Store::replaceAll(std::map<std::string, Value> contents) {
    data_ = std::move(contents);
    dirty_ = true;
    return flush();
}

// ---------------------------------------------------------------------------------------------
// Stores

Stores::Stores(std::shared_ptr<StoreBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) backend_ = std::make_shared<MemoryBackend>();  // never a null backend
}

std::shared_ptr<Store> Stores::open(const std::string& name) {
    // Everyone who opens a name gets the same object. Two separate Stores for one name would each
    // hold their own map, and the later flush would wipe out the other's changes.
    auto it = open_.find(name);
    if (it != open_.end()) return it->second;
    std::shared_ptr<Store> store(new Store(name, backend_));
    store->load();
    open_.emplace(name, store);
    return store;
}

bool Stores::flushAll() {
    bool ok = true;
    // Clean stores are flushed too if the backend says their last write was lost. A failure does
    // not end the loop, so the other stores still get saved and the result tells whether all
    // succeeded.
    for (auto& kv : open_)
        if ((kv.second->dirty() || backend_->lost(kv.first)) && !kv.second->flush()) ok = false;
    return ok;
}

}  // namespace plat
