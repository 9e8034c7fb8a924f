#pragma once
// The word of praise that greets the player on the level-passed screens.

#include <string>

#include "engine/core/Random.h"

namespace Brisklet {

class LevelTextGenerator {
public:
    LevelTextGenerator() = delete;

    // A word drawn uniformly from the list, followed by "!".
    static std::string GetLevelText(Engine::Random& random);
    // The same draw as the text table's key of the word: "Praise" and the word
    // without spaces ("PraiseWellDone"), whose texts carry their own "!".
    static std::string GetLevelTextKey(Engine::Random& random);
};

}  // namespace Brisklet
