// with_cpus N PROGRAM [ARGS...]: runs PROGRAM allowed only the first N CPUs of this process's
// affinity mask (all of them when it has fewer), so that a test can run the program as on a
// machine of N CPUs.
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: with_cpus N PROGRAM [ARGS...]\n");
        return 2;
    }
    const int n = std::atoi(argv[1]);
    cpu_set_t mask, keep;
    CPU_ZERO(&mask);
    CPU_ZERO(&keep);
    if (n < 1 || sched_getaffinity(0, sizeof mask, &mask) != 0) {
        std::fprintf(stderr, "with_cpus: no CPU count or no affinity mask\n");
        return 2;
    }
    for (int c = 0, k = 0; c < CPU_SETSIZE && k < n; ++c)
        if (CPU_ISSET(c, &mask)) {
            CPU_SET(c, &keep);
            ++k;
        }
    if (sched_setaffinity(0, sizeof keep, &keep) != 0) {
        std::perror("with_cpus: sched_setaffinity");
        return 2;
    }
    execv(argv[2], argv + 2);
    std::perror("with_cpus: exec");
    return 127;
}
