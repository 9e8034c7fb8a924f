// The level catalogue tool: argument parsing only.

#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/catalogue/Catalogue.h"

int main(int argc, char** argv) {
    std::filesystem::path contentDir;
    bool check = false;
    CLI::App cli{
        "Rebuilds <content>/LevelInfo.json and the levels' navigation bakes from the level "
        "templates."};
    cli.add_option("--content", contentDir, "Content folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    cli.add_flag("--check", check,
                 "Write nothing; fail when LevelInfo.json or a bake is out of date");
    // On a bad option, a missing folder or --help this macro returns from main with the parser's
    // exit code, so Run is reached only with a content folder that existed when the arguments were
    // parsed.
    CLI11_PARSE(cli, argc, argv);
    return Brisklet::Catalogue::Run(contentDir, check, std::cout, std::cerr);
}
