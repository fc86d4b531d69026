#pragma once
// The two DXF output streams. Each owns one file (or, for tests and for items drawn apart, only
// its blocks in memory). Records are built straight into the stream's current block; a full block
// goes to the file and the stream goes on in another one of the shared stock. With one usable CPU
// the thread that fills a block writes it; with more, each stream has a writer thread that writes
// the blocks handed to it while the run fills the next ones, and that also empties the old file
// and closes the new one, so neither waits in the run. A failed write ends the run naming the file.
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "dxf/output_block.h"

namespace zcp {

class DxfStream {
public:
    // How the blocks of a file stream reach the file.
    enum class Writing {
        in_line,        // written by the thread that filled them, as soon as the next one is needed
        writer_thread,  // written by the stream's own thread while the run fills the next ones
    };

    // In-memory stream: every block is kept (for tests, and for the items drawn apart).
    DxfStream() = default;
    // Creates the named file, or checks that it can be written; its contents are replaced from
    // start() on. The blocks are written in line when the run may use one CPU only, else by a
    // writer thread.
    explicit DxfStream(const std::string& path);
    DxfStream(const std::string& path, Writing writing);
    ~DxfStream();
    DxfStream(const DxfStream&) = delete;
    DxfStream& operator=(const DxfStream&) = delete;

    // Room for n more bytes in one piece: records are built at the pointer returned, and wrote()
    // then tells where they end (at most n bytes further).
    char* room(std::size_t n) {
        if (static_cast<std::size_t>(end_ - pos_) < n) next_block(n);
        return pos_;
    }
    void wrote(char* end) { pos_ = end; }
    // Appends the text s.
    void append(std::string_view s);
    // Appends the records of `item`, an in-memory stream, and leaves it empty. A short item is
    // copied after the records so far; a longer one's blocks go on as they are, without a copy.
    void append(DxfStream& item);
    // Starts writing: empties the file (on the writer thread, when there is one) and writes the
    // blocks that follow. The first full block, flush() or close() starts it too. The run starts
    // it once every output file is open, so emptying a large plan does not hold up the opening of
    // the others.
    void start();
    // Writes everything so far to the file and waits until it is there.
    void flush();
    // Writes the rest and closes the file; further records are kept in memory only. Throws if a
    // write or the close failed.
    void close();
    // Text written so far (in-memory streams).
    std::string str() const;
    // The number of bytes written to the stream so far.
    std::size_t size() const { return handed_on_ + (cur_.data() ? static_cast<std::size_t>(pos_ - cur_.data()) : 0); }
    // Drops every record after the first n bytes (n no more than size()): those still in memory at
    // once, and those already handed to the file by cutting the file back once they are written.
    // For records drawn ahead that the run then must not have written: an error before them
    // leaves the file as the plain sequence would. Leaves a stream whose writes failed as it is.
    void cut_back_to(std::size_t n);
    const std::string& path() const { return path_; }

private:
    // Blocks waiting for the writer thread at most; more while it empties the old file at the
    // start (a large plan of an earlier run takes tens of milliseconds), so that the run goes on
    // meanwhile.
    static constexpr std::size_t kQueued = 16;
    static constexpr std::size_t kQueuedWhileEmptying = 64;

    // The current block is full: it goes on (to the file, or to the kept blocks), and the stream
    // goes on in a block with room for at least n bytes.
    void next_block(std::size_t n);
    // The current block, with what it holds, goes on; the stream then has no block.
    void finish_block();
    // Sends a filled block on: written at once, handed to the writer thread, or kept in memory.
    void emit(OutputBlock&& b);
    // Opens (and empties) the file for the in-line writes.
    void open_in_line();
    // Waits until the writer has written every block; wait_idle also throws if a write failed.
    void wait_written(std::unique_lock<std::mutex>& lock);
    void wait_idle(std::unique_lock<std::mutex>& lock);
    // The writer thread: opens the file, writes each block handed to it, closes the file at the end.
    void write_blocks();
    void stop_writer();

    // The current block and the free part of it, and the bytes of the blocks before it.
    OutputBlock cur_;
    std::size_t handed_on_ = 0;
    char* pos_ = nullptr;
    char* end_ = nullptr;
    // In-memory streams: the filled blocks, in order.
    std::vector<OutputBlock> kept_;

    bool to_file_ = false;
    Writing writing_ = Writing::in_line;
    std::string path_;
    // The open file: the in-line writes', or the writer thread's (set by it under mu_).
    std::FILE* file_ = nullptr;
    bool started_ = false;
    bool failed_ = false;  // the file could not be opened, written or closed (under mu_ with a writer)
    // Shared with the writer thread, under mu_.
    std::mutex mu_;
    std::condition_variable cv_;
    std::deque<OutputBlock> queue_;  // blocks not yet written, in order
    bool busy_ = false;              // the writer is writing a block taken from the queue
    bool emptied_ = false;           // the writer has emptied the old file
    bool stop_ = false;              // no more blocks come: the writer closes the file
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
