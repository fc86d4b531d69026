#include "dxf/sheet.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dxf/usable_cpus.h"
#include "model/errors.h"

namespace zcp {

namespace {

// Opens the file for writing from its start (emptying it), the blocks going to it whole.
std::FILE* open_for_blocks(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f) std::setvbuf(f, nullptr, _IONBF, 0);
    return f;
}

// Opens a new, empty file under the name of a large file of an earlier run without emptying the
// old one first, which frees its pages one by one (tens of milliseconds for a large plan, before
// the first block could be written). The old file loses its name to the new one and stays open
// as `old`, so that its pages are freed when it is closed, beside the writing of the new one. Only
// for a plain file of the run's user with no other name; anything else, or a folder that does not
// allow it, is emptied in place as before (old is then -1). The new file has the old one's
// permissions.
std::FILE* open_replacing(const std::string& path, int& old) {
    old = -1;
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != geteuid() ||
        st.st_size < (off_t(1) << 20))
        return open_for_blocks(path);
    const int kept = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (kept < 0) return open_for_blocks(path);
    if (unlink(path.c_str()) != 0) {
        close(kept);
        return open_for_blocks(path);
    }
    old = kept;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
    if (fd < 0) return open_for_blocks(path);
    fchmod(fd, st.st_mode & 07777);  // the mode as it was, whatever the umask
    std::FILE* f = fdopen(fd, "wb");
    if (!f) {
        close(fd);
        return nullptr;
    }
    std::setvbuf(f, nullptr, _IONBF, 0);
    return f;
}

bool write_block(std::FILE* f, const OutputBlock& b) {
    return std::fwrite(b.data(), 1, b.size(), f) == b.size();
}

}  // namespace

DxfStream::DxfStream(const std::string& path)
    : DxfStream(path, usable_cpus() > 1 ? Writing::writer_thread : Writing::in_line) {}

DxfStream::DxfStream(const std::string& path, Writing writing) : to_file_(true), writing_(writing), path_(path) {
    // Opening for appending creates a missing file and tells at once whether it can be written,
    // without emptying it: emptying a large plan of an earlier run takes a tenth of a second,
    // which a writer thread spends instead while the run goes on.
    std::FILE* probe = std::fopen(path.c_str(), "ab");
    if (!probe) throw OutputError(path + ": cannot be opened for writing");
    std::fclose(probe);
}

DxfStream::~DxfStream() {
    if (!to_file_) return;
    try {
        close();
    } catch (...) {
    }
}

void DxfStream::start() {
    if (!to_file_ || started_) return;
    started_ = true;
    if (writing_ == Writing::writer_thread) {
        try {
            writer_ = std::thread([this] { write_blocks(); });
            return;
        } catch (const std::system_error&) {
            writing_ = Writing::in_line;  // no thread to be had: the blocks are written in line
        }
    }
    file_ = open_for_blocks(path_);
    if (!file_) failed_ = true;
}

void DxfStream::emit(OutputBlock&& b) {
    handed_on_ += b.size();
    if (!to_file_) {
        kept_.push_back(std::move(b));
        return;
    }
    start();
    if (writing_ == Writing::in_line) {
        if (failed_ || !write_block(file_, b)) {
            failed_ = true;
            throw OutputError(path_ + ": write failed");
        }
        b.release();
        return;
    }
    std::unique_lock<std::mutex> lock(mu_);
    cv_.wait(lock, [this] { return queue_.size() < (emptied_ ? kQueued : kQueuedWhileEmptying); });
    if (failed_) throw OutputError(path_ + ": write failed");
    queue_.push_back(std::move(b));
    lock.unlock();
    cv_.notify_all();
}

void DxfStream::finish_block() {
    if (cur_.data() && pos_ != cur_.data()) {
        cur_.set_size(static_cast<std::size_t>(pos_ - cur_.data()));
        emit(std::move(cur_));
    }
    cur_.release();
    pos_ = end_ = nullptr;
}

void DxfStream::next_block(std::size_t n) {
    finish_block();
    cur_ = OutputBlock(std::max(n, OutputBlock::kSize));
    pos_ = cur_.data();
    end_ = pos_ + cur_.capacity();
}

void DxfStream::append(std::string_view s) {
    while (!s.empty()) {
        const std::size_t n = std::min(s.size(), OutputBlock::kSize);
        char* p = room(n);
        std::memcpy(p, s.data(), n);
        wrote(p + n);
        s.remove_prefix(n);
    }
}

void DxfStream::append(DxfStream& item) {
    std::size_t n = static_cast<std::size_t>(item.pos_ - item.cur_.data());
    for (const OutputBlock& b : item.kept_) n += b.size();
    if (n <= static_cast<std::size_t>(end_ - pos_)) {  // copied into the room left
        for (const OutputBlock& b : item.kept_) {
            if (b.size() > 0) std::memcpy(pos_, b.data(), b.size());
            pos_ += b.size();
        }
        const std::size_t last = static_cast<std::size_t>(item.pos_ - item.cur_.data());
        if (last > 0) std::memcpy(pos_, item.cur_.data(), last);
        pos_ += last;
        item.kept_.clear();
        item.handed_on_ = 0;
        item.pos_ = item.cur_.data();  // the item goes on in its block, emptied
        return;
    }
    // The records so far go on as they are, then the item's filled blocks, and the stream goes on
    // in the item's last block, after its records.
    finish_block();
    for (OutputBlock& b : item.kept_) emit(std::move(b));
    item.kept_.clear();
    item.handed_on_ = 0;
    cur_ = std::move(item.cur_);
    pos_ = item.pos_;
    end_ = item.end_;
    item.pos_ = item.end_ = nullptr;
}

std::string DxfStream::str() const {
    std::string s;
    for (const OutputBlock& b : kept_) s.append(b.data(), b.size());
    if (cur_.data()) s.append(cur_.data(), static_cast<std::size_t>(pos_ - cur_.data()));
    return s;
}

void DxfStream::write_blocks() {
    int old = -1;
    std::FILE* f = open_replacing(path_, old);
    // The old file's pages are freed on a thread of their own while the blocks are written.
    std::thread emptier;
    if (old >= 0) {
        try {
            emptier = std::thread([old] { ::close(old); });
        } catch (const std::system_error&) {
            ::close(old);
        }
    }
    std::unique_lock<std::mutex> lock(mu_);
    file_ = f;
    if (!f) failed_ = true;
    emptied_ = true;
    for (;;) {
        cv_.wait(lock, [this] { return !queue_.empty() || stop_; });
        if (queue_.empty()) break;
        OutputBlock block = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        const bool skip = failed_;
        lock.unlock();
        const bool ok = skip || write_block(f, block);
        block.release();
        lock.lock();
        if (!ok) failed_ = true;
        busy_ = false;
        cv_.notify_all();
    }
    file_ = nullptr;
    lock.unlock();
    const bool closed = !f || std::fclose(f) == 0;
    if (emptier.joinable()) emptier.join();
    lock.lock();
    if (!closed) failed_ = true;
}

void DxfStream::cut_back_to(std::size_t n) {
    if (n >= size()) return;
    if (n >= handed_on_) {  // all in the current block
        pos_ = cur_.data() + (n - handed_on_);
        return;
    }
    if (cur_.data()) pos_ = cur_.data();
    if (!to_file_) {
        while (!kept_.empty() && handed_on_ - kept_.back().size() >= n) {
            handed_on_ -= kept_.back().size();
            kept_.pop_back();
        }
        if (!kept_.empty()) kept_.back().set_size(kept_.back().size() - (handed_on_ - n));
        handed_on_ = n;
        return;
    }
    std::unique_lock<std::mutex> lock(mu_, std::defer_lock);
    if (writing_ == Writing::writer_thread) {
        lock.lock();
        wait_written(lock);
    }
    if (failed_ || !file_) return;
    if (std::fflush(file_) != 0 || ftruncate(fileno(file_), static_cast<off_t>(n)) != 0 ||
        std::fseek(file_, static_cast<long>(n), SEEK_SET) != 0)
        failed_ = true;
    handed_on_ = n;
}

void DxfStream::wait_written(std::unique_lock<std::mutex>& lock) {
    cv_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void DxfStream::wait_idle(std::unique_lock<std::mutex>& lock) {
    wait_written(lock);
    if (failed_) throw OutputError(path_ + ": write failed");
}

void DxfStream::flush() {
    if (!to_file_) return;
    start();
    finish_block();
    if (writing_ == Writing::in_line) {
        if (failed_) throw OutputError(path_ + ": write failed");
        return;
    }
    std::unique_lock<std::mutex> lock(mu_);
    wait_idle(lock);
}

void DxfStream::stop_writer() {
    {
        std::lock_guard<std::mutex> lock(mu_);
        stop_ = true;
    }
    cv_.notify_all();
    writer_.join();
}

void DxfStream::close() {
    if (!to_file_) return;
    start();
    if (writing_ == Writing::in_line) {
        to_file_ = false;
        bool ok = !failed_;
        if (ok && cur_.data() && pos_ != cur_.data()) {
            cur_.set_size(static_cast<std::size_t>(pos_ - cur_.data()));
            ok = write_block(file_, cur_);
        }
        cur_.release();
        pos_ = end_ = nullptr;
        if (file_ && std::fclose(file_) != 0) ok = false;
        file_ = nullptr;
        if (!ok) throw OutputError(path_ + ": write failed");
        return;
    }
    try {
        flush();
    } catch (...) {
        to_file_ = false;
        stop_writer();
        throw;
    }
    to_file_ = false;
    stop_writer();
    if (failed_) throw OutputError(path_ + ": write failed");
}

}  // namespace zcp
