/*
 * Shows the progress of an air strike lock through a bar and three texts. Two endless blink
 * sequences drive the "locking" and "release" texts; their handles are kept so that a change of
 * status can stop them.
 */
#include "game/player/AirStrikeCrosshairPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Extensions.h"

namespace Brisklet {

void AirStrikeCrosshairPanel::Describe(Engine::ComponentType<AirStrikeCrosshairPanel>& type) {
    CrosshairPanel::Describe(type);
    type.Field("LockingText", &AirStrikeCrosshairPanel::LockingText)
        .Field("LockOnText", &AirStrikeCrosshairPanel::LockOnText)
        .Field("ReleaseText", &AirStrikeCrosshairPanel::ReleaseText)
        .Field("ProgressBar", &AirStrikeCrosshairPanel::ProgressBar)
        .Field("ReleaseInterval", &AirStrikeCrosshairPanel::ReleaseInterval)
        .Field("LockingInterval", &AirStrikeCrosshairPanel::LockingInterval);
}

void AirStrikeCrosshairPanel::OnCreate() {
    CrosshairPanel::OnCreate();
    // Hides whatever texts were authored visible, so the panel starts in its idle look.
    Clear();
}

void AirStrikeCrosshairPanel::StopBlinking() {
    StopSequence(_lockingTween);
    StopSequence(_releaseTween);
    _lockingTween = {};
    _releaseTween = {};
}

void AirStrikeCrosshairPanel::Clear() {
    // Comes before the hiding, or a blink still running could show its text again.
    StopBlinking();
    SetProgress(0);
    Extensions::ShowObject(LockingText, false);
    Extensions::ShowObject(LockOnText, false);
    Extensions::ShowObject(ReleaseText, false);
}

void AirStrikeCrosshairPanel::ProgressStatus() {
    StopSequence(_lockingTween);
    _lockingTween = StartSequence(Blink(LockingText, LockingInterval));
}

void AirStrikeCrosshairPanel::LockOnStatus() {
    StopSequence(_lockingTween);
    _lockingTween = {};
    SetProgress(1);
    // The blink may have stopped with the text showing, so it is hidden explicitly.
    Extensions::ShowObject(LockingText, false);
    Extensions::ShowObject(LockOnText, true);
    StopSequence(_releaseTween);
    _releaseTween = StartSequence(Blink(ReleaseText, ReleaseInterval));
}

void AirStrikeCrosshairPanel::SetProgress(float fill) {
    if (ProgressBar) ProgressBar->FillAmount = fill;
}

Engine::Sequence AirStrikeCrosshairPanel::Blink(Engine::Handle<Engine::Text> text, float interval) {
    for (;;) {
        // Flips the present state, so a hidden text appears at once. At an interval of 0.2 a full
        // on and off cycle takes 0.4 seconds. The handle is tested on every turn because the text
        // may go while the loop waits.
        if (text) text->GetObject().SetActive(!text->GetObject().ActiveSelf());
        co_await Engine::WaitForSeconds(interval);
    }
}

}  // namespace Brisklet
