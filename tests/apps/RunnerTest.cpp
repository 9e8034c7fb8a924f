// The runner as a newcomer uses it: a real process, real content, headless.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = fs::temp_directory_path() /
                ("brisklet-runner-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Outcome Run(const std::string& arguments) const {
        const fs::path out = m_Dir / "stdout.txt";
        const fs::path err = m_Dir / "stderr.txt";
        const std::string command = std::string(BRISKLET_RUNNER) + " --data-dir '" +
                                    (m_Dir / "data").string() + "' " + arguments + " >'" +
                                    out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(out), Read(err)};
    }

    fs::path Write(const std::string& name, const std::string& text) const {
        const fs::path file = m_Dir / name;
        std::ofstream(file) << text;
        return file;
    }

    fs::path m_Dir;
};

TEST_F(RunnerTest, AHeadlessRunWritesATraceEndingWithASummary) {
    const fs::path trace = m_Dir / "t.jsonl";
    const Outcome outcome = Run("--headless --frames 120 --trace '" + trace.string() + "'");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;

    std::ifstream in(trace);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_GE(lines.size(), 3u);
    std::vector<std::string> scenes;
    for (const auto& line : lines) {
        ASSERT_TRUE(line.contains("frame") && line.contains("time") && line.contains("event"))
            << line.dump();
        if (line["event"] == "SceneLoaded") scenes.push_back(line["scene"]);
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"Intro", "Game"}));
    const nlohmann::json& summary = lines.back();
    EXPECT_EQ(summary["event"], "Summary");
    EXPECT_EQ(summary["frames"], 120);
    EXPECT_NEAR(summary["time"].get<double>(), 2.0, 1e-3);
    EXPECT_TRUE(fs::is_directory(m_Dir / "data"));
}

TEST_F(RunnerTest, TheSameSeedAndScriptGiveTheSameTrace) {
    const fs::path script = Write("s.jsonl", R"({"frame":5,"action":"pointer-down","x":100,"y":200}
{"frame":9,"action":"pointer-up"})");
    const auto run = [&](const std::string& name) {
        const fs::path trace = m_Dir / name;
        EXPECT_EQ(Run("--headless --seed 7 --frames 30 --script '" + script.string() +
                      "' --trace '" + trace.string() + "'")
                      .ExitCode,
                  0);
        return Read(trace);
    };
    EXPECT_EQ(run("a.jsonl"), run("b.jsonl"));
}

struct BadRun {
    const char* Arguments;
    const char* Message;
};

class RunnerRefuses : public RunnerTest, public ::testing::WithParamInterface<BadRun> {};

TEST_P(RunnerRefuses, WithOneLineAndExitCodeTwo) {
    const fs::path badScript = Write("bad.jsonl", "{\"frame\":1,\"action\":\"fly\"}\n");
    std::string arguments = GetParam().Arguments;
    if (const auto at = arguments.find("@BAD"); at != std::string::npos)
        arguments.replace(at, 4, badScript.string());
    const Outcome outcome = Run(arguments);
    EXPECT_EQ(outcome.ExitCode, 2);
    EXPECT_EQ(std::count(outcome.Err.begin(), outcome.Err.end(), '\n'), 1) << outcome.Err;
    EXPECT_NE(outcome.Err.find(GetParam().Message), std::string::npos) << outcome.Err;
}

INSTANTIATE_TEST_SUITE_P(
    Runner, RunnerRefuses,
    ::testing::Values(BadRun{"--headless --frames many", "--frames"},
                      BadRun{"--headless --frames 5 --seconds 1", "excludes"},
                      BadRun{"--headless --bogus", "bogus"},
                      BadRun{"--headless --script /nonexistent/s.jsonl", "s.jsonl"},
                      BadRun{"--headless --script '@BAD'", "bad.jsonl:1: unknown action \"fly\""},
                      BadRun{"--headless --content /nonexistent", "content"},
                      BadRun{"--headless --trace /nonexistent/dir/t.jsonl", "t.jsonl"}));

TEST_F(RunnerTest, HelpListsTheOptions) {
    const Outcome outcome = Run("--help");
    EXPECT_EQ(outcome.ExitCode, 0);
    for (const char* option : {"--headless", "--data-dir", "--content", "--seed", "--frames",
                               "--seconds", "--realtime", "--script", "--trace"})
        EXPECT_NE(outcome.Out.find(option), std::string::npos) << option;
}

}  // namespace
