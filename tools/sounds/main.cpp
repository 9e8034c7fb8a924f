// brisklet_sounds --content content [--check]
// Synthesises the game's sound effects and music loops into <content>/Sounds;
// with --check writes nothing and fails when a committed clip is out of date.

#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "Sounds.h"

int main(int argc, char** argv) {
    CLI::App cli("Synthesises the sound effects and music");
    std::string content = "content";
    bool check = false;
    cli.add_option("--content", content, "the content folder")->check(CLI::ExistingDirectory);
    cli.add_flag("--check", check, "compare with the committed clips instead of writing");
    CLI11_PARSE(cli, argc, argv);
    try {
        if (check) {
            const auto stale = SoundTool::StaleSounds(content);
            for (const auto& name : stale)
                std::fprintf(stderr, "brisklet_sounds: Sounds/%s.wav is out of date\n",
                             name.c_str());
            return stale.empty() ? 0 : 1;
        }
        SoundTool::WriteAll(content);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brisklet_sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
