// libFuzzer target: each input is one wing (see fuzz_input.h), run as a whole in a scratch folder;
// its console goes nowhere. The errors a run may end with on bad input (InputError, a CapacityError
// naming a count over its capacity) are expected. A finding is a crash, a sanitizer report, another
// exception, a hang, a leak; an internal table error ("table x: index ..."), which only a fault of
// the program can raise once the readers check what the stages rely on; and a run that ends
// normally over a plan that cannot be cut: NaN in any output, an infinity in either drawing, or a
// number lost to a run of asterisks (output_check.h).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>

#include "app/run.h"
#include "fuzz_input.h"
#include "output_check.h"
#include "model/errors.h"

namespace {

class NullBuf : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

std::string scratch;

std::string slurp(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

[[noreturn]] void finding(const char* what, const std::string& detail) {
    std::fprintf(stderr, "zcp_fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zcp_fuzz::write_wing(std::string_view(reinterpret_cast<const char*>(data), size), "");
    NullBuf nb;
    std::ostream console(&nb);
    try {
        zcp::run(console);
    } catch (const zcp::InputError&) {
        return 0;
    } catch (const zcp::CapacityError& e) {
        if (std::string_view(e.what()).rfind("table ", 0) == 0) finding("internal table error", e.what());
        return 0;
    }
    const std::string fault = zcp_fuzz::unsound_output(slurp("zephyrcanopus.txt"), slurp("zephyrcanopus.dxf"),
                                                       slurp("zcp-3d.dxf"), slurp("zcp-out.txt"), slurp("lines.txt"));
    if (!fault.empty()) finding("a run ended normally over an unsound output", fault);
    return 0;
}
