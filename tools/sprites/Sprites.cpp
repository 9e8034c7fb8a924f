/*
 * Draws the whole sprite set in memory, then either saves it under the content folder or compares
 * it with the files already there. WriteAll and StaleSprites both start from DrawAll and share the
 * path and border-text helpers, so a check looks at exactly the files and bytes a write produces.
 * Each run redraws everything; nothing is cached between calls.
 */
#include "Sprites.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace SpriteTool {
namespace {

namespace fs = std::filesystem;

std::vector<Sprite> DrawAll(const fs::path& fontFile) {
    std::vector<Sprite> sprites = UiSprites();
    for (Sprite& sprite : HudSprites(fontFile)) sprites.push_back(std::move(sprite));
    for (Sprite& sprite : AppIcons()) sprites.push_back(std::move(sprite));
    for (Sprite& sprite : StatSprites()) sprites.push_back(std::move(sprite));
    for (Sprite& sprite : ProgressSprites()) sprites.push_back(std::move(sprite));
    return sprites;
}

fs::path PictureFile(const fs::path& contentDir, const Sprite& sprite) {
    return contentDir / "Sprites" / (sprite.Name + ".png");
}

fs::path BorderFile(const fs::path& contentDir, const Sprite& sprite) {
    return contentDir / "Sprites" / (sprite.Name + ".json");
}

std::string BorderText(const std::array<int, 4>& border) {
    std::ostringstream text;
    text << "{\"Border\": [" << border[0] << ", " << border[1] << ", " << border[2] << ", "
         << border[3] << "]}\n";
    return text.str();
}

// A file that cannot be opened reads as an empty string, which never equals a border text, so a
// missing JSON counts as stale. Binary mode keeps the comparison byte for byte.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void WriteAll(const fs::path& contentDir, const fs::path& fontFile) {
    for (const Sprite& sprite : DrawAll(fontFile)) {
        sprite.Picture.Save(PictureFile(contentDir, sprite));
        if (sprite.Border)
            std::ofstream(BorderFile(contentDir, sprite), std::ios::binary)
                << BorderText(*sprite.Border);
    }
}

std::vector<std::string> StaleSprites(const fs::path& contentDir, const fs::path& fontFile) {
    std::vector<std::string> stale;
    for (const Sprite& sprite : DrawAll(fontFile)) {
        const bool borderStale =
            sprite.Border && ReadText(BorderFile(contentDir, sprite)) != BorderText(*sprite.Border);
        // Either cause adds the name once; a stale border skips the picture comparison.
        if (borderStale || !sprite.Picture.Matches(PictureFile(contentDir, sprite), 2))
            stale.push_back(sprite.Name);
    }
    return stale;
}

}  // namespace SpriteTool
