/*
 * Finds sprites by name and caches what it learns about each. On the first request for a name,
 * Find reads the pixel size from the PNG header, then applies the optional JSON settings for
 * borders and sheet cells. Failures are cached as well, so a bad sprite is neither reread nor
 * logged again. Sprites::Of needs the App's Resources module in place first, since both the
 * content folder and the JSON come from it.
 */
#include "engine/render/Sprites.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonReader.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::array<unsigned char, 8> PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// PNG stores its integers with the highest byte first. Each byte is widened to unsigned before
// shifting, since shifting a promoted int by 24 could reach its sign bit.
uint32_t BigEndian(const unsigned char* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
           uint32_t{bytes[3]};
}

// Size and element types are checked before any conversion, so a malformed value ends in a
// ContentError that quotes it.
Vec4 ReadFour(const nlohmann::json& value, std::string_view expected) {
    const bool fits = value.is_array() && value.size() == 4 &&
                      std::all_of(value.begin(), value.end(),
                                  [](const nlohmann::json& v) { return Json::FitsFloat(v); });
    if (!fits) throw ContentError(fmt::format("expected {}, got {}", expected, value.dump()));
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
            value[3].get<float>()};
}

void ReadSettings(const nlohmann::json& settings, SpriteInfo& sprite) {
    if (!settings.is_object())
        throw ContentError(fmt::format("expected an object, got {}", settings.type_name()));
    for (const auto& [key, value] : settings.items()) {
        if (key == "Border") {
            InContext("Border",
                      [&] { sprite.Border = ReadFour(value, "[left, bottom, right, top]"); });
        } else if (key == "Cells") {
            InContext("Cells", [&] {
                for (const nlohmann::json& cell : Detail::ParseList(value)) {
                    const Vec4 pixels = ReadFour(cell, "[x, y, width, height]");
                    // Cells are authored from the top-left but stored from the bottom-left, so y
                    // is flipped. In a sheet 64 high, a cell at y 0 with height 16 starts at 64 -
                    // 0 - 16 = 48, stored as 0.75.
                    const Vec2 min(pixels.x, sprite.Size.y - pixels.y - pixels.w);
                    sprite.Cells.push_back(
                        {min / sprite.Size, Vec2(pixels.z, pixels.w) / sprite.Size});
                }
            });
        } else {
            throw ContentError(fmt::format("unknown field \"{}\" (expected Border or Cells)", key));
        }
    }
}

}  // namespace

std::optional<glm::ivec2> PngSize(const std::filesystem::path& file) {
    // The signature, then the IHDR chunk: length, type, width, height.
    std::array<unsigned char, 24> header{};
    std::ifstream in(file, std::ios::binary);
    // A file that is missing or shorter than the 24 bytes fails this read and counts as no PNG.
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (!std::equal(PngSignature.begin(), PngSignature.end(), header.begin())) return std::nullopt;
    // The type follows the 8 signature bytes and the 4 length bytes, hence offset 12; width and
    // height sit at 16 and 20.
    if (std::string_view(reinterpret_cast<const char*>(&header[12]), 4) != "IHDR")
        return std::nullopt;
    return glm::ivec2(BigEndian(&header[16]), BigEndian(&header[20]));
}

Sprites& Sprites::Of(App& app) {
    if (Sprites* sprites = app.FindModule<Sprites>()) return *sprites;
    Resources* resources = app.FindModule<Resources>();
    if (!resources)
        throw std::logic_error("sprites need the content folder's Resources installed first");
    return app.Install(std::make_unique<Sprites>(*resources));
}

const SpriteInfo* Sprites::Find(std::string_view name) {
    // An entry without a value records an earlier failure, which is why it returns nullptr without
    // trying again.
    if (const auto cached = m_Cache.find(name); cached != m_Cache.end())
        return cached->second ? &*cached->second : nullptr;
    // The empty entry goes in before loading, so every early return below leaves the failure
    // recorded. Map nodes do not move on later insertions, which keeps this reference and the
    // pointers handed out valid.
    std::optional<SpriteInfo>& entry = m_Cache[std::string(name)];
    const std::string path = std::string(Folder) + "/" + std::string(name);
    const std::filesystem::path file = m_Resources.ContentDir() / (path + ".png");
    const std::optional<glm::ivec2> size = PngSize(file);
    if (!size) {
        Log::Warning("no sprite \"{}\": {} is not a PNG file", name, file.string());
        return nullptr;
    }
    SpriteInfo sprite{file, Vec2(*size), Vec4(0), {}};
    try {
        // When LoadJson returns null, the sprite keeps zero borders and no cells.
        if (const nlohmann::json* settings = m_Resources.LoadJson(path))
            InContext(fmt::format("{}.json", path), [&] { ReadSettings(*settings, sprite); });
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
    // Stored only once everything has been read, so settings that fail halfway never reach the
    // cache.
    entry = std::move(sprite);
    return &*entry;
}

}  // namespace Engine
