#pragma once
// The bot, with the CPU time its own seeing and planning takes each frame kept
// apart: a player's frame holds none of it.

#include "bench/FrameTimes.h"
#include "engine/core/App.h"
#include "game/bot/Bot.h"

namespace Bench {

class TimedBot final : public Engine::Module {
public:
    Engine::ModuleRank Rank() const override { return m_Bot.Rank(); }
    void OnInput(Engine::App& app) override {
        const double start = ThreadMicroseconds();
        m_Bot.OnInput(app);
        m_Spent += ThreadMicroseconds() - start;
    }
    // Since the last call.
    double TakeSpent() { return std::exchange(m_Spent, 0.0); }

private:
    Brisklet::Bot m_Bot;
    double m_Spent = 0;
};

}  // namespace Bench
