#pragma once
// The crowded level for benchmarks: 200 zombies of every kind walking the street
// at 20 hostages who never die, so that the crowd keeps at it; and the bot at it
// with the minigun.

#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

#include "bench/GameScene.h"
#include "bench/TimedBot.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/player/Gun.h"
#include "game/player/PlayerController.h"
#include "game/world/Hostage.h"

namespace Bench {

inline constexpr int32_t Unkillable = std::numeric_limits<int32_t>::max() / 2;

// The crowd after `seconds` of walking towards hostages who never die.
inline bool StartCrowd(GameScene& scene, int seconds, benchmark::State& state) {
    scene.Game().GoToPath("Levels/Stress/Crowd");
    scene.Step(2);
    Brisklet::Level* level = scene.Game().CurrentLevel.Get();
    if (!level) {
        state.SkipWithError("the crowd level did not load");
        return false;
    }
    for (const auto& hostage : level->Hostages) {
        hostage->MaxHealth = Unkillable;
        hostage->SetCurrentHealth(Unkillable);
    }
    scene.Step(seconds * 60);
    state.counters["zombies"] = static_cast<double>(level->Zombies.size());
    return true;
}

// The bot at the crowd with the minigun, the only gun it has, firing without
// a reload: the frame with a stream of bullets sweeping through the crowd and
// the dead piling up. The bot, or nullptr when the level did not load.
inline TimedBot* StartMinigunBot(GameScene& scene, benchmark::State& state) {
    if (!StartCrowd(scene, static_cast<int>(state.range(0)), state)) return nullptr;
    Brisklet::PlayerController& player = *scene.Game().Player;
    for (Gun* gun : player.GetGuns()) gun->IsUnlocked = gun->GunType == GunType::Minigun;
    Gun& minigun = *player.GetGun(GunType::Minigun);
    minigun.HasMagazine = false;
    minigun.MagazineBulletCount = Gun::UnlimitedBullets;
    player.SelectGun(GunType::Minigun);
    TimedBot& bot = scene.App().Install(std::make_unique<TimedBot>());
    // Long enough to press, zoom in and start firing.
    scene.Step(90);
    bot.TakeSpent();
    return &bot;
}

}  // namespace Bench
