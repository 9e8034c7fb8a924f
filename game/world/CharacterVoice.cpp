/*
 * Plays the sounds of zombies and hostages from where they stand, driven by events and by a groan
 * timer. Each zombie voice keeps its own next groan time, while one gate per App remembers the
 * last groan of the whole crowd. A bite goes from the zombie's OnBite event to its own growl and
 * then to Cry on the bitten hostage's voice. The event handlers capture this, so the subscriptions
 * made in OnStart are reset in OnDestroy.
 */
#include "game/world/CharacterVoice.h"

#include <memory>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/render/Audio.h"
#include "game/core/GameManager.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"

namespace Brisklet {
namespace {

// When the App's zombies last began a groan: one for the whole crowd.
struct GroanGate final : Engine::Module {
    // Far enough in the past that the first groan passes the gap test even at game time 0.
    double Last = -1e9;

    static GroanGate& Of(Engine::App& app) {
        if (GroanGate* gate = app.FindModule<GroanGate>()) return *gate;
        return app.Install(std::make_unique<GroanGate>());
    }
};

// FNV-1a: the same seed for the same name on every machine.
uint64_t SeedOf(const std::string& name) {
    uint64_t hash = 14695981039346656037ull;
    // Without the cast, bytes above 127 would be negative where char is signed, and the same name
    // would hash differently there.
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

void PlayFrom(const Engine::Component& owner, const std::string& clip) {
    if (!clip.empty())
        Engine::Audio::Of(owner.GetApp()).PlayAt(clip, owner.GetTransform().Position());
}

}  // namespace

void ZombieVoice::Describe(Engine::ComponentType<ZombieVoice>& type) {
    type.Field("GroanClips", &ZombieVoice::GroanClips)
        .Field("GroanSeconds", &ZombieVoice::GroanSeconds)
        .Field("BiteClip", &ZombieVoice::BiteClip)
        .Field("DeathClip", &ZombieVoice::DeathClip);
}

void ZombieVoice::OnStart() {
    // The seed has to be set before ScheduleGroan, which draws the first interval from m_Random.
    m_Random.SetSeed(SeedOf(GetObject().Name()));
    ScheduleGroan(GetApp().GetTime().GameTime());
    Zombie* zombie = GetObject().GetComponent<Zombie>();
    if (!zombie) return;
    m_Bite = zombie->OnBite.Subscribe([this](Zombie&, Hostage& hostage) {
        Say(BiteClip);
        if (HostageVoice* voice = hostage.GetObject().GetComponent<HostageVoice>()) voice->Cry();
    });
    m_Dead = zombie->OnDead.Subscribe([this](Zombie&, bool) { Say(DeathClip); });
}

void ZombieVoice::OnDestroy() {
    m_Bite.Reset();
    m_Dead.Reset();
}

void ZombieVoice::ScheduleGroan(double now) {
    // The interval is half to one and a half times GroanSeconds: 3 to 9 seconds for the default of
    // 6.
    m_NextGroan = now + GroanSeconds * m_Random.Range(0.5f, 1.5f);
}

void ZombieVoice::OnFrame() {
    const double now = GetApp().GetTime().GameTime();
    if (GroanClips.empty() || now < m_NextGroan) return;
    const Zombie* zombie = GetObject().GetComponent<Zombie>();
    const GameManager* game = GameManager::Instance();
    GroanGate& gate = GroanGate::Of(GetApp());
    // Rescheduling comes before the checks, so a groan refused by the gap or the game state is
    // dropped. The zombie then waits a whole new interval instead of trying again on the next
    // frame.
    ScheduleGroan(now);
    if (!zombie || !zombie->IsAlive() || (game && game->GameState() != GameState::Playing) ||
        now - gate.Last < GroanGap)
        return;
    gate.Last = now;
    Say(GroanClips[static_cast<std::size_t>(
        m_Random.Range(0, static_cast<int32_t>(GroanClips.size())))]);
}

void ZombieVoice::Say(const std::string& clip) {
    PlayFrom(*this, clip);
}

void HostageVoice::Describe(Engine::ComponentType<HostageVoice>& type) {
    type.Field("CryClip", &HostageVoice::CryClip).Field("CheerClip", &HostageVoice::CheerClip);
}

void HostageVoice::Cry() {
    PlayFrom(*this, CryClip);
}

void HostageVoice::OnStart() {
    if (GameManager* game = GameManager::Instance())
        m_GameState = game->GameStateChanged.Subscribe(
            [this](GameState state) { OnGameStateChanged(state); });
}

void HostageVoice::OnDestroy() {
    m_GameState.Reset();
}

void HostageVoice::OnGameStateChanged(GameState state) {
    const Hostage* hostage = GetObject().GetComponent<Hostage>();
    if (state == GameState::LevelPassed && hostage && hostage->IsAlive())
        PlayFrom(*this, CheerClip);
}

}  // namespace Brisklet
