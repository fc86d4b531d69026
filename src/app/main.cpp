// zephyrcanopus: one batch run, no arguments, no questions. Reads zephyrcanopus.txt and its
// airfoil files from the working directory and writes the plans, the 3D model, the report and the
// lines list. An error in the input ends the run with a message on stderr and exit status 1.
#include <exception>
#include <iostream>

#include "app/run.h"

int main() {
    std::ios::sync_with_stdio(false);
    try {
        zcp::run(std::cout);
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << e.what() << '\n';
        return 1;
    }
    std::cout.flush();
    return 0;
}
