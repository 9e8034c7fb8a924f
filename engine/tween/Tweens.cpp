/*
 * Owns the nodes in numbered slots and plays the top-level ones once per pass. Add places a node
 * in a slot and on the top-level list, OnAnimate advances that list, and Sweep then removes what
 * ended or joined a sequence. Slots are reused, and their generation numbers let Find tell an old
 * handle from a current one.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Failure.h"
#include "engine/tween/SequenceTween.h"

namespace Engine {

Tweens& Tweens::Of(App& app) {
    if (Tweens* tweens = app.FindModule<Tweens>()) return *tweens;
    return app.Install(std::make_unique<Tweens>(app));
}

TweenHandle Tweens::Interval(float seconds) {
    return Add(std::make_unique<EmptyTween>(seconds));
}

TweenHandle Tweens::DelayedCall(float seconds, std::function<void()> callback) {
    return Interval(seconds).OnComplete(std::move(callback));
}

TweenSequence Tweens::CreateSequence() {
    return TweenSequence(Add(std::make_unique<SequenceTween>()));
}

void Tweens::OnAnimate(App& app) {
    const Time& time = app.GetTime();
    // Tweens made by callbacks during the pass begin at the next one.
    const std::size_t count = m_TopLevel.size();
    // Walks by index because a callback may add tweens and reallocate the list; entries are
    // removed only in Sweep, so the indices hold.
    for (std::size_t i = 0; i < count; ++i) {
        TweenNode* node = m_TopLevel[i];
        if (!node->IsActive() || node->Parent()) continue;
        const double delta =
            node->Options().ScaledTime ? time.DeltaTime() : time.UnscaledDeltaTime();
        // A getter or setter that throws is reported; the other tweens still run.
        CallGuarded([&] { node->Advance(delta); },
                    [&] { return TweenPlace("a step", node->Options().Target); });
    }
    Sweep();
}

TweenHandle Tweens::Add(std::unique_ptr<TweenNode> node) {
    node->Options().ScaledTime = m_DefaultScaledTime;
    uint32_t index = 0;
    if (!m_FreeSlots.empty()) {
        index = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(m_Slots.size());
        m_Slots.emplace_back();
    }
    // Taken only after emplace_back, which can move the slots.
    Slot& slot = m_Slots[index];
    node->SetSlot(index);
    m_TopLevel.push_back(node.get());
    slot.Node = std::move(node);
    return TweenHandle(this, index, slot.Generation);
}

TweenNode* Tweens::Find(uint32_t index, uint32_t generation) const {
    if (index == 0 || index >= m_Slots.size()) return nullptr;
    const Slot& slot = m_Slots[index];
    // Releasing slot 3 takes its generation from 1 to 2, so a handle holding (3, 1) finds nothing
    // even when the slot is in use again.
    return slot.Generation == generation ? slot.Node.get() : nullptr;
}

void Tweens::Sweep() {
    // Released only after the walk: an ended sequence may own items still listed here.
    std::vector<TweenNode*> ended;
    std::erase_if(m_TopLevel, [&](TweenNode* node) {
        // Tested before activity: an ended item listed as well would be released twice, once alone
        // and once through its sequence.
        if (node->Parent()) return true;  // a sequence plays it now
        if (node->IsActive()) return false;
        ended.push_back(node);
        return true;
    });
    for (TweenNode* node : ended) Release(*node);
}

void Tweens::Release(TweenNode& node) {
    // Items go first, while the node that lists them is still alive.
    for (TweenNode* child : node.Children()) Release(*child);
    Slot& slot = m_Slots[node.Slot()];
    ++slot.Generation;
    m_FreeSlots.push_back(node.Slot());
    slot.Node.reset();
}

}  // namespace Engine
