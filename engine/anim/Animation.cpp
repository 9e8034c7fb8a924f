/*
 * Keeps one list of handles for animators and one for timeline players, and steps both once per
 * animate pass. A component added to a list while that list is being walked waits for the next
 * pass, because the walk goes over a copy.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TimelinePlayer.h"

namespace Engine {
namespace {

template <class T>
void Forget(std::vector<Handle<T>>& list, const T& item) {
    // Dead handles go along with the item, so any removal also tidies the list.
    std::erase_if(list, [&](const Handle<T>& h) { return !h || h.Get() == &item; });
}

}  // namespace

Animation& Animation::Of(App& app) {
    if (Animation* animation = app.FindModule<Animation>()) return *animation;
    return app.Install(std::make_unique<Animation>());
}

void Animation::Add(Animator& animator) {
    m_Animators.emplace_back(animator);
}

void Animation::Remove(Animator& animator) {
    Forget(m_Animators, animator);
}

void Animation::Add(TimelinePlayer& player) {
    m_Players.emplace_back(player);
}

void Animation::Remove(TimelinePlayer& player) {
    Forget(m_Players, player);
}

void Animation::OnAnimate(App& app) {
    const float delta = app.GetTime().DeltaTime();
    // Copies: hooks run from here may enable, disable or destroy components.
    for (const Handle<TimelinePlayer>& handle : std::vector(m_Players)) {
        TimelinePlayer* player = handle.Get();
        if (player && player->IsActiveAndEnabled()) player->Advance(delta);
    }
    // Copied only after the players have run, so an animator added by a timeline advances in the
    // same frame.
    for (const Handle<Animator>& handle : std::vector(m_Animators)) {
        Animator* animator = handle.Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        animator->Advance(delta);
        animator->RunIKPass();
    }
}

}  // namespace Engine
