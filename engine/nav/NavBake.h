#pragma once
// A baked navigation mesh: the Detour tile of a mesh built before (NavMesh::
// TileData) under the key of what it was built from (NavMeshBuilder::Key).
//
// The file (".nav"), all numbers little-endian:
//   0  4 bytes  "BNAV"
//   4  uint32   format version (FormatVersion)
//   8  uint64   key
//  16  uint64   checksum of the tile bytes (BakeHash)
//  24  uint32   tile size in bytes
//  28  uint32   0
//  32  the tile, as many bytes as its size, and nothing after it

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct NavBake {
    static constexpr uint32_t FormatVersion = 1;
    static constexpr std::size_t HeaderSize = 32;
    static constexpr const char* FileExtension = ".nav";

    uint64_t Key = 0;
    std::vector<unsigned char> Tile;

    // The whole file.
    std::vector<unsigned char> Encode() const;
    // None, with `error` saying why, for a file that is not a whole bake of this
    // format: wrong magic or version, cut short, too long, or a checksum that
    // does not match its tile.
    static std::optional<NavBake> Decode(const std::vector<unsigned char>& file,
                                         std::string& error);

    // Decode of a file on disk; a missing or unreadable file is an error too.
    static std::optional<NavBake> Read(const std::filesystem::path& path, std::string& error);
    // Only the key, from the header: for looking bakes up without reading them.
    static std::optional<uint64_t> ReadKey(const std::filesystem::path& path, std::string& error);
    // Writes the file whole; false with `error` set when it cannot.
    bool Write(const std::filesystem::path& path, std::string& error) const;
};

}  // namespace Engine
