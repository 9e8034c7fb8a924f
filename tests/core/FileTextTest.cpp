/*
 * Checks ReadFileText on both sides of its byte limit and on paths that hold no regular file.
 * Problem turns the outcome into a string, so one table can list the expected text for each
 * refusal.
 */
#include "engine/core/FileText.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ScratchFolder.h"

namespace Engine {
namespace {

class FileTextTest : public ::testing::Test {
protected:
    std::string Problem(const std::filesystem::path& file, std::size_t limit = 100) {
        try {
            ReadFileText(file, limit);
        } catch (const FileTextError& error) {
            return error.what();
        }
        return "read";
    }

    TestSupport::ScratchFolder m_Folder;
};

TEST_F(FileTextTest, ReadsARegularFileUpToItsLimit) {
    const std::string text(100, 'x');
    EXPECT_EQ(ReadFileText(m_Folder.Write("a.txt", text), 100), text);
    EXPECT_EQ(ReadFileText(m_Folder.Write("empty.txt", ""), 0), "");
}

// Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so a reader
// that tried either would hang the test instead of failing it.
TEST_F(FileTextTest, RefusesWhatIsNoRegularFileOrTooLargeWithoutBlocking) {
    const std::filesystem::path fifo = m_Folder.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::filesystem::path File;
        std::string Problem;
    };
    for (const Case& c :
         {Case{m_Folder.Path() / "missing", "cannot read the file ("},
          Case{m_Folder.Path(), "is not a regular file"}, Case{fifo, "is not a regular file"},
          Case{"/dev/zero", "is not a regular file"},
          Case{m_Folder.Write("big.txt", std::string(101, 'x')), "is larger than 100 bytes"}}) {
        SCOPED_TRACE(c.File);
        // rfind with position 0 matches only at the start, so whatever follows the bracket in the
        // missing-file message may vary.
        EXPECT_EQ(Problem(c.File).rfind(c.Problem, 0), 0u) << Problem(c.File);
    }
    EXPECT_FALSE(IsRegularFile(fifo));
    EXPECT_TRUE(IsRegularFile(m_Folder.Write("b.txt", "")));
}

}  // namespace
}  // namespace Engine
