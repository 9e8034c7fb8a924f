/*
 * Checks the random praise texts by running a second generator with the same seed beside the one
 * under test and predicting each text from it.
 */
#include "game/levels/LevelTextGenerator.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Brisklet {
namespace {

// The order matters, since the drawn number is an index into this list.
const std::vector<std::string> PraiseWords = {
    "Great",       "Terrific",    "Insane",      "Crazy",      "Awesome",   "Superb",
    "Smashing",    "Easy",        "Perfect",     "Fantastic",  "Amazing",   "Tremendous",
    "Stunning",    "Splendid",    "Outstanding", "Impressive", "Skillful",  "Excellent",
    "Exceptional", "Magnificent", "Glorious",    "Incredible", "Well Done",
};

TEST(LevelTextGeneratorTest, DrawIndexesTheWordListAndAddsAnExclamationMark) {
    Engine::Random random(21);
    Engine::Random twin(21);
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::string text = LevelTextGenerator::GetLevelText(random);
        // The upper bound is exclusive, so the 23 words give indexes 0 to 22.
        const int32_t index = twin.Range(0, static_cast<int32_t>(PraiseWords.size()));
        EXPECT_EQ(text, PraiseWords[static_cast<std::size_t>(index)] + "!");
        seen.insert(text);
    }
    // 2000 draws from a fixed seed are plenty to meet each word at least once.
    EXPECT_EQ(seen.size(), PraiseWords.size());
    EXPECT_EQ(random.Next(), twin.Next());  // one draw per text
}

}  // namespace
}  // namespace Brisklet
