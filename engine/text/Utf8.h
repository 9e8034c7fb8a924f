#pragma once
// UTF-8 text to code points. A stray or cut-off byte becomes a code point of
// its own rather than stopping the text, so a bad text still draws.

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

inline std::vector<uint32_t> DecodeUtf8(std::string_view text) {
    std::vector<uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80         ? 1
                                   : byte >> 5 == 0x6  ? 2
                                   : byte >> 4 == 0xe  ? 3
                                   : byte >> 3 == 0x1e ? 4
                                                       : 1;
        uint32_t point = length == 1 ? byte : byte & (0x7fu >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3fu);
        points.push_back(point);
        i += length;
    }
    return points;
}

}  // namespace Engine
