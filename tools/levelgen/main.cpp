// The level generator: argument parsing and reporting only.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/levelgen/BuildingPrefabs.h"
#include "tools/levelgen/CrowdLevel.h"
#include "tools/levelgen/DrivingLevel.h"
#include "tools/levelgen/LevelFiles.h"

// CLI11_PARSE returns from here on bad arguments or --help, so nothing is written until the
// options have been checked. The steps then run one after another; a throw from one skips the rest
// and gives exit code 1, and the catch undoes nothing that earlier steps wrote. `count` applies to
// the regular levels alone, while `seed` also goes to the driving levels.
int main(int argc, char** argv) {
    std::filesystem::path contentDir;
    int count = 60;
    uint64_t seed = 1;
    CLI::App cli{"Writes the regular levels, <content>/Levels/Level001.json onwards, from a seed."};
    cli.add_option("--content", contentDir, "Content folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    // PositiveNumber turns down 0 and negative counts during parsing, ahead of the first write.
    cli.add_option("--count", count, "Number of levels (default 60)")->check(CLI::PositiveNumber);
    cli.add_option("--seed", seed, "Seed of the layouts (default 1)");
    CLI11_PARSE(cli, argc, argv);

    try {
        // WriteLevels runs to its end before the first name is printed, since a range-for
        // evaluates its range once.
        for (const std::string& name : Brisklet::LevelGen::WriteLevels(contentDir, count, seed))
            std::cout << "brisklet_levelgen: removed " << name << '\n';
        std::cout << "brisklet_levelgen: wrote " << count << " levels to "
                  << (contentDir / Brisklet::LevelGen::GeneratedSetName).string() << '\n';
        Brisklet::LevelGen::WriteBuildingPrefabs(contentDir);
        std::cout << "brisklet_levelgen: wrote the building prefabs\n";
        Brisklet::LevelGen::WriteCrowdLevel(contentDir);
        std::cout << "brisklet_levelgen: wrote " << Brisklet::LevelGen::CrowdLevelPath << '\n';
        Brisklet::LevelGen::WriteDrivingLevels(contentDir, seed);
        std::cout << "brisklet_levelgen: wrote " << Brisklet::LevelGen::DrivingLevelCount
                  << " driving levels to "
                  << (contentDir / Brisklet::LevelGen::DrivingSetName).string() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "brisklet_levelgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
