/*
 * Tests StreamingFileWriter against FaultyFileOps in a scratch folder, following the order begin,
 * append, optional patch, then commit. The fixture writes "old" into the target first, so each
 * test can check that the old contents stay until a commit succeeds. Forced faults, an
 * out-of-range patch and a dropped writer must all leave the old file and only "mesh.stl" in the
 * folder.
 */
#include "objfile/streaming_file_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "objfile/faulty_file_ops.h"
#include "objfile/scratch_folder.h"

namespace tv {
namespace {

using test::FaultyFileOps;
using test::ScratchFolder;

std::vector<uint8_t> pattern(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        // Adding i / 251 breaks the 256-byte period of i * 7, so a piece at the wrong offset shows
        // up. For example, byte 251 is 222 rather than 221.
        bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
    }
    return bytes;
}

class StreamingFileWriterTest : public ::testing::Test {
  protected:
    ScratchFolder folder;
    FaultyFileOps ops;
    // Declared after folder, so folder is already built when its file name is taken.
    std::string target = folder.file("mesh.stl");
    std::vector<uint8_t> old_contents{'o', 'l', 'd'};

    void SetUp() override { test::writeBytes(target, old_contents); }

    // Appends `bytes` in uneven pieces, larger and smaller than the writer's buffer.
    static void appendInPieces(StreamingFileWriter& writer, const std::vector<uint8_t>& bytes) {
        size_t at = 0;
        // Piece sizes run 1, 4, 13, 40, 121, ... For 300000 bytes the first eleven pieces total
        // 132854, and the twelfth, 265720, is cut to the remaining 167146.
        for (size_t piece = 1; at < bytes.size(); piece = piece * 3 + 1) {
            const size_t n = std::min(piece, bytes.size() - at);
            writer.append(std::span(bytes.data() + at, n));
            at += n;
        }
    }
};

TEST_F(StreamingFileWriterTest, WritesEveryPieceAndPatchesAtTheEnd) {
    const std::vector<uint8_t> bytes = pattern(300000);
    auto writer = std::make_unique<StreamingFileWriter>(ops);
    ASSERT_TRUE(writer->begin(target));
    appendInPieces(*writer, bytes);
    EXPECT_EQ(writer->size(), bytes.size());
    EXPECT_EQ(test::readBytes(target), old_contents);  // nothing replaced before commit

    const uint8_t count[4] = {1, 2, 3, 4};
    writer->patch(80, count);
    EXPECT_EQ(writer->commit().outcome, SafeSaveOutcome::Ok);

    std::vector<uint8_t> expected = bytes;
    std::copy(std::begin(count), std::end(count), expected.begin() + 80);
    EXPECT_EQ(test::readBytes(target), expected);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"mesh.stl"});
}

TEST_F(StreamingFileWriterTest, DiskFullMidwayKeepsTheOldFile) {
    // Writing stops after 100000 bytes, and the ENOSPC the commit reports shows this is treated as
    // a full disk.
    ops.write_limit = 100000;
    auto writer = std::make_unique<StreamingFileWriter>(ops);
    ASSERT_TRUE(writer->begin(target));
    appendInPieces(*writer, pattern(300000));
    // The bytes dropped after the failure still count, so a writer that seeks back
    // within what it wrote (the 3MF packer) reaches its end.
    EXPECT_EQ(writer->size(), 300000u);
    const uint8_t count[4] = {1, 2, 3, 4};
    writer->patch(250000, count);
    const SafeSaveResult result = writer->commit();
    EXPECT_EQ(result.outcome, SafeSaveOutcome::ShortWrite);
    EXPECT_EQ(result.error, ENOSPC);
    EXPECT_EQ(test::readBytes(target), old_contents);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"mesh.stl"});
}

TEST_F(StreamingFileWriterTest, FailuresOfWritingSyncOrRenameKeepTheOldFile) {
    // Fault 0 makes one write fail and gives IoError. Faults 1 and 2 fail the sync or the rename
    // after all data is written, and give CommitFailed.
    for (const int fault : {0, 1, 2}) {
        FaultyFileOps faulty;
        faulty.write_errors = fault == 0 ? 1 : 0;
        faulty.fail_sync = fault == 1;
        faulty.fail_rename = fault == 2;
        auto writer = std::make_unique<StreamingFileWriter>(faulty);
        ASSERT_TRUE(writer->begin(target));
        appendInPieces(*writer, pattern(70000));
        EXPECT_EQ(writer->commit().outcome,
                  fault == 0 ? SafeSaveOutcome::IoError : SafeSaveOutcome::CommitFailed);
        EXPECT_EQ(test::readBytes(target), old_contents) << fault;
        EXPECT_EQ(folder.names(), std::vector<std::string>{"mesh.stl"}) << fault;
    }
}

TEST_F(StreamingFileWriterTest, PatchOutsideTheWrittenBytesFails) {
    auto writer = std::make_unique<StreamingFileWriter>(ops);
    ASSERT_TRUE(writer->begin(target));
    writer->append(std::string_view("short"));
    const uint8_t count[4] = {};
    // Four bytes from offset 3 would need 7 bytes, but only 5 were appended. The patch itself
    // reports nothing, and the failure appears at commit.
    writer->patch(3, count);
    EXPECT_EQ(writer->commit().outcome, SafeSaveOutcome::IoError);
    EXPECT_EQ(test::readBytes(target), old_contents);
}

TEST_F(StreamingFileWriterTest, AbandonedWriterLeavesNoTemporaryFile) {
    {
        auto writer = std::make_unique<StreamingFileWriter>(ops);
        ASSERT_TRUE(writer->begin(target));
        writer->append(std::string_view("partial"));
    }
    EXPECT_EQ(folder.names(), std::vector<std::string>{"mesh.stl"});
    // When creating a file fails, begin reports it by returning false.
    ops.fail_create = true;
    StreamingFileWriter refused(ops);
    EXPECT_FALSE(refused.begin(folder.file("new.stl")));
}

}  // namespace
}  // namespace tv
