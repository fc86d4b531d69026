#pragma once
// The two DXF output streams. Each owns one file (or, for tests, only its buffer). Records are built
// into the buffer; each full block of it goes to the stream's own writer thread, which writes it to
// the file while the run builds the next one. The writer also empties the old file and closes the
// new one, so neither waits in the run. A failed write ends the run naming the file.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace zcp {

class DxfStream {
public:
    // In-memory stream: everything stays in the buffer (for tests).
    DxfStream() = default;
    // Creates the named file, or checks that it can be written; its contents are replaced from
    // start() on.
    explicit DxfStream(const std::string& path);
    ~DxfStream();
    DxfStream(const DxfStream&) = delete;
    DxfStream& operator=(const DxfStream&) = delete;

    // The buffer that records are appended to; call commit() after each entity.
    std::string& buf() { return buf_; }
    void commit() {
        if (to_file_ && buf_.size() >= kBlock) hand_off();
    }
    // Appends the records in s and leaves s empty. A file stream hands a long s to the writer as it
    // is, after what the buffer holds, instead of copying it; s then holds another buffer's room.
    void append(std::string& s);
    // Starts the writer thread, which empties the file and then writes the blocks handed to it;
    // the first block, flush() or close() starts it too. The run starts it once every output file
    // is open, so emptying a large plan does not hold up the opening of the others.
    void start();
    // Writes everything so far to the file and waits until it is there.
    void flush();
    // Writes the rest and closes the file; further records are not written. Throws if a write or
    // the close failed.
    void close();
    // Text written so far (in-memory streams only).
    const std::string& str() const { return buf_; }
    const std::string& path() const { return path_; }

private:
    static constexpr std::size_t kBlock = 1 << 20;
    // Blocks waiting for the writer at most: while it empties the old file at the start, the run
    // goes on for this many blocks.
    static constexpr std::size_t kQueued = 32;
    // Passes the buffer to the writer's queue (waiting while the queue is full) and goes on with
    // an empty one.
    void hand_off();
    // Waits until the writer has written every block; throws if a write failed.
    void wait_idle(std::unique_lock<std::mutex>& lock);
    // The writer thread: opens the file, writes each block handed to it, closes the file at the end.
    void write_blocks();
    void stop_writer();

    bool to_file_ = false;
    std::string path_;
    std::string buf_;
    // Shared with the writer thread, under mu_.
    std::mutex mu_;
    std::condition_variable cv_;
    std::deque<std::string> queue_;  // blocks not yet written, in order
    std::deque<std::string> spare_;  // written blocks, emptied, to be filled again
    bool busy_ = false;              // the writer is writing a block taken from the queue
    bool failed_ = false;  // the file could not be opened, written or closed
    bool stop_ = false;    // no more blocks come: the writer closes the file
    std::thread writer_;
};

// The 2D plan sheet ("zephyrcanopus.dxf").
class Sheet : public DxfStream {
public:
    using DxfStream::DxfStream;
};

// The 3D model ("zcp-3d.dxf").
class Model3d : public DxfStream {
public:
    using DxfStream::DxfStream;
};

}  // namespace zcp
