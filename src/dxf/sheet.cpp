#include "dxf/sheet.h"

#include <cstdio>

#include "model/errors.h"

namespace zcp {

DxfStream::DxfStream(const std::string& path) : to_file_(true), path_(path) {
    // Opening for appending creates a missing file and tells at once whether it can be written,
    // without emptying it: emptying a large plan of an earlier run takes a tenth of a second,
    // which the writer thread spends instead while the run goes on.
    std::FILE* probe = std::fopen(path.c_str(), "ab");
    if (!probe) throw OutputError(path + ": cannot be opened for writing");
    std::fclose(probe);
    buf_.reserve(kBlock + 4096);
}

void DxfStream::start() {
    if (to_file_ && !writer_.joinable()) writer_ = std::thread([this] { write_blocks(); });
}

DxfStream::~DxfStream() {
    if (!to_file_) return;
    try {
        close();
    } catch (...) {
    }
}

void DxfStream::write_blocks() {
    std::FILE* f = std::fopen(path_.c_str(), "wb");
    if (f) std::setvbuf(f, nullptr, _IONBF, 0);  // blocks go to the file whole
    std::unique_lock<std::mutex> lock(mu_);
    if (!f) failed_ = true;
    for (;;) {
        cv_.wait(lock, [this] { return !queue_.empty() || stop_; });
        if (queue_.empty()) break;
        std::string block = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        const bool skip = failed_;
        lock.unlock();
        const bool ok = skip || std::fwrite(block.data(), 1, block.size(), f) == block.size();
        block.clear();
        lock.lock();
        if (spare_.size() < kQueued) spare_.push_back(std::move(block));  // else its memory goes
        if (!ok) failed_ = true;
        busy_ = false;
        cv_.notify_all();
    }
    lock.unlock();
    const bool closed = !f || std::fclose(f) == 0;
    lock.lock();
    if (!closed) failed_ = true;
}

void DxfStream::wait_idle(std::unique_lock<std::mutex>& lock) {
    cv_.wait(lock, [this] { return queue_.empty() && !busy_; });
    if (failed_) throw OutputError(path_ + ": write failed");
}

void DxfStream::hand_off() {
    start();
    std::unique_lock<std::mutex> lock(mu_);
    cv_.wait(lock, [this] { return queue_.size() < kQueued; });
    if (failed_) throw OutputError(path_ + ": write failed");
    queue_.push_back(std::move(buf_));
    if (!spare_.empty()) {
        buf_ = std::move(spare_.back());
        spare_.pop_back();
    } else {
        buf_ = std::string();
    }
    lock.unlock();
    cv_.notify_all();
    if (buf_.capacity() < kBlock) buf_.reserve(kBlock + 4096);
}

void DxfStream::append(std::string& s) {
    if (!to_file_ || s.size() < kBlock / 4) {
        buf_ += s;
        s.clear();
        commit();
        return;
    }
    if (!buf_.empty()) hand_off();
    buf_.swap(s);  // s: the empty buffer hand_off left
    hand_off();
}

void DxfStream::flush() {
    start();
    if (!writer_.joinable()) return;
    if (!buf_.empty()) hand_off();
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
    start();
    if (!writer_.joinable()) return;
    to_file_ = false;
    try {
        flush();
    } catch (...) {
        stop_writer();
        throw;
    }
    stop_writer();
    if (failed_) throw OutputError(path_ + ": write failed");
}

}  // namespace zcp
