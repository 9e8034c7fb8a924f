/*
 * Turns a navigation tile and its key into the bytes of a bake file and back. Encode writes a
 * header of fixed layout and then the tile, and DecodeHeader reads the same offsets, so the two
 * must change together. Read loads the file and hands it to Decode, which checks the header, then
 * the size, then the checksum. Failures come back as an empty result or false, with the reason in
 * the error string.
 */
#include "engine/nav/NavBake.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <span>

#include <fmt/format.h>

#include "engine/nav/BakeHash.h"

namespace Engine {

namespace {

constexpr std::array<unsigned char, 4> Magic{'B', 'N', 'A', 'V'};
// Far beyond the tile of any level; a bigger file is not a bake.
constexpr std::size_t MaxFileSize = std::size_t{64} << 20;

uint64_t Checksum(std::span<const unsigned char> tile) {
    BakeHash hash;
    hash.Add(tile);
    return hash.Value();
}

template <class T>
void Put(std::vector<unsigned char>& out, T value) {
    // Shifting puts the lowest byte first on every machine: the uint32_t 0x01020304 becomes 04 03
    // 02 01. The width of T sets how many bytes are written, so a field's type is part of the
    // format.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<unsigned char>(static_cast<uint64_t>(value) >> (8 * i)));
}

template <class T>
T Get(const unsigned char* at) {
    uint64_t value = 0;
    // Widened before the shift, since a plain int could not hold bytes 4 to 7. The caller must
    // make sure sizeof(T) bytes are there.
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<uint64_t>(at[i]) << (8 * i);
    return static_cast<T>(value);
}

struct Header {
    uint64_t Key = 0;
    uint64_t Checksum = 0;
    uint32_t TileSize = 0;
};

// The header of the first HeaderSize bytes, if they start a bake of this format.
std::optional<Header> DecodeHeader(std::span<const unsigned char> bytes, std::string& error) {
    if (bytes.size() < NavBake::HeaderSize) {
        error = fmt::format("{} bytes is too short for a navigation bake", bytes.size());
        return std::nullopt;
    }
    if (!std::equal(Magic.begin(), Magic.end(), bytes.begin())) {
        error = "not a navigation bake (it does not start with BNAV)";
        return std::nullopt;
    }
    // Checked before the later fields are read, as another format may lay them out differently.
    if (const auto version = Get<uint32_t>(&bytes[4]); version != NavBake::FormatVersion) {
        error = fmt::format("bake format {} is not the format {} this game reads", version,
                            NavBake::FormatVersion);
        return std::nullopt;
    }
    return Header{Get<uint64_t>(&bytes[8]), Get<uint64_t>(&bytes[16]), Get<uint32_t>(&bytes[24])};
}

// The first `count` bytes of a regular file, or all of it when it is shorter.
std::optional<std::vector<unsigned char>> ReadStart(const std::filesystem::path& path,
                                                    std::size_t count, std::string& error) {
    std::error_code failure;
    const bool regular = std::filesystem::is_regular_file(path, failure);
    const std::uintmax_t size = regular ? std::filesystem::file_size(path, failure) : 0;
    // A directory also ends here as "no such file", since only regular files pass.
    if (!regular || failure) {
        error = regular ? "cannot be read" : "no such file";
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(
        static_cast<std::size_t>(std::min<std::uintmax_t>(size, count)));
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that cannot be opened, or that shrank after its size was taken, leaves the stream
    // failed.
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::vector<unsigned char> NavBake::Encode() const {
    std::vector<unsigned char> out(Magic.begin(), Magic.end());
    out.reserve(HeaderSize + Tile.size());
    Put(out, FormatVersion);
    Put(out, Key);
    Put(out, Checksum(Tile));
    Put(out, static_cast<uint32_t>(Tile.size()));
    // Fills the header out to 32 bytes (4 + 4 + 8 + 8 + 4 + 4); DecodeHeader does not read it.
    Put(out, uint32_t{0});
    out.insert(out.end(), Tile.begin(), Tile.end());
    return out;
}

std::optional<NavBake> NavBake::Decode(const std::vector<unsigned char>& file, std::string& error) {
    const std::optional<Header> header = DecodeHeader(file, error);
    if (!header) return std::nullopt;
    // DecodeHeader has made sure of at least HeaderSize bytes, so the subtraction cannot wrap.
    // Both a cut-off tile and extra bytes after it are refused.
    if (file.size() - HeaderSize != header->TileSize) {
        error = fmt::format("the tile should be {} bytes, the file holds {}", header->TileSize,
                            file.size() - HeaderSize);
        return std::nullopt;
    }
    NavBake bake{header->Key, {file.begin() + HeaderSize, file.end()}};
    if (Checksum(bake.Tile) != header->Checksum) {
        error = "the tile does not match its checksum (the file is damaged)";
        return std::nullopt;
    }
    return bake;
}

std::optional<NavBake> NavBake::Read(const std::filesystem::path& path, std::string& error) {
    // One byte past the limit tells a file that is too big from one just big enough.
    const auto file = ReadStart(path, MaxFileSize + 1, error);
    if (!file) return std::nullopt;
    // ReadStart stops at one byte past the limit, so a huge file costs no more memory than that;
    // exactly 64 MiB, header included, still passes.
    if (file->size() > MaxFileSize) {
        error = fmt::format("bigger than {} MiB, so not a navigation bake", MaxFileSize >> 20);
        return std::nullopt;
    }
    return Decode(*file, error);
}

std::optional<uint64_t> NavBake::ReadKey(const std::filesystem::path& path, std::string& error) {
    // Loads the header alone, so the key can be compared cheaply, but a key returned here does not
    // mean that Decode will accept the tile.
    const auto start = ReadStart(path, HeaderSize, error);
    if (!start) return std::nullopt;
    const std::optional<Header> header = DecodeHeader(*start, error);
    if (!header) return std::nullopt;
    return header->Key;
}

bool NavBake::Write(const std::filesystem::path& path, std::string& error) const {
    const std::vector<unsigned char> bytes = Encode();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close, which flushes the last buffered bytes and can itself fail. A failed open
    // or write leaves the stream failed too, so this one test covers all three.
    if (!out) {
        error = "cannot be written";
        return false;
    }
    return true;
}

}  // namespace Engine
