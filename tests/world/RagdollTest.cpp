// A rag doll let go is put to sleep where it lies once some part of it has
// stayed awake for the settle time, and a push wakes what it reaches.

#include "game/world/Ragdoll.h"

#include <gtest/gtest.h>

#include "tests/physics/PhysicsScene.h"

namespace {

using Engine::Rigidbody;
using Engine::Vec3;

class RagdollTest : public PhysicsTest::PhysicsScene {
protected:
    // A carrier with a torso and an arm, floating; the arm spins for ever
    // (nothing slows it), as a head held among the dead may twitch.
    void SetUp() override {
        Engine::Object& root = Make("Doll", {0, 3, 0});
        root.AddComponent<Rigidbody>();
        Engine::Object& torso = Make("Torso", {0, 3, 0}, &root);
        AddBox(torso, {0.4f, 0.6f, 0.3f});
        torso.AddComponent<Rigidbody>().UseGravity = false;
        Engine::Object& arm = Make("Arm", {0.5f, 3, 0}, &root);
        AddBox(arm, {0.5f, 0.15f, 0.15f});
        auto& armBody = arm.AddComponent<Rigidbody>();
        armBody.UseGravity = false;
        armBody.AngularDrag = 0;
        m_Doll.Collect(root);
        m_Arm = &armBody;
        m_Torso = torso.GetComponent<Rigidbody>();
        m_Doll.Enable(nullptr, nullptr, nullptr);
        Steps(1);
        m_Arm->AddTorque({3, 0, 0}, Engine::ForceMode::VelocityChange);
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Engine::Time::FixedStep + 0.5f); ++i) {
            m_Doll.Settle(Engine::Time::FixedStep);
            Steps(1);
        }
    }

    Ragdoll m_Doll;
    Rigidbody* m_Arm = nullptr;
    Rigidbody* m_Torso = nullptr;
};

TEST_F(RagdollTest, APartAwakeForTheSettleTimeSleepsWithTheWholeDollWhereItIs) {
    Seconds(Ragdoll::SettleSeconds - 0.5f);
    ASSERT_FALSE(m_Arm->IsSleeping());

    Seconds(1);
    ASSERT_TRUE(m_Arm->IsSleeping());
    EXPECT_TRUE(m_Torso->IsSleeping());
    const Engine::Quat held = m_Arm->GetTransform().Rotation();
    Seconds(1);
    EXPECT_EQ(m_Arm->GetTransform().Rotation(), held);
}

TEST_F(RagdollTest, APushWakesTheSettledPartItReaches) {
    Seconds(Ragdoll::SettleSeconds + 0.5f);
    ASSERT_TRUE(m_Arm->IsSleeping());

    m_Torso->AddForce({0, 0, 1}, Engine::ForceMode::VelocityChange);
    Seconds(0.4f);
    EXPECT_FALSE(m_Torso->IsSleeping());
    EXPECT_GT(m_Torso->GetTransform().Position().z, 0.3f);
    // Nothing holds the arm to the torso here.
    EXPECT_TRUE(m_Arm->IsSleeping());
}

}  // namespace
