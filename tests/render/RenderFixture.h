/*
 * Lets a render test build a small scene in code and advance it by hand in frames of fixed length.
 * The helpers put named objects into the app's scene and return the new component by reference, so
 * a test can go on changing it before it calls Step. A separate check recognises the file names of
 * timestamped screenshots.
 */
#pragma once
// An app on a scratch content folder with the engine's and the render
// components registered, and builders for the objects the render tests use.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/camera/Camera.h"
#include "engine/EngineComponents.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "engine/render/MeshRenderer.h"
#include "tests/content/ContentFixture.h"

namespace RenderTest {

inline constexpr float FrameTime = 1.0f / 60.0f;

// "Screenshot_" + yyyyMMdd-HHmmss + ".png".
inline bool IsTimestampedScreenshotName(std::string_view name) {
    // A 0 stands for any digit and other characters must match exactly.
    // "Screenshot_20240131-235959.png" passes, and so would a month of 99, since the digits are
    // not read as a date.
    const std::string_view shape = "Screenshot_00000000-000000.png";
    // std::isdigit is undefined for negative values, which a plain char can hold, hence the cast.
    return name.size() == shape.size() && std::ranges::equal(name, shape, [](char c, char s) {
               return s == '0' ? std::isdigit(static_cast<unsigned char>(c)) != 0 : c == s;
           });
}

inline Engine::ComponentRegistry MakeRegistry() {
    Engine::ComponentRegistry registry;
    Engine::RegisterEngineComponents(registry);
    return registry;
}

class RenderFixture : public ::testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app.Step(FrameTime);
    }

    Engine::MeshRenderer& AddRenderer(const std::string& name, const std::string& material,
                                      Engine::Vec3 position = Engine::Vec3(0)) {
        Engine::Object& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<Engine::MeshRenderer>();
        renderer.Material = material;
        return renderer;
    }

    // Looking along +Z from `position`.
    Engine::Camera& AddCamera(const std::string& name, Engine::Vec3 position = {0, 0, -10},
                              float depth = 0) {
        Engine::Object& object = scene.CreateObject(name);
        // The default of z = -10 puts the origin, where AddRenderer places objects by default, in
        // front of the camera.
        object.GetTransform().SetPosition(position);
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.Depth = depth;
        return camera;
    }

    // The order of these members matters: each initialiser uses the ones above it, and destruction
    // in reverse ends the app before the registry and folder it was given.
    ContentTest::ContentFolder folder;
    Engine::ComponentRegistry registry = MakeRegistry();
    Engine::App app;
    Engine::Resources& resources = Engine::InstallContent(app, folder.Path(), registry);
    Engine::Scene& scene = app.GetScene();
};

}  // namespace RenderTest
