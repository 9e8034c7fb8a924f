#pragma once
// A timeline of tweens, nested sequences, intervals and callbacks, each placed
// at a start time. The sequence moves its items' play heads with its own, in
// time order, stopping at every item's start and end on the way, so callbacks
// and completions run in the order of their times even within one long frame.
//
// Each item reads its start values when the sequence first reaches it. A
// restarting pass rewinds the items to those values; an incremental pass makes
// them read again, so each pass continues from where the last one ended; a
// backward pass of a back-and-forth sequence plays them backwards, running no
// callbacks. An item's timing is read when it is added: set it up first.

#include <vector>

#include "engine/tween/TweenNode.h"

namespace Engine {

class SequenceTween final : public TweenNode {
public:
    SequenceTween();

    // After everything already there.
    void Append(TweenNode& item);
    // At the start of the item added last.
    void Join(TweenNode& item);
    // At `time` seconds from the sequence's start.
    void Insert(double time, TweenNode& item);

    void Kill() override;
    std::vector<TweenNode*> Children() const override;

private:
    struct Item {
        double Start;
        double End;
        TweenNode* Node;
    };

    void Capture() override;
    void Render(double from, double to) override;
    // Starts pass `loop`; returns where the items' heads come from in it.
    double BeginLoop(int64_t loop);
    // Moves every item from sequence time `from` to `to` (either way).
    void MoveItems(double from, double to);
    // The first item start or end met strictly between `from` and `to`, else `to`.
    double NextStop(double from, double to) const;
    bool CanAdopt(const TweenNode& item) const;

    std::vector<Item> m_Items;  // by start, then by order of adding
    double m_LastStart = 0;
};

}  // namespace Engine
