/*
 * Builds the shop's items and sub-tabs from parsed JSON in two stages with different failure
 * rules. A wrong outer shape throws and yields no inventory, while a bad entry is left out and
 * described in the caller's problems list, so the remaining entries still load. ReadMembers does
 * the strict member checking for both kinds of entry, and the readers above FromJson report faults
 * by throwing ContentError.
 */
#include "game/shop/ShopInventory.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/content/ContentError.h"

namespace Brisklet {

namespace {

using Json = nlohmann::json;
using Engine::ContentError;
using Engine::InContext;

// Rejects a name outside the known list before read sees it, so the readers can let their last
// else stand for the one remaining name. Members that are absent are simply not visited; required
// ones are checked by the caller afterwards.
template <class Read>
void ReadMembers(const Json& entry, std::initializer_list<std::string_view> known, Read read) {
    if (!entry.is_object())
        throw ContentError(fmt::format("expected an object, got {}", entry.dump()));
    for (const auto& [name, value] : entry.items()) {
        if (std::ranges::find(known, name) == known.end())
            throw ContentError(fmt::format("unknown member {}", name));
        InContext(name, [&] { read(name, value); });
    }
}

// Keeps order and duplicates, which matter because materials are handed out by position: a name
// listed twice is used twice as often.
std::vector<std::string> ReadNames(const Json& value) {
    std::vector<std::string> names;
    const auto& list = Engine::Detail::ParseList(value);
    for (std::size_t i = 0; i < list.size(); ++i)
        InContext(fmt::format("[{}]", i), [&] {
            std::string name;
            Engine::Detail::Parse(list[i], name);
            names.push_back(std::move(name));
        });
    return names;
}

ShopItemType ReadType(const Json& value) {
    try {
        return static_cast<ShopItemType>(Engine::Detail::ParseEnum(value, ShopItemTypeNames()));
    } catch (const ContentError&) {
        // Replaces the parser's message with one that shows the rejected value.
        throw ContentError(fmt::format("unknown item type {}", value.dump()));
    }
}

ShopItem ReadItem(const Json& entry, const ShopInventory::MaterialCheck& materialExists) {
    ShopItem item;
    // The enum always holds some value, so a separate flag is needed to tell a missing ItemType
    // from a given one.
    bool typed = false;
    ReadMembers(entry,
                {"UniqueName", "Icon", "ItemType", "InitiallyOwned", "PreviewPrefab", "Prefab",
                 "Color", "CrosshairSize", "Materials", "Materials2"},
                [&](const std::string& name, const Json& value) {
                    using Engine::Detail::Parse;
                    // The final else takes Materials2. A name added to the known list without its
                    // own branch here would be read into Materials2 as well.
                    if (name == "UniqueName")
                        Parse(value, item.UniqueName);
                    else if (name == "Icon")
                        Parse(value, item.Icon);
                    else if (name == "ItemType")
                        item.ItemType = ReadType(value), typed = true;
                    else if (name == "InitiallyOwned")
                        Parse(value, item.InitiallyOwned);
                    else if (name == "PreviewPrefab")
                        Parse(value, item.PreviewPrefab);
                    else if (name == "Prefab")
                        Parse(value, item.Prefab);
                    else if (name == "Color")
                        Parse(value, item.Color);
                    else if (name == "CrosshairSize")
                        Parse(value, item.CrosshairSize);
                    else if (name == "Materials")
                        item.Materials = ReadNames(value);
                    else
                        item.Materials2 = ReadNames(value);
                });
    if (item.UniqueName.empty()) throw ContentError("UniqueName: missing or empty");
    if (!typed) throw ContentError("ItemType: missing");
    // Runs after all members are read, and an empty materialExists turns the check off. Comparing
    // the list's address picks the member name for the message.
    for (const auto* list : {&item.Materials, &item.Materials2})
        for (const std::string& material : *list)
            if (materialExists && !materialExists(material))
                throw ContentError(fmt::format("{}: material \"{}\" is not in Materials.json",
                                               list == &item.Materials ? "Materials" : "Materials2",
                                               material));
    return item;
}

// Only TabType is required; a sub-tab without icons is accepted with those fields at their
// defaults.
CategorySubTab ReadSubTab(const Json& entry) {
    CategorySubTab tab;
    bool typed = false;
    ReadMembers(entry, {"TabType", "Icon", "IconSelected"},
                [&](const std::string& name, const Json& value) {
                    if (name == "TabType")
                        tab.TabType = ReadType(value), typed = true;
                    else if (name == "Icon")
                        Engine::Detail::Parse(value, tab.Icon);
                    else
                        Engine::Detail::Parse(value, tab.IconSelected);
                });
    if (!typed) throw ContentError("TabType: missing");
    return tab;
}

}  // namespace

ShopInventory ShopInventory::FromJson(const Json& json, std::string_view source,
                                      const MaterialCheck& materialExists,
                                      std::vector<std::string>& problems) {
    ShopInventory inventory;
    const Json::array_t* items = nullptr;
    const Json::array_t* subTabs = nullptr;
    InContext(source, [&] {
        if (!json.is_object()) throw ContentError("expected an object with Items and SubTabs");
        for (const auto& [name, value] : json.items())
            if (name != "Items" && name != "SubTabs")
                throw ContentError(fmt::format("unknown member {}", name));
        // Each pair carries the address of an outer pointer, so the loop body fills items and
        // subTabs. Both are dereferenced below without a test, so a missing or wrongly typed list
        // has to leave by exception. They point into json and are used only during this call.
        for (auto [name, list] : {std::pair{"Items", &items}, std::pair{"SubTabs", &subTabs}}) {
            const auto it = json.find(name);
            if (it == json.end()) throw ContentError(fmt::format("{}: missing", name));
            if (!it->is_array()) throw ContentError(fmt::format("{}: expected a list", name));
            *list = &it->get_ref<const Json::array_t&>();
        }
    });

    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < items->size(); ++i) {
        try {
            ShopItem item = ReadItem((*items)[i], materialExists);
            // The name is recorded only once the item has been read without error. If the first of
            // two items named A has an unknown material, the second is kept; if both are good, the
            // first wins.
            if (!names.insert(item.UniqueName).second)
                throw ContentError(
                    fmt::format("UniqueName \"{}\" is used by an earlier item", item.UniqueName));
            inventory.Items.push_back(std::move(item));
        } catch (const ContentError& error) {
            // Messages are appended, so what the caller already had in problems stays. The index
            // is the position in the JSON list, not in inventory.Items, which is shorter once an
            // entry has been left out.
            problems.push_back(fmt::format("{}: Items[{}]: {}", source, i, error.what()));
        }
    }
    std::set<ShopItemType> tabTypes;
    for (std::size_t i = 0; i < subTabs->size(); ++i) {
        try {
            CategorySubTab tab = ReadSubTab((*subTabs)[i]);
            // One sub-tab per item type, under the same rule: the earlier valid one stays and a
            // repeat becomes a problem.
            if (!tabTypes.insert(tab.TabType).second)
                throw ContentError(
                    fmt::format("TabType {} has an earlier sub-tab", ToString(tab.TabType)));
            inventory.SubTabs.push_back(std::move(tab));
        } catch (const ContentError& error) {
            problems.push_back(fmt::format("{}: SubTabs[{}]: {}", source, i, error.what()));
        }
    }
    return inventory;
}

}  // namespace Brisklet
