#pragma once
// Reading a run's JSON Lines trace back in tests.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace TestSupport {

// Every line of the trace file, parsed; none when it cannot be read.
inline std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The trace's lines of one event, in order.
inline std::vector<nlohmann::json> Named(const std::vector<nlohmann::json>& trace,
                                         const std::string& event) {
    std::vector<nlohmann::json> found;
    for (const auto& line : trace)
        if (line["event"] == event) found.push_back(line);
    return found;
}

}  // namespace TestSupport
