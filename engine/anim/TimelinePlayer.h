#pragma once
// Plays a Timeline on the objects its tracks name, below this component's
// object. Bindings are resolved when the timeline is set (for an authored
// Asset, at creation), inactive objects included; a path that names nothing
// is reported in the log and its track skipped.
//
// Play starts from 0 and applies the tracks at once; the Animation module then
// advances the time by the frame's scaled delta in its animate pass. At
// Duration the final values are applied and playing stops. Stop leaves the
// objects as they are. While the player, or its object, is off the time holds.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Timeline.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {

template <class T>
class ComponentType;

class TimelinePlayer : public Component {
public:
    // Resource path of a timeline file ("Timelines/Reload"), loaded at creation
    // through the Resources module; empty for none. A missing or bad file throws
    // ContentError out of the creation, as bad content does elsewhere.
    std::string Asset;

    static void Describe(ComponentType<TimelinePlayer>& type);

    // Replaces the timeline (nullptr for none), stopping playback, and binds its tracks.
    void SetTimeline(std::shared_ptr<const Timeline> timeline);
    const Timeline* GetTimeline() const { return m_Timeline.get(); }

    // Seconds; 0 without a timeline.
    float Duration() const { return m_Timeline ? m_Timeline->Duration : 0; }
    // Does nothing without a timeline.
    void Play();
    void Stop() { m_Playing = false; }
    bool IsPlaying() const { return m_Playing; }
    // Seconds since Play.
    float Time() const { return m_Time; }

    // The objects the tracks drive, each once, in track order.
    const std::vector<Handle<Object>>& BoundObjects() const { return m_BoundObjects; }

private:
    friend class Animation;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void Apply(float time);

    std::shared_ptr<const Timeline> m_Timeline;
    std::vector<Handle<Object>> m_TrackTargets;  // by track; none when unbound
    std::vector<Handle<Object>> m_BoundObjects;
    float m_Time = 0;
    bool m_Playing = false;
};

}  // namespace Engine
