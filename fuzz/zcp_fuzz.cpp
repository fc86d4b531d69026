// libFuzzer target: each input is one wing (see fuzz_input.h), run as a whole in a scratch folder
// whose four output files are links to /dev/null and whose console goes nowhere. The errors a run
// may end with on bad input (InputError, CapacityError) are expected; anything else (a crash, a
// sanitizer report, another exception, a hang, a leak) is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>

#include "app/run.h"
#include "fuzz_input.h"
#include "model/errors.h"

namespace {

class NullBuf : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

std::string scratch;

// The scratch folder goes when the process ends.
void remove_scratch() {
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* base = std::getenv("ZCP_FUZZ_DIR");
    std::string tmpl = std::string(base ? base : "/tmp") + "/zcp-fuzz-XXXXXX";
    if (!mkdtemp(tmpl.data()) || chdir(tmpl.c_str()) != 0) {
        std::perror("zcp_fuzz: scratch folder");
        std::abort();
    }
    scratch = tmpl;
    std::atexit(remove_scratch);
    for (const char* f : {"zephyrcanopus.dxf", "zcp-3d.dxf", "zcp-out.txt", "lines.txt"})
        if (symlink("/dev/null", f) != 0) {
            std::perror("zcp_fuzz: output link");
            std::abort();
        }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zcp_fuzz::write_wing(std::string_view(reinterpret_cast<const char*>(data), size), "");
    NullBuf nb;
    std::ostream console(&nb);
    try {
        zcp::run(console);
    } catch (const zcp::InputError&) {
    } catch (const zcp::CapacityError&) {
    }
    return 0;
}
