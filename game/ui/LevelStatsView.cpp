/*
 * Prices a passed level in coins. EntriesOf turns kill counts, surviving hostages and headshots
 * into entries, each worth its count times a bounty, and SumOf adds those entries up for a view's
 * total. Bounties are read from the economy settings at every call and nothing is cached here.
 * Products and sums are worked out in 64 bits and cut back to 32 with a warning, so a huge count
 * cannot wrap round to a negative payout.
 */
#include "game/ui/LevelStatsView.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/config/Config.h"
#include "game/world/WorldNames.h"

namespace Brisklet {
namespace {

// The fallback applies both when the whole economy block is absent and when only this field is.
// The test is on presence, not value, so a configured 0 stays 0.
int32_t Bounty(std::optional<int32_t> EconomyData::*member, int32_t fallback) {
    const std::optional<EconomyData>& economy = Config::Instance().GetEconomyData();
    return economy && (*economy).*member ? *((*economy).*member) : fallback;
}

}  // namespace

void ZombieImage::Describe(Engine::RecordType<ZombieImage>& type) {
    type.EnumField("Type", &ZombieImage::Type, ZombieTypeNames())
        .Field("Sprite", &ZombieImage::Sprite);
}

int32_t ZombieBounty(ZombieType type) {
    switch (type) {
        case ZombieType::Basic:
            return Bounty(&EconomyData::BasicZombieBounty, 5);
        case ZombieType::Baseball:
            return Bounty(&EconomyData::BaseballZombieBounty, 25);
        case ZombieType::Football:
            return Bounty(&EconomyData::FootballZombieBounty, 50);
        case ZombieType::Boss:
            return Bounty(&EconomyData::BossZombieBounty, 50);
        // Leaves the switch for the 0 below, so its kills still get an entry, worth nothing.
        case ZombieType::Bomber:
            break;
    }
    return 0;
}

int32_t RescueBounty() {
    return Bounty(&EconomyData::RescueBounty, 25);
}

int32_t HeadshotBounty() {
    return Bounty(&EconomyData::HeadshotBounty, 5);
}

int32_t MultiplyCoins(int32_t coins, int32_t multiplier) {
    // Widened before the multiplication: 100000 x 50000 is 5000000000, which is clamped to
    // 2147483647.
    const int64_t product = static_cast<int64_t>(coins) * multiplier;
    const int64_t kept = std::clamp<int64_t>(product, INT32_MIN, INT32_MAX);
    if (kept != product)
        Engine::Log::Warning("coins: {} x {} does not fit 32 bits; {} is paid", coins, multiplier,
                             kept);
    return static_cast<int32_t>(kept);
}

int32_t LevelStatsView::SumOf(const std::vector<Entry>& entries) {
    int64_t sum = 0;
    for (const Entry& entry : entries) sum += entry.Coins;
    if (sum <= INT32_MAX) return static_cast<int32_t>(sum);
    Engine::Log::Warning("coins: a level's total of {} does not fit 32 bits; {} is paid", sum,
                         INT32_MAX);
    return INT32_MAX;
}

std::string LevelStatsView::SpriteOf(ZombieType type) const {
    // The first image listed for a kind wins; a kind with no image gives an empty sprite, and its
    // entry is still made.
    const auto found = std::ranges::find(ZombieImages, type, &ZombieImage::Type);
    return found == ZombieImages.end() ? std::string() : found->Sprite;
}

std::vector<LevelStatsView::Entry> LevelStatsView::EntriesOf(const LevelStats& stats) const {
    std::vector<Entry> entries;
    for (const auto& [type, count] : stats.ZombieKillCounts)
        entries.push_back(
            {EntryKind::Kill, SpriteOf(type), count, MultiplyCoins(count, ZombieBounty(type))});
    // Added even when nobody survived, unlike the headshots below.
    entries.push_back({EntryKind::Survive, HostageImage, stats.HostageSurviveCount,
                       MultiplyCoins(stats.HostageSurviveCount, RescueBounty())});
    if (stats.HeadshotCount > 0)
        entries.push_back({EntryKind::Headshot, HeadshotImage, stats.HeadshotCount,
                           MultiplyCoins(stats.HeadshotCount, HeadshotBounty())});
    return entries;
}

}  // namespace Brisklet
