/*
 * Plays the limb timeline that belongs to the animator's current state. OnCreate loads a clip for
 * each pose through the cache shared by the App, and OnFrame compares the animator's state name
 * with the last one seen to switch, restart or stop the player. Poses and m_Timelines run in
 * parallel: a pose's index is also its timeline's index, so Poses must not change after creation.
 */
#include "game/world/CharacterAnimation.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

// Installs the cache on first use, so no setup call is needed.
AnimationClips& AnimationClips::Of(Engine::App& app) {
    if (auto* clips = app.FindModule<AnimationClips>()) return *clips;
    return app.Install(std::make_unique<AnimationClips>());
}

std::shared_ptr<const Engine::Timeline> AnimationClips::Load(Engine::App& app,
                                                             const std::string& path) {
    // Only finished clips enter the map. A load that throws leaves it unchanged, so the next call
    // for that path tries again.
    if (const auto found = m_Clips.find(path); found != m_Clips.end()) return found->second;
    auto* resources = app.FindModule<Engine::Resources>();
    if (!resources) throw Engine::ContentError("no content to load the clip " + path + " from");
    const nlohmann::json& document = resources->RequireJson(path);
    auto clip = std::make_shared<const Engine::Timeline>(
        Engine::InContext(path, [&] { return Engine::Timeline::FromJson(document); }));
    m_Clips.emplace(path, clip);
    return clip;
}

void StatePose::Describe(Engine::RecordType<StatePose>& type) {
    type.Field("State", &StatePose::State).Field("Clip", &StatePose::Clip);
}

void CharacterAnimation::Describe(Engine::ComponentType<CharacterAnimation>& type) {
    type.Field("Poses", &CharacterAnimation::Poses);
}

void CharacterAnimation::OnCreate() {
    m_Animator = GetObject().GetComponent<Engine::Animator>();
    m_Player = GetObject().GetComponent<Engine::TimelinePlayer>();
    AnimationClips& clips = AnimationClips::Of(GetApp());
    for (const StatePose& pose : Poses) {
        try {
            m_Timelines.push_back(clips.Load(GetApp(), pose.Clip));
        } catch (const Engine::ContentError& error) {
            // The state shows no motion; the rest of the character works.
            Engine::Log::Error("{}: {}", GetObject().Path(), error.what());
            // The null keeps both lists the same length. Without it, later poses would pick the
            // wrong timeline and the last would index past the end.
            m_Timelines.push_back(nullptr);
        }
    }
}

void CharacterAnimation::OnFrame() {
    Engine::Animator* animator = m_Animator.Get();
    Engine::TimelinePlayer* player = m_Player.Get();
    if (!animator || !player) return;
    // m_PlayingName is kept here, so an animator switched on again in the same state restarts the
    // timeline only if that state loops.
    if (!animator->Enabled()) {
        if (player->IsPlaying()) player->Stop();
        return;
    }
    const Engine::AnimatorStateInfo& state = animator->CurrentState();
    if (state.Name != m_PlayingName) {
        m_PlayingName = state.Name;
        const auto it = std::ranges::find(Poses, state.Name, &StatePose::State);
        // A state without a pose gets a null timeline, as does one whose clip failed to load;
        // otherwise the previous state's timeline would stay set.
        player->SetTimeline(it == Poses.end()
                                ? nullptr
                                : m_Timelines[static_cast<std::size_t>(it - Poses.begin())]);
        player->Play();
    } else if (!player->IsPlaying() && state.Loop) {
        player->Play();
    }
}
