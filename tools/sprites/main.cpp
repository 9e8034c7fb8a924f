// brisklet_sprites --content content [--check]
// Draws the screens' and the gun HUD's sprites into <content>/Sprites/Ui and
// <content>/Sprites/Hud; with --check writes nothing and fails when a
// committed sprite is out of date.

#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "Sprites.h"

int main(int argc, char** argv) {
    CLI::App cli("Draws the interface and HUD sprites");
    std::string content = "content";
    bool check = false;
    cli.add_option("--content", content, "the content folder")->check(CLI::ExistingDirectory);
    cli.add_flag("--check", check, "compare with the committed sprites instead of writing");
    CLI11_PARSE(cli, argc, argv);
    try {
        if (check) {
            const auto stale = SpriteTool::StaleSprites(content);
            for (const auto& name : stale)
                std::fprintf(stderr, "brisklet_sprites: Sprites/%s.png is out of date\n",
                             name.c_str());
            return stale.empty() ? 0 : 1;
        }
        SpriteTool::WriteAll(content);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brisklet_sprites: %s\n", e.what());
        return 1;
    }
    return 0;
}
