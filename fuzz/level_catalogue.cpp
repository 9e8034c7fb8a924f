// The level catalogue: any bytes as content/LevelInfo.json, read as the game
// flow reads it and written back as the catalogue tool writes it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/content/ContentError.h"
#include "engine/content/JsonReader.h"
#include "game/levels/LevelInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    try {
        const nlohmann::json json =
            Engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        const Brisklet::LevelInfo info = Brisklet::LevelInfo::FromJson(json, "LevelInfo.json");
        (void)info.GetLevelCountBySet("Levels");
        (void)info.ToJson().dump();
    } catch (const Engine::Json::JsonError&) {
    } catch (const Engine::ContentError&) {
    }
    return 0;
}
