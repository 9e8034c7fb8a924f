/*
 * Binds a timeline's tracks to objects and writes their active state and local pose as time runs.
 * SetTimeline fills m_TrackTargets index for index with the timeline's tracks, and Apply relies on
 * that match. Play and later Advance calls move m_Time and go through Apply; enabling and
 * disabling add the player to the Animation module and remove it.
 */
#include "engine/anim/TimelinePlayer.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Engine {

void TimelinePlayer::Describe(ComponentType<TimelinePlayer>& type) {
    type.Field("Asset", &TimelinePlayer::Asset);
}

void TimelinePlayer::SetTimeline(std::shared_ptr<const Timeline> timeline) {
    m_Timeline = std::move(timeline);
    m_Playing = false;
    m_Time = 0;
    m_TrackTargets.clear();
    m_BoundObjects.clear();
    if (!m_Timeline) return;
    for (const TimelineTrack& track : m_Timeline->Tracks) {
        Object* target = GetObject().Find(track.Object);
        if (!target)
            Log::Warning("timeline on '{}': no object '{}' to bind", GetObject().Path(),
                         track.Object);
        // Pushed even when null, so that entry i here stays paired with Tracks[i].
        m_TrackTargets.emplace_back(target);
        if (target &&
            std::ranges::find(m_BoundObjects, Handle<Object>(target)) == m_BoundObjects.end())
            m_BoundObjects.emplace_back(target);
    }
}

void TimelinePlayer::Play() {
    if (!m_Timeline) return;
    m_Playing = true;
    m_Time = 0;
    // A timeline of zero Duration finishes within this call, since time 0 already reaches the end.
    Advance(0);
}

void TimelinePlayer::OnCreate() {
    if (Asset.empty()) return;
    Resources* resources = GetApp().FindModule<Resources>();
    if (!resources) {
        Log::Error("timeline on '{}': no content to load '{}' from", GetObject().Path(), Asset);
        return;
    }
    const nlohmann::json& document = resources->RequireJson(Asset);
    SetTimeline(std::make_shared<const Timeline>(
        InContext(Asset, [&] { return Timeline::FromJson(document); })));
}

void TimelinePlayer::OnEnable() {
    Animation::Of(GetApp()).Add(*this);
}

void TimelinePlayer::OnDisable() {
    Animation::Of(GetApp()).Remove(*this);
}

void TimelinePlayer::Advance(float seconds) {
    if (!m_Playing) return;
    // Clamping lands exactly on the end: at 1.1 s of 1.2, a step of 0.25 gives 1.2, not 1.35, so
    // the final values are applied.
    m_Time = std::min(m_Time + seconds, Duration());
    const Handle<TimelinePlayer> self(this);
    Apply(m_Time);
    // Activation may have switched off or destroyed this very player.
    if (self && m_Time >= Duration()) m_Playing = false;
}

void TimelinePlayer::Apply(float time) {
    // Activation hooks may replace the timeline or destroy this player: work on copies.
    const std::shared_ptr<const Timeline> timeline = m_Timeline;
    const std::vector<Handle<Object>> targets = m_TrackTargets;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Object* target = targets[i].Get();
        // The target may have been destroyed since binding, or by a hook earlier in this loop.
        if (!target) continue;
        const TimelineTrack& track = timeline->Tracks[i];
        if (track.Type == TrackType::Activation) {
            target->SetActive(track.ActiveAt(time));
            continue;
        }
        Transform& transform = target->GetTransform();
        // A track without keys of one kind leaves that part of the transform as it is.
        if (const auto position = track.PositionAt(time)) transform.SetLocalPosition(*position);
        if (const auto rotation = track.RotationAt(time)) transform.SetLocalRotation(*rotation);
    }
}

}  // namespace Engine
