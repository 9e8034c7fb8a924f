// The runner as a newcomer uses it: a real process, real content, headless.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <sstream>

#include "RunnerFixture.h"
#include "engine/store/DataFolderLock.h"

using namespace RunnerTesting;

namespace {

// Starts the runner as a separate process through the fixture's Run and judges it from outside, by
// exit code, standard output and error, trace, log and data folder. Successful runs are read back
// from their trace, whose last line is a summary of frames, time and errors. Bad arguments go
// through one parameterised test that expects exit code 2 and a single line of explanation. Other
// tests cover the delivery of remote configuration and the lock that keeps two runs off one data
// folder.
TEST_F(RunnerTest, AHeadlessRunWritesATraceEndingWithASummary) {
    const fs::path trace = m_Dir / "t.jsonl";
    const Outcome outcome = Run("--headless --frames 120 --trace '" + trace.string() + "'");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;

    const std::vector<nlohmann::json> lines = ReadTrace(trace);
    // Two scene loads and the summary make three lines at the least.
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
    // 120 frames at 60 a second make 2 seconds of game time.
    EXPECT_NEAR(summary["time"].get<double>(), 2.0, 1e-3);
    EXPECT_EQ(summary["errors"], 0);
    // Nothing in the test creates this folder; the run has to make the one that --data-dir names.
    EXPECT_TRUE(fs::is_directory(m_Dir / "data"));
}

TEST_F(RunnerTest, TheSameSeedAndScriptGiveTheSameTrace) {
    const fs::path script = Write("s.jsonl", R"({"frame":5,"action":"pointer-down","x":100,"y":200}
{"frame":9,"action":"pointer-up"})");
    // The files are compared as whole text, so a trace may hold neither its own name nor a
    // wall-clock time. Both runs use the same data folder, so the second starts from what the
    // first left there. The check inside is an EXPECT because ASSERT cannot be used in a lambda
    // that returns a value.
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

// One refused command line. Arguments may hold marks such as @BAD, which the test replaces with
// paths in its scratch folder, and Message is a piece of text that standard error must contain.
struct BadRun {
    const char* Arguments;
    const char* Message;
};

class RunnerRefuses : public RunnerTest, public ::testing::WithParamInterface<BadRun> {};

TEST_P(RunnerRefuses, WithOneLineAndExitCodeTwo) {
    const fs::path badScript = Write("bad.jsonl", "{\"frame\":1,\"action\":\"fly\"}\n");
    // The JSON stops after the colon, so it cannot be parsed.
    const fs::path badRemoteConfig = Write("remote.json", "{\"bannerActive\": ");
    const fs::path script = Write("good.jsonl", "{\"frame\":1,\"action\":\"pointer-up\"}\n");
    const fs::path remoteConfig = Write("good.json", "{\"bannerActive\": 1}");
    // Opening a pipe for reading normally blocks until someone writes to it, and nobody does here.
    // The runner has to look at the kind of file before it opens it, or the test would hang.
    const fs::path fifo = m_Dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string arguments = GetParam().Arguments;
    // Replaces the marks one after another. The inner loop searches from the start until a mark is
    // gone, as one may occur twice, for example @SCRIPT given both as script and as trace. It ends
    // only if the path put in does not contain the mark itself, and no mark may be the beginning
    // of another.
    for (const auto& [mark, file] :
         {std::pair{"@BAD", badScript}, std::pair{"@RC", badRemoteConfig},
          std::pair{"@SCRIPT", script}, std::pair{"@REMOTE", remoteConfig},
          std::pair{"@FIFO", fifo}, std::pair{"@DATA", m_Dir / "data"}, std::pair{"@DIR", m_Dir}})
        for (auto at = arguments.find(mark); at != std::string::npos; at = arguments.find(mark))
            arguments.replace(at, std::string_view(mark).size(), file.string());
    const Outcome outcome = Run(arguments);
    EXPECT_EQ(outcome.ExitCode, 2);
    // Exactly one line break means exactly one line, so neither a usage text nor a second error
    // may follow.
    EXPECT_EQ(std::count(outcome.Err.begin(), outcome.Err.end(), '\n'), 1) << outcome.Err;
    EXPECT_NE(outcome.Err.find(GetParam().Message), std::string::npos) << outcome.Err;
}

// Limits are tried right at their edge: 18446744073709551616 is 2 to the 64th, one more than an
// unsigned 64-bit number holds, and 600000001 is one above the largest frame count accepted. The
// overwrite cases spell some paths with a detour, such as @DATA/../data/save.db, so comparing
// paths as plain text would not catch them. A new case that needs another file also needs a mark
// in the test's list.
INSTANTIATE_TEST_SUITE_P(
    Runner, RunnerRefuses,
    ::testing::Values(
        BadRun{"--headless --frames many", "--frames"},
        BadRun{"--headless --frames 5 --seconds 1", "excludes"},
        BadRun{"--headless --bogus", "bogus"},
        BadRun{"--headless --script /nonexistent/s.jsonl", "s.jsonl"},
        BadRun{"--headless --script '@BAD'", "bad.jsonl:1: unknown action \"fly\""},
        BadRun{"--headless --content /nonexistent", "content"},
        BadRun{"--headless --trace /nonexistent/dir/t.jsonl", "t.jsonl"},
        BadRun{"--headless --remote-config /nonexistent/r.json", "r.json"},
        BadRun{"--headless --remote-config-delay 1", "--remote-config"},
        BadRun{"--headless --remote-config '@RC' --remote-config-delay -1",
               "--remote-config-delay"},
        // Numbers that would never end the run.
        BadRun{"--headless --seconds nan", "--seconds"},
        BadRun{"--headless --seconds inf", "--seconds"},
        BadRun{"--headless --seconds 1e300", "--seconds"},
        BadRun{"--headless --frames 18446744073709551616", "--frames"},
        BadRun{"--headless --frames 18446744073709551615", "--frames"},
        BadRun{"--headless --frames 600000001", "to 600000000"},
        BadRun{"--headless --seed 99999999999999999999", "--seed"},
        BadRun{"--headless --remote-config '@REMOTE' --remote-config-delay nan",
               "--remote-config-delay"},
        // Inputs that would block or never end.
        BadRun{"--headless --script '@FIFO'", "not a regular file"},
        BadRun{"--headless --remote-config '@FIFO'", "not a regular file"},
        BadRun{"--headless --script /dev/zero", "not a regular file"},
        BadRun{"--headless --remote-config /dev/urandom", "not a regular file"},
        BadRun{"--headless --trace '@FIFO'", "not a regular file"},
        BadRun{"--headless --log '@FIFO'", "not a regular file"},
        BadRun{"--headless --screenshot '@DIR'", "not a regular file"},
        // Outputs that would destroy an input, the save or each other.
        BadRun{"--headless --script '@SCRIPT' --trace '@SCRIPT'",
               "would overwrite the --script file"},
        BadRun{"--headless --remote-config '@REMOTE' --log '@DIR/./good.json'",
               "would overwrite the --remote-config file"},
        BadRun{"--headless --trace '@DATA/save.db'", "would overwrite the saved game"},
        BadRun{"--headless --log '@DATA/../data/save.db'", "would overwrite the saved game"},
        BadRun{"--headless --screenshot '@DATA/save.db-journal'", "would overwrite the saved game"},
        BadRun{"--headless --trace '@DIR/out' --log '@DIR/out'",
               "would overwrite the --trace file"}));

TEST_F(RunnerTest, ARemoteConfigurationIsDeliveredAfterItsDelay) {
    const fs::path config = Write("remote.json", R"({"bannerActive": 1, "spinInterval": 2})");
    const fs::path trace = m_Dir / "t.jsonl";
    // Half a second at 60 frames a second puts the delivery on frame 30, and the 60 frames leave
    // room to notice a second one.
    const Outcome outcome = Run("--headless --frames 60 --remote-config '" + config.string() +
                                "' --remote-config-delay 0.5 --trace '" + trace.string() + "'");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;

    std::vector<nlohmann::json> deliveries;
    for (const nlohmann::json& event : ReadTrace(trace))
        if (event["event"] == "RemoteConfigLoaded") deliveries.push_back(event);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0]["frame"], 30);
    // The count is of the top-level keys in the file, bannerActive and spinInterval.
    EXPECT_EQ(deliveries[0]["keys"], 2);
}

// Which configuration a run is delivered: the shipped tuning unless a file
// replaces it, none at all for "none".
TEST_F(RunnerTest, ARunGetsTheShippedTuningUnlessAFileOrNoneReplacesIt) {
    const fs::path own = Write("own.json", R"({"spinInterval": 7})");
    const fs::path shipped = fs::path(BRISKLET_SOURCE_DIR) / "content" / "RemoteConfig.json";
    struct Case {
        std::string Arguments;
        std::vector<std::string> Delivered;  // the paths of the deliveries
    };
    // An empty list of deliveries means that no RemoteConfigLoaded event may appear at all.
    const Case cases[] = {{"", {shipped.string()}},
                          {"--remote-config '" + own.string() + "'", {own.string()}},
                          {"--remote-config none", {}}};
    for (const Case& c : cases) {
        // The three runs write to the same name, so a run must replace the old trace; appended
        // lines would show up as extra deliveries in the next case.
        const fs::path trace = m_Dir / "t.jsonl";
        const Outcome outcome =
            Run("--headless --frames 5 " + c.Arguments + " --trace '" + trace.string() + "'");
        ASSERT_EQ(outcome.ExitCode, 0) << c.Arguments << outcome.Err;
        std::vector<std::string> delivered;
        for (const nlohmann::json& event : ReadTrace(trace))
            if (event["event"] == "RemoteConfigLoaded")
                delivered.push_back(fs::weakly_canonical(event["path"].get<std::string>()));
        std::vector<std::string> expected;
        // Both sides are brought to canonical form, so a symbolic link or a ".." on the way to the
        // file does not make equal paths differ.
        for (const std::string& path : c.Delivered) expected.push_back(fs::weakly_canonical(path));
        EXPECT_EQ(delivered, expected) << c.Arguments;
    }
}

TEST_F(RunnerTest, TheSummaryCountsTheRunsErrorLinesAndTheRunStillSucceeds) {
    // The "x" is no level number, which gives the run an error to log without ending it.
    const fs::path config = Write("remote.json", R"({"rateUsLevels": "3,x"})");
    const fs::path trace = m_Dir / "t.jsonl";
    const fs::path log = m_Dir / "run.log";
    const Outcome outcome = Run("--headless --frames 30 --remote-config '" + config.string() +
                                "' --log '" + log.string() + "' --trace '" + trace.string() + "'");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    int errorLines = 0;
    std::istringstream logged(Read(log));
    for (std::string line; std::getline(logged, line);)
        if (line.starts_with("[error] ")) ++errorLines;
    // Without this, a run that logged nothing and counted nothing would pass the comparison below.
    EXPECT_GE(errorLines, 1);
    // Taken by value, since the vector that ReadTrace returns is gone after this statement.
    const nlohmann::json summary = ReadTrace(trace).back();
    EXPECT_EQ(summary["event"], "Summary");
    EXPECT_EQ(summary["errors"], errorLines);
}

// Two runs on one data folder would overwrite each other's coins and level.
TEST_F(RunnerTest, ASecondRunOnTheSameDataFolderSaysSoAndEnds) {
    const fs::path data = m_Dir / "data";
    fs::create_directories(data);
    {
        // The test itself plays the first run by holding the lock, which the runner meets from
        // another process. The lock needs a name: an unnamed temporary would be released before
        // the runner starts. It is held until the closing brace.
        const Engine::DataFolderLock firstRun(data);
        const Outcome outcome = Run("--headless --frames 5");
        EXPECT_EQ(outcome.ExitCode, 2);
        EXPECT_EQ(outcome.Err,
                  "brisklet: data folder " + data.string() + " is in use by another run\n");
        // The refusal must come before the save file is opened or created.
        EXPECT_FALSE(fs::exists(data / "save.db"));
    }
    // The same command succeeds once the lock is released, so the lock alone was the reason for
    // the refusal.
    EXPECT_EQ(Run("--headless --frames 5").ExitCode, 0);
}

TEST_F(RunnerTest, HelpListsTheOptions) {
    // Help that was asked for goes to standard output with exit code 0, unlike the refusals, which
    // use standard error and 2.
    const Outcome outcome = Run("--help");
    EXPECT_EQ(outcome.ExitCode, 0);
    for (const char* option : {"--headless", "--data-dir", "--content", "--seed", "--frames",
                               "--seconds", "--realtime", "--script", "--trace"})
        EXPECT_NE(outcome.Out.find(option), std::string::npos) << option;
}

}  // namespace
