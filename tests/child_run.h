#pragma once
// Runs the built program as a child process in a folder, with a time bound (an alarm that ends a
// hang with SIGALRM instead of stalling the suite) and its peak memory taken from the kernel.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace zcp::test {

struct ChildRun {
    bool exited = false;  // false when a signal (the alarm) ended it
    int status = -1;
    long peak_kb = 0;
};

// The program ZCP_EXE run in `dir`, its stdout and stderr into the files named (absolute paths).
inline ChildRun run_bounded(const std::string& dir, const std::string& out, const std::string& err, unsigned seconds) {
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGPIPE, SIG_DFL);
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0 || chdir(dir.c_str()) != 0) _exit(125);
        dup2(o, 1);
        dup2(e, 2);
        alarm(seconds);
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
    return r;
}

}  // namespace zcp::test
