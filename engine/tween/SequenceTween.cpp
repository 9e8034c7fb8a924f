/*
 * Plays other tweens on a timeline by turning moves of the sequence's own play head into moves of
 * theirs. Render splits a move into passes, BeginLoop readies the items for a new pass, and
 * MoveItems walks through it from one item edge to the next. Items are plain pointers sorted by
 * start, so a backward walk just reads the list in reverse.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

SequenceTween::SequenceTween() : TweenNode(0) {
    Options().Easing = Ease::Linear;
}

void SequenceTween::Append(TweenNode& item) {
    Insert(PassDuration(), item);
}

void SequenceTween::Join(TweenNode& item) {
    Insert(m_LastStart, item);
}

void SequenceTween::Insert(double time, TweenNode& item) {
    if (!CanAdopt(item)) {
        Log::Error("tween sequence: an item must be active and in no sequence yet; ignored");
        return;
    }
    if (item.Options().Loops < 0) {
        Log::Warning(
            "tween sequence: an endless item would never let the sequence go on; it plays once");
        item.Options().Loops = 1;
    }
    const double start = std::max(0.0, time);
    const Item added{start, start + item.Length(), &item};
    // upper_bound places an item after those with the same start, so ties play in the order they
    // were added.
    const auto at = std::upper_bound(m_Items.begin(), m_Items.end(), start,
                                     [](double t, const Item& other) { return t < other.Start; });
    m_Items.insert(at, added);
    item.SetParent(this);
    m_LastStart = start;
    // The pass never shrinks: an item from 1 to 3 in a pass of 5 leaves it at 5, where the next
    // Append starts.
    SetPassDuration(std::max(PassDuration(), added.End));
}

bool SequenceTween::CanAdopt(const TweenNode& item) const {
    if (!item.IsActive() || item.Parent()) return false;
    // Nor the sequence itself or one that contains it: that would play for ever.
    for (const TweenNode* node = this; node; node = node->Parent())
        if (node == &item) return false;
    return true;
}

void SequenceTween::Kill() {
    TweenNode::Kill();
    for (const Item& item : m_Items) item.Node->Kill();
}

std::vector<TweenNode*> SequenceTween::Children() const {
    std::vector<TweenNode*> nodes;
    nodes.reserve(m_Items.size());
    for (const Item& item : m_Items) nodes.push_back(item.Node);
    return nodes;
}

void SequenceTween::Capture() {
    for (const Item& item : m_Items) item.Node->Rewind(true);
}

void SequenceTween::Render(double from, double to) {
    const double pass = PassDuration();
    if (to < from) {
        // Only a mirrored parent plays a sequence backwards; it stays in its current pass.
        const LoopPoint start = At(from);
        MoveItems(start.Eased * pass, EasedIn(start.Loop, to) * pass);
        return;
    }
    // A negative `from` means the sequence has not begun, so its first pass also goes through
    // BeginLoop.
    const bool begun = from >= 0;
    const LoopPoint start = begun ? At(from) : LoopPoint{0, 0};
    const LoopPoint end = At(to);
    double head = begun ? start.Eased * pass : NotStarted;
    for (int64_t loop = start.Loop; loop <= end.Loop && IsActive(); ++loop) {
        if (loop > start.Loop || !begun) head = BeginLoop(loop);
        // Passes before the last run to their own end. With a linear, restarting pass of 2
        // seconds, a move from 1 to 5 plays 1 to 2, then a whole pass, then up to 1 in the third.
        const double target = loop == end.Loop
                                  ? end.Eased * pass
                                  : EasedIn(loop, pass * static_cast<double>(loop + 1)) * pass;
        MoveItems(head, target);
    }
}

double SequenceTween::BeginLoop(int64_t loop) {
    // A backward pass turns round at the end: the items carry on from there.
    if (IsMirrored(loop)) return PassDuration();
    const bool recapture = loop > 0 && Options().Looping == LoopType::Incremental;
    for (const Item& item : m_Items) item.Node->Rewind(recapture);
    return NotStarted;
}

void SequenceTween::MoveItems(double from, double to) {
    const bool forward = to >= from;
    for (double head = from; IsActive();) {
        const double stop = NextStop(head, to);
        // By index: a callback may add items or tweens while this runs.
        for (std::size_t i = 0; i < m_Items.size() && IsActive(); ++i) {
            const Item& item = m_Items[forward ? i : m_Items.size() - 1 - i];
            // Goto may run a callback that inserts items and reallocates the list, so `item` must
            // not be used after it.
            TweenNode* node = item.Node;
            node->Goto(stop - item.Start);
        }
        // Exact comparison works because NextStop returns `to` itself once no edge is left before
        // it.
        if (stop == to) return;
        head = stop;
    }
}

double SequenceTween::NextStop(double from, double to) const {
    const bool forward = to >= from;
    double stop = to;
    for (const Item& item : m_Items) {
        for (const double edge : {item.Start, item.End}) {
            // Strict bounds make each stop advance. With items at 0 to 2 and 1 to 3, a move from
            // 0.5 to 2.5 stops at 1, 2 and 2.5.
            const bool between = forward ? edge > from && edge < stop : edge < from && edge > stop;
            if (between) stop = edge;
        }
    }
    return stop;
}

}  // namespace Engine
