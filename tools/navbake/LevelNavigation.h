#pragma once
// The navigation of each level template as the game makes it: the content's
// game scene is loaded, each level is placed under the navigation surface its
// GameManager names, exactly where the game places it, and started; whatever
// the level's start-up makes of the surface is what the game will make of it.
// The key of that mesh (NavMeshBuilder::Key) is what a bake must carry.
//
// Content without a game scene, or whose GameManager names no surface, has no
// navigation to survey.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Brisklet::NavBake {

inline constexpr const char* GameSceneName = "Game";

struct LevelNavigation {
    std::string Template;         // its resource path, "Levels/Level001"
    bool UsesNavigation = false;  // its start-up made a mesh
    uint64_t Key = 0;
    std::vector<unsigned char> Tile;  // with `build`: the mesh's tile, to bake
};

struct NavigationSurvey {
    bool HasSurface = false;
    std::vector<LevelNavigation> Levels;
    // One line each, naming the file: a game scene that does not load, a level
    // that asks for navigation but whose mesh does not build.
    std::vector<std::string> Problems;
};

// The levels of `templates` (resource paths) in that order. With `build` every
// mesh is built afresh, ignoring bakes; without, the bakes present serve where
// their keys match, which is enough to learn the keys.
NavigationSurvey SurveyNavigation(const std::filesystem::path& contentDir,
                                  const std::vector<std::string>& templates, bool build);

}  // namespace Brisklet::NavBake
