/*
 * Tests a writer that stages a new image beside a target file and puts it in place only at commit,
 * driven through a FaultyFileOps whose flags make create, write, sync, rename or mode changes
 * fail. Every test starts from a folder holding only model.tvl with kOld, and expectOldFileAlone
 * checks that a failure left that file untouched and nothing else behind. A writer runs begin,
 * then writeAll as often as needed, then commit or abort. saveFileSafely runs that whole sequence
 * and reports an outcome and the system's errno.
 */
#include "objfile/safe_file_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

#include <filesystem>

#include "faulty_file_ops.h"
#include "objfile/file_identity.h"
#include "objfile/temporary_files.h"
#include "scratch_folder.h"

namespace tv {
namespace {

using Begin = SafeFileWriter::BeginStatus;
using Write = SafeFileWriter::WriteStatus;
using Commit = SafeFileWriter::CommitStatus;
using test::FaultyFileOps;
using test::readBytes;
using test::ScratchFolder;
using test::writeBytes;

const std::vector<uint8_t> kOld = {'o', 'l', 'd', ' ', 'f', 'i', 'l', 'e'};

std::vector<uint8_t> newImage(size_t size = 5000) {
    std::vector<uint8_t> image(size);
    for (size_t i = 0; i < size; ++i) {
        // The cast keeps i * 7 + 3 modulo 256, e.g. i = 40 gives 283, stored as 27; a shorter
        // image is therefore exactly a prefix of a longer one.
        image[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    return image;
}

class SafeFileWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An empty path means the scratch folder could not be made; asserting here stops the test
        // before any file is touched.
        ASSERT_FALSE(folder.path().empty());
        writeBytes(target(), kOld);
    }
    std::string target() const { return folder.file("model.tvl"); }
    void expectOldFileAlone() const {
        EXPECT_EQ(readBytes(target()), kOld);
        EXPECT_EQ(folder.names(), std::vector<std::string>{"model.tvl"});
    }

    ScratchFolder folder;
    FaultyFileOps ops;
};

TEST_F(SafeFileWriterTest, ReplacesTheTargetOnlyAtCommit) {
    // Into a file without a name where the file system makes one, else a hidden one.
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed);
        // With no_unnamed set the writer must fall back to a hidden named temporary file, which
        // shows up in the folder listing and in temporaryPath.
        ops.no_unnamed = !unnamed;
        const std::vector<uint8_t> image = newImage(unnamed ? 5000 : 4000);
        SafeFileWriter writer(ops);
        ASSERT_EQ(writer.begin(target()), Begin::Ok);
        ASSERT_EQ(writer.writeAll(image), Write::Ok);
        EXPECT_NE(readBytes(target()), image);
        EXPECT_EQ(folder.names().size(), unnamed ? 1u : 2u);
        EXPECT_EQ(writer.temporaryPath().empty(), unnamed);
        ASSERT_EQ(writer.commit(), Commit::Ok);
        EXPECT_EQ(readBytes(target()), image);
        EXPECT_EQ(folder.names(), std::vector<std::string>{"model.tvl"});
        EXPECT_TRUE(writer.temporaryPath().empty());
        // The identity recorded at commit must be that of the file now found under the target's
        // name.
        EXPECT_EQ(writer.committedIdentity(), fileIdentity(target()));
    }
}

TEST_F(SafeFileWriterTest, ASignalHandlerCanRemoveTheHiddenFile) {
    ops.no_unnamed = true;
    SafeFileWriter writer(ops);
    ASSERT_EQ(writer.begin(target()), Begin::Ok);
    ASSERT_EQ(writer.writeAll(newImage()), Write::Ok);
    // Deletes the hidden staged file the way a signal handler would, so the later commit has
    // nothing to put in place and must fail.
    removeTemporaryFilesNow();
    expectOldFileAlone();
    EXPECT_EQ(writer.commit(), Commit::Failed);
    expectOldFileAlone();
}

TEST_F(SafeFileWriterTest, CreatesANewFile) {
    const std::string fresh = folder.file("fresh.tvl");
    EXPECT_TRUE(saveFileSafely(fresh, newImage(), ops).ok());
    EXPECT_EQ(readBytes(fresh), newImage());
    // umask can only be read by setting it, so it is set to 0 and restored on the next line.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A created file gets 0666 less the umask, e.g. 0644 under a umask of 022.
    EXPECT_EQ(test::permissionsOf(fresh), 0666u & ~mask);
}

TEST_F(SafeFileWriterTest, FailingCreateLeavesEverythingAsItWas) {
    ops.fail_create = true;
    SafeFileWriter writer(ops);
    EXPECT_EQ(writer.begin(target()), Begin::CreateFailed);
    expectOldFileAlone();
    EXPECT_EQ(saveFileSafely(target(), newImage(), ops).outcome, SafeSaveOutcome::CreateFailed);
    expectOldFileAlone();
}

TEST_F(SafeFileWriterTest, IoErrorThenCancel) {
    ops.write_errors = 1;
    SafeFileWriter writer(ops);
    ASSERT_EQ(writer.begin(target()), Begin::Ok);
    EXPECT_EQ(writer.writeAll(newImage()), Write::IoError);
    writer.abort();
    expectOldFileAlone();
}

TEST_F(SafeFileWriterTest, IoErrorThenRetryWritesTheWholeImage) {
    // The first attempt writes part of the image before failing; a retry with a shorter
    // image must not leave the first attempt's tail behind.
    ops.write_limit = 3000;
    SafeFileWriter writer(ops);
    ASSERT_EQ(writer.begin(target()), Begin::Ok);
    EXPECT_EQ(writer.writeAll(newImage(5000)), Write::ShortWrite);
    ops.write_limit = SIZE_MAX;
    ops.write_errors = 2;
    EXPECT_EQ(writer.writeAll(newImage(4000)), Write::IoError);
    EXPECT_EQ(writer.writeAll(newImage(4000)), Write::IoError);
    EXPECT_EQ(readBytes(target()), kOld);
    // Because newImage(2000) is a prefix of the earlier images, any bytes left over from the
    // 5000-byte attempt would make the comparison after commit fail.
    ASSERT_EQ(writer.writeAll(newImage(2000)), Write::Ok);
    ASSERT_EQ(writer.commit(), Commit::Ok);
    EXPECT_EQ(readBytes(target()), newImage(2000));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"model.tvl"});
}

TEST_F(SafeFileWriterTest, DiskFullIsAShortWrite) {
    ops.write_limit = 1000;
    SafeFileWriter writer(ops);
    ASSERT_EQ(writer.begin(target()), Begin::Ok);
    EXPECT_EQ(writer.writeAll(newImage()), Write::ShortWrite);
    writer.abort();
    expectOldFileAlone();

    ops.write_limit = SIZE_MAX;
    // A write that reports zero bytes is also counted as ShortWrite.
    ops.write_returns_zero = true;
    EXPECT_EQ(saveFileSafely(target(), newImage(), ops).outcome, SafeSaveOutcome::ShortWrite);
    expectOldFileAlone();
}

TEST_F(SafeFileWriterTest, FailingRenameOrSyncKeepsTheOldFile) {
    ops.fail_rename = true;
    EXPECT_EQ(saveFileSafely(target(), newImage(), ops).outcome, SafeSaveOutcome::CommitFailed);
    expectOldFileAlone();
    ops.fail_rename = false;
    ops.fail_sync = true;
    EXPECT_EQ(saveFileSafely(target(), newImage(), ops).outcome, SafeSaveOutcome::CommitFailed);
    expectOldFileAlone();
}

TEST_F(SafeFileWriterTest, CommitWithoutACompleteWriteFails) {
    SafeFileWriter writer(ops);
    ASSERT_EQ(writer.begin(target()), Begin::Ok);
    EXPECT_EQ(writer.commit(), Commit::Failed);
    expectOldFileAlone();

    ops.write_errors = 1;
    // The same writer is begun again after a failed commit.
    ASSERT_EQ(writer.begin(target()), Begin::Ok);
    EXPECT_EQ(writer.writeAll(newImage()), Write::IoError);
    EXPECT_EQ(writer.commit(), Commit::Failed);
    expectOldFileAlone();
}

TEST_F(SafeFileWriterTest, AbandonedWriterRemovesItsTemporaryFile) {
    {
        // The writer is destroyed without commit or abort, and its staged file must be gone
        // afterwards.
        SafeFileWriter writer(ops);
        ASSERT_EQ(writer.begin(target()), Begin::Ok);
        ASSERT_EQ(writer.writeAll(newImage()), Write::Ok);
    }
    expectOldFileAlone();
}

TEST_F(SafeFileWriterTest, ReplacedFileKeepsItsPermissionBitsAndGroup) {
    struct stat before {};
    ASSERT_EQ(::stat(target().c_str(), &before), 0);
    for (const bool unnamed : {true, false}) {
        ops.no_unnamed = !unnamed;
        // Read-only bits on the user's own file do not stop replacement, and both the unnamed and
        // hidden paths must carry the bits over.
        ASSERT_EQ(::chmod(target().c_str(), 0440), 0);  // read-only, but the user's own
        EXPECT_TRUE(saveFileSafely(target(), newImage(), ops).ok());
        EXPECT_EQ(readBytes(target()), newImage());
        EXPECT_EQ(test::permissionsOf(target()), 0440u);
        ASSERT_EQ(::chmod(target().c_str(), 0604), 0);
        EXPECT_TRUE(saveFileSafely(target(), kOld, ops).ok());
        EXPECT_EQ(test::permissionsOf(target()), 0604u);
    }
    struct stat after {};
    ASSERT_EQ(::stat(target().c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);

    // If the new file cannot be given the old bits, the save stops as CreateFailed with EPERM and
    // keeps the old file.
    ops.fail_set_mode = true;
    const SafeSaveResult refused = saveFileSafely(target(), newImage(), ops);
    EXPECT_EQ(refused.outcome, SafeSaveOutcome::CreateFailed);
    EXPECT_EQ(refused.error, EPERM);
    expectOldFileAlone();
}

TEST_F(SafeFileWriterTest, AFileTheUserCouldNotWriteIsNeverReplaced) {
    // Decided from the file's owner and bits, so it holds for a test run as root too.
    struct stat st {};
    ASSERT_EQ(::stat(target().c_str(), &st), 0);
    // Adding 1000 gives a user and a group that differ from the file's owner and group.
    const uint32_t stranger = st.st_uid + 1000;
    const uint32_t other_group = st.st_gid + 1000;
    struct Case {
        uint32_t mode;
        UserIds user;
        bool replaced;
    };
    // Replacement follows the write bit that applies to the user: owner, then group membership,
    // then others. An owner or uid 0 may replace even a 0444 file.
    const Case cases[] = {
        {0644, {stranger, {other_group}}, false},
        {0664, {stranger, {other_group}}, false},
        {0664, {stranger, {other_group, st.st_gid}}, true},
        {0646, {stranger, {other_group}}, true},
        {0444, {st.st_uid, {other_group}}, true},
        {0444, {0, {0}}, true},
    };
    for (const Case& c : cases) {
        // std::dec undoes std::oct so the user id prints in decimal.
        SCOPED_TRACE(testing::Message() << std::oct << c.mode << " as " << std::dec << c.user.user);
        // Each case restores kOld, because a case that replaces the file changes its contents.
        writeBytes(target(), kOld);
        ASSERT_EQ(::chmod(target().c_str(), c.mode), 0);
        ops.user = c.user;
        const SafeSaveResult result = saveFileSafely(target(), newImage(), ops);
        EXPECT_EQ(result.ok(), c.replaced);
        if (!c.replaced) {
            EXPECT_EQ(result.error, EACCES);
            expectOldFileAlone();
        }
    }
}

TEST_F(SafeFileWriterTest, SymbolicLinkStaysALink) {
    const std::string link = folder.file("link.tvl");
    std::filesystem::create_symlink(target(), link);
    EXPECT_TRUE(saveFileSafely(link, newImage(), ops).ok());
    // The link itself stays a link, and the new bytes land in the file it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readBytes(target()), newImage());
}

TEST_F(SafeFileWriterTest, FailuresCarryTheSystemsCause) {
    const auto expectFailure = [&](const std::string& name, SafeSaveOutcome outcome, int error) {
        const SafeSaveResult result = saveFileSafely(name, newImage(), ops);
        EXPECT_EQ(result.outcome, outcome) << name;
        EXPECT_EQ(result.error, error) << name;
        expectOldFileAlone();
    };
    expectFailure("", SafeSaveOutcome::CreateFailed, ENOENT);
    expectFailure(folder.path(), SafeSaveOutcome::CreateFailed, EISDIR);
    // The empty name and the folder are refused before any create call reaches the file ops.
    EXPECT_EQ(ops.creates, 0);
    expectFailure(folder.file("missing/x.tvl"), SafeSaveOutcome::CreateFailed, ENOENT);
    expectFailure("/dev/null", SafeSaveOutcome::CreateFailed, EACCES);
    ops.write_limit = 100;
    expectFailure(target(), SafeSaveOutcome::ShortWrite, ENOSPC);
    ops.write_limit = SIZE_MAX;
    ops.fail_rename = true;
    ops.no_unnamed = true;
    // The errno of the failing rename of the hidden file is the one reported in the result.
    expectFailure(target(), SafeSaveOutcome::CommitFailed, EXDEV);
}

// Root may write into any folder, so as root the test runs itself again as an
// unprivileged user, where a read-only folder really refuses files.
bool rerunAsUnprivilegedUser() {
    // /proc/self/exe names the running test binary, so the child runs this same build.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string filter =
        "--gtest_filter=SafeFileWriterTest.ReadOnlyFolderOnTheRealFileSystem";
    // setpriv switches to uid and gid 65534 with no supplementary groups. The environment variable
    // marks the child run, and its output is discarded.
    const std::string command =
        "TORVELLE_UNPRIVILEGED_RUN=1 setpriv --reuid=65534 "
        "--regid=65534 --clear-groups '" +
        self + "' " + filter + " > /dev/null 2>&1";
    // std::system returns 0 only when the child exits with status 0, i.e. the filtered test
    // passed.
    return std::system(command.c_str()) == 0;
}

TEST_F(SafeFileWriterTest, ReadOnlyFolderOnTheRealFileSystem) {
    // Only root with setpriv available reruns itself; any other user runs the checks directly.
    if (::geteuid() == 0 && std::system("command -v setpriv > /dev/null 2>&1") == 0) {
        EXPECT_TRUE(rerunAsUnprivilegedUser());
        return;
    }
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    // A user who can still write into a 0555 folder gets a skip, but in the unprivileged child run
    // this counts as a failure.
    if (::access(folder.path().c_str(), W_OK) == 0) {
        ASSERT_EQ(std::getenv("TORVELLE_UNPRIVILEGED_RUN"), nullptr)
            << "the unprivileged user may write into a read-only folder";
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    // Without an ops argument the real file system is used. Neither replacing the target nor
    // creating a new file may succeed in the read-only folder.
    EXPECT_EQ(saveFileSafely(target(), newImage()).error, EACCES);
    EXPECT_EQ(saveFileSafely(folder.file("other.tvl"), newImage()).error, EACCES);
    expectOldFileAlone();
}

}  // namespace
}  // namespace tv
