#pragma once
// The materials renderers name, from content/Materials.json:
//
//   { "Zombie": {"Color": [0.4, 0.6, 0.3, 1]},
//     "Rack":   {"Color": [1, 1, 1, 0.4], "Transparent": true},
//     "Flash":  {"Color": [1, 0.9, 0.5, 1], "Glow": true} }
//
// A material left without Color is white; a transparent one blends by its
// alpha, an opaque one ignores it. A glowing one shines by itself: neither the
// sun nor shadows nor fog change its colour (flashes, tracers, lit eyes). A name the table lacks draws as "Default"
// (a light grey unless the file gives one), with a warning once per name.

#include <map>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Math.h"

namespace Engine {

struct Material {
    Color Tint{1};
    bool Transparent = false;
    bool Glow = false;

    friend bool operator==(const Material&, const Material&) = default;
};

class Materials final : public Module {
public:
    static constexpr std::string_view DefaultName = "Default";
    static constexpr Material BuiltInDefault{{0.8f, 0.8f, 0.8f, 1.0f}, false, false};

    // Finds the App's table, installing it on first use from the content
    // folder's Materials.json (empty without one). A bad file throws
    // ContentError naming the file and the place.
    static Materials& Of(App& app);

    // Reads a document as the file above; file names it in ContentError messages.
    static Materials FromJson(const nlohmann::json& document, std::string_view file);

    bool Contains(std::string_view name) const { return m_Table.contains(name); }
    void Set(std::string name, Material material) { m_Table[std::move(name)] = material; }
    // Adds other's materials (a second file of them), replacing same-named ones.
    void Merge(const Materials& other) {
        for (const auto& [name, material] : other.m_Table) m_Table[name] = material;
    }
    // The named material, or the default one for a name the table lacks.
    const Material& Find(std::string_view name);

private:
    std::map<std::string, Material, std::less<>> m_Table;
    std::set<std::string, std::less<>> m_Reported;
};

}  // namespace Engine
