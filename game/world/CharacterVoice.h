#pragma once
// The voices of the characters, authored beside a Zombie or a Hostage. A
// zombie groans now and then as it walks (one of GroanClips, at intervals
// round GroanSeconds, kept apart from the other zombies' so a crowd does not
// drone), growls as it bites and cries out as it dies; the hostage it bit
// cries out; a hostage alive when the level is passed cheers. Every sound
// comes from where the character stands. The timings draw on a generator of
// the voice's own, seeded by its object's name, so the game's random source
// and therefore the game itself play exactly as they would in silence.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"

namespace Engine {
template <class T>
class ComponentType;
}

class Hostage;
class Zombie;

namespace Brisklet {

enum class GameState : int32_t;

class ZombieVoice : public Engine::Component {
public:
    std::vector<std::string> GroanClips;
    float GroanSeconds = 6;
    std::string BiteClip;
    std::string DeathClip;

    // No two groans of any zombies start closer together than this.
    static constexpr double GroanGap = 0.8;

    static void Describe(Engine::ComponentType<ZombieVoice>& type);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Say(const std::string& clip);
    void ScheduleGroan(double now);

    Engine::Random m_Random;
    double m_NextGroan = 0;
    Engine::Subscription m_Bite;
    Engine::Subscription m_Dead;
};

class HostageVoice : public Engine::Component {
public:
    std::string CryClip;
    std::string CheerClip;

    static void Describe(Engine::ComponentType<HostageVoice>& type);

    void Cry();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(GameState state);

    Engine::Subscription m_GameState;
};

}  // namespace Brisklet
