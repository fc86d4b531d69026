#pragma once
// The buffers that DXF records are built in. A block has a fixed size and comes from a stock
// shared by all streams; once its bytes are written to the file it goes back to the stock for the
// next records, so a run touches the same few blocks over and over whatever the size of its plans.
#include <cstddef>

namespace zcp {

class OutputBlock {
public:
    // The size of the stock's blocks.
    static constexpr std::size_t kSize = std::size_t(128) << 10;

    // No memory.
    OutputBlock() = default;
    // A block of the stock when `room` fits in one (the usual case), else one of its own of `room`
    // bytes, freed once given back.
    explicit OutputBlock(std::size_t room);
    ~OutputBlock() { release(); }
    OutputBlock(OutputBlock&& o) noexcept : data_(o.data_), capacity_(o.capacity_), size_(o.size_) {
        o.data_ = nullptr;
        o.capacity_ = o.size_ = 0;
    }
    OutputBlock& operator=(OutputBlock&& o) noexcept {
        if (this != &o) {
            release();
            data_ = o.data_;
            capacity_ = o.capacity_;
            size_ = o.size_;
            o.data_ = nullptr;
            o.capacity_ = o.size_ = 0;
        }
        return *this;
    }
    OutputBlock(const OutputBlock&) = delete;
    OutputBlock& operator=(const OutputBlock&) = delete;

    char* data() const { return data_; }
    std::size_t capacity() const { return capacity_; }
    // The bytes written into it, from data().
    std::size_t size() const { return size_; }
    void set_size(std::size_t n) { size_ = n; }
    // Gives the memory back (to the stock when it came from there); the block is then empty.
    void release();

private:
    char* data_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

}  // namespace zcp
