#pragma once
// Components, a registry and a scratch content folder for the content tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "tests/support/ScratchFolder.h"

namespace ContentTest {

using Trail = std::vector<std::string>;

// Creation hooks of the components below, in the order they ran.
inline Trail& Hooks() {
    static Trail hooks;
    return hooks;
}

inline std::string PathOf(const Engine::Object* object) {
    return object ? object->Path() : "none";
}

// Records its creation under Label; its CreationOrder is authored.
class Probe : public Engine::Component {
public:
    std::string Label = "probe";
    int32_t Order = 0;

    static void Describe(Engine::ComponentType<Probe>& type) {
        type.Field("Label", &Probe::Label).Field("Order", &Probe::Order);
    }
    int CreationOrder() const override { return Order; }

private:
    void OnCreate() override { Hooks().push_back(Label + ":create"); }
};

// Records where its target is when it is created: references resolve before hooks run.
class Spinner : public Engine::Component {
public:
    float Speed = 40;
    Engine::Handle<Engine::Object> Target;

    static void Describe(Engine::ComponentType<Spinner>& type) {
        type.Field("Speed", &Spinner::Speed).Field("Target", &Spinner::Target);
    }

private:
    void OnCreate() override { Hooks().push_back("spinner->" + PathOf(Target.Get())); }
};

class Follower : public Engine::Component {
public:
    Engine::Handle<Spinner> Leader;
    std::vector<Engine::Handle<Engine::Object>> Waypoints;
    std::vector<Engine::Handle<Spinner>> Crowd;

    static void Describe(Engine::ComponentType<Follower>& type) {
        type.Field("Leader", &Follower::Leader)
            .Field("Waypoints", &Follower::Waypoints)
            .Field("Crowd", &Follower::Crowd);
    }
};

enum class Mood { Calm, Angry = 5 };

// One field of every plain kind.
class Everything : public Engine::Component {
public:
    bool Flag = true;
    int32_t Count = 3;
    float Ratio = 0.5f;
    std::string Label = "x";
    Engine::Vec2 Size{1, 2};
    Engine::Vec3 Offset{0, 1, 0};
    Engine::Color Tint{1, 1, 1, 1};
    Engine::Quat Turn = Engine::EulerToQuat({0, 90, 0});
    Mood Temper = Mood::Calm;
    std::vector<Mood> Tempers;
    std::vector<int32_t> Counts;
    std::vector<bool> Flags;
    std::vector<Engine::Vec3> Offsets;
    Engine::TemplateRef Prefab;
    std::vector<Engine::TemplateRef> Prefabs;

    static void Describe(Engine::ComponentType<Everything>& type) {
        type.Field("Flag", &Everything::Flag)
            .Field("Count", &Everything::Count)
            .Field("Ratio", &Everything::Ratio)
            .Field("Label", &Everything::Label)
            .Field("Size", &Everything::Size)
            .Field("Offset", &Everything::Offset)
            .Field("Tint", &Everything::Tint)
            .Field("Turn", &Everything::Turn)
            .EnumField("Temper", &Everything::Temper,
                       {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}})
            .EnumField("Tempers", &Everything::Tempers,
                       {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}})
            .Field("Counts", &Everything::Counts)
            .Field("Flags", &Everything::Flags)
            .Field("Offsets", &Everything::Offsets)
            .Field("Prefab", &Everything::Prefab)
            .Field("Prefabs", &Everything::Prefabs);
    }
};

// A record authored inside a list field.
struct Slot {
    std::string Name = "slot";
    Mood Temper = Mood::Calm;
    float Weight = 1;

    static void Describe(Engine::RecordType<Slot>& type) {
        type.Field("Name", &Slot::Name)
            .EnumField("Temper", &Slot::Temper, {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}})
            .Field("Weight", &Slot::Weight);
    }
};

class Loadout : public Engine::Component {
public:
    std::vector<Slot> Slots;

    static void Describe(Engine::ComponentType<Loadout>& type) {
        type.Field("Slots", &Loadout::Slots);
    }
};

// Its creation hook throws, as a component reading bad data might.
class Faulty : public Engine::Component {
private:
    void OnCreate() override { throw std::runtime_error("faulty data"); }
};

// Cannot be made while Breaks() is set, so an instantiation fails half way.
class Fragile : public Engine::Component {
public:
    static bool& Breaks() {
        static bool breaks = false;
        return breaks;
    }
    Fragile() {
        if (Breaks()) throw std::runtime_error("fragile broke");
    }
};

inline const Engine::ComponentRegistry& Registry() {
    static const Engine::ComponentRegistry registry = [] {
        Engine::ComponentRegistry r;
        Engine::RegisterEngineComponents(r);
        r.Register<Probe>("Probe");
        r.Register<Spinner>("Spinner");
        r.Register<Follower>("Follower");
        r.Register<Everything>("Everything");
        r.Register<Loadout>("Loadout");
        r.Register<Faulty>("Faulty");
        r.Register<Fragile>("Fragile");
        return r;
    }();
    return registry;
}

using ContentFolder = TestSupport::ScratchFolder;

// An app with the content module installed on a scratch folder.
class ContentFixture : public ::testing::Test {
protected:
    ContentFixture() { Hooks().clear(); }

    // Writes <name>.json and loads it as a template, kept for the test's length.
    const Engine::Template& Load(const std::string& name, std::string_view text) {
        folder.Write(name + ".json", text);
        return *held.emplace_back(resources.RequireTemplate(name));
    }

    ContentFolder folder;
    Engine::App app;
    Engine::Resources& resources = Engine::InstallContent(app, folder.Path(), Registry());
    Engine::Scene& scene = app.GetScene();
    std::vector<std::shared_ptr<const Engine::Template>> held;
};

}  // namespace ContentTest
