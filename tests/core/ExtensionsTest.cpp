/*
 * Tests three helpers: a shuffle driven by a given random source, a layer change that covers a
 * whole object tree, and a parser from text to enum values. The shuffle tests compare the source
 * with a twin of the same seed, which shows how many numbers were drawn and not just the resulting
 * order.
 */
#include "game/core/Extensions.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "game/player/GunType.h"

namespace Brisklet {
namespace {

TEST(ExtensionsShuffle, ShortListsDrawNothing) {
    for (std::size_t size : {0u, 1u}) {
        std::vector<int> list(size, 7);
        Engine::Random random(5);
        Engine::Random untouched(5);
        Extensions::Shuffle(list, random);
        EXPECT_EQ(list, std::vector<int>(size, 7));
        // Two sources with one seed agree on their next value only while both have drawn equally
        // often, so this shows that nothing was drawn.
        EXPECT_EQ(random.Next(), untouched.Next()) << size;
    }
}

TEST(ExtensionsShuffle, DrawsOncePerPositionFromTheEnd) {
    std::vector<int> list(10);
    std::iota(list.begin(), list.end(), 0);
    Engine::Random random(11);
    Extensions::Shuffle(list, random);

    // The same draws, range n for n = 10 down to 2, leave a twin source in the same state.
    Engine::Random twin(11);
    // Nine draws for ten entries, since the last one left has nowhere else to go.
    for (int32_t n = 10; n > 1; --n) (void)twin.Range(0, n);
    EXPECT_EQ(random.Next(), twin.Next());

    std::vector<int> sorted = list;
    std::ranges::sort(sorted);
    // Sorting gives back 0 to 9, so no entry was lost or doubled.
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(ExtensionsShuffle, EveryOrderIsEquallyLikely) {
    Engine::Random random(3);
    std::map<std::vector<char>, int> seen;
    constexpr int Rounds = 6000;
    for (int i = 0; i < Rounds; ++i) {
        std::vector<char> list = {'a', 'b', 'c'};
        Extensions::Shuffle(list, random);
        ++seen[list];
    }
    // An order that never came up has no entry in the map, so the loop below could not miss it;
    // the count of 3! = 6 has to be checked first.
    ASSERT_EQ(seen.size(), 6u);
    // Each order is expected 6000 / 6 = 1000 times. The margin of 150 is about five standard
    // deviations, and the fixed seed makes the outcome repeatable.
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, Rounds / 6, 150) << std::string(order.begin(), order.end());
}

TEST(ExtensionsLayers, SetLayerRecursivelyReachesEveryDescendant) {
    Engine::App app;
    Engine::Scene& scene = app.GetScene();
    Engine::Object& root = scene.CreateObject("root");
    Engine::Object& a = scene.CreateObject("a", &root);
    Engine::Object& a1 = scene.CreateObject("a1", &a);
    Engine::Object& b = scene.CreateObject("b", &root);
    // An inactive branch, to show that the walk does not skip it.
    b.SetActive(false);
    Engine::Object& other = scene.CreateObject("other");

    Extensions::SetLayerRecursively(root, 16);
    for (const Engine::Object* object : {&root, &a, &a1, &b})
        EXPECT_EQ(object->Layer(), 16) << object->Name();
    EXPECT_EQ(other.Layer(), 0);
}

constexpr std::pair<std::string_view, GunType> GunNames[] = {
    {"Sniper", GunType::Sniper},
    {"Minigun", GunType::Minigun},
    {"RocketLauncher", GunType::RocketLauncher},
    {"M4", GunType::M4},
    {"AirStrike", GunType::AirStrike},
    {"Shotgun", GunType::Shotgun},
};

struct ParseCase {
    std::string_view Text;
    GunType Expected;
};

class ExtensionsParseEnum : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ExtensionsParseEnum, MatchesNamesWithoutCaseAndNumbersAsValues) {
    EXPECT_EQ(Extensions::ParseEnum<GunType>(GetParam().Text, GunNames), GetParam().Expected);
}

// Covers names in any case, names with blanks around them, and numbers. A number need not belong
// to a named entry: 9 and -1 come back cast to the enum as they are.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExtensionsParseEnum,
    ::testing::Values(ParseCase{"Sniper", GunType::Sniper}, ParseCase{"sniper", GunType::Sniper},
                      ParseCase{"ROCKETLAUNCHER", GunType::RocketLauncher},
                      ParseCase{"m4", GunType::M4}, ParseCase{" AirStrike ", GunType::AirStrike},
                      ParseCase{"5", GunType::Shotgun}, ParseCase{"0", GunType::Sniper},
                      ParseCase{"9", static_cast<GunType>(9)},
                      ParseCase{"-1", static_cast<GunType>(-1)}));

TEST(ExtensionsParseEnumFailure, TextMatchingNothingThrowsNamingIt) {
    // Blanks are dropped only at the ends, so one inside a name fails. 4x is not wholly a number,
    // and 99999999999 does not fit in 32 bits.
    for (std::string_view text :
         {"", "  ", "Snipers", "Rocket Launcher", "M 4", "4x", "99999999999"}) {
        try {
            (void)Extensions::ParseEnum<GunType>(text, GunNames);
            // Notes the failure and goes on to the next text, where FAIL would leave the test.
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const std::invalid_argument& error) {
            // The message quotes the text as it was passed in, so two blanks appear as two blanks
            // between the quotes.
            EXPECT_NE(std::string(error.what()).find("'" + std::string(text) + "'"),
                      std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace Brisklet
