// A playing frame while the player holds the automatic rifle down: a shot every
// cooldown (no magazine to empty), and 50 bullets in flight sweeping every
// physics step. Compare with the same level's frame with no shooting.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/GameScene.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "game/player/Bullet.h"

namespace {

constexpr int BulletsInFlight = 50;
constexpr int RifleLevel = 12;

// Level 12 of the shipped content in play, the rifle in hand.
class RifleRange {
public:
    RifleRange() {
        m_Scene.Game().GoTo(RifleLevel, -1, true);
        Frames(60);
    }

    Brisklet::PlayerController& Player() { return *Brisklet::GameManager::Instance()->Player; }
    void Frames(int count) { m_Scene.Step(count); }
    // The finger down and the rifle zoomed in, firing for as long as the finger stays.
    void HoldTrigger() {
        Gun& rifle = *Player().CurrentGun();
        rifle.HasMagazine = false;
        rifle.MagazineBulletCount = Gun::UnlimitedBullets;
        Engine::Input::Of(m_App).PointerDown({540, 900});
        Frames(30);
    }
    // Bullets climbing into the sky above the street, replaced as they expire.
    void KeepBulletsFlying() {
        std::erase_if(m_Bullets, [](const auto& bullet) { return !bullet; });
        const auto bullet =
            m_App.FindModule<Engine::Resources>()->LoadTemplate("Prefabs/Bullets/Bullet");
        while (m_Bullets.size() < BulletsInFlight) {
            const float x = static_cast<float>(m_Bullets.size() % 10) - 4.5f;
            m_Bullets.emplace_back(&Engine::Instantiate(m_App.GetScene(), *bullet, {x, 20, 0},
                                                        Engine::EulerToQuat({-60, 0, 0})));
        }
    }
    uint64_t Shots() { return m_App.GetTrace().Count("ShotFired"); }

private:
    Bench::GameScene m_Scene;
    Engine::App& m_App = m_Scene.App();
    std::vector<Engine::Handle<Engine::Object>> m_Bullets;
};

void FiringFrame(benchmark::State& state) {
    RifleRange range;
    range.HoldTrigger();
    const uint64_t before = range.Shots();
    for (auto _ : state) {
        range.KeepBulletsFlying();
        range.Frames(1);
    }
    state.counters["shotsPerFrame"] =
        static_cast<double>(range.Shots() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(FiringFrame)->Unit(benchmark::kMicrosecond);

void QuietFrame(benchmark::State& state) {
    RifleRange range;
    for (auto _ : state) range.Frames(1);
}
BENCHMARK(QuietFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
