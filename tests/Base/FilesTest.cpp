#include "Base/Files.h"

#include <gtest/gtest.h>

#include "Support/ScratchDirectory.h"

namespace Zorvala {
namespace {

TEST(FilesTest, ReplacesAFileOfTheLongestNameAndLeavesNoDraft) {
    const ScratchDirectory scratch;
    const std::filesystem::path path = scratch.Path / std::string(255, 'a');

    Files::WriteAtomically(path, "old");
    Files::WriteAtomically(path, "new");

    EXPECT_EQ(Files::Read(path), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path), {}), 1);
}

}  // namespace
}  // namespace Zorvala
