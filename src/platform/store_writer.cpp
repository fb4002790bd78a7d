/*
 * Puts a queue and one worker thread between the stores and a slower backend. The mutating calls
 * all go through accept(), which copies the operation into queue_ and wakes run(); run() moves one
 * operation at a time into current_ and has carryOut() do it without the lock. mutex_ guards the
 * queue, current_ with busy_, and lost_. read() looks through the same queue, so callers see their
 * own operations before the disk does.
 */
#include "platform/store_writer.h"

#include <algorithm>
#include <utility>

namespace plat {

namespace {

bool holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Treats the list as a set: adding a name already there or dropping a missing one changes nothing.
void mark(std::vector<std::string>& names, const std::string& name, bool in) {
    auto it = std::find(names.begin(), names.end(), name);
    if (in && it == names.end()) names.push_back(name);
    if (!in && it != names.end()) names.erase(it);
}

}  // namespace

StoreWriter::StoreWriter(std::shared_ptr<StoreBackend> disk)
    : disk_(disk ? std::move(disk) : std::make_shared<MemoryBackend>()), thread_([this] { run(); }) {}

StoreWriter::~StoreWriter() {
    {
        // Set under the lock, so the writer cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    work_.notify_one();
    thread_.join();
}

std::optional<std::string> StoreWriter::read(const std::string& name) {
    if (!validStoreName(name)) return std::nullopt;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The newest operation on its way decides; with none, the disk holds the store as saved,
        // and nothing can be written under this name while the game thread reads it.
        for (auto it = queue_.rbegin(); it != queue_.rend(); ++it)
            if (it->name == name) return it->kind == Kind::Write ? std::optional<std::string>(it->text) : std::nullopt;
        // Checked after the queue because anything queued is newer. Until busy_ falls, the disk
        // may still hold the old text.
        if (busy_ && current_.name == name)
            return current_.kind == Kind::Write ? std::optional<std::string>(current_.text) : std::nullopt;
    }
    return disk_->read(name);
}

bool StoreWriter::write(const std::string& name, const std::string& text) { return accept(Kind::Write, name, &text); }
bool StoreWriter::remove(const std::string& name) { return accept(Kind::Remove, name, nullptr); }
bool StoreWriter::quarantine(const std::string& name) { return accept(Kind::SetAside, name, nullptr); }

bool StoreWriter::accept(Kind kind, const std::string& name, const std::string* text) {
    if (!validStoreName(name)) return false;
    Op op;
    op.kind = kind;
    op.name = name;
    if (text) op.text = *text;  // the snapshot, copied before the lock is taken
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(op));
    }
    work_.notify_one();
    return true;
}

bool StoreWriter::lost(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    return holds(lost_, name);
}

void StoreWriter::waitUntilWritten() {
    std::unique_lock<std::mutex> lock(mutex_);
    // busy_ counts too: during the last operation the queue is already empty.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::size_t StoreWriter::pending() {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size() + (busy_ ? 1 : 0);
}

void StoreWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // A stop with two operations queued still runs both, as only an empty queue ends the loop.
        if (queue_.empty()) return;  // stopping, and everything carried out
        current_ = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Lets the game thread queue and read during slow disk work; current_ stays unchanged
        // until the lock is held again.
        lock.unlock();
        bool ok = false;
        try {
            ok = carryOut(current_);
        } catch (...) {
            ok = false;  // out of memory: the store counts as not written
        }
        lock.lock();
        // The latest outcome replaces the earlier one: a failed write followed by a successful one
        // leaves the name unlisted.
        mark(lost_, current_.name, !ok);
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

bool StoreWriter::carryOut(const Op& op) {
    if (op.kind == Kind::SetAside) {
        const bool aside = disk_->quarantine(op.name);
        mark(notAside_, op.name, !aside);
        return aside;
    }
    // An unreadable file still under this name is never written over nor removed unread.
    if (holds(notAside_, op.name)) {
        // On failure the name stays in notAside_, so the next operation on it tries again.
        if (!disk_->quarantine(op.name)) return false;
        mark(notAside_, op.name, false);
    }
    return op.kind == Kind::Write ? disk_->write(op.name, op.text) : disk_->remove(op.name);
}

}  // namespace plat
