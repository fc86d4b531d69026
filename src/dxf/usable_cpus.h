#pragma once
// How many CPUs the run may use: the threads of the drawings and of the file writers follow it.

namespace zcp {

// The CPUs in the calling thread's affinity mask, asked anew at each call; 0 when the system does
// not tell.
int cpus_in_affinity_mask();

// The CPUs the run may use: those of the process's affinity mask when the system tells them, else
// the machine's; at least 1. Asked once, at the first call, and kept for the rest of the run.
int usable_cpus();

}  // namespace zcp
