/*
 * Turns the look tables and the authored models into the shop's files, all in memory first.
 * MakeShopContent runs one Generator, whose Inputs reads the materials, scene and crosshairs up
 * front. For each gun and character it collects the model's material names, sorts them into roles
 * with RoleOf, and derives the shades, catalogue entries, previews and thumbnails from them.
 * Items, sub-tabs and materials gather in members and become text only after the last one is
 * added. WriteShopContent saves the result, while StaleShopContent compares the same result with
 * the files on disk.
 */
#include "ShopGen.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "ShopArt.h"
#include "ShopLooks.h"

namespace ShopTool {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Selects the material rules in RoleOf, where ModelOf finds the model, and whether a look gets one
// skin or two.
enum class Kind { Gun, Zombie, Hostage };
// What a part of a model shows of a skin; Drop leaves it out of the display model.
enum class Role { Main, Second, Trim, Skin, Keep, Drop };

// A row drives everything made for one item type. For a gun, Source has two uses: the node name
// under the player's Guns and the icon name under Hud/Guns.
struct Target {
    const char* ItemType;
    const char* Short;  // item names start with it
    Figure Drawing;
    Kind Of;
    const char* Source;  // the gun's name in the scene, or the character's prefab
};

// The row order here is the order of the items and sub-tabs in the catalogue.
constexpr Target Weapons[] = {
    {"WeaponSniper", "Sniper", Figure::Sniper, Kind::Gun, "Sniper"},
    {"WeaponM4", "M4", Figure::M4, Kind::Gun, "M4"},
    {"WeaponMinigun", "Minigun", Figure::Minigun, Kind::Gun, "Minigun"},
    {"WeaponRocket", "Rocket", Figure::Rocket, Kind::Gun, "RocketLauncher"},
    {"WeaponAirstrike", "Airstrike", Figure::AirStrike, Kind::Gun, "AirStrike"},
    {"WeaponShotgun", "Shotgun", Figure::Shotgun, Kind::Gun, "Shotgun"},
};
// Each ItemType here needs an entry in CharacterIcons, because AddSubTabs looks it up with at(),
// which throws when the key is missing.
constexpr Target Characters[] = {
    {"CharacterHostage", "Hostage", Figure::Hostage, Kind::Hostage, "Prefabs/Hostage"},
    {"CharacterZombieBasic", "ZombieBasic", Figure::Basic, Kind::Zombie,
     "Prefabs/Zombies/ZombieBasic"},
    {"CharacterZombieBaseball", "ZombieBaseball", Figure::Baseball, Kind::Zombie,
     "Prefabs/Zombies/ZombieBaseball"},
    {"CharacterZombieAmerican", "ZombieFootball", Figure::Football, Kind::Zombie,
     "Prefabs/Zombies/ZombieFootball"},
    {"CharacterZombieBoss", "ZombieBoss", Figure::Boss, Kind::Zombie, "Prefabs/Zombies/ZombieBoss"},
    {"CharacterZombieBomber", "ZombieBomber", Figure::Bomber, Kind::Zombie,
     "Prefabs/Zombies/ZombieBomber"},
};
// Crosshair item types by the gun whose HUD crosshair they replace.
constexpr std::pair<const char*, const char*> Crosshairs[] = {
    {"CrosshairSniper", "Sniper"},       {"CrosshairM4", "M4"},
    {"CrosshairMinigun", "Minigun"},     {"CrosshairRocket", "RocketLauncher"},
    {"CrosshairAirstrike", "AirStrike"}, {"CrosshairShotgun", "Shotgun"},
};
// The sub-tab icon of each character type.
const std::map<std::string, std::string> CharacterIcons = {
    {"CharacterHostage", "Ui/StatHostage"},         {"CharacterZombieBasic", "Ui/StatBasic"},
    {"CharacterZombieBaseball", "Ui/StatBaseball"}, {"CharacterZombieAmerican", "Ui/StatFootball"},
    {"CharacterZombieBoss", "Ui/StatBoss"},         {"CharacterZombieBomber", "Ui/StatBomber"},
};
// The shop's own shapes are drawn a little smaller than the scope's reticle.
constexpr float LargestShopCrosshair = 600;

// Maps a material name to its role. An unlisted gun material counts as Main and is repainted,
// while an unlisted character material is kept as authored. The prefix test lets numbered variants
// share a role, so both "HostageShirt1" and "HostageShirt2" would be Main.
Role RoleOf(Kind kind, const std::string& material) {
    const auto starts = [&](const char* prefix) { return material.rfind(prefix, 0) == 0; };
    switch (kind) {
        case Kind::Gun:
            if (material == "PlayerSkin" || material == "Sleeve") return Role::Drop;
            if (material == "Wood") return Role::Second;
            if (material == "Metal" || material == "Barrel") return Role::Trim;
            return Role::Main;
        case Kind::Zombie:
            if (material == "Zombie" || material == "BossSkin") return Role::Skin;
            if (material == "ZombiePants") return Role::Second;
            if (material == "BaseballCap" || material == "FootballHelmet" || material == "Dynamite")
                return Role::Trim;
            if (starts("ZombieShirt") || material == "BaseballShirt" || material == "BossShirt" ||
                material == "FootballJersey" || material == "BomberVest")
                return Role::Main;
            return Role::Keep;
        case Kind::Hostage:
            if (starts("HostageShirt")) return Role::Main;
            if (starts("HostagePants")) return Role::Second;
            if (starts("Hair")) return Role::Trim;
            return Role::Keep;
    }
    // Only a value outside the enumerators gets here, since each case above returns.
    return Role::Keep;
}

// A node's children, or an empty list.
const nlohmann::json& ChildrenOf(const nlohmann::json& node) {
    // Static, because the function returns a reference that must outlive the call. Both arms of
    // the conditional are const lvalues, so no copy is made.
    static const nlohmann::json none = nlohmann::json::array();
    const auto it = node.find("children");
    return it == node.end() ? none : *it;
}

// Both failures come out as a runtime_error that starts from the file, since the parser's own
// message doesn't know which file it was reading.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

// What the generator needs of a Materials.json entry; one without a Color stays white, the default
// of Rgb.
struct Authored {
    Rgb Colour;
    bool Glow = false;
};

// The authored files, read once and not changed afterwards, so pointers into the scene and
// crosshair trees stay valid while this object lives. Character prefabs are the exception: ModelOf
// reads them on demand.
class Inputs {
public:
    explicit Inputs(const fs::path& content) : m_Content(content) {
        const nlohmann::json materials = ReadJson(content / "Materials.json");
        for (const auto& [name, value] : materials.items()) {
            Authored material;
            // Only the first three numbers are taken; ColourJson writes its own alpha later.
            if (value.contains("Color")) {
                const auto& c = value["Color"];
                material.Colour = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>()};
            }
            material.Glow = value.value("Glow", false);
            m_Materials[name] = material;
        }
        m_Scene = ReadJson(content / "Scenes/Game.json");
        m_Crosshairs = ReadJson(content / "Ui/Crosshairs.json");
    }

    // Throws for an unlisted name, so each material a model uses must be in Materials.json, even
    // the ones whose role is Drop, because ClassicPalette looks up all parts.
    Authored MaterialOf(const std::string& name) const {
        const auto it = m_Materials.find(name);
        if (it == m_Materials.end()) throw std::runtime_error("Materials.json has no " + name);
        return it->second;
    }

    // The model a target's skins dress.
    nlohmann::json ModelOf(const Target& target) const {
        // A character's Source is a path under the content folder without its extension, such as
        // Prefabs/Hostage for Prefabs/Hostage.json.
        if (target.Of != Kind::Gun)
            return ReadJson(m_Content / (std::string(target.Source) + ".json"));
        // Guns have no prefab here; their models sit inside the player in the scene, for example
        // Arm/Recoil/Guns/Sniper/Mesh/Model. SceneRoot throws instead of returning null, so its
        // result can be dereferenced at once.
        const nlohmann::json* node = Child(*SceneRoot("Player"), "Arm/Recoil/Guns");
        node = node ? Child(*node, std::string(target.Source) + "/Mesh/Model") : nullptr;
        if (!node)
            throw std::runtime_error(std::string("Scenes/Game.json: no model for the ") +
                                     target.Source);
        return *node;
    }

    // The HUD crosshair of a gun: its sprite and size.
    std::pair<std::string, std::array<float, 2>> HudCrosshair(const std::string& gun) const {
        // Found in two steps: the gun's panel has a component whose CrosshairImage holds a path,
        // and that path leads to the image node.
        const nlohmann::json* panel = Child(m_Crosshairs, gun + "Crosshair");
        std::string imagePath;
        if (panel)
            for (const auto& component : panel->value("components", nlohmann::json::array()))
                if (component.contains("CrosshairImage")) imagePath = component["CrosshairImage"];
        // The path is followed from the root of Crosshairs.json, not from the gun's panel.
        const nlohmann::json* image = imagePath.empty() ? nullptr : Child(m_Crosshairs, imagePath);
        if (!image)
            throw std::runtime_error("Ui/Crosshairs.json: no crosshair image for the " + gun);
        std::pair<std::string, std::array<float, 2>> found{"", {0, 0}};
        // The sprite and the size come from two different components of the same node, so the
        // whole list is searched.
        for (const auto& component : (*image)["components"]) {
            if (component["type"] == "Image") found.first = component["Sprite"];
            if (component["type"] == "RectTransform" && component.contains("SizeDelta"))
                found.second = {component["SizeDelta"][0], component["SizeDelta"][1]};
        }
        return found;
    }

private:
    // Searches only the top level of the scene and takes the first object with the name.
    const nlohmann::json* SceneRoot(const std::string& name) const {
        for (const auto& object : m_Scene["objects"])
            if (object.value("name", "") == name) return &object;
        throw std::runtime_error("Scenes/Game.json has no " + name);
    }
    // Follows a path of names separated by slashes, one level per name, and returns null as soon
    // as a name isn't found. Among siblings with the same name the last one wins, as the loop
    // doesn't stop at a match. An empty path gives the node itself.
    static const nlohmann::json* Child(const nlohmann::json& node, const std::string& path) {
        const nlohmann::json* at = &node;
        std::stringstream names(path);
        for (std::string name; std::getline(names, name, '/');) {
            const nlohmann::json* next = nullptr;
            for (const auto& child : ChildrenOf(*at))
                if (child.value("name", "") == name) next = &child;
            if (!next) return nullptr;
            at = next;
        }
        return at;
    }

    fs::path m_Content;
    std::map<std::string, Authored> m_Materials;
    nlohmann::json m_Scene;
    nlohmann::json m_Crosshairs;
};

// Walks the model depth first, a node's own components before its children, and lists each
// material once in the order first met. That order matters: ClassicPalette takes a role's colour
// from the first material that has it.
void CollectMaterials(const nlohmann::json& node, std::vector<std::string>& out) {
    for (const auto& component : node.value("components", nlohmann::json::array())) {
        // A renderer without a material counts as "Default", the same name DisplayNode uses, so
        // the shade it refers to exists.
        if (component.value("type", "") == "MeshRenderer") {
            const std::string material = component.value("Material", "Default");
            if (std::find(out.begin(), out.end(), material) == out.end()) out.push_back(material);
        }
        // HostageLook names its materials in lists instead of on a renderer, so they are gathered
        // here to get shades as well.
        if (component.value("type", "") == "HostageLook")
            for (const char* list : {"Shirts", "Pants", "Hair"})
                for (const auto& name : component.value(list, nlohmann::json::array()))
                    if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    }
    for (const auto& child : ChildrenOf(node)) CollectMaterials(child, out);
}

// Always opaque. The floats widen to double on the way into the JSON, so 0.95f is written as
// 0.949999988079071.
Json ColourJson(Rgb c) {
    return Json::array({c.R, c.G, c.B, 1.0});
}

// One skin of one target: its name, palette and the parts it dresses.
struct Skin {
    // Key of the skin's plain material, and the prefix of its part shades: "SkinSniperTiger" gives
    // "SkinSniperTiger.Wood".
    std::string Name;
    Palette Colours;
    // Makes the parts take their authored colours and glow instead of the palette.
    bool Classic = false;
};

// Collects the output of one run. Make moves the result out, so a Generator serves for a single
// call.
class Generator {
public:
    explicit Generator(const fs::path& content) : m_In(content) {}

    // The Add calls come first because they fill m_Items, m_SubTabs and m_Materials, which are
    // turned into text at the end; anything added after the dump would be lost.
    ShopContent Make() {
        for (const Target& target : Weapons) AddTarget(target);
        for (const Target& target : Characters) AddTarget(target);
        for (const auto& [type, gun] : Crosshairs) AddCrosshairs(type, gun);
        AddSubTabs();
        // One picture per shape is enough for all guns, since their items share the icon and bring
        // the colour themselves.
        for (const CrosshairLook& look : CrosshairLooks())
            m_Out.Pictures.push_back({"Shop/Crosshair" + look.Shape, CrosshairShape(look.Shape)});
        // A sheet of one cell, for the "<sprite=0>" of the price texts.
        m_Out.Pictures.push_back({"Shop/Coin", Coin()});
        m_Out.Files.push_back({"Sprites/Shop/Coin.json", "{\"Cells\": [[0, 0, 64, 64]]}\n"});
        // Json is the ordered variant, so keys come out in insertion order and the text stays the
        // same from run to run, which the check relies on.
        m_Out.Files.push_back({"Shop/Inventory.json",
                               Json{{"Items", m_Items}, {"SubTabs", m_SubTabs}}.dump(1) + "\n"});
        m_Out.Files.push_back({"Shop/Materials.json", m_Materials.dump(1) + "\n"});
        // A member isn't moved implicitly on return, so without std::move all the pictures would
        // be copied.
        return std::move(m_Out);
    }

private:
    // The colours of the target's own look, role by role, from its first part of each role.
    Palette ClassicPalette(Kind kind, const std::vector<std::string>& parts) const {
        // emplace leaves an existing role alone, so the first part wins: with "Metal" before
        // "Barrel", Trim takes the colour of "Metal".
        std::map<Role, Rgb> colours;
        for (const std::string& part : parts)
            colours.emplace(RoleOf(kind, part), m_In.MaterialOf(part).Colour);
        // A missing Second or Trim falls back to Main, and a missing Main to mid grey. RoleOf
        // gives the Skin role only to zombies, so hostages and guns get the constant skin tones
        // below.
        const auto role = [&](Role r, Rgb fallback) {
            const auto it = colours.find(r);
            return it == colours.end() ? fallback : it->second;
        };
        const Rgb main = role(Role::Main, {0.5f, 0.5f, 0.5f});
        return {main,
                role(Role::Second, main),
                role(Role::Trim, main),
                role(Role::Skin,
                     kind == Kind::Hostage ? Rgb{0.95f, 0.78f, 0.6f} : Rgb{0.45f, 0.62f, 0.36f}),
                Finish::Matte,
                Pattern::Plain};
    }

    // Writes one plain material under the skin's name, which the catalogue lists, and one shade
    // per part, which the preview's renderers refer to. Dropped parts are skipped here and in
    // DisplayNode alike; the two must agree, or a renderer would name a shade that isn't there.
    void AddSkinMaterials(const Skin& skin, Kind kind, const std::vector<std::string>& parts) {
        const Palette& p = skin.Colours;
        const bool neon = p.Surface == Finish::Neon;
        m_Materials[skin.Name] = {{"Color", ColourJson(p.Main)}};
        if (neon) m_Materials[skin.Name]["Glow"] = true;
        for (const std::string& part : parts) {
            const Role role = RoleOf(kind, part);
            if (role == Role::Drop) continue;
            const Authored authored = m_In.MaterialOf(part);
            Json shade;
            bool glow = false;
            // In the classic skin each part keeps its own colour, so two parts of one role, such
            // as "Metal" and "Barrel", can still differ, which a palette couldn't express.
            if (skin.Classic || role == Role::Keep) {
                shade["Color"] = ColourJson(authored.Colour);
                glow = authored.Glow;
            } else {
                // Drop and Keep are already handled above, so the last arm can only be Skin.
                const Rgb colour = role == Role::Main     ? p.Main
                                   : role == Role::Second ? p.Second
                                   : role == Role::Trim   ? p.Trim
                                                          : p.Skin;
                shade["Color"] = ColourJson(colour);
                // On a neon look only the main and trim parts glow; second-colour parts and skin
                // stay unlit.
                glow = neon && (role == Role::Main || role == Role::Trim);
            }
            if (glow) shade["Glow"] = true;
            m_Materials[skin.Name + "." + part] = shade;
        }
    }

    // The model with nothing but its renderers, each in the skin's shade of its part.
    static Json DisplayNode(const nlohmann::json& node, Kind kind, const std::string& skin) {
        // Copies a node recursively, keeping its name, transform and renderers and leaving out all
        // other components.
        Json out;
        out["name"] = node.value("name", "Part");
        for (const char* key : {"active", "position", "rotation", "scale"})
            if (node.contains(key)) out[key] = node[key];
        Json components = Json::array();
        for (const auto& component : node.value("components", nlohmann::json::array())) {
            if (component.value("type", "") != "MeshRenderer") continue;
            // The same default as in CollectMaterials, so the two see the same material names.
            const std::string material = component.value("Material", "Default");
            if (RoleOf(kind, material) == Role::Drop) continue;
            Json renderer = {{"type", "MeshRenderer"},
                             {"Mesh", component.value("Mesh", "Box")},
                             {"Material", skin + "." + material}};
            // Carried over so a renderer that is switched off in the model stays off on the stand.
            if (component.contains("enabled")) renderer["enabled"] = component["enabled"];
            components.push_back(renderer);
        }
        if (!components.empty()) out["components"] = components;
        Json children = Json::array();
        for (const auto& child : ChildrenOf(node)) {
            Json converted = DisplayNode(child, kind, skin);
            // Children are converted first, so empty branches vanish from the bottom up: a gun's
            // node that renders only "Sleeve" loses its renderer, and then isn't added itself.
            if (converted.contains("components") || converted.contains("children"))
                children.push_back(converted);
        }
        if (!children.empty()) out["children"] = children;
        return out;
    }

    // The display model on the stand: a character stands on it, a gun floats
    // above it, side on and larger, at the height of a character's chest.
    static std::string Preview(const nlohmann::json& model, const Target& target,
                               const std::string& skin, const std::string& item) {
        // The model's own root transform and active flag belong to its place in the game, so they
        // are replaced or removed here. The nodes below keep theirs, which holds the parts
        // together.
        Json shown = DisplayNode(model, target.Of, skin);
        shown["name"] = "Model";
        shown.erase("active");
        const bool gun = target.Of == Kind::Gun;
        shown["position"] = gun ? Json::array({0, 1.0, 0}) : Json::array({0, 0, 0});
        shown["rotation"] = gun ? Json::array({0, 90, 0}) : Json::array({0, 0, 0});
        shown["scale"] = gun ? Json::array({1.1, 1.1, 1.1}) : Json::array({1, 1, 1});
        return Json{{"name", item}, {"children", Json::array({shown})}}.dump(1) + "\n";
    }

    // Makes everything for one gun or character. The model and its part list are read once and
    // reused for all looks.
    void AddTarget(const Target& target) {
        const nlohmann::json model = m_In.ModelOf(target);
        std::vector<std::string> parts;
        CollectMaterials(model, parts);
        const Palette classic = ClassicPalette(target.Of, parts);
        for (const Look& look : Looks()) {
            // Recognised by address, which works because Looks() returns the same static vector
            // each time and the loop variable is a reference; a copied look would never match.
            const bool isClassic = &look == &Looks().front();
            // This name ties the outputs together: "SniperTiger" is the item, its thumbnail and
            // its preview, and "SkinSniperTiger" its material.
            const std::string item = target.Short + look.Name;
            Palette colours =
                isClassic ? classic : Palette{look.Main,    look.Second,
                                              look.Trim,    look.Skin.value_or(classic.Skin),
                                              look.Surface, look.Marks};
            std::vector<Skin> skins = {{"Skin" + item, colours, isClassic}};
            // Characters come in two cuts of a look, main and second colours swapped,
            // which the zombies of a kind and the two hostage lists alternate.
            if (target.Of != Kind::Gun) {
                // The second cut exists for the classic look as well, with unswapped colours, so
                // each character item has two materials.
                Palette swapped = colours;
                std::swap(swapped.Main, swapped.Second);
                skins.push_back({"Skin" + item + "2", isClassic ? colours : swapped, isClassic});
            }
            for (const Skin& skin : skins) AddSkinMaterials(skin, target.Of, parts);

            // Only the classic look is owned from the start.
            Json entry = {{"UniqueName", item},
                          {"Icon", "Shop/" + item},
                          {"ItemType", target.ItemType},
                          {"InitiallyOwned", isClassic},
                          {"PreviewPrefab", "Shop/Previews/" + item}};
            // A hostage item puts one cut in each of its two lists. Index 1 exists because
            // characters were given a second skin above.
            if (target.Of == Kind::Hostage) {
                entry["Materials"] = Json::array({skins[0].Name});
                entry["Materials2"] = Json::array({skins[1].Name});
            } else {
                // One name for a gun, two for a zombie.
                Json materials = Json::array();
                for (const Skin& skin : skins) materials.push_back(skin.Name);
                entry["Materials"] = materials;
            }
            m_Items.push_back(entry);

            // The preview wears the first cut, and the thumbnail below is drawn from the same
            // colours.
            m_Out.Files.push_back(
                {"Shop/Previews/" + item + ".json", Preview(model, target, skins[0].Name, item)});
            m_Out.Pictures.push_back({"Shop/" + item, Thumbnail(target.Drawing, colours)});
        }
    }

    // Adds the gun's own crosshair, already owned and at its authored size, then one item per shop
    // shape. The unique names use the gun's name and not the item type, so "CrosshairRocket" items
    // start with "CrosshairRocketLauncher".
    void AddCrosshairs(const std::string& type, const std::string& gun) {
        const auto [hudSprite, hudSize] = m_In.HudCrosshair(gun);
        const std::string prefix = "Crosshair" + gun;
        m_Items.push_back({{"UniqueName", prefix + "Classic"},
                           {"Icon", hudSprite},
                           {"ItemType", type},
                           {"InitiallyOwned", true},
                           {"CrosshairSize", Json::array({hudSize[0], hudSize[1]})}});
        // Shop shapes get a square as long as the longer side of the HUD crosshair, up to the
        // limit: 120 by 80 gives 120, and 800 by 700 gives 600.
        const float side = std::min(std::max(hudSize[0], hudSize[1]), LargestShopCrosshair);
        for (const CrosshairLook& look : CrosshairLooks())
            m_Items.push_back({{"UniqueName", prefix + look.Shape},
                               {"Icon", "Shop/Crosshair" + look.Shape},
                               {"ItemType", type},
                               {"Color", ColourJson(look.Colour)},
                               {"CrosshairSize", Json::array({side, side})}});
    }

    // One tab per item type, in the order the items were added. The selected icon is the same as
    // the normal one.
    void AddSubTabs() {
        for (const Target& target : Weapons)
            m_SubTabs.push_back({{"TabType", target.ItemType},
                                 {"Icon", std::string("Hud/Guns/") + target.Source},
                                 {"IconSelected", std::string("Hud/Guns/") + target.Source}});
        for (const Target& target : Characters)
            m_SubTabs.push_back({{"TabType", target.ItemType},
                                 {"Icon", CharacterIcons.at(target.ItemType)},
                                 {"IconSelected", CharacterIcons.at(target.ItemType)}});
        // A crosshair tab shows the picture of its gun, so it shares the icon of that gun's own
        // tab.
        for (const auto& [type, gun] : Crosshairs)
            m_SubTabs.push_back({{"TabType", type},
                                 {"Icon", std::string("Hud/Guns/") + gun},
                                 {"IconSelected", std::string("Hud/Guns/") + gun}});
    }

    // Declared and filled first; the members below start empty and grow through the Add methods.
    Inputs m_In;
    ShopContent m_Out;
    // Starts as an explicit array, as a default Json is null and would be written as such if
    // nothing were added.
    Json m_Items = Json::array();
    Json m_SubTabs = Json::array();
    Json m_Materials = Json::object();
};

// Reads the bytes unchanged. A file that can't be opened gives an empty text, which never equals a
// generated one, so StaleShopContent reports it.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Shared by writing and checking, so both look in the same place.
fs::path PictureFile(const fs::path& content, const Picture& picture) {
    return content / "Sprites" / (picture.Name + ".png");
}

}  // namespace

// Writes nothing to disk; each call reads the inputs anew.
ShopContent MakeShopContent(const fs::path& contentDir) {
    return Generator(contentDir).Make();
}

// Everything is generated before the old previews are removed, so bad input throws while the files
// on disk are still untouched.
void WriteShopContent(const fs::path& contentDir) {
    const ShopContent content = MakeShopContent(contentDir);
    // Previews of looks no longer sold go with them.
    fs::remove_all(contentDir / "Shop/Previews");
    for (const TextFile& file : content.Files) {
        const fs::path path = contentDir / file.Path;
        // Needed for the previews above all, whose folder was just deleted.
        fs::create_directories(path.parent_path());
        // Binary keeps the line ends as generated, and ReadText reads them back the same way for
        // the comparison.
        std::ofstream out(path, std::ios::binary);
        out << file.Text;
        if (!out) throw std::runtime_error("cannot write " + path.string());
    }
    for (const Picture& picture : content.Pictures) {
        const fs::path path = PictureFile(contentDir, picture);
        fs::create_directories(path.parent_path());
        picture.Image.Save(path);
    }
}

// Returns paths relative to the content folder; an empty list means everything is up to date.
// Texts must be equal byte for byte, while pictures are judged by Raster's own comparison.
std::vector<std::string> StaleShopContent(const fs::path& contentDir) {
    std::vector<std::string> stale;
    const ShopContent content = MakeShopContent(contentDir);
    for (const TextFile& file : content.Files)
        if (ReadText(contentDir / file.Path) != file.Text) stale.push_back(file.Path);
    for (const Picture& picture : content.Pictures)
        if (!picture.Image.Matches(PictureFile(contentDir, picture), 2))
            stale.push_back("Sprites/" + picture.Name + ".png");
    return stale;
}

}  // namespace ShopTool
