// Airfoil files that never end or are no files at all: the run reads them only as far as its reads
// go, in bounded memory and time. Each run is a child process with an alarm as its time bound (a
// hang fails the test instead of stalling the suite) and its peak memory taken from the kernel.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr long kPeakLimitKb = 1500 * 1024;  // the sanitizer's shadow memory comes on top
#else
constexpr long kPeakLimitKb = 300 * 1024;
#endif
constexpr unsigned kTimeLimitS = 120;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ChildRun {
    bool exited = false;  // false when a signal (the alarm) ended it
    int status = -1;
    long peak_kb = 0;
    std::string err;
};

// Runs the program in `dir`, killed by SIGALRM after kTimeLimitS seconds.
ChildRun run_bounded(const fs::path& dir) {
    const fs::path out = dir.string() + ".stdout", err = dir.string() + ".stderr";
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGPIPE, SIG_DFL);
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0 || chdir(dir.c_str()) != 0) _exit(125);
        dup2(o, 1);
        dup2(e, 2);
        alarm(kTimeLimitS);
        execl(ZCP_EXE, ZCP_EXE, static_cast<char*>(nullptr));
        _exit(126);
    }
    ChildRun r;
    int st = 0;
    rusage ru{};
    if (pid < 0 || wait4(pid, &st, 0, &ru) != pid) return r;
    r.exited = WIFEXITED(st);
    r.status = r.exited ? WEXITSTATUS(st) : -1;
    r.peak_kb = ru.ru_maxrss;
    r.err = slurp(err);
    fs::remove(out);
    fs::remove(err);
    return r;
}

// A copy of the example wing in a fresh folder under the test's temporary directory.
fs::path example_copy(const std::string& name) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("zcp-endless-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(fs::path(ZCP_SOURCE_DIR) / "examples" / "wing"))
        fs::copy_file(e.path(), dir / e.path().filename());
    return dir;
}

struct NotAFile {
    const char* what;
    const char* airfoil;  // the example's airfoil file it replaces
    const char* message;  // the whole message on stderr
};

class AirfoilNotAFile : public ::testing::TestWithParam<NotAFile> {};

TEST_P(AirfoilNotAFile, EndsTheRunWithAClearErrorInBoundedTimeAndMemory) {
    const NotAFile& c = GetParam();
    const fs::path dir = example_copy(c.what);
    fs::remove(dir / c.airfoil);
    if (std::string(c.what) == "directory")
        fs::create_directory(dir / c.airfoil);
    else
        fs::create_symlink("/dev/zero", dir / c.airfoil);
    const ChildRun r = run_bounded(dir);
    EXPECT_TRUE(r.exited) << "ended by a signal: the time bound of " << kTimeLimitS << " s";
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, std::string(c.message) + "\n");
    EXPECT_LT(r.peak_kb, kPeakLimitKb);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AirfoilNotAFile,
    ::testing::Values(NotAFile{"zero_device", "zc-tip.txt",
                               "zc-tip.txt:1: line longer than 65536 characters (airfoil file of rib 15)"},
                      NotAFile{"directory", "zc-mid.txt", "zc-mid.txt: cannot be read (is a directory) (airfoil file of rib 8)"}),
    [](const ::testing::TestParamInfo<NotAFile>& i) { return std::string(i.param.what); });

// An airfoil file that is a FIFO whose writer never stops: the run reads the title, the counts and
// the points and no further, and writes exactly what it writes from the same airfoil as a file.
TEST(AirfoilEndless, FifoIsReadOnlyAsFarAsTheReadsGo) {
    signal(SIGPIPE, SIG_IGN);  // the writer sees EPIPE once the run closes the FIFO
    const fs::path ref = example_copy("fifo-ref"), dir = example_copy("fifo");
    for (const fs::path& d : {ref, dir}) {
        std::string geo = slurp(d / "zephyrcanopus.txt");
        const std::size_t at = geo.find("\n1 zc-root.txt ");
        ASSERT_NE(at, std::string::npos);
        geo.replace(at, 15, "\n1 zc-pipe.txt ");
        std::ofstream(d / "zephyrcanopus.txt", std::ios::binary | std::ios::trunc) << geo;
    }
    const std::string airfoil = slurp(ref / "zc-root.txt");
    std::ofstream(ref / "zc-pipe.txt", std::ios::binary) << airfoil;
    ASSERT_EQ(mkfifo((dir / "zc-pipe.txt").c_str(), 0644), 0);

    std::atomic<bool> stop{false};
    std::thread writer([&] {
        const std::string fifo = (dir / "zc-pipe.txt").string();
        int fd = -1;
        while (!stop && fd < 0) {  // no reader yet: opening without blocking fails with ENXIO
            fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (fd < 0) return;
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        std::string block = airfoil;
        const std::string junk = "0.5 0.5 and the file goes on\n";
        bool ok = write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size());
        block.clear();
        for (int k = 0; k < 256; ++k) block += junk;
        while (ok && !stop) {
            ok = write(fd, block.data(), block.size()) > 0;
        }
        close(fd);
    });
    const ChildRun r = run_bounded(dir);
    stop = true;
    writer.join();
    EXPECT_TRUE(r.exited) << "ended by a signal: the time bound of " << kTimeLimitS << " s";
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_LT(r.peak_kb, kPeakLimitKb);
    const ChildRun rr = run_bounded(ref);
    ASSERT_EQ(rr.status, 0) << rr.err;
    for (const char* f : {"zephyrcanopus.dxf", "zcp-3d.dxf", "zcp-out.txt", "lines.txt"})
        EXPECT_TRUE(slurp(dir / f) == slurp(ref / f)) << f;
    fs::remove_all(dir);
    fs::remove_all(ref);
}

}  // namespace
