/*
 * Checks on real files in a scratch directory that an atomic write replaces a file whole, and that
 * a mapping keeps the bytes it was opened on.
 */
#include "Base/Files.h"
#include "Base/MappedFile.h"

#include <gtest/gtest.h>

#include "Support/ScratchDirectory.h"

namespace Zorvala {
namespace {

TEST(FilesTest, ReplacesAFileOfTheLongestNameAndLeavesNoDraft) {
    const ScratchDirectory scratch;
    // 255 is the longest name common file systems take, so a draft named by adding to the target's
    // name could not be created.
    const std::filesystem::path path = scratch.Path / std::string(255, 'a');

    Files::WriteAtomically(path, "old");
    Files::WriteAtomically(path, "new");

    EXPECT_EQ(Files::Read(path), "new");
    // Counts what is in the folder: a draft left behind would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path), {}), 1);
}

TEST(FilesTest, AMappedFileOutlivesItsReplacementAndNothingMapsNoBytes) {
    const ScratchDirectory scratch;
    const std::filesystem::path path = scratch.Path / "clip";
    Files::WriteAtomically(path, "frames");
    Files::WriteAtomically(scratch.Path / "empty", "");

    const auto mapped = MappedFile::Open(path);
    // The new bytes must not be written into the old file, or they would show through the open
    // mapping.
    Files::WriteAtomically(path, "other");
    ASSERT_TRUE(mapped);
    EXPECT_EQ(mapped->Bytes(), "frames");
    EXPECT_FALSE(MappedFile::Open(scratch.Path / "empty"));
    EXPECT_FALSE(MappedFile::Open(scratch.Path / "missing"));
}

}  // namespace
}  // namespace Zorvala
