#pragma once
// Moves a character's limbs for the state its animator plays: each state has a
// timeline of limb poses, played on the TimelinePlayer beside this component
// and started again while a looping state lasts. A switched-off animator (a
// rag doll) stops it, so that only the physics moves the limbs.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/Timeline.h"
#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Animator;
class TimelinePlayer;
template <class T>
class ComponentType;
template <class R>
class RecordType;
}  // namespace Engine

// Timelines read once per App and shared by every character.
class AnimationClips final : public Engine::Module {
public:
    static AnimationClips& Of(Engine::App& app);
    // Throws ContentError for a missing or bad file.
    std::shared_ptr<const Engine::Timeline> Load(Engine::App& app, const std::string& path);

private:
    std::unordered_map<std::string, std::shared_ptr<const Engine::Timeline>> m_Clips;
};

// An animator state and the timeline resource that poses the limbs in it.
struct StatePose {
    std::string State;
    std::string Clip;

    static void Describe(Engine::RecordType<StatePose>& type);
};

class CharacterAnimation : public Engine::Component {
public:
    std::vector<StatePose> Poses;

    static void Describe(Engine::ComponentType<CharacterAnimation>& type);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Engine::Handle<Engine::Animator> m_Animator;
    Engine::Handle<Engine::TimelinePlayer> m_Player;
    std::vector<std::shared_ptr<const Engine::Timeline>> m_Timelines;  // by pose
    std::string m_PlayingName;
};
