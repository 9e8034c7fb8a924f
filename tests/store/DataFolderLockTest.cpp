#include "engine/store/DataFolderLock.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/ScratchFolder.h"

namespace Engine {
namespace {

TEST(DataFolderLock, IsHeldByOneRunAtATimeAndEndsWithIt) {
    TestSupport::ScratchFolder folder;
    {
        const DataFolderLock first(folder.Path());
        EXPECT_THROW(DataFolderLock second(folder.Path()), DataFolderInUse);
    }
    EXPECT_NO_THROW(DataFolderLock again(folder.Path()));

    // A process that ends without a word, as a killed one does, lets go of it too.
    const pid_t child = fork();
    if (child == 0) {
        const DataFolderLock held(folder.Path());
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NO_THROW(DataFolderLock afterwards(folder.Path()));
}

}  // namespace
}  // namespace Engine
