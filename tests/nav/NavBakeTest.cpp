// Baked navigation meshes: the key of a build, the tile a mesh gives and takes
// back, the bake file, and a surface that loads a bake instead of building.

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <recastnavigation/DetourNavMesh.h>

#include "NavScenes.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavBakes.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavTileCheck.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "tests/support/ScratchFolder.h"

using namespace Engine;
using namespace NavTest;

namespace {

// --- The key --------------------------------------------------------------

struct KeyChange {
    // Becomes the test's name suffix, so it must be unique and hold no spaces or punctuation.
    const char* Name;
    // Edits the geometry or the settings in place; a case touches one of them and ignores the
    // other.
    std::function<void(NavGeometry&, NavBuildSettings&)> Change;
};

class KeyTest : public ::testing::TestWithParam<KeyChange> {};

TEST_P(KeyTest, ChangesWithAnyInputOfTheBuild) {
    const NavGeometry geometry = LevelGeometry({});
    const uint64_t before = NavMeshBuilder().Key(geometry);
    NavGeometry changed = geometry;
    // Default settings, the same as behind `before`, so the key can differ only through the case's
    // one change.
    NavBuildSettings settings;
    GetParam().Change(changed, settings);
    EXPECT_NE(NavMeshBuilder(settings).Key(changed), before);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, KeyTest,
    ::testing::Values(
        KeyChange{"AVertexMovedByTheSmallestStep",
                  [](NavGeometry& g, NavBuildSettings&) {
                      // The next float towards 100 differs in its last bit. The key must come from
                      // the exact values, with no rounding that would hide so small a move.
                      g.Vertices[5].x = std::nextafter(g.Vertices[5].x, 100.0f);
                  }},
        KeyChange{"TwoTrianglesSwapped",
                  [](NavGeometry& g, NavBuildSettings&) {
                      // Exchanges indices 0 to 2 with 3 to 5. The surface is the same, but the
                      // order of triangles is an input of the build too.
                      std::swap_ranges(g.Indices.begin(), g.Indices.begin() + 3,
                                       g.Indices.begin() + 3);
                  }},
        KeyChange{"ATriangleMore",
                  [](NavGeometry& g, NavBuildSettings&) {
                      AddQuad(g, {0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 1, 0});
                  }},
        KeyChange{"AgentRadius", [](NavGeometry&, NavBuildSettings& s) { s.AgentRadius = 0.4f; }},
        KeyChange{"AgentHeight", [](NavGeometry&, NavBuildSettings& s) { s.AgentHeight = 1.8f; }},
        KeyChange{"MaxSlope", [](NavGeometry&, NavBuildSettings& s) { s.MaxSlope = 40.0f; }},
        KeyChange{"StepHeight", [](NavGeometry&, NavBuildSettings& s) { s.StepHeight = 0.3f; }},
        KeyChange{"CellSize", [](NavGeometry&, NavBuildSettings& s) { s.CellSize = 0.25f; }},
        KeyChange{"CellHeight", [](NavGeometry&, NavBuildSettings& s) { s.CellHeight = 0.05f; }}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST(NavBuildKey, IsTheSameForTheSameGeometryAndSettings) {
    // Geometry and builder are made afresh on both sides, so the key can't depend on addresses or
    // on earlier use. A bake would never be found again otherwise.
    EXPECT_EQ(NavMeshBuilder().Key(LevelGeometry({})), NavMeshBuilder().Key(LevelGeometry({})));
}

// --- Tiles ----------------------------------------------------------------

TEST(NavMeshTile, LoadsIntoAMeshThatFindsTheSamePathsAndGivesTheSameBytesBack) {
    // The obstacle forces a path with corners, and the island gives a place that can't be reached,
    // so both kinds of answer are compared.
    const auto built = BuildLevel({.Obstacle = true, .Island = true});
    ASSERT_TRUE(built);
    const std::vector<unsigned char> tile = built->TileData();
    std::string error;
    const auto loaded = NavMesh::FromTile(tile, error);
    ASSERT_TRUE(loaded) << error;

    // Loading and reading back leaves the bytes as they were, so a mesh that came from a bake can
    // be baked again without drifting.
    EXPECT_EQ(loaded->TileData(), tile);
    // The id tells mesh objects apart, even when their contents are equal.
    EXPECT_NE(loaded->Id(), built->Id());
    NavPath builtPath, loadedPath;
    ASSERT_TRUE(built->CalculatePath({-6, 0, 0}, {6, 0, 0}, builtPath));
    ASSERT_TRUE(loaded->CalculatePath({-6, 0, 0}, {6, 0, 0}, loadedPath));
    EXPECT_EQ(loadedPath.Corners(), builtPath.Corners());
    EXPECT_FALSE(loaded->CalculatePath({0, 0, -8}, {17, 0, 0}, loadedPath));  // the island
}

TEST(NavMeshTile, IsTheSameForEveryBuildOfTheSameGeometry) {
    // Byte for byte, so the tile may contain nothing that varies between runs of the builder, such
    // as unset padding.
    EXPECT_EQ(BuildLevel({})->TileData(), BuildLevel({})->TileData());
}

struct BadTile {
    const char* Name;
    // Spoils a good tile in place.
    std::function<void(std::vector<unsigned char>&)> Damage;
    // A part of the expected message; it proves that the intended check refused the tile and not
    // some other one.
    const char* Error;
};

class BadTileTest : public ::testing::TestWithParam<BadTile> {};

TEST_P(BadTileTest, IsRefusedBeforeDetourReadsIt) {
    // Starting from a tile that would load, the case's damage is the sole reason for a refusal.
    std::vector<unsigned char> tile = BuildLevel({})->TileData();
    GetParam().Damage(tile);
    std::string error;
    EXPECT_EQ(NavMesh::FromTile(tile, error), nullptr);
    EXPECT_NE(error.find(GetParam().Error), std::string::npos) << error;
}

// Rewrites item i of the part at `offset` of the tile through `change`.
template <class T>
std::function<void(std::vector<unsigned char>&)> Poke(std::size_t TileLayout::*part, int i,
                                                      std::function<void(T&)> change) {
    // Captures by value, because the returned function runs long after Poke's arguments are gone.
    return [=](std::vector<unsigned char>& tile) {
        // The offset is worked out from the tile at hand when the function is called. For Polys
        // and i = 1 it is the start of the polygons plus one sizeof(dtPoly).
        const std::size_t at = TileLayoutOf(tile).*part + sizeof(T) * static_cast<std::size_t>(i);
        // Keeps a wrong index in a case from writing past the buffer. ASSERT needs a function
        // returning void, which this lambda is.
        ASSERT_LE(at + sizeof(T), tile.size());
        T item;
        // Copies the item out and back, since a byte buffer gives no promise of alignment for T.
        std::memcpy(&item, tile.data() + at, sizeof item);
        change(item);
        std::memcpy(tile.data() + at, &item, sizeof item);
    };
}

// Like Poke, but for the header, which begins at byte 0 and so needs no layout. The layout itself
// is worked out from the header, which makes these fields the first that must be right.
std::function<void(std::vector<unsigned char>&)> PokeHeader(
    std::function<void(dtMeshHeader&)> change) {
    return [=](std::vector<unsigned char>& tile) {
        dtMeshHeader header;
        std::memcpy(&header, tile.data(), sizeof header);
        change(header);
        std::memcpy(tile.data(), &header, sizeof header);
    };
}

// Three packed floats, the form in which Detour stores a vertex, so that Poke's item i is vertex
// i.
struct Point {
    float Coordinates[3];
};

// Comparisons with NaN are false, so a bounds test asking whether a value is too small or too
// large would let it pass. The cases using it make sure it is caught.
constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

// Each case spoils one detail of a tile whose size and identity still hold. Detour stores a
// neighbour as its index plus one, with 0 for a border edge, so writing 9999 is reported as 9998.
// The vertex base 0xfffffff0 lies so near the top of 32 bits that adding a count can wrap round to
// a small number; the range check has to withstand that. In the bounding volume tree a negative
// index is a distance to skip, hence the case with -100000.
INSTANTIATE_TEST_SUITE_P(
    Inside, BadTileTest,
    ::testing::Values(
        BadTile{"VertexIndex",
                Poke<dtPoly>(&TileLayout::Polys, 1, [](dtPoly& p) { p.verts[2] = 60000; }),
                "polygon 1 names vertex 60000"},
        BadTile{"NeighbourIndex",
                Poke<dtPoly>(&TileLayout::Polys, 0, [](dtPoly& p) { p.neis[0] = 9999; }),
                "polygon 0 names neighbour 9998"},
        BadTile{"VertexCount",
                Poke<dtPoly>(&TileLayout::Polys, 0, [](dtPoly& p) { p.vertCount = 9; }),
                "polygon 0 has 9 vertices"},
        BadTile{"OffMeshType",
                Poke<dtPoly>(&TileLayout::Polys, 0,
                             [](dtPoly& p) { p.setType(DT_POLYTYPE_OFFMESH_CONNECTION); }),
                "not a ground polygon"},
        BadTile{"DetailVertexBase",
                Poke<dtPolyDetail>(&TileLayout::DetailMeshes, 0,
                                   [](dtPolyDetail& d) { d.vertBase = 0xfffffff0u; }),
                "detail mesh of polygon 0 reaches past"},
        BadTile{"DetailTriangleBase",
                Poke<dtPolyDetail>(&TileLayout::DetailMeshes, 0,
                                   [](dtPolyDetail& d) { d.triBase = 1000000; }),
                "detail mesh of polygon 0 reaches past"},
        BadTile{"DetailTriangleCorner",
                [](std::vector<unsigned char>& tile) {
                    // The triangle to spoil is found through polygon 0's own detail mesh, because
                    // its triangles start at triBase.
                    dtPolyDetail detail;
                    std::memcpy(&detail, tile.data() + TileLayoutOf(tile).DetailMeshes,
                                sizeof detail);
                    // A detail triangle takes 4 bytes, three corners and a flag byte. The + 1
                    // therefore hits the second corner of the polygon's first triangle.
                    tile[TileLayoutOf(tile).DetailTris + 4 * detail.triBase + 1] = 250;
                },
                "a detail triangle of polygon 0 names vertex 250"},
        BadTile{"TreeIndex",
                Poke<dtBVNode>(&TileLayout::BvTree, 0, [](dtBVNode& n) { n.i = 5000; }),
                "bounding volume 0 names polygon 5000"},
        BadTile{"TreeSkip",
                Poke<dtBVNode>(&TileLayout::BvTree, 0, [](dtBVNode& n) { n.i = -100000; }),
                "bounding volume 0 skips past the last one"},
        BadTile{"NaNVertex",
                Poke<Point>(&TileLayout::Verts, 3, [](Point& v) { v.Coordinates[1] = NotANumber; }),
                "vertex 3 lies outside the tile's bounds"},
        BadTile{"HugeVertex",
                Poke<Point>(&TileLayout::Verts, 2, [](Point& v) { v.Coordinates[0] = 1e30f; }),
                "vertex 2 lies outside the tile's bounds"},
        BadTile{"NoDetailTriangles",
                Poke<dtPolyDetail>(&TileLayout::DetailMeshes, 1,
                                   [](dtPolyDetail& d) { d.triCount = 0; }),
                "the detail mesh of polygon 1 has no outer edge"},
        BadTile{"TurnedInsideOut",
                Poke<dtPoly>(&TileLayout::Polys, 0,
                             [](dtPoly& p) { std::swap(p.verts[0], p.verts[1]); }),
                "polygon 0 is not convex"},
        BadTile{"OneSidedNeighbour",
                Poke<dtPoly>(&TileLayout::Polys, 0,
                             [](dtPoly& p) {
                                 // 0 marks a border edge, and 1 stands for polygon 0. The polygon
                                 // becomes its own neighbour across its border edges, an index in
                                 // range that only a comparison of the shared edges can expose.
                                 for (int v = 0; v < p.vertCount; ++v)
                                     if (p.neis[v] == 0) p.neis[v] = 1;  // itself
                             }),
                "polygon 0 and its neighbour 0 do not share their edge"},
        BadTile{"HugeBounds", PokeHeader([](dtMeshHeader& h) { h.bmax[2] = 1e20f; }),
                "bounds reach beyond"},
        BadTile{"NaNBounds", PokeHeader([](dtMeshHeader& h) { h.bmax[1] = NotANumber; }),
                "header is not finite"},
        BadTile{"InsideOutBounds", PokeHeader([](dtMeshHeader& h) { h.bmin[0] = h.bmax[0] + 1; }),
                "inside out"},
        BadTile{"TooFewLinks", PokeHeader([](dtMeshHeader& h) { h.maxLinkCount = 0; }),
                "shared edges"},
        BadTile{"TooFewDetailMeshes", PokeHeader([](dtMeshHeader& h) { --h.detailMeshCount; }),
                "detail meshes for"},
        BadTile{"OffTheGrid", PokeHeader([](dtMeshHeader& h) { h.x = 3; }), "grid's origin"},
        BadTile{"OffMeshConnections", PokeHeader([](dtMeshHeader& h) { h.offMeshBase = 0; }),
                "off-mesh connections"}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// Damage to the tile as a whole. 100 bytes is the size of dtMeshHeader, so in HeaderOnly the
// header can be read but the parts it promises are absent. NotATile overwrites the first 8 bytes,
// which hold Detour's magic number and version.
INSTANTIATE_TEST_SUITE_P(
    Damage, BadTileTest,
    ::testing::Values(
        BadTile{"Empty", [](auto& tile) { tile.clear(); }, "not a Detour tile"},
        BadTile{"CutShort", [](auto& tile) { tile.resize(tile.size() - 4); }, "cut short"},
        BadTile{"HeaderOnly", [](auto& tile) { tile.resize(100); }, "cut short"},
        BadTile{"NotATile", [](auto& tile) { std::fill(tile.begin(), tile.begin() + 8, 'x'); },
                "not a tile of this Detour version"}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// --- The file -------------------------------------------------------------

NavBake SmallBake() {
    // The key's eight bytes all differ, so a wrong byte order would show. The tile is no real
    // Detour tile: the file format carries it as plain bytes and leaves its contents to
    // NavMesh::FromTile.
    return {0x0123456789abcdefull, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
}

// Pins the layout by byte position: magic at 0, format version at 4, key at 8, checksum at 16,
// tile size at 24, and the tile after the header. A change to any of these makes existing bakes
// unreadable and calls for a new FormatVersion.
TEST(NavBakeFile, StartsWithItsHeaderAndDecodesToWhatWasEncoded) {
    const std::vector<unsigned char> file = SmallBake().Encode();
    ASSERT_EQ(file.size(), NavBake::HeaderSize + 9);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "BNAV");
    EXPECT_EQ(file[4], NavBake::FormatVersion);
    EXPECT_EQ(file[8], 0xef);  // the key, little-endian
    EXPECT_EQ(file[15], 0x01);
    EXPECT_EQ(file[24], 9);  // the tile's size
    std::string error;
    const auto decoded = NavBake::Decode(file, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->Key, SmallBake().Key);
    EXPECT_EQ(decoded->Tile, SmallBake().Tile);
}

struct BadFile {
    const char* Name;
    // Spoils an encoded file in place.
    std::function<void(std::vector<unsigned char>&)> Damage;
    const char* Error;
};

class BadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFileTest, IsRefusedSayingWhy) {
    // The undamaged file decodes, as the test above shows, so a refusal here is due to the damage.
    std::vector<unsigned char> file = SmallBake().Encode();
    GetParam().Damage(file);
    std::string error;
    EXPECT_FALSE(NavBake::Decode(file, error));
    EXPECT_NE(error.find(GetParam().Error), std::string::npos) << error;
}

// 20 bytes end inside the header, before the tile size at byte 24. One byte less or more than the
// 9 the header states is refused alike. Flipping the lowest bit of the last byte turns 9 into 8
// and keeps the length, so the checksum alone can notice it; flipping a bit at byte 16 spoils the
// checksum and leaves the tile intact.
INSTANTIATE_TEST_SUITE_P(
    Damage, BadFileTest,
    ::testing::Values(
        BadFile{"Empty", [](auto& file) { file.clear(); }, "too short"},
        BadFile{"HeaderCutShort", [](auto& file) { file.resize(20); }, "too short"},
        BadFile{"OtherMagic", [](auto& file) { file[0] = 'X'; }, "does not start with BNAV"},
        BadFile{"OtherFormat", [](auto& file) { file[4] = 2; }, "bake format 2"},
        BadFile{"TileCutShort", [](auto& file) { file.pop_back(); }, "should be 9 bytes"},
        BadFile{"BytesAfterTheTile", [](auto& file) { file.push_back(0); }, "should be 9 bytes"},
        BadFile{"ATileByteChanged", [](auto& file) { file.back() ^= 1; }, "checksum"},
        BadFile{"TheChecksumChanged", [](auto& file) { file[16] ^= 1; }, "checksum"}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST(NavBakeFile, IsWrittenAndReadBackWholeOrByItsKeyAlone) {
    TestSupport::ScratchFolder folder;
    std::string error;
    ASSERT_TRUE(SmallBake().Write(folder.Path() / "Level001.nav", error)) << error;

    const auto read = NavBake::Read(folder.Path() / "Level001.nav", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->Tile, SmallBake().Tile);
    // ReadKey gives the key without handing out the tile, enough to tell which geometry a bake
    // belongs to.
    EXPECT_EQ(NavBake::ReadKey(folder.Path() / "Level001.nav", error), SmallBake().Key);
    // A file that doesn't exist gives an empty result and a message, with no exception for the
    // caller to handle.
    EXPECT_FALSE(NavBake::Read(folder.Path() / "Level002.nav", error));
    EXPECT_EQ(error, "no such file");
}

// --- A surface with bakes -------------------------------------------------

// The navigation test level as colliders under a surface, and a folder of bakes.
class BakedSurfaceTest : public ::testing::Test {
protected:
    // BuildOnStart is off so that a test can first write bakes, install them or change the
    // geometry, and then call Build itself.
    BakedSurfaceTest() {
        AddBox("Ground", {-GroundHalfSize, -0.5f, -GroundHalfSize},
               {GroundHalfSize, 0, GroundHalfSize});
        AddBox("Obstacle", ObstacleMin, ObstacleMax);
        surface.BuildOnStart = false;
    }
    // Takes opposite corners, while a collider wants centre and size. The ground from y = -0.5 to
    // 0 becomes a box centred at -0.25 and 0.5 high, with its walkable top at 0. The box is made
    // under the level, where the surface collects its geometry.
    Object& AddBox(const char* name, Vec3 min, Vec3 max) {
        Object& box = app.GetScene().CreateObject(name, &level);
        box.GetTransform().SetPosition((min + max) * 0.5f);
        box.AddComponent<BoxCollider>().SetSize(max - min);
        return box;
    }
    // Bakes what the surface builds from now into the folder.
    void Bake(const std::string& file) {
        // Settings and geometry are taken from the surface itself, so the key written here equals
        // the one the surface computes when it builds, as long as neither changes in between.
        NavMeshBuilder builder(surface.Settings());
        const NavGeometry geometry = surface.CollectGeometry();
        const auto mesh = builder.Build(geometry);
        ASSERT_TRUE(mesh) << builder.Error();
        std::string error;
        ASSERT_TRUE(
            (NavBake{builder.Key(geometry), mesh->TileData()}.Write(folder.Path() / file, error)))
            << error;
    }
    // Gives the app the bakes to look in. Without this call the files in the folder stay unused.
    void UseTheFolder() { app.Install(std::make_unique<NavBakes>(folder.Path())); }

    // The order of these members matters. They are constructed from top to bottom, so the app
    // exists before the level and the level before its surface. They are destroyed in reverse, so
    // the folder outlasts the app that may hold bakes from it.
    TestSupport::ScratchFolder folder;
    App app;
    Object& level = app.GetScene().CreateObject("Level");
    NavSurface& surface = level.AddComponent<NavSurface>();
    Log::Capture log;
};

TEST_F(BakedSurfaceTest, LoadsTheBakeOfItsGeometryAndSaysSo) {
    // A file of another kind among the bakes must be passed over without spoiling the search.
    folder.Write("Levels/Notes.txt", "not a bake");
    Bake("Levels/Level001.nav");
    UseTheFolder();

    ASSERT_TRUE(surface.Build());

    EXPECT_TRUE(surface.MeshFromBake());
    // The key is worked out anew from the surface's present state, so a match means the loaded
    // bake fits the geometry as it stands.
    EXPECT_EQ(surface.MeshKey(), NavMeshBuilder(surface.Settings()).Key(surface.CollectGeometry()));
    // A baked mesh has to reach the app's navigation just as a built one does, since path queries
    // go there.
    EXPECT_EQ(Navigation::Of(app).Mesh(), surface.Mesh());
    EXPECT_TRUE(log.Contains("navigation surface 'Level': loaded the bake Levels/Level001.nav"))
        << testing::PrintToString(log.Lines());
    NavPath path;
    ASSERT_TRUE(Navigation::Of(app).CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_GT(path.Length(), 13.0f);  // round the obstacle, as a built mesh goes
}

TEST_F(BakedSurfaceTest, BuildsWhenTheGeometryChangedSinceTheBake) {
    Bake("Level001.nav");
    UseTheFolder();
    // Removes the obstacle at once, without waiting for a step, so the Build below already
    // collects geometry with another key than the bake's.
    app.GetScene().DestroyImmediate(*level.Find("Obstacle"));

    ASSERT_TRUE(surface.Build());

    EXPECT_FALSE(surface.MeshFromBake());
    EXPECT_TRUE(log.Contains("navigation surface 'Level': built the mesh, no bake has its key"));
    NavPath path;
    ASSERT_TRUE(Navigation::Of(app).CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_NEAR(path.Length(), 12.0f, 0.01f);  // straight through where the obstacle stood
}

TEST_F(BakedSurfaceTest, BuildsWhenItsBakeIsDamagedAndWarnsOnce) {
    Bake("Level001.nav");
    UseTheFolder();
    std::string bytes = folder.Read("Level001.nav");
    // The tile comes last in the file, so this spoils a tile byte and leaves the key readable. The
    // surface still finds the bake by its key and meets the damage only on loading it.
    bytes.back() = static_cast<char>(bytes.back() ^ 1);
    folder.Write("Level001.nav", bytes);

    // Built twice on purpose: the second build must fall back as well, but without repeating the
    // warning.
    ASSERT_TRUE(surface.Build());
    ASSERT_TRUE(surface.Build());

    EXPECT_FALSE(surface.MeshFromBake());
    // Counts the lines, because Contains would also be satisfied by two warnings.
    EXPECT_EQ(std::ranges::count_if(log.Lines(),
                                    [](const std::string& line) {
                                        return line.find(
                                                   "navigation bake Level001.nav: the tile "
                                                   "does not match its checksum") !=
                                               std::string::npos;
                                    }),
              1)
        << testing::PrintToString(log.Lines());
}

// A bake whose checksum holds but whose tile is bad inside is rebuilt, as a stale one is.
TEST_F(BakedSurfaceTest, BuildsWhenItsTileIsBadInsideAndWarns) {
    Bake("Level001.nav");
    UseTheFolder();
    std::string error;
    auto bake = NavBake::Read(folder.Path() / "Level001.nav", error);
    ASSERT_TRUE(bake) << error;
    // Poke returns a function, which is called straight away on the tile. 9999 again means
    // neighbour 9998, far beyond the tile's polygons.
    Poke<dtPoly>(&TileLayout::Polys, 0, [](dtPoly& p) { p.neis[1] = 9999; })(bake->Tile);
    // Written through NavBake, the file gets a checksum that fits the altered tile. The damage
    // thus passes the file's checks and is left for the tile check to find.
    ASSERT_TRUE(bake->Write(folder.Path() / "Level001.nav", error)) << error;

    ASSERT_TRUE(surface.Build());

    EXPECT_FALSE(surface.MeshFromBake());
    EXPECT_TRUE(log.Contains("navigation bake Level001.nav: polygon 0 names neighbour 9998"))
        << testing::PrintToString(log.Lines());
    NavPath path;
    // The mesh built in place of the bake is in use by the navigation and answers queries.
    ASSERT_TRUE(Navigation::Of(app).CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
}

TEST_F(BakedSurfaceTest, WithoutContentBuilds) {
    // The bake is on disk, but no NavBakes is installed, so the surface has nowhere to look for
    // it.
    Bake("Level001.nav");

    ASSERT_TRUE(surface.Build());

    EXPECT_FALSE(surface.MeshFromBake());
    // A mesh built on the spot carries a key too; 0 is what a surface without a mesh reports.
    EXPECT_NE(surface.MeshKey(), 0u);
}

TEST_F(BakedSurfaceTest, ClearingTheMeshTakesItFromTheNavigation) {
    ASSERT_TRUE(surface.Build());

    // Three things must go together: the surface's mesh, its key and the navigation's reference.
    // If the last stayed behind, agents would go on finding paths over a mesh that the surface has
    // given up.
    surface.ClearMesh();

    EXPECT_EQ(surface.Mesh(), nullptr);
    EXPECT_EQ(surface.MeshKey(), 0u);
    EXPECT_EQ(Navigation::Of(app).Mesh(), nullptr);
}

}  // namespace
