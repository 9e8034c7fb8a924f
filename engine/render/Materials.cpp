/*
 * Builds the App's table of named materials from JSON and answers lookups by name. Of returns the
 * installed table, or has FromJson fill a new one entry by entry through ReadMaterial and installs
 * that. The InContext calls nest as parsing descends, so an error can name the file, the material
 * and the field.
 */
#include "engine/render/Materials.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::string_view ResourcePath = "Materials";

Material ReadMaterial(const nlohmann::json& entry) {
    if (!entry.is_object())
        throw ContentError(fmt::format("expected an object, got {}", entry.dump()));
    Material material;
    for (const auto& [key, value] : entry.items()) {
        if (key == "Color") {
            InContext("Color", [&] { Detail::Parse(value, material.Tint); });
        } else if (key == "Transparent") {
            InContext("Transparent", [&] { Detail::Parse(value, material.Transparent); });
        } else if (key == "Glow") {
            InContext("Glow", [&] { Detail::Parse(value, material.Glow); });
        } else {
            // A misspelt key such as "Colour" stops the load here instead of quietly leaving the
            // material white.
            throw ContentError(
                fmt::format("unknown field \"{}\" (expected Color, Transparent or Glow)", key));
        }
    }
    return material;
}

}  // namespace

Materials& Materials::Of(App& app) {
    if (Materials* materials = app.FindModule<Materials>()) return *materials;
    Materials loaded;
    if (Resources* resources = app.FindModule<Resources>()) {
        // The file is checked for first because having none is allowed: the table then starts
        // empty and lookups fall back.
        const std::string file = fmt::format("{}.json", ResourcePath);
        if (std::filesystem::is_regular_file(resources->ContentDir() / file))
            loaded = FromJson(resources->RequireJson(ResourcePath), file);
    }
    return app.Install(std::make_unique<Materials>(std::move(loaded)));
}

Materials Materials::FromJson(const nlohmann::json& document, std::string_view file) {
    Materials materials;
    InContext(file, [&] {
        if (!document.is_object())
            throw ContentError(fmt::format("expected an object of materials by name, got {}",
                                           document.type_name()));
        for (const auto& [name, entry] : document.items()) {
            InContext(fmt::format("material \"{}\"", name),
                      [&] { materials.Set(name, ReadMaterial(entry)); });
        }
    });
    return materials;
}

const Material& Materials::Find(std::string_view name) {
    if (const auto found = m_Table.find(name); found != m_Table.end()) return found->second;
    // insert reports true just the first time a name goes in, so a renderer asking every frame
    // logs one warning.
    if (m_Reported.insert(std::string(name)).second)
        Log::Warning("no material \"{}\"; drawing it as {}", name, DefaultName);
    // A "Default" entry in the table wins over the built-in grey. The reference returned points
    // into the map, so a later Set of that name shows through it.
    if (const auto fallback = m_Table.find(DefaultName); fallback != m_Table.end())
        return fallback->second;
    return BuiltInDefault;
}

}  // namespace Engine
