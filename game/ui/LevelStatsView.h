#pragma once
// What the reward screens show of a passed level: its statistics turned into
// entries (kills per zombie kind, the hostages that survived, the headshots)
// worth the economy's bounties, and their coin total. Two views derive from
// it, the row view and the badge view; both keep the total in Total, from
// which the reward screens credit the coins, and a multiplier changes it in place.
//
// Bounties come from the remote economy settings each time they are needed,
// with defaults: basic 5, baseball 25, football 50, boss 50, any other kind 0;
// a surviving hostage 25, a headshot 5.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "game/levels/LevelStats.h"
#include "game/world/ZombieType.h"

namespace Brisklet {

// The sprite of one zombie kind.
struct ZombieImage {
    ZombieType Type = ZombieType::Basic;
    std::string Sprite;

    static void Describe(Engine::RecordType<ZombieImage>& type);
};

int32_t ZombieBounty(ZombieType type);
int32_t RescueBounty();
int32_t HeadshotBounty();

// Coins times a multiplier, kept within 32 bits (a larger product is clamped and logged).
int32_t MultiplyCoins(int32_t coins, int32_t multiplier);

class LevelStatsView : public Engine::Component {
public:
    enum class EntryKind { Kill, Survive, Headshot };
    struct Entry {
        EntryKind Kind;
        std::string Sprite;
        int32_t Count = 0;
        int32_t Coins = 0;
    };

    std::vector<ZombieImage> ZombieImages;
    std::string HostageImage;
    std::string HeadshotImage;
    std::string MoneyBubbleImage;
    int32_t Total = 0;

    // Replaces what the view showed with the level's statistics and their total.
    virtual void Load(const LevelStats& stats) = 0;
    // Total = Total x multiplier, shown.
    virtual void UpdateTotal(int32_t multiplier) = 0;

    // A row or badge per kill kind in the table's order, the survivors, and
    // the headshots when there were any.
    std::vector<Entry> EntriesOf(const LevelStats& stats) const;

protected:
    template <class View>
    static void DescribeImages(Engine::ComponentType<View>& type) {
        using Sprite = std::string View::*;
        type.Field("ZombieImages",
                   static_cast<std::vector<ZombieImage> View::*>(&View::ZombieImages))
            .Field("HostageImage", static_cast<Sprite>(&View::HostageImage))
            .Field("HeadshotImage", static_cast<Sprite>(&View::HeadshotImage))
            .Field("MoneyBubbleImage", static_cast<Sprite>(&View::MoneyBubbleImage));
    }
    // The entries' coins added up, kept within 32 bits.
    static int32_t SumOf(const std::vector<Entry>& entries);

private:
    std::string SpriteOf(ZombieType type) const;
};

}  // namespace Brisklet
