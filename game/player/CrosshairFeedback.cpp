/*
 * Turns two event streams into short-lived screen and sound cues: the player's shots, subscribed
 * once at start, and bullet hits on the current level's zombies, resubscribed whenever the level
 * changes. The handlers only switch objects on and set countdowns. The per-frame update then runs
 * those countdowns down, hides what has expired and eases the kicked crosshair back to its normal
 * size.
 */
#include "game/player/CrosshairFeedback.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/render/Audio.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/player/CrosshairPanel.h"
#include "game/player/Gun.h"
#include "game/player/PlayerController.h"
#include "game/player/SniperCrosshairPanel.h"
#include "game/world/Zombie.h"
#include "game/world/ZombieLimb.h"

namespace Brisklet {

void CrosshairFeedback::Describe(Engine::ComponentType<CrosshairFeedback>& type) {
    type.Field("Marker", &CrosshairFeedback::Marker)
        .Field("HitColor", &CrosshairFeedback::HitColor)
        .Field("KillColor", &CrosshairFeedback::KillColor)
        .Field("HeadshotColor", &CrosshairFeedback::HeadshotColor)
        .Field("Callout", &CrosshairFeedback::Callout)
        .Field("Flash", &CrosshairFeedback::Flash)
        .Field("HitClip", &CrosshairFeedback::HitClip)
        .Field("KillClip", &CrosshairFeedback::KillClip)
        .Field("HeadshotClip", &CrosshairFeedback::HeadshotClip);
}

void CrosshairFeedback::OnStart() {
    for (Engine::Object* shown : {Marker ? &Marker->GetObject() : nullptr, Callout.Get(),
                                  Flash ? &Flash->GetObject() : nullptr})
        if (shown) shown->SetActive(false);
    const GameManager* game = GameManager::Instance();
    if (game && game->Player)
        m_Shots = game->Player->OnShoot.Subscribe([this](Gun& gun) { OnShot(gun); });
}

// Both kinds of subscription hold callbacks that capture this component, so they are let go here.
void CrosshairFeedback::OnDestroy() {
    m_Shots.Reset();
    m_Hits.clear();
}

void CrosshairFeedback::Follow(Level* level) {
    m_Level = level;
    // The previous level's subscriptions go first, even when the new level is null, so hits are
    // taken from one level at a time.
    m_Hits.clear();
    if (!level) return;
    for (const auto& zombie : level->Zombies)
        if (zombie)
            m_Hits.push_back(zombie->OnBulletHit.Subscribe(
                [this](Zombie& hit, ZombieLimb& limb) { OnHit(hit, limb); }));
}

void CrosshairFeedback::Show(Engine::Object* object, float& timer, float seconds) {
    if (!object) return;
    object->SetActive(true);
    // A repeat while the object is still showing restarts the full time rather than adding to it.
    timer = seconds;
}

void CrosshairFeedback::OnShot(Gun& gun) {
    // The zoom hides the gun and its flash with it: the glow shows the shot instead.
    if (Flash && gun.GunMesh && !gun.GunMesh->ActiveInHierarchy())
        Show(&Flash->GetObject(), m_FlashLeft, FlashSeconds);
    const CrosshairPanel* panel = gun.Crosshair.Get();
    if (!panel || dynamic_cast<const SniperCrosshairPanel*>(panel) || !panel->CrosshairImage)
        return;
    // Only the last kicked crosshair is eased back each frame, so one left in mid-kick by a gun
    // change would stay enlarged without this reset.
    if (m_Kicked) m_Kicked->GetTransform().SetLocalScale(Engine::Vec3(1));
    m_Kicked = &panel->CrosshairImage->GetObject();
    m_Kick = KickSeconds;
}

void CrosshairFeedback::OnHit(Zombie& zombie, ZombieLimb& limb) {
    const bool headshot = limb.LimbType == ZombieLimbType::Head;
    const bool kill = !zombie.IsAlive();
    Engine::Audio& audio = Engine::Audio::Of(GetApp());
    if (Marker) {
        // The head outranks the kill: a fatal headshot takes the headshot colour and clip, yet any
        // kill or headshot keeps the marker up for 0.35 seconds instead of 0.15.
        Marker->Tint = headshot ? HeadshotColor : kill ? KillColor : HitColor;
        Show(&Marker->GetObject(), m_MarkerLeft,
             kill || headshot ? KillMarkerSeconds : MarkerSeconds);
    }
    const std::string& clip = headshot ? HeadshotClip : kill ? KillClip : HitClip;
    if (!clip.empty()) audio.Play(clip);
    if (headshot) Show(Callout.Get(), m_CalloutLeft, CalloutSeconds);
}

void CrosshairFeedback::OnFrame() {
    const GameManager* game = GameManager::Instance();
    Level* level = game ? game->CurrentLevel.Get() : nullptr;
    if (level != m_Level.Get()) Follow(level);

    const float dt = GetApp().GetTime().UnscaledDeltaTime();
    const auto countDown = [dt](Engine::Object* object, float& timer) {
        // A timer at or below zero is idle, so each cue is hidden once, on the frame its time runs
        // out.
        if (timer <= 0) return;
        timer -= dt;
        if (timer <= 0 && object) object->SetActive(false);
    };
    countDown(Marker ? &Marker->GetObject() : nullptr, m_MarkerLeft);
    countDown(Callout.Get(), m_CalloutLeft);
    countDown(Flash ? &Flash->GetObject() : nullptr, m_FlashLeft);
    if (m_Kick > 0 && m_Kicked) {
        m_Kick = std::max(0.0f, m_Kick - dt);
        // The scale falls in a straight line from 1.3 to 1: with 0.06 of the 0.12 seconds left it
        // is 1 + 0.3 * 0.5 = 1.15. Clamping the remaining time at zero makes the last step land
        // exactly on 1.
        const float scale = 1 + (KickScale - 1) * (m_Kick / KickSeconds);
        m_Kicked->GetTransform().SetLocalScale(Engine::Vec3(scale, scale, 1));
    }
}

}  // namespace Brisklet
