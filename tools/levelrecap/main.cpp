// Prints one line per level that ended in a run's trace; with --table, tab-separated
// columns (level, won, seconds, shots, hits, hostages lost, gun, kills by cause) for tools.

#include <fstream>
#include <iostream>
#include <string_view>

#include <fmt/format.h>

#include "LevelRecap.h"

int main(int argc, char** argv) {
    const bool table = argc == 3 && std::string_view(argv[1]) == "--table";
    if (argc != 2 && !table) {
        std::cerr << "usage: brisklet_levelrecap [--table] TRACE\n";
        return 2;
    }
    const char* file = argv[argc - 1];
    std::ifstream trace(file);
    if (!trace) {
        std::cerr << "brisklet_levelrecap: cannot read " << file << '\n';
        return 2;
    }
    for (const auto& recap : LevelRecap::Read(trace)) {
        if (table) {
            std::cout << fmt::format(
                "{}\t{}\t{:.1f}\t{}\t{}\t{}\t{}\t{}\n", recap.Level, recap.Won ? "won" : "lost",
                recap.Seconds, recap.Shots, recap.Hits, recap.Hostages - recap.HostagesSaved,
                recap.Gun.empty() ? "-" : recap.Gun, LevelRecap::FormatKills(recap.KillsByCause));
        } else {
            std::cout << LevelRecap::Format(recap) << '\n';
        }
    }
    return 0;
}
