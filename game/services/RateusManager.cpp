/*
 * Asks for a rating at listed levels and turns a high one into a visit to the store page.
 * CheckRateus opens the panel and hands it a callback; when the player rates, OnRatingGiven stores
 * that fact, which stops later questions, and for a high enough rating reads and checks the
 * package identifier and opens the link. The panel is looked up on each call, so without a GUI
 * opening and closing do nothing.
 */
#include "game/services/RateusManager.h"

#include <algorithm>
#include <memory>

#include "engine/content/Resources.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/services/LinkOpener.h"
#include "game/config/Registry.h"
#include "game/ui/GuiManager.h"
#include "game/ui/RateusPanel.h"

namespace Brisklet {
namespace {

// The settings that name the game to the app store.
constexpr std::string_view StoreSettingsPath = "Store";
constexpr int32_t LowestStoreRating = 4;

// An owning pointer rather than a plain static object, so that Reset can drop it; references
// obtained from Instance end with it.
std::unique_ptr<RateusManager>& Shared() {
    static std::unique_ptr<RateusManager> shared;
    return shared;
}

RateusPanel* Panel() {
    GuiManager* gui = GuiManager::Instance();
    return gui ? gui->RateusPanel.Get() : nullptr;
}

// The package identifier of the store settings, or nothing with the problem logged.
std::optional<std::string> PackageIdentifier(Engine::App& app) {
    auto* resources = app.FindModule<Engine::Resources>();
    const nlohmann::json* settings = resources ? resources->LoadJson(StoreSettingsPath) : nullptr;
    const std::string file = std::string(StoreSettingsPath) + ".json";
    if (!settings) {
        Engine::Log::Error("{} is missing: the store page cannot be opened", file);
        return std::nullopt;
    }
    const auto found =
        settings->is_object() ? settings->find("packageIdentifier") : settings->end();
    // The type is tested before the value is read, because get<std::string> throws on other JSON
    // types.
    if (found == settings->end() || !found->is_string() ||
        !RateusManager::IsPackageIdentifier(found->get<std::string>())) {
        Engine::Log::Error(
            "{}: /packageIdentifier: expected names of letters, digits and underscores "
            "joined by dots; the store page is not opened",
            file);
        return std::nullopt;
    }
    return found->get<std::string>();
}

}  // namespace

RateusManager& RateusManager::Instance() {
    if (!Shared()) Shared() = std::make_unique<RateusManager>();
    return *Shared();
}

void RateusManager::Reset() {
    Shared().reset();
}

std::string RateusManager::StoreLink(std::string_view packageIdentifier) {
    return "market://details?id=" + std::string(packageIdentifier);
}

bool RateusManager::IsPackageIdentifier(std::string_view text) {
    // ASCII only, whatever the locale says a letter is.
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isNameChar = [&](char c) {
        return isLetter(c) || (c >= '0' && c <= '9') || c == '_';
    };
    int names = 0;
    std::size_t start = 0;
    // With <=, a text ending in a dot gets one more round with an empty name and is refused.
    // "a.b." has length 4: the names at 0 and 2 pass, then start is 4 and the name is empty. For
    // "a.b" start ends at 4, past length 3, with two names counted.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        const std::string_view name = text.substr(start, end - start);
        if (name.empty() || !isLetter(name.front()) || !std::ranges::all_of(name, isNameChar))
            return false;
        ++names;
        start = end + 1;
    }
    return names >= 2;
}

void RateusManager::UpdateRateusLevels(const std::optional<std::vector<int32_t>>& rateUsLevels) {
    // An empty list is taken as it is and turns the question off; no list keeps the current one.
    if (rateUsLevels) m_RateUsLevels = *rateUsLevels;
}

void RateusManager::CheckRateus() {
    RateusPanel* panel = Panel();
    if (!panel || Registry::RateusGiven() ||
        std::ranges::find(m_RateUsLevels, Registry::CurrentLevelNo()) == m_RateUsLevels.end())
        return;
    panel->Open();
    Engine::App& app = panel->GetApp();
    // Fetches the shared object when called rather than holding this, so the callback still finds
    // one after a Reset.
    panel->OnRatingGiven = [&app](int32_t rating) { Instance().OnRatingGiven(app, rating); };
}

void RateusManager::CloseRateus() {
    if (RateusPanel* panel = Panel()) panel->Close();
}

void RateusManager::OnRatingGiven(Engine::App& app, int32_t rating) {
    // Stored before the rating is judged, so a low one or a failed identifier lookup also ends the
    // asking.
    Registry::SetRateusGiven(true);
    Registry::Save();
    if (rating < LowestStoreRating) return;
    const std::optional<std::string> package = PackageIdentifier(app);
    if (!package) return;
    const std::string url = StoreLink(*package);
    app.GetTrace().Write("StoreOpened", {{"url", url}});
    if (Engine::LinkOpener* opener = Engine::LinkOpener::Current()) opener->OpenLink(url);
}

}  // namespace Brisklet
