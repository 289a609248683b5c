/*
 * Checks that a recorded FileIdentity lets diskChangeSince tell whether a file was rewritten,
 * replaced or removed. A change of modification time within the same second reads as Changed.
 * Putting the recorded time back reads as None, even though the bytes differ. A different file
 * renamed over the path, with the same size and time, still reads as Changed, and a removed file
 * reads as Gone.
 */
#include "objfile/file_identity.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "scratch_folder.h"

namespace tv {
namespace {

// UTIME_OMIT leaves the access time alone; the modification time gets a fixed second, so only the
// nanoseconds differ between calls.
void setModified(const std::string& path, long nanoseconds) {
    const timespec times[2] = {{0, UTIME_OMIT}, {1'700'000'000, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(FileIdentity, TellsAnotherProgramsChangesFromTheFileAsRecorded) {
    test::ScratchFolder folder;
    const std::string path = folder.file("model.tvl");
    test::writeBytes(path, {1, 2, 3});
    setModified(path, 100);
    const std::optional<FileIdentity> recorded = fileIdentity(path);
    ASSERT_TRUE(recorded);
    EXPECT_EQ(diskChangeSince(*recorded, path), DiskChange::None);

    // Rewritten in place to the same size within the same second.
    test::writeBytes(path, {3, 2, 1});
    setModified(path, 200);
    EXPECT_EQ(diskChangeSince(*recorded, path), DiskChange::Changed);
    setModified(path, 100);
    EXPECT_EQ(diskChangeSince(*recorded, path), DiskChange::None);

    // Replaced by another file with the same size and time.
    const std::string other = folder.file("other.tvl");
    test::writeBytes(other, {1, 2, 3});
    setModified(other, 100);
    std::filesystem::rename(other, path);
    // Same size and same time, yet Changed: the identity must hold more than those two values.
    EXPECT_EQ(diskChangeSince(*recorded, path), DiskChange::Changed);

    std::filesystem::remove(path);
    EXPECT_EQ(diskChangeSince(*recorded, path), DiskChange::Gone);
    EXPECT_FALSE(fileIdentity(path));
}

}  // namespace
}  // namespace tv
