#pragma once
// When to ask for a rating and what a rating does. The question comes at the
// listed level numbers (1, 30 and 60 unless the remote configuration lists
// others) until the player has rated once; a rating of four or five opens the
// game's page in the app store. The page's link is built from the package
// identifier in the content's "Store" settings.
//
// A plain shared object, created on first use and living as long as the
// process. Trace: "StoreOpened" (url) for every store page opened, also in
// headless runs, which open nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class App;
}  // namespace Engine

namespace Brisklet {

class RateusManager {
public:
    static RateusManager& Instance();
    // Back to the default list (tests).
    static void Reset();

    // The store's page for a package identifier.
    static std::string StoreLink(std::string_view packageIdentifier);
    // Dot-separated names of letters, digits and underscores, each starting
    // with a letter, at least two: nothing else can reach the link.
    static bool IsPackageIdentifier(std::string_view text);

    // Replaces the list when the configuration has one.
    void UpdateRateusLevels(const std::optional<std::vector<int32_t>>& rateUsLevels);
    const std::vector<int32_t>& RateUsLevels() const { return m_RateUsLevels; }
    // Opens the question when the current level is listed and no rating was given.
    void CheckRateus();
    void CloseRateus();

private:
    void OnRatingGiven(Engine::App& app, int32_t rating);

    std::vector<int32_t> m_RateUsLevels{1, 30, 60};
};

}  // namespace Brisklet
