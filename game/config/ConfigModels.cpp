/*
 * Turns the JSON texts of the level and economy configuration into the structs the game reads.
 * Level data takes two steps, a plain model first and then a conversion that parses its level
 * list, while the economy model is already the final form.
 */
#include "game/config/ConfigModels.h"

#include "engine/content/JsonReader.h"
#include "game/config/ConfigParsers.h"

namespace Brisklet {

using Engine::Json::RecordReader;

LevelConfigModel ReadLevelConfigModel(std::string_view json) {
    // Built on the first call and reused afterwards. A new member needs a Field line here as well
    // as a line in ToLevelData, or it stays none.
    static const auto reader = RecordReader<LevelConfigModel>()
                                   .Field("LevelOrder", &LevelConfigModel::LevelOrder)
                                   .Field("LevelSet", &LevelConfigModel::LevelSet)
                                   .Field("BonusLevelSet", &LevelConfigModel::BonusLevelSet)
                                   .Field("SniperUnlock", &LevelConfigModel::SniperUnlock)
                                   .Field("M4Unlock", &LevelConfigModel::M4Unlock)
                                   .Field("MinigunUnlock", &LevelConfigModel::MinigunUnlock)
                                   .Field("RocketUnlock", &LevelConfigModel::RocketUnlock)
                                   .Field("AirStrikeUnlock", &LevelConfigModel::AirStrikeUnlock)
                                   .Field("ShotgunUnlock", &LevelConfigModel::ShotgunUnlock);
    // A JsonError from either step passes through to Config::ReadConfigValues, which stops its
    // read there.
    return reader.Read(Engine::Json::Parse(json));
}

EconomyModel ReadEconomyModel(std::string_view json) {
    static const auto reader =
        RecordReader<EconomyModel>()
            .Field("BasicZombieBounty", &EconomyModel::BasicZombieBounty)
            .Field("BaseballZombieBounty", &EconomyModel::BaseballZombieBounty)
            .Field("FootballZombieBounty", &EconomyModel::FootballZombieBounty)
            .Field("BossZombieBounty", &EconomyModel::BossZombieBounty)
            .Field("HeadshotBounty", &EconomyModel::HeadshotBounty)
            .Field("RescueBounty", &EconomyModel::RescueBounty)
            .Field("UnlockRandomPriceIncrease", &EconomyModel::UnlockRandomPriceIncrease)
            .Field("MoneyBonus", &EconomyModel::MoneyBonus);
    return reader.Read(Engine::Json::Parse(json));
}

// A model without LevelOrder gives an empty list, whereas a list with a bad item gives none. The
// designated initializers must follow the declaration order of LevelData.
LevelData ToLevelData(const LevelConfigModel& model) {
    return {
        .LevelOrder = ParseLevel(model.LevelOrder),
        .LevelSet = model.LevelSet,
        .BonusLevelSet = model.BonusLevelSet,
        .SniperUnlock = model.SniperUnlock,
        .M4Unlock = model.M4Unlock,
        .MinigunUnlock = model.MinigunUnlock,
        .RocketUnlock = model.RocketUnlock,
        .AirStrikeUnlock = model.AirStrikeUnlock,
        .ShotgunUnlock = model.ShotgunUnlock,
    };
}

}  // namespace Brisklet
