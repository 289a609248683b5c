/*
 * Tests crash-recovery copies: how a record is encoded, read back and refused, where the recovery
 * folder goes, and how sessions write a document image and a record into a shared folder. Copies
 * left by ended editors are made by forked children that kill themselves with SIGKILL.
 * findAbandonedCopies must then list them newest first, skip the running editor's copy, and hold
 * the listed ones so a second search finds none. It must also apply remove or setAside.
 * FaultyFileOps with no room checks that a failed write keeps no copy.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "faulty_file_ops.h"
#include "objfile/object_encoder.h"
#include "objfile/recovery_copies.h"
#include "objfile/recovery_record.h"
#include "objfile/recovery_session.h"
#include "scratch_folder.h"

namespace tv {
namespace {

using test::ScratchFolder;

// Round trips cover an empty name, zero times, a name holding a newline, a 0xff byte and a NUL
// (length 15 keeps it), and the largest values of each field.
TEST(RecoveryRecord, ReadsBackExactlyWhatWasWrittenAndNothingElse) {
    const RecoveryRecord records[] = {
        {"/home/ann/vase.tvl", 1765600000, 4242, 123456},
        {"", 0, 1, 0},
        {std::string("/tmp/a\nb\xff\x00.tvl", 15), INT64_MAX, INT64_MAX, UINT64_MAX},
    };
    for (const RecoveryRecord& record : records) {
        EXPECT_EQ(parseRecoveryRecord(encodeRecoveryRecord(record)), record);
    }
    const std::string good = encodeRecoveryRecord(records[0]);
    // Each refused text differs from a valid record in one way: it is truncated, has extra bytes,
    // has another header, has a malformed or out-of-range number, has fields out of order, or has
    // an overlong name.
    const std::string refused[] = {
        "",
        good.substr(0, good.size() - 1),  // no line end after the name
        good + "\n",
        "Torvelle recovery 2" + good.substr(good.find('\n')),
        "Torvelle recovery 1\npid=-1\nstarted=0\nsaved=0\ndocument=\n",
        "Torvelle recovery 1\npid=01\nstarted=0\nsaved=0\ndocument=\n",
        "Torvelle recovery 1\npid=9223372036854775808\nstarted=0\nsaved=0\ndocument=\n",
        "Torvelle recovery 1\npid=1\nstarted=0\nsaved=0\ndocument=4\n",
        "Torvelle recovery 1\npid=1\nstarted=0\nsaved=0\ndocument=4G\n",
        "Torvelle recovery 1\npid=1\nsaved=0\nstarted=0\ndocument=\n",
        "Torvelle recovery 1\npid=1\nstarted=0\nsaved=0\ndocument=" +
            std::string(2 * kMaxRecordedNameSize + 2, 'a') + "\n",
    };
    for (const std::string& bytes : refused) {
        EXPECT_FALSE(parseRecoveryRecord(bytes)) << bytes.substr(0, 80);
    }
}

// A relative or missing state home falls back to the home folder; an empty state home with a
// relative home gives an empty path.
TEST(RecoveryFolder, FollowsTheStateHomeOrTheHomeFolder) {
    EXPECT_EQ(recoveryFolderFor("/s", "/h"), "/s/torvelle/recovery/");
    EXPECT_EQ(recoveryFolderFor("/s/", "/h"), "/s/torvelle/recovery/");
    EXPECT_EQ(recoveryFolderFor(nullptr, "/h"), "/h/.local/state/torvelle/recovery/");
    EXPECT_EQ(recoveryFolderFor("relative", "/h"), "/h/.local/state/torvelle/recovery/");
    EXPECT_EQ(recoveryFolderFor("", "relative"), "");
}

// The point count changes the encoded image, so each copy can be matched to the child that wrote
// it.
std::vector<uint8_t> documentImage(int points) {
    ObjectDocument doc;
    for (int i = 0; i < points; ++i) {
        doc.profile.points[i] = {0.5, -0.5 + 0.001 * i};
        doc.profile.links[i] = i == 0 ? 0 : 1;
    }
    doc.profile.count = points;
    return encodeObjectFile(doc).image;
}

// Another editor that writes a copy and then ends without removing it, as a kill ends it.
void abandonCopy(const std::string& folder, const std::string& name, int64_t time, int points,
                 bool damage_record = false) {
    // SIGKILL ends the child without running destructors, so the session's copy and record stay in
    // the folder as if it had crashed.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int error = 0;
        const auto session = RecoverySession::start(folder, error);
        const bool written = session && session->write(documentImage(points), name, time).ok();
        if (written && damage_record) {
            // A one-byte record cannot be parsed, so this copy is reported as damaged.
            test::writeBytes(session->paths().record, {'x'});
        }
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(RecoveryCopies, CopiesOfEndedEditorsAreOfferedNewestFirstAndNeverTwice) {
    ScratchFolder scratch;
    const std::string folder = scratch.file("state/torvelle/recovery/");
    int error = 0;
    const auto running = RecoverySession::start(folder, error);
    ASSERT_TRUE(running) << error;
    ASSERT_TRUE(running->write(documentImage(5), "/home/ann/mine.tvl", 50).ok());

    abandonCopy(folder, "/home/ann/older.tvl", 100, 7);
    abandonCopy(folder, "", 200, 3834);
    abandonCopy(folder, "/home/ann/broken.tvl", 300, 2, true);
    {
        // The order is newest saved time first (200, then 100); the damaged copy, whose time
        // cannot be read, comes last.
        std::vector<AbandonedCopy> copies = findAbandonedCopies(folder);
        ASSERT_EQ(copies.size(), 3u);  // the running editor's copy is left alone
        EXPECT_EQ(copies[0].record()->document, "");
        EXPECT_EQ(copies[0].image(), documentImage(3834));
        EXPECT_EQ(copies[1].record()->document, "/home/ann/older.tvl");
        EXPECT_EQ(copies[1].record()->saved, 100);
        EXPECT_TRUE(copies[2].damaged());
        // Held while this editor decides: another one starting now finds none of them.
        EXPECT_TRUE(findAbandonedCopies(folder).empty());
        copies[0].remove();
        copies[2].setAside();
    }
    // Once the held copies are released, only the one neither removed nor set aside is offered
    // again; its copy file still exists.
    std::vector<AbandonedCopy> kept = findAbandonedCopies(folder);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].record()->document, "/home/ann/older.tvl");
    EXPECT_TRUE(std::filesystem::exists(kept[0].paths().copy));

    // discard deletes the running session's own copy and record.
    running->discard();
    EXPECT_FALSE(std::filesystem::exists(running->paths().copy));
    EXPECT_FALSE(std::filesystem::exists(running->paths().record));
    size_t set_aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        set_aside += entry.path().string().ends_with(kSetAsideSuffix);
    }
    // Two entries carry the set-aside suffix after the single setAside call.
    EXPECT_EQ(set_aside, 2u);
}

TEST(RecoveryCopies, AFailedWriteKeepsNoCopyAndTellsTheCause) {
    ScratchFolder scratch;
    test::FaultyFileOps full;
    // A limit of 0 makes every write fail with ENOSPC, which comes back as ShortWrite with that
    // errno.
    full.write_limit = 0;
    int error = 0;
    const auto session = RecoverySession::start(scratch.file("r/"), error, full);
    ASSERT_TRUE(session);
    const SafeSaveResult result = session->write(documentImage(10), "", 1);
    EXPECT_EQ(result.outcome, SafeSaveOutcome::ShortWrite);
    EXPECT_EQ(result.error, ENOSPC);
    EXPECT_FALSE(session->holdsCopy());

    const std::string file = scratch.file("file");
    test::writeBytes(file, {1});
    // The folder cannot be made under a regular file, so start fails and reports ENOTDIR.
    EXPECT_FALSE(RecoverySession::start(file + "/r/", error));
    EXPECT_EQ(error, ENOTDIR);
}

}  // namespace
}  // namespace tv
