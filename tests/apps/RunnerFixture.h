#pragma once
// Runs the real runner as a newcomer does: a process of its own, real content,
// headless, in a scratch folder per test.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ScratchFolder.h"
#include "tests/support/TraceFile.h"

namespace RunnerTesting {

namespace fs = std::filesystem;

struct Outcome {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

class RunnerTest : public ::testing::Test {
protected:
    static std::string Read(const fs::path& file) { return TestSupport::ReadText(file); }

    // The shell splits the arguments, so callers put paths in single quotes. The two output files
    // are overwritten by the next run; the Outcome keeps its own copy of the text.
    Outcome Run(const std::string& arguments) const {
        const fs::path out = m_Dir / "stdout.txt";
        const fs::path err = m_Dir / "stderr.txt";
        const std::string command = std::string(BRISKLET_RUNNER) + " --data-dir '" +
                                    (m_Dir / "data").string() + "' " + arguments + " >'" +
                                    out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        // std::system gives a wait status, from which the exit code must be unpacked; -1 marks an
        // end without one.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(out), Read(err)};
    }

    fs::path Write(const std::string& name, const std::string& text) const {
        return m_Folder.Write(name, text);
    }

    // Every line of a JSON Lines trace.
    static std::vector<nlohmann::json> ReadTrace(const fs::path& file) {
        return TestSupport::ReadTrace(file);
    }

    // Runs a script headless for that many frames and returns its trace; the
    // run's standard error stays in LastErr. `arguments` go to the runner too
    // (such as "--remote-config none" for the bare defaults).
    std::vector<nlohmann::json> Play(const std::string& script, int frames,
                                     const std::string& arguments = "") {
        const fs::path scriptFile = Write("s.jsonl", script);
        const fs::path trace = m_Dir / ("t" + std::to_string(++m_Runs) + ".jsonl");
        const Outcome outcome =
            Run("--headless --frames " + std::to_string(frames) + " --script '" +
                scriptFile.string() + "' --trace '" + trace.string() + "' " + arguments);
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
        LastErr = outcome.Err;
        return ReadTrace(trace);
    }

    static std::vector<nlohmann::json> Named(const std::vector<nlohmann::json>& trace,
                                             const std::string& event) {
        return TestSupport::Named(trace, event);
    }
    static std::vector<std::string> States(const std::vector<nlohmann::json>& trace) {
        std::vector<std::string> states;
        for (const auto& event : trace)
            if (event["event"] == "GameStateChanged") states.push_back(event["state"]);
        return states;
    }

    TestSupport::ScratchFolder m_Folder;
    // Bound to a path that m_Folder provides, so it must stay declared after it.
    const fs::path& m_Dir = m_Folder.Path();
    std::string LastErr;

private:
    // Numbers the traces t1, t2 and so on, so a second Play in a test keeps the first one's file.
    int m_Runs = 0;
};

}  // namespace RunnerTesting
