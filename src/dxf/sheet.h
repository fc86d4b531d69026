#pragma once
// The two DXF output streams. Each owns one file (or, for tests, only its buffer); records are built
// into the buffer and written in large blocks. A failed write ends the run naming the file.
#include <cstdio>
#include <string>

namespace zcp {

class DxfStream {
public:
    // In-memory stream: everything stays in the buffer (for tests).
    DxfStream() = default;
    // Creates or truncates the named file for writing.
    explicit DxfStream(const std::string& path);
    ~DxfStream();
    DxfStream(const DxfStream&) = delete;
    DxfStream& operator=(const DxfStream&) = delete;

    // The buffer that records are appended to; call commit() after each entity.
    std::string& buf() { return buf_; }
    void commit() {
        if (file_ && buf_.size() >= kBlock) flush();
    }
    void flush();
    // Text written so far (in-memory streams only).
    const std::string& str() const { return buf_; }
    const std::string& path() const { return path_; }

private:
    static constexpr std::size_t kBlock = 1 << 20;
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string buf_;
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
