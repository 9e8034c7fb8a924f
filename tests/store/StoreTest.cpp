/*
 * Checks that the SQLite-backed store keeps pending values apart from saved ones and loses no
 * readable data when its file is damaged, foreign, locked or unusable. Tests write through a Store
 * or prepare the file with raw SQL and byte edits, then open a Store on it and compare values, log
 * lines and the files left behind. A second Store on the same path stands for the next start,
 * since it sees only what was flushed. Parameterised fixtures run one scenario over many kinds of
 * file, and child processes stand in for runs that end or are killed midway. Every test has a
 * temporary folder of its own.
 */
#include "engine/store/Store.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that files can be compared byte for byte. A file that cannot be opened reads
// as an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Replaces the whole content: opening the stream for output cuts an existing file to nothing
// first.
void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
}

// Appends to the file name itself and adds no separator, so "save.db" with ".damaged" gives
// "save.db.damaged" beside the original.
fs::path WithSuffix(fs::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

// The table as the store creates it.
constexpr const char* kOurTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, int_value INTEGER, string_value TEXT, "
    "CHECK((int_value IS NULL) <> (string_value IS NULL)))";

// Runs SQL on the file directly, bypassing Store; returns SQLite's result code.
int ExecuteSql(const fs::path& path, const std::string& sql) {
    sqlite3* database = nullptr;
    int result = sqlite3_open(path.c_str(), &database);
    // sqlite3_exec runs the statements in order and stops at the first error, so the code returned
    // is that of the first one to fail.
    if (result == SQLITE_OK)
        result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
    // SQLite usually hands out a connection even when opening fails, so it is closed on both
    // paths.
    sqlite3_close(database);
    return result;
}

// Runs body in a child process; returns its exit code, or -1 if it did not exit normally.
int RunInChild(const std::function<int()>& body) {
    const pid_t child = fork();
    // _exit ends the child at once, without the exit handlers and the test fixture it inherited;
    // otherwise it could go on as a second test runner and remove the parent's folder. Objects
    // local to the body are still destroyed when the body returns.
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Counts lines and not occurrences, so a test can insist that a problem is reported once.
size_t CountLinesWith(const Log::Capture& capture, const std::string& text) {
    return static_cast<size_t>(std::ranges::count_if(capture.Lines(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

// Owns a fresh folder for each test. The save file does not exist until a test makes it, and
// whatever a Store leaves beside it goes with the folder.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string folder = (fs::temp_directory_path() / "brisklet-store-XXXXXX").string();
        // mkdtemp replaces the six X characters in the buffer it is given, which is why the name
        // is a mutable string and is stored only afterwards.
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        m_Folder = folder;
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    fs::path SavePath() const { return m_Folder / "save.db"; }

    fs::path m_Folder;
};

TEST_F(StoreTest, ValuesStayPendingUntilFlush) {
    Store writer(SavePath());
    writer.SetInt("coins", 7);
    writer.SetString("hero", "Ada");
    EXPECT_EQ(writer.GetInt("coins", 0), 7);
    EXPECT_EQ(writer.GetString("hero", ""), "Ada");
    // A second Store sees only the file, so this shows that the value is still in the writer's
    // memory, although the writer itself already reads it back.
    EXPECT_FALSE(Store(SavePath()).HasKey("coins"));

    ASSERT_TRUE(writer.Flush());
    const Store reader(SavePath());
    EXPECT_EQ(reader.GetInt("coins", 0), 7);
    EXPECT_EQ(reader.GetString("hero", ""), "Ada");
}

// The destructor must not save by itself: only Flush makes values permanent. The reader finds the
// 7 that was flushed and nothing of what came later.
TEST_F(StoreTest, DestructionWithoutFlushLosesPendingValues) {
    {
        Store store(SavePath());
        store.SetInt("coins", 7);
        ASSERT_TRUE(store.Flush());
        store.SetInt("coins", 8);
        store.SetString("hero", "Ada");
    }
    const Store reader(SavePath());
    EXPECT_EQ(reader.GetInt("coins", 0), 7);
    EXPECT_FALSE(reader.HasKey("hero"));
}

TEST_F(StoreTest, FlushWritesOnlyValuesSetSinceTheLastFlush) {
    {
        Store store(SavePath());
        store.SetInt("coins", 1);
        ASSERT_TRUE(store.Flush());
    }
    Store first(SavePath());
    // Opened before the first store's flush, so this one still remembers coins as 1. Had its flush
    // written everything it knows, coins would go back from 2 to 1.
    Store second(SavePath());
    first.SetInt("coins", 2);
    ASSERT_TRUE(first.Flush());
    second.SetInt("gems", 3);
    ASSERT_TRUE(second.Flush());

    const Store reader(SavePath());
    EXPECT_EQ(reader.GetInt("coins", 0), 2);
    EXPECT_EQ(reader.GetInt("gems", 0), 3);
}

// The child's exit code carries the result of its flush, so a failed save fails here and not as a
// puzzling missing value later.
TEST_F(StoreTest, ValuesFlushedByAnotherProcessAreRead) {
    const fs::path path = SavePath();
    ASSERT_EQ(RunInChild([&] {
                  Store store(path);
                  store.SetInt("coins", 120);
                  store.SetString("hero", "Ada");
                  return store.Flush() ? 0 : 1;
              }),
              0);
    const Store store(path);
    EXPECT_EQ(store.GetInt("coins", 0), 120);
    EXPECT_EQ(store.GetString("hero", ""), "Ada");
}

// The child's store is destroyed in the ordinary way, since the body returns, yet nothing reaches
// the file without a flush.
TEST_F(StoreTest, ValuesNotFlushedByAnotherProcessAreLost) {
    const fs::path path = SavePath();
    ASSERT_EQ(RunInChild([&] {
                  Store store(path);
                  store.SetInt("coins", 120);
                  return 0;
              }),
              0);
    EXPECT_FALSE(Store(path).HasKey("coins"));
}

// Setting a key with the other type replaces its value instead of adding a second one. Reading it
// with the old type then gives the caller's default, as for an absent key: slot yields -1 as an
// integer and "five" as text.
TEST_F(StoreTest, EachKeyHoldsOneValueOfEitherType) {
    {
        Store store(SavePath());
        store.SetInt("slot", 5);
        store.SetString("name", "Ada");
        ASSERT_TRUE(store.Flush());
        store.SetString("slot", "five");
        store.SetInt("name", 9);
        ASSERT_TRUE(store.Flush());
    }
    const Store store(SavePath());
    EXPECT_EQ(store.GetInt("slot", -1), -1);
    EXPECT_EQ(store.GetString("slot", ""), "five");
    EXPECT_EQ(store.GetInt("name", -1), 9);
    EXPECT_EQ(store.GetString("name", "default"), "default");
}

TEST_F(StoreTest, AbsentKeysGiveDefaultsAndEdgeValuesRoundTrip) {
    {
        Store store(SavePath());
        EXPECT_FALSE(store.HasKey("lowest"));
        EXPECT_EQ(store.GetInt("lowest", 42), 42);
        EXPECT_EQ(store.GetString("lowest", "default"), "default");
        store.SetInt("lowest", INT32_MIN);
        store.SetInt("highest", INT32_MAX);
        // An empty string is a value and not an absence: the key must exist afterwards and win
        // over the default.
        store.SetString("empty", "");
        ASSERT_TRUE(store.Flush());
    }
    const Store store(SavePath());
    EXPECT_EQ(store.GetInt("lowest", 0), INT32_MIN);
    EXPECT_EQ(store.GetInt("highest", 0), INT32_MAX);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
}

// Each text is used both as a key and as a value, so it passes through every place where quoting
// or cutting could harm it. The prefix "text:" keeps the string entries apart from the integer
// ones, since a key holds only one value.
TEST_F(StoreTest, KeysAndValuesWithSqlMetacharactersRoundTrip) {
    const std::vector<std::string> texts = {
        "it's",       "\"quoted\"",           "'); DROP TABLE prefs; --",     "%_*?[]", "",
        "with space", "\xC3\xB1\xE2\x9C\x93", std::string("nul\0inside", 10), "nul",
    };
    {
        Store store(SavePath());
        for (size_t i = 0; i < texts.size(); ++i) {
            store.SetInt(texts[i], static_cast<int32_t>(i));
            store.SetString("text:" + texts[i], texts[i]);
        }
        ASSERT_TRUE(store.Flush());
    }
    const Store store(SavePath());
    EXPECT_FALSE(store.MovedAside());
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(store.GetInt(texts[i], -1), static_cast<int32_t>(i));
        EXPECT_EQ(store.GetString("text:" + texts[i], "missing"), texts[i]);
    }
}

TEST_F(StoreTest, CreatesFoldersAndATableHoldingExactlyOneValuePerRow) {
    // Neither parent folder exists yet; the store has to create both.
    const fs::path path = m_Folder / "data" / "player" / "save.db";
    {
        Store store(path);
        store.SetInt("coins", 1);
        ASSERT_TRUE(store.Flush());
    }
    // The check compares the two NULL tests, which must differ. With both values set it compares 0
    // with 0 and with neither 1 with 1, so both rows are refused; one value gives 0 against 1 and
    // passes.
    EXPECT_EQ(ExecuteSql(path, "INSERT INTO prefs VALUES('both', 1, 'one')"), SQLITE_CONSTRAINT);
    EXPECT_EQ(ExecuteSql(path, "INSERT INTO prefs VALUES('neither', NULL, NULL)"),
              SQLITE_CONSTRAINT);
    EXPECT_EQ(ExecuteSql(path, "INSERT INTO prefs VALUES('one', 1, NULL)"), SQLITE_OK);
}

// One way to spoil a save file. The function gets the path of a file that does not exist yet and
// leaves the damaged one there.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
    const char* reason;  // expected in the log line
};

// GoogleTest finds this overload through the type's namespace and prints the case's name instead
// of its raw bytes.
void PrintTo(const DamageCase& damageCase, std::ostream* out) {
    *out << damageCase.name;
}

// Covers files from which nothing can be recovered, so the replacement store starts empty.
class StoreDamageTest : public StoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(StoreDamageTest, IsReportedMovedAsideIntactAndReplacedByAFreshStore) {
    const fs::path path = SavePath();
    // An ASSERT inside a helper leaves only that helper; this wrapper makes its failure end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(GetParam().damage(path));
    const std::string damagedBytes = ReadBytes(path);
    {
        Log::Capture capture;
        Store store(path);
        // Exactly one line may name the file, so one damaged save does not flood the log.
        EXPECT_EQ(CountLinesWith(capture, path.string()), 1u);
        EXPECT_TRUE(capture.Contains(GetParam().reason));
        ASSERT_EQ(store.MovedAside(), WithSuffix(path, ".damaged"));
        // The file put aside must have the same bytes as before: finding the damage must not alter
        // the evidence.
        EXPECT_EQ(ReadBytes(*store.MovedAside()), damagedBytes);
        EXPECT_FALSE(store.HasKey("coins"));
        store.SetInt("coins", 5);
        ASSERT_TRUE(store.Flush());
    }
    // The replacement is an ordinary save: the next open moves nothing aside and reads what was
    // flushed.
    const Store reopened(path);
    EXPECT_FALSE(reopened.MovedAside());
    EXPECT_EQ(reopened.GetInt("coins", 0), 5);
}

// 200 lines of 24 bytes make 4800, more than a database header needs, so the file is refused for
// its content and not for being too short.
void WriteGarbage(const fs::path& path) {
    std::string garbage;
    for (int i = 0; i < 200; ++i) garbage += "this is not a save file\n";
    WriteBytes(path, garbage);
}

// A sound SQLite file whose prefs table has other column names. It holds a row for coins, but
// under "name" and "value", so the store must treat the key as absent.
void CreateWrongColumns(const fs::path& path) {
    ASSERT_EQ(ExecuteSql(path,
                         "CREATE TABLE prefs(name TEXT, value INTEGER);"
                         "INSERT INTO prefs VALUES('coins', 5)"),
              SQLITE_OK);
}

// A real save of many pages.
void WriteSave(const fs::path& path) {
    Store store(path);
    for (int i = 0; i < 500; ++i) store.SetString("key" + std::to_string(i), "value");
    ASSERT_TRUE(store.Flush());
}

// A real save whose pages after the first (the table's data) are overwritten.
void CorruptPages(const fs::path& path) {
    WriteSave(path);
    std::string bytes = ReadBytes(path);
    // More than two pages of 4096 bytes, so that there is surely something after the first page to
    // overwrite.
    ASSERT_GT(bytes.size(), 8192u);
    // The first page, with the header and the schema, stays whole. The file therefore still looks
    // like one of ours until the integrity check reads the other pages.
    std::fill(bytes.begin() + 4096, bytes.end(), '\xAB');
    WriteBytes(path, bytes);
}

// A real save cut in half, as a copy that stopped early leaves it.
void Truncate(const fs::path& path) {
    WriteSave(path);
    const std::string bytes = ReadBytes(path);
    // The first half keeps the header, so the file is still recognised as a database, but one with
    // pages missing.
    WriteBytes(path, std::string_view(bytes).substr(0, bytes.size() / 2));
}

INSTANTIATE_TEST_SUITE_P(
    Damage, StoreDamageTest,
    ::testing::Values(DamageCase{"Garbage", WriteGarbage, "not a database"},
                      DamageCase{"WrongColumns", CreateWrongColumns, "name TEXT, value INTEGER"},
                      DamageCase{"CorruptPages", CorruptPages, "integrity check failed"},
                      DamageCase{"Truncated", Truncate, "malformed"}),
    [](const ::testing::TestParamInfo<DamageCase>& test) { return test.param.name; });

// Counts the rows of the file's prefs table that match the condition.
int64_t CountRows(const fs::path& path, const std::string& condition) {
    sqlite3* database = nullptr;
    // Stays -1 when the query cannot run, so a failure is not mistaken for a table without
    // matching rows.
    int64_t count = -1;
    sqlite3_open(path.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    const std::string sql = "SELECT count(*) FROM prefs WHERE " + condition;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int64(statement, 0);
    // The statement has to go before the connection, since sqlite3_close refuses to close one with
    // a statement left. Finalizing a null statement does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return count;
}

// One row that SQLite accepts but the store cannot read as a value. The test builds the expected
// log text from key and problem.
struct BadRowCase {
    const char* name;
    const char* row;      // the bad row's VALUES
    const char* key;      // as reported
    const char* problem;  // expected in the log line
};

void PrintTo(const BadRowCase& badRow, std::ostream* out) {
    *out << badRow.name;
}

// Covers files that are sound apart from a single row, where moving the whole file aside would be
// too much.
class StoreBadRowTest : public StoreTest, public ::testing::WithParamInterface<BadRowCase> {};

// Our table, with its one-value check ignored so that any row can be written.
TEST_P(StoreBadRowTest, IsReportedAndReadsAsAbsentWhileTheFileAndEveryOtherKeyAreKept) {
    const BadRowCase& bad = GetParam();
    const fs::path path = SavePath();
    // The bad row is written together with two good ones, so the test can show that its neighbours
    // are still read.
    ASSERT_EQ(ExecuteSql(path, std::string(kOurTable) +
                                   "; PRAGMA ignore_check_constraints = ON;"
                                   "INSERT INTO prefs VALUES('level', 7, NULL), "
                                   "('hero', NULL, 'Ada'), " +
                                   bad.row),
              SQLITE_OK);
    const std::string bytes = ReadBytes(path);
    {
        Log::Capture capture;
        Store store(path);
        EXPECT_EQ(CountLinesWith(capture, path.string()), 1u);
        EXPECT_TRUE(capture.Contains(fmt::format("key \"{}\" {}", bad.key, bad.problem)))
            << capture.Lines().front();
        EXPECT_FALSE(store.MovedAside());
        // Taken while the store is still open and before anything is set: a bad row is reported,
        // not repaired.
        EXPECT_EQ(ReadBytes(path), bytes) << "opening changes nothing";
        EXPECT_EQ(store.GetInt("level", 0), 7);
        EXPECT_EQ(store.GetString("hero", ""), "Ada");
        // To the caller the key looks absent, so the default comes back and not some converted
        // value.
        EXPECT_FALSE(store.HasKey(bad.key));
        EXPECT_EQ(store.GetInt(bad.key, -1), -1);

        // Saving another key must still work with the bad row in the file, and must not sweep that
        // row away.
        store.SetInt("gems", 3);
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(CountRows(path, "key NOT IN ('level', 'hero', 'gems')"), 1)
        << "the bad row stays until its key is written";
    {
        // Setting the key gives it a readable value again, as the fresh store below finds.
        Store store(path);
        store.SetInt(bad.key, 5);
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(Store(path).GetInt(bad.key, 0), 5);
}

// Each of these rows holds exactly one value, so the table's check has nothing against them; it is
// the type or the range that is wrong. SQLite's column types only convert what fits without loss:
// 5.5 stays a real number in an INTEGER column, 'lots' stays text, and a blob stays a blob in a
// TEXT column. 4294967296 is 2 to the 32nd, far above the largest 32-bit value.
INSTANTIATE_TEST_SUITE_P(
    BadRows, StoreBadRowTest,
    ::testing::Values(BadRowCase{"BeyondThirtyTwoBits", "('coins', 4294967296, NULL)", "coins",
                                 "holds 4294967296, beyond the 32-bit range"},
                      BadRowCase{"RealNumber", "('coins', 5.5, NULL)", "coins",
                                 "holds a real number where an integer belongs"},
                      BadRowCase{"TextWhereAnIntegerBelongs", "('coins', 'lots', NULL)", "coins",
                                 "holds text where an integer belongs"},
                      BadRowCase{"BlobWhereTextBelongs", "('hat', NULL, x'00ff')", "hat",
                                 "holds a blob where text belongs"},
                      BadRowCase{"KeyThatIsNotText", "(x'6b6579', 1, NULL)", "key",
                                 "is not a text key"}),
    [](const ::testing::TestParamInfo<BadRowCase>& test) { return test.param.name; });

// A file that must be replaced but still has readable rows. The kept map names the integers that
// have to survive the move; what is not listed is not checked.
struct SalvageCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;  // expected in the log line
    std::map<std::string, int32_t> kept;
};

void PrintTo(const SalvageCase& salvage, std::ostream* out) {
    *out << salvage.name;
}

// Differs from the damage cases in what follows the move: the fresh file starts with the values
// read from the old one.
class StoreSalvageTest : public StoreTest, public ::testing::WithParamInterface<SalvageCase> {};

TEST_P(StoreSalvageTest, MovesTheFileAsideAndKeepsEveryReadableKeyInTheFreshOne) {
    const SalvageCase& salvage = GetParam();
    const fs::path path = SavePath();
    ASSERT_NO_FATAL_FAILURE(salvage.make(path));
    const std::string damagedBytes = ReadBytes(path);
    {
        Log::Capture capture;
        Store store(path);
        EXPECT_TRUE(capture.Contains(salvage.reason)) << capture.Lines().front();
        ASSERT_EQ(store.MovedAside(), WithSuffix(path, ".damaged"));
        EXPECT_EQ(ReadBytes(*store.MovedAside()), damagedBytes);
        // Read before any flush by the test, so the values are there as soon as the store is open.
        for (const auto& [key, value] : salvage.kept)
            EXPECT_EQ(store.GetInt(key, -1), value) << key;
    }
    Log::Capture capture;
    const Store reopened(path);
    // A silent second open shows that the salvaged values were already written to a clean file.
    // The message is built only when the check fails, so front() is reached only when there is a
    // line.
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
    for (const auto& [key, value] : salvage.kept) EXPECT_EQ(reopened.GetInt(key, -1), value) << key;
}

// A real save whose unique index on the keys, not the table, is overwritten.
void CorruptKeyIndex(const fs::path& path) {
    {
        // The block closes the store before the file is opened again and its bytes are edited.
        Store store(path);
        store.SetInt("coins", 777);
        store.SetInt("level", 12);
        for (int i = 0; i < 500; ++i) store.SetString("key" + std::to_string(i), "value");
        ASSERT_TRUE(store.Flush());
    }
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    // SQLite gives this name to the index it creates for the table's PRIMARY KEY, and rootpage
    // says where in the file that index begins.
    sqlite3_prepare_v2(database,
                       "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'",
                       -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    const int page = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(database);
    std::string bytes = ReadBytes(path);
    // Pages are numbered from 1, so page 3, for example, starts at byte 2 * 4096 = 8192. Only this
    // page is overwritten, and the table's own rows stay readable.
    std::fill_n(bytes.begin() + (page - 1) * 4096, 4096, '\xAB');
    WriteBytes(path, bytes);
}

// A real save whose key index lacks one of its rows: the index page of a save
// that never held "hat", which only the full integrity check notices.
void StaleKeyIndex(const fs::path& path) {
    const fs::path without = WithSuffix(path, ".without");
    // The two saves get the same values in the same order, except that the second lacks "hat".
    // Their pages therefore line up and can be exchanged.
    for (const fs::path& file : {path, without}) {
        Store store(file);
        store.SetInt("coins", 777);
        store.SetInt("level", 12);
        if (file == path) store.SetInt("hat", 3);
        ASSERT_TRUE(store.Flush());
    }
    std::string bytes = ReadBytes(path);
    const std::string stale = ReadBytes(without);
    // The swap below relies on this layout of three 4096-byte pages: schema, table and index. Were
    // it to change, the test stops here instead of damaging some other page.
    ASSERT_EQ(bytes.size(), 3u * 4096);
    ASSERT_EQ(stale.size(), bytes.size());
    // The table keeps its three rows while the index now lists two of them. Both pages are well
    // formed on their own, so only comparing them shows the gap.
    std::copy(stale.begin() + 2 * 4096, stale.end(), bytes.begin() + 2 * 4096);  // page 3
    WriteBytes(path, bytes);
    fs::remove(without);
}

// Without a primary key the table can hold coins twice. The salvage must keep the first row, 777,
// and not let the later 1 replace it; the row 'broken' has two values, neither of them an integer.
void CreateUntypedColumns(const fs::path& path) {
    ASSERT_EQ(ExecuteSql(path,
                         "CREATE TABLE prefs(key, int_value, string_value);"
                         "INSERT INTO prefs VALUES('coins', 777, NULL), ('level', 12, NULL), "
                         "('coins', 1, NULL), ('broken', 'x', 'y')"),
              SQLITE_OK);
}

// The text column is missing altogether, so the salvage has to manage with the integers alone.
void CreateTableWithoutTextColumn(const fs::path& path) {
    ASSERT_EQ(ExecuteSql(path,
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY, int_value INTEGER);"
                         "INSERT INTO prefs VALUES('coins', 777), ('level', 12)"),
              SQLITE_OK);
}

// All the expected columns are there, followed by one that is not ours. The values are usable, yet
// the table is not the one the store creates, so the file is replaced.
void CreateExtraColumn(const fs::path& path) {
    ASSERT_EQ(ExecuteSql(path,
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY, int_value INTEGER, string_value "
                         "TEXT, note TEXT); INSERT INTO prefs VALUES('coins', 777, NULL, 'n'), "
                         "('level', 12, NULL, NULL)"),
              SQLITE_OK);
}

// Our table with a row its one-value check forbids, which the integrity check finds.
std::function<void(const fs::path&)> RowAgainstTheCheck(const char* row) {
    // The returned function keeps only the pointer and runs much later, when the test does, so row
    // must outlive it; the string literals passed below last for the whole run.
    return [row](const fs::path& path) {
        ASSERT_EQ(ExecuteSql(path, std::string(kOurTable) +
                                       "; PRAGMA ignore_check_constraints = ON;"
                                       "INSERT INTO prefs VALUES('coins', 777, NULL), "
                                       "('level', 12, NULL), " +
                                       row),
                  SQLITE_OK);
    };
}

// The last rows to compare with are those of the bad-row tests: a wrong type leaves the file in
// place, while a row with no value or with two breaks the table's own check, so the whole file is
// moved aside and the sound keys are carried over.
INSTANTIATE_TEST_SUITE_P(
    Salvage, StoreSalvageTest,
    ::testing::Values(SalvageCase{"CorruptKeyIndex",
                                  CorruptKeyIndex,
                                  "integrity check failed",
                                  {{"coins", 777}, {"level", 12}}},
                      SalvageCase{"StaleKeyIndex",
                                  StaleKeyIndex,
                                  "missing from index",
                                  {{"coins", 777}, {"level", 12}, {"hat", 3}}},
                      SalvageCase{"UntypedColumnsWithADuplicateKey",
                                  CreateUntypedColumns,
                                  "prefs table has columns (key, int_value, string_value)",
                                  {{"coins", 777}, {"level", 12}}},
                      SalvageCase{"TableWithoutTextColumn",
                                  CreateTableWithoutTextColumn,
                                  "columns (key TEXT PRIMARY KEY, int_value INTEGER)",
                                  {{"coins", 777}, {"level", 12}}},
                      SalvageCase{"RowWithNoValue",
                                  RowAgainstTheCheck("('hat', NULL, NULL)"),
                                  "key \"hat\" holds no value",
                                  {{"coins", 777}, {"level", 12}}},
                      SalvageCase{"RowWithTwoValues",
                                  RowAgainstTheCheck("('hat', 5, 'five')"),
                                  "key \"hat\" holds both an integer and text",
                                  {{"coins", 777}, {"level", 12}}},
                      SalvageCase{"ExtraColumn",
                                  CreateExtraColumn,
                                  "string_value TEXT, note TEXT",
                                  {{"coins", 777}, {"level", 12}}}),
    [](const ::testing::TestParamInfo<SalvageCase>& test) { return test.param.name; });

// SQL that adds something to, or redeclares, an otherwise good save, with the words the log must
// use for it.
struct ForeignSchemaCase {
    const char* name;
    const char* sql;      // run on a save holding coins 7 and level 3
    const char* problem;  // expected in the log line
};

void PrintTo(const ForeignSchemaCase& foreign, std::ostream* out) {
    *out << foreign.name;
}

class StoreForeignSchemaTest : public StoreTest,
                               public ::testing::WithParamInterface<ForeignSchemaCase> {};

// Anything of its own in the file could act on our writes, as the trigger here
// would delete the level on every save: the file is kept aside, its values carried over.
TEST_P(StoreForeignSchemaTest, IsMovedAsideAndItsValuesKeptInAFileOfOurOwn) {
    const ForeignSchemaCase& foreign = GetParam();
    const fs::path path = SavePath();
    // The foreign SQL runs after the inserts, so both values are in the table before a trigger or
    // an index can affect them.
    ASSERT_EQ(ExecuteSql(path, std::string(kOurTable) +
                                   "; INSERT INTO prefs VALUES('coins', 7, NULL), "
                                   "('level', 3, NULL); " +
                                   foreign.sql),
              SQLITE_OK);
    {
        Log::Capture capture;
        Store store(path);
        EXPECT_TRUE(capture.Contains(foreign.problem)) << capture.Lines().front();
        EXPECT_EQ(store.MovedAside(), WithSuffix(path, ".damaged"));
        // In the trigger case a save into the old file could have removed level. Finding it at 3
        // after this flush shows that the trigger did not come along.
        store.SetInt("coins", 8);
        ASSERT_TRUE(store.Flush());
    }
    Log::Capture capture;
    const Store reopened(path);
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
    EXPECT_EQ(reopened.GetInt("coins", 0), 8);
    EXPECT_EQ(reopened.GetInt("level", 0), 3);
}

// The last case keeps the column names and types and differs only in the declaration: NOCASE would
// make "Coins" and "coins" one key, and the check is gone. The index case would forbid two keys to
// hold the same number; it can be created here because 7 and 3 differ.
INSTANTIATE_TEST_SUITE_P(
    ForeignSchema, StoreForeignSchemaTest,
    ::testing::Values(
        ForeignSchemaCase{"Trigger",
                          "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN "
                          "DELETE FROM prefs WHERE key = 'level'; END",
                          "trigger \"wipe\""},
        ForeignSchemaCase{"Table", "CREATE TABLE notes(text TEXT)", "table \"notes\""},
        ForeignSchemaCase{"View", "CREATE VIEW everything AS SELECT * FROM prefs",
                          "view \"everything\""},
        ForeignSchemaCase{"Index", "CREATE UNIQUE INDEX one_value ON prefs(int_value)",
                          "index \"one_value\""},
        ForeignSchemaCase{"DeclaredOtherwise",
                          "ALTER TABLE prefs RENAME TO old; "
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY COLLATE NOCASE, int_value "
                          "INTEGER, string_value TEXT); INSERT INTO prefs SELECT * FROM old; "
                          "DROP TABLE old",
                          "prefs table is declared as"}),
    [](const ::testing::TestParamInfo<ForeignSchemaCase>& test) { return test.param.name; });

// Setting the value a key holds leaves its row alone, however large: the row
// changed behind the store's back shows that nothing was written.
TEST_F(StoreTest, FlushWritesOnlyKeysWhoseValueChanged) {
    // 4 << 20 is 4194304 characters, large enough that rewriting it at each save would be a real
    // cost.
    const std::string large(4 << 20, 'x');
    {
        Store store(SavePath());
        store.SetString("owned", large);
        store.SetInt("coins", 1);
        ASSERT_TRUE(store.Flush());
    }
    Store store(SavePath());
    // Changed after the store has read the file, so it does not know of the new values. Whichever
    // of them survives the flush shows which rows were left alone.
    ASSERT_EQ(ExecuteSql(SavePath(),
                         "UPDATE prefs SET string_value = 'elsewhere' WHERE key = "
                         "'owned'; UPDATE prefs SET int_value = 5 WHERE key = 'coins'"),
              SQLITE_OK);
    store.SetString("owned", large);
    // The first of these three calls sets what the store already holds; the next two change it to
    // 2 and back to 1. Having been changed once, the key is written, and the 5 on disk becomes 1.
    store.SetInt("coins", 1);
    store.SetInt("coins", 2);
    store.SetInt("coins", 1);
    ASSERT_TRUE(store.Flush());
    const Store reader(SavePath());
    EXPECT_EQ(reader.GetString("owned", ""), "elsewhere");
    EXPECT_EQ(reader.GetInt("coins", 0), 1) << "a key set away and back is written";
}

// Each round puts new garbage at the save path and opens it. The first free name is taken in turn,
// .damaged, then .damaged-1, then .damaged-2, so no earlier file is replaced.
TEST_F(StoreTest, LaterDamageNeverOverwritesAnEarlierDamagedFile) {
    const fs::path path = SavePath();
    const std::vector<fs::path> expectedAside = {WithSuffix(path, ".damaged"),
                                                 WithSuffix(path, ".damaged-1"),
                                                 WithSuffix(path, ".damaged-2")};
    for (size_t round = 0; round < expectedAside.size(); ++round) {
        // Each round uses a letter of its own, a, b and c, so the files put aside can be told
        // apart afterwards.
        WriteBytes(path, std::string(600, static_cast<char>('a' + round)));
        EXPECT_EQ(Store(path).MovedAside(), expectedAside[round]);
    }
    // Checked only after all rounds, since it is a later one that could have overwritten an
    // earlier file.
    for (size_t round = 0; round < expectedAside.size(); ++round)
        EXPECT_EQ(ReadBytes(expectedAside[round]),
                  std::string(600, static_cast<char>('a' + round)));
}

TEST_F(StoreTest, FailedFlushKeepsValuesPendingAndWritesNothing) {
    Store store(SavePath());
    store.SetInt("coins", 5);
    store.SetString("hero", "Ada");
    // SQLite cannot create its journal where a folder stands, even for root.
    const fs::path journal = WithSuffix(SavePath(), "-journal");
    fs::create_directory(journal);
    {
        Log::Capture capture;
        // The failure is returned and logged with the path, not thrown, so the game can go on.
        EXPECT_FALSE(store.Flush());
        EXPECT_TRUE(capture.Contains(SavePath().string()));
    }
    // Removed before the next open, which then sees the file as the failed flush left it.
    fs::remove(journal);
    EXPECT_EQ(store.GetInt("coins", 0), 5);
    {
        // Neither key may be there: a flush writes all its values or none.
        const Store reader(SavePath());
        EXPECT_FALSE(reader.HasKey("coins"));
        EXPECT_FALSE(reader.HasKey("hero"));
    }

    // Nothing is set again in between. The failed flush has kept both values marked as pending,
    // and this one writes them.
    ASSERT_TRUE(store.Flush());
    const Store reader(SavePath());
    EXPECT_EQ(reader.GetInt("coins", 0), 5);
    EXPECT_EQ(reader.GetString("hero", ""), "Ada");
}

// A place where no save file can be opened. The function arranges it inside the test's folder and
// returns the path to try.
struct UnusableCase {
    const char* name;
    std::function<fs::path(const fs::path& folder)> prepare;  // returns the save path
};

void PrintTo(const UnusableCase& unusableCase, std::ostream* out) {
    *out << unusableCase.name;
}

// Here the path is at fault and not the content of a save, so there is nothing to move aside.
class StoreUnusableTest : public StoreTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(StoreUnusableTest, KeepsWorkingInMemoryWithoutMovingAnythingAside) {
    const fs::path path = GetParam().prepare(m_Folder);
    Log::Capture capture;
    Store store(path);
    EXPECT_TRUE(capture.Contains(path.string()));
    EXPECT_FALSE(store.MovedAside());
    store.SetInt("coins", 5);
    EXPECT_EQ(store.GetInt("coins", 0), 5);
    // The flush reports failure each time it cannot save, while the value stays readable for the
    // rest of the run.
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.GetInt("coins", 0), 5);
}

INSTANTIATE_TEST_SUITE_P(Unusable, StoreUnusableTest,
                         ::testing::Values(UnusableCase{"ParentIsAFile",
                                                        [](const fs::path& folder) {
                                                            // A file stands where the parent folder should be,
                                                            // so the folder cannot be created.
                                                            WriteBytes(folder / "file", "x");
                                                            return folder / "file" / "save.db";
                                                        }},
                                           UnusableCase{"PathIsAFolder",
                                                        [](const fs::path& folder) {
                                                            // The save path itself is a folder, which SQLite
                                                            // cannot open as a database. It must not be taken
                                                            // for a damaged save and renamed.
                                                            fs::create_directory(folder /
                                                                                 "save.db");
                                                            return folder / "save.db";
                                                        }}),
                         [](const ::testing::TestParamInfo<UnusableCase>& test) {
                             return test.param.name;
                         });

// A crash at any step of a recovery loses nothing: the process ends there, as a
// kill would end it, and the next start has every readable key and the damaged
// file kept aside as it was.
class StoreRecoveryCrashTest : public StoreTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(StoreRecoveryCrashTest, LosesNothingAndTheNextStartFinishes) {
    const fs::path path = SavePath();
    // This damage leaves every row readable, so whatever is missing after the crash was lost by
    // the recovery itself.
    ASSERT_NO_FATAL_FAILURE(CorruptKeyIndex(path));
    const std::string damagedBytes = ReadBytes(path);
    const std::string step = GetParam();
    ASSERT_EQ(RunInChild([&] {
                  StoreOptions options;
                  options.AfterRecoveryStep = [&](std::string_view reached) {
                      // Ends the child inside the callback, with no destructor run, so the files
                      // stay just as this step left them.
                      if (reached == step) _exit(0);
                  };
                  Store store(path, options);
                  // Reached only if the recovery went through without naming the step. The 1 then
                  // fails the assertion, so a renamed step cannot pass unnoticed.
                  return 1;
              }),
              0)
        << "the recovery never reached " << step;

    {
        // This open may find a half-written new file, a damaged one already put aside, or no save
        // at the path. From each of these it must reach the same values.
        const Store store(path);
        EXPECT_EQ(store.GetInt("coins", 0), 777);
        EXPECT_EQ(store.GetInt("level", 0), 12);
        // The last of the 500 text keys, which shows that the salvage did not stop partway.
        EXPECT_EQ(store.GetString("key499", ""), "value");
    }
    EXPECT_EQ(ReadBytes(WithSuffix(path, ".damaged")), damagedBytes);
    // A second file put aside would mean that the next start had repeated a move already made, and
    // a leftover .recovering file that it had not finished the work.
    EXPECT_FALSE(fs::exists(WithSuffix(path, ".damaged-1")));
    EXPECT_FALSE(fs::exists(WithSuffix(path, ".recovering")));
    Log::Capture capture;
    const Store again(path);
    // The third start has nothing to report, so the recovery is over and does not run again.
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
    EXPECT_EQ(again.GetInt("coins", 0), 777);
}

INSTANTIATE_TEST_SUITE_P(Steps, StoreRecoveryCrashTest,
                         ::testing::Values("salvaged", "written", "moved aside", "replaced"),
                         [](const ::testing::TestParamInfo<const char*>& test) {
                             std::string name = test.param;
                             // Test names may not contain spaces: "moved aside" becomes
                             // "movedaside". The parameter itself keeps its space, as it has to
                             // match the step.
                             std::erase(name, ' ');
                             return name;
                         });

// Another process's exclusive lock on the file, held until Release.
class HeldLock {
public:
    // A connection of its own, so SQLite's locking keeps a Store out even though both live in this
    // process. BEGIN EXCLUSIVE takes the lock at once, without waiting for a first write.
    explicit HeldLock(const fs::path& path) {
        sqlite3_open(path.c_str(), &m_Database);
        EXPECT_EQ(sqlite3_exec(m_Database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    ~HeldLock() { Release(); }
    void Release() {
        // Closing a null connection does nothing, so the destructor may call this again after a
        // test has released the lock itself.
        sqlite3_close_v2(m_Database);  // rolls the open transaction back
        m_Database = nullptr;
    }

private:
    sqlite3* m_Database = nullptr;
};

// The store is closed on return, so it holds nothing that would keep a HeldLock from taking the
// file.
void SaveCoins(const fs::path& path, int32_t coins) {
    Store store(path);
    store.SetInt("coins", coins);
    ASSERT_TRUE(store.Flush());
}

TEST_F(StoreTest, OpeningWaitsForAnotherProcessesLockAndThenReads) {
    ASSERT_NO_FATAL_FAILURE(SaveCoins(SavePath(), 7));
    HeldLock lock(SavePath());
    std::thread releaser([&] {
        // Long enough for the open below to run into the lock, and far shorter than its timeout of
        // 30 s.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        lock.Release();
    });
    StoreOptions options;
    options.BusyTimeout = std::chrono::seconds(30);
    // The constructor itself waits here until the other thread lets go, and then reads the file as
    // usual.
    const Store store(SavePath(), options);
    // The thread uses the lock object, so it must have ended before that goes out of scope; a
    // thread that is still joinable when destroyed would also end the program.
    releaser.join();
    EXPECT_EQ(store.GetInt("coins", 0), 7);
}

// A lock that outlasts the wait: the run plays on in memory, and the first save
// after the lock goes reads what is stored and writes what this run set.
TEST_F(StoreTest, ALockThatOutlastsTheWaitIsRetriedAtEverySave) {
    ASSERT_NO_FATAL_FAILURE(SaveCoins(SavePath(), 7));
    // Put in by SQL so that this run never sets it: the key can only become known by reading the
    // file once the lock is gone.
    ExecuteSql(SavePath(), "INSERT INTO prefs VALUES('level', 4, NULL)");
    HeldLock lock(SavePath());
    StoreOptions options;
    options.BusyTimeout = std::chrono::milliseconds(50);
    Log::Capture capture;
    Store store(SavePath(), options);
    EXPECT_TRUE(capture.Contains("locked")) << capture.Lines().front();
    // A locked file is not a damaged one and must stay where it is.
    EXPECT_FALSE(store.MovedAside());
    // The stored 7 could not be read, so the default comes back. The store must remember that it
    // has not read the file, or its save would ignore what is there.
    EXPECT_EQ(store.GetInt("coins", 0), 0);
    store.SetInt("coins", 9);
    EXPECT_FALSE(store.Flush());

    lock.Release();
    // The first flush after the release does both halves: it reads the file and then writes over
    // it. The 9 set in this run replaces the stored 7, and level, known only to the file, appears
    // as 4.
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(store.GetInt("coins", 0), 9) << "what this run set wins";
    EXPECT_EQ(store.GetInt("level", 0), 4) << "what it never set is read";
    // Confirms in the file what the store showed from memory: the new value is saved and level has
    // survived the write.
    const Store reader(SavePath());
    EXPECT_EQ(reader.GetInt("coins", 0), 9);
    EXPECT_EQ(reader.GetInt("level", 0), 4);
}

}  // namespace
}  // namespace Engine
