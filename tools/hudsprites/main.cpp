// brisklet_hudsprites --content content
// Draws the gun HUD's sprites into <content>/Sprites/Hud.

#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "HudSprites.h"

int main(int argc, char** argv) {
    CLI::App cli("Draws the gun HUD's sprites");
    std::string content = "content";
    cli.add_option("--content", content, "the content folder")->check(CLI::ExistingDirectory);
    CLI11_PARSE(cli, argc, argv);
    // WriteAll throws when the font or a sprite file fails; catching it here turns that into a
    // message on stderr and exit code 1 instead of an abrupt termination.
    try {
        HudSprites::WriteAll(content);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brisklet_hudsprites: %s\n", e.what());
        return 1;
    }
    return 0;
}
