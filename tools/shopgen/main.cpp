// brisklet_shopgen --content content [--check]
// Writes the shop's catalogue, skin materials, showcase models, thumbnails and
// crosshair shapes; with --check writes nothing and fails when a committed
// file is out of date.

#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "ShopGen.h"

int main(int argc, char** argv) {
    CLI::App cli("Generates the shop's content");
    std::string content = "content";
    bool check = false;
    cli.add_option("--content", content, "the content folder")->check(CLI::ExistingDirectory);
    cli.add_flag("--check", check, "compare with the committed files instead of writing");
    CLI11_PARSE(cli, argc, argv);
    try {
        if (check) {
            const auto stale = ShopTool::StaleShopContent(content);
            for (const auto& name : stale)
                std::fprintf(stderr, "brisklet_shopgen: %s is out of date\n", name.c_str());
            return stale.empty() ? 0 : 1;
        }
        ShopTool::WriteShopContent(content);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brisklet_shopgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
