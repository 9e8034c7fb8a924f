// Prints one line per level that ended in a run's trace.

#include <fstream>
#include <iostream>

#include "LevelRecap.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: brisklet_levelrecap TRACE\n";
        return 2;
    }
    std::ifstream trace(argv[1]);
    if (!trace) {
        std::cerr << "brisklet_levelrecap: cannot read " << argv[1] << '\n';
        return 2;
    }
    for (const auto& recap : LevelRecap::Read(trace))
        std::cout << LevelRecap::Format(recap) << '\n';
    return 0;
}
