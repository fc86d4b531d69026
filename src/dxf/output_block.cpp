#include "dxf/output_block.h"

#include <mutex>
#include <vector>

namespace zcp {

namespace {

// The blocks not in use, shared by every stream and thread. It keeps at most kKept of them: more
// only come back after a burst (many items drawn ahead), and their memory goes back to the system.
class Stock {
public:
    char* take() {
        {
            std::lock_guard<std::mutex> lock(mu_);
            if (!free_.empty()) {
                char* b = free_.back();
                free_.pop_back();
                return b;
            }
        }
        return new char[OutputBlock::kSize];
    }
    void give_back(char* b) {
        {
            std::lock_guard<std::mutex> lock(mu_);
            if (free_.size() < kKept) {
                free_.push_back(b);
                return;
            }
        }
        delete[] b;
    }

private:
    static constexpr std::size_t kKept = 64;
    std::mutex mu_;
    std::vector<char*> free_;
};

// Never destroyed: a stream that outlives the others at exit can still give its block back.
Stock& stock() {
    static Stock* s = new Stock;
    return *s;
}

}  // namespace

OutputBlock::OutputBlock(std::size_t room) {
    if (room <= kSize) {
        data_ = stock().take();
        capacity_ = kSize;
    } else {
        data_ = new char[room];
        capacity_ = room;
    }
}

void OutputBlock::release() {
    if (!data_) return;
    if (capacity_ == kSize) {
        stock().give_back(data_);
    } else {
        delete[] data_;
    }
    data_ = nullptr;
    capacity_ = size_ = 0;
}

}  // namespace zcp
