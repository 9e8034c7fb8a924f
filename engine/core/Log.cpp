/*
 * Holds one process-wide state that every function here reads or changes: the current logger, the
 * threshold, the live captures and the error count. A line passes through Write, which counts and
 * captures it before the threshold decides whether the logger sees it. Switching the output
 * replaces the logger only, so threshold, captures and count carry over. Neither the state nor the
 * sinks lock, so calls must not overlap between threads.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace Engine::Log {
namespace {

struct State {
    std::shared_ptr<spdlog::logger> logger;
    Level level = Level::Info;
    std::vector<Capture*> captures;
    bool writeFailed = false;
    uint64_t errors = 0;
};

State& GetState();

std::shared_ptr<spdlog::logger> MakeLogger(spdlog::sink_ptr sink) {
    auto logger = std::make_shared<spdlog::logger>("brisklet", std::move(sink));
    // The logger lets every level through because Write does the filtering, and it flushes after
    // each line so that a crash loses none already logged.
    logger->set_pattern("[%l] %v");
    logger->set_level(spdlog::level::trace);
    logger->flush_on(spdlog::level::trace);
    return logger;
}

State& GetState() {
    static State state{
        MakeLogger(std::make_shared<spdlog::sinks::stderr_sink_st>()), Level::Info, {}, 0};
    return state;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& state = GetState();
    if (level == Level::Error) ++state.errors;
    for (Capture* capture : state.captures) capture->m_Lines.emplace_back(message);
    // Relies on Level being declared from least to most severe: at the default Info, a Debug line
    // is captured but not logged.
    if (level >= state.level) state.logger->log(ToSpdlog(level), message);
}

uint64_t ErrorCount() {
    return GetState().errors;
}

void SetLevel(Level level) {
    GetState().level = level;
}

void SendToFile(const std::filesystem::path& path) {
    try {
        // The file is truncated. If opening it throws, the assignment never happens and the
        // previous logger stays in use.
        GetState().logger =
            MakeLogger(std::make_shared<spdlog::sinks::basic_file_sink_st>(path.string(), true));
    } catch (const spdlog::spdlog_ex&) {
        throw std::runtime_error("cannot open log file " + path.string());
    }
    GetState().writeFailed = false;
    GetState().logger->set_error_handler([path](const std::string& problem) {
        // The exchange returns the old flag, so only the first failure gets past this line.
        if (std::exchange(GetState().writeFailed, true)) return;
        std::fprintf(stderr, "brisklet: cannot write log file %s (%s); later lines are lost\n",
                     path.c_str(), problem.c_str());
    });
}

bool WriteFailed() {
    return GetState().writeFailed;
}

void SendToStandardError() {
    GetState().logger = MakeLogger(std::make_shared<spdlog::sinks::stderr_sink_st>());
}

Capture::Capture() {
    GetState().captures.push_back(this);
}

Capture::~Capture() {
    // Removal is by address, so captures may end in any order.
    std::erase(GetState().captures, this);
}

bool Capture::Contains(std::string_view text) const {
    return std::any_of(m_Lines.begin(), m_Lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

}  // namespace Engine::Log
