/*
 * Runs one air strike from call to clean-up. On creation a ray along the player camera's view
 * fixes the drop position, and the rest hangs on that point: a miss destroys the object, a hit
 * starts the Bombing sequence. That sequence sends the plane across, waits, drops the bombs one by
 * one and finally destroys the target. The static lookup reads a template's authored values, so
 * the radius can be known without making a target.
 */
#include "game/player/AirStrikeTarget.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/LayerHelper.h"
#include "game/player/AirStrikeBomb.h"

namespace {

// The plane comes in this far against the light and beside the point, and flies
// PlanePass units along the player's right.
constexpr float PlaneBack = 10;
constexpr float PlaneSide = 15;
// Twice PlaneSide, so the middle of the flight lies level with the drop position.
constexpr float PlanePass = 30;

}  // namespace

void AirStrikeTarget::Describe(Engine::ComponentType<AirStrikeTarget>& type) {
    type.Field("BombPrefab", &AirStrikeTarget::BombPrefab)
        .Field("PlanePrefab", &AirStrikeTarget::PlanePrefab)
        .Field("StartDelay", &AirStrikeTarget::StartDelay)
        .Field("BombCount", &AirStrikeTarget::BombCount)
        .Field("Interval", &AirStrikeTarget::Interval)
        .Field("Radius", &AirStrikeTarget::Radius);
}

void AirStrikeTarget::OnCreate() {
    const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    const Brisklet::PlayerController* player = game ? game->Player.Get() : nullptr;
    const Engine::VirtualCamera* camera = player ? player->PlayerCamera.Get() : nullptr;
    std::optional<Engine::RaycastHit> hit;
    if (camera) {
        const Engine::Transform& view = camera->GetTransform();
        hit = Engine::PhysicsWorld::Of(GetApp()).RayCast(
            view.Position(), view.Forward(), Engine::PhysicsWorld::MaxQueryDistance,
            static_cast<uint32_t>(Brisklet::LayerHelper::Or(_hitLayers)),
            Engine::QueryTriggers::Ignore);
    }
    if (!hit) {
        GetScene().Destroy(GetObject());
        return;
    }
    // Set before Bombing starts, since both the plane and the bombs are placed from it.
    _dropPosition = hit->Point;
    GetApp().GetTrace().Write("AirStrikeCalled", {{"point", Engine::TraceVector(_dropPosition)}});
    StartSequence(Bombing());
}

void AirStrikeTarget::SpawnPlane(Engine::Vec3 right) {
    const Engine::Template* plane = PlanePrefab.Get();
    if (!plane) return;
    const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    // Without a light the direction is straight down, which puts the plane directly above its
    // line.
    const Engine::Vec3 light =
        game && game->Light ? game->Light->GetTransform().Forward() : Engine::Vec3(0, -1, 0);
    // With the drop position at the origin, right along +x and the light straight down, the plane
    // starts at (-15, 10, 0) and ends at (15, 10, 0).
    const Engine::Vec3 start = _dropPosition - PlaneBack * light - PlaneSide * right;
    Engine::Object& created =
        Engine::Instantiate(GetScene(), *plane, start, Engine::IdentityRotation, &GetObject());
    created.GetTransform().SetRotation(Engine::LookRotation(right));
    Engine::Tweens::Of(GetApp()).Move(Engine::Handle<Engine::Object>(&created),
                                      start + PlanePass * right, PlaneFlightSeconds);
}

Engine::Sequence AirStrikeTarget::Bombing() {
    const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    // Taken once, before the delay, so the plane and the bombs keep one course however the player
    // turns afterwards.
    const Engine::Vec3 right =
        game && game->Player ? game->Player->GetTransform().Right() : Engine::Axis::Right;
    SpawnPlane(right);
    co_await Engine::WaitForSeconds(StartDelay);
    // Not normalised: with a level right vector it slopes 45 degrees down and is about 1.41 long.
    const Engine::Vec3 heading = right + Engine::Vec3(0, -1, 0);
    // Keeps a blast inside Radius along each axis: a Radius of 3 and a bomb radius of 2 leave 1
    // unit either way. The area is a square, so a corner lies about 1.41 from the drop position.
    const float spread = Radius - BombRadius();
    Engine::Random& random = GetApp().GetRandom();
    for (int32_t i = 0; i < BombCount; ++i) {
        const Engine::Template* bomb = BombPrefab.Get();
        // Fetched again for each bomb, because the level may have changed during the wait.
        game = Brisklet::GameManager::Instance();
        Engine::Object* root =
            game && game->CurrentLevel ? &game->CurrentLevel->GetObject() : nullptr;
        if (bomb) {
            const float x = random.Range(_dropPosition.x - spread, _dropPosition.x + spread);
            const float z = random.Range(_dropPosition.z - spread, _dropPosition.z + spread);
            // Backs up along the heading so that the fall ends at the chosen point: for an aim at
            // the origin with right along +x, the bomb starts at (-10, 10, 0).
            const Engine::Vec3 at = Engine::Vec3(x, _dropPosition.y, z) - BombLead * heading;
            Engine::Instantiate(GetScene(), *bomb, at, Engine::LookRotation(heading), root);
        }
        // Also waits after the last bomb, so the target goes Interval plus LingerSeconds after it.
        // With a StartDelay of 2, an Interval of 0.5 and 4 bombs, they drop at 2, 2.5, 3 and 3.5
        // seconds and the target goes at 6.
        co_await Engine::WaitForSeconds(Interval);
    }
    co_await Engine::WaitForSeconds(LingerSeconds);
    GetScene().Destroy(GetObject());
}

const AirStrikeTarget* AirStrikeTarget::Of(const Engine::Template* target) {
    const Engine::TemplateNode* root = target ? target->Root() : nullptr;
    const Engine::TemplateComponent* values =
        root ? root->FindComponent("AirStrikeTarget") : nullptr;
    // Null for a missing template, one without a root or one whose root lacks the component, so
    // callers must test the result.
    return values ? values->Authored<AirStrikeTarget>() : nullptr;
}

float AirStrikeTarget::BombRadius() const {
    const Engine::Template* bomb = BombPrefab.Get();
    const Engine::TemplateNode* root = bomb ? bomb->Root() : nullptr;
    // Found by its name as text, which must stay in step with the name the component is registered
    // under.
    const Engine::TemplateComponent* authored =
        root ? root->FindComponent("AirStrikeBomb") : nullptr;
    const AirStrikeBomb* values = authored ? authored->Authored<AirStrikeBomb>() : nullptr;
    return values ? values->Radius : 0;
}
