#pragma once
// What one key of the save file holds, and a file's readable contents.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

using StoredValue = std::variant<int32_t, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

// A row that holds no usable value, named by its key.
struct BadRow {
    std::string Key;
    std::string Problem;
};

struct SaveContents {
    StoredValues Values;
    std::vector<BadRow> BadRows;
};

}  // namespace Engine
