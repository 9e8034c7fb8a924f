/*
 * Draws a word of praise from a fixed list and returns it as display text or as a key for the text
 * table. Each call makes its own draw, so a text and a key from two calls need not match.
 */
#include "game/levels/LevelTextGenerator.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Brisklet {

namespace {

// The keys are built from these words, so a word changed here needs its matching entry in the text
// table.
constexpr std::array<std::string_view, 23> levelTexts = {
    "Great",       "Terrific",    "Insane",      "Crazy",      "Awesome",   "Superb",
    "Smashing",    "Easy",        "Perfect",     "Fantastic",  "Amazing",   "Tremendous",
    "Stunning",    "Splendid",    "Outstanding", "Impressive", "Skillful",  "Excellent",
    "Exceptional", "Magnificent", "Glorious",    "Incredible", "Well Done",
};

std::string_view DrawWord(Engine::Random& random) {
    const int32_t index = random.Range(0, static_cast<int32_t>(levelTexts.size()));
    // An index outside 0 to 22 falls back to the first word, so the array access stays in bounds.
    const bool inside = index >= 0 && index < static_cast<int32_t>(levelTexts.size());
    return levelTexts[inside ? static_cast<std::size_t>(index) : 0];
}

}  // namespace

std::string LevelTextGenerator::GetLevelText(Engine::Random& random) {
    return std::string(DrawWord(random)) + "!";
}

std::string LevelTextGenerator::GetLevelTextKey(Engine::Random& random) {
    std::string key = "Praise";
    for (const char c : DrawWord(random))
        if (c != ' ') key += c;
    return key;
}

}  // namespace Brisklet
