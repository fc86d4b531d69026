#include "dxf/sheet.h"

#include "model/errors.h"

namespace zcp {

DxfStream::DxfStream(const std::string& path) : path_(path) {
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) throw OutputError(path + ": cannot be opened for writing");
    buf_.reserve(kBlock + 4096);
}

DxfStream::~DxfStream() {
    if (file_) {
        try {
            flush();
        } catch (...) {
        }
        std::fclose(file_);
    }
}

void DxfStream::flush() {
    if (!file_) return;
    if (!buf_.empty() && std::fwrite(buf_.data(), 1, buf_.size(), file_) != buf_.size())
        throw OutputError(path_ + ": write failed");
    buf_.clear();
    if (std::fflush(file_) != 0) throw OutputError(path_ + ": write failed");
}

}  // namespace zcp
