// Unsaved work kept and brought back: the copy a modified document leaves in the recovery
// folder, gone once the document is saved; the copy of an editor that ended offered at
// the next start and restored, modified and under its file name.
#include <filesystem>

#include "app_fixture.h"
#include "objfile/recovery_session.h"

namespace tv {
namespace {

class RecoveryTest : public test::AppFixture {
  protected:
    size_t recordsIn(const std::string& folder) const {
        size_t records = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            records += entry.path().extension() == kRecordExtension ? 1 : 0;
        }
        return records;
    }

    test::ScratchFolder scratch;
};

TEST_F(RecoveryTest, ModifiedWorkLeavesACopyThatSavingRemoves) {
    const std::string folder = scratch.file("recovery/");
    form.startRecovery(folder);
    click(QPoint(60, 200));
    form.writeRecoveryCopy();  // as the timer does two seconds after the change
    EXPECT_EQ(recordsIn(folder), 1u);

    dialogs->file_answers.push_back(QString::fromStdString(scratch.file("doc.tvl")));
    ASSERT_TRUE(form.g_mentClick(child<QToolButton>("g_mentmaskent")));
    EXPECT_EQ(recordsIn(folder), 0u);
}

TEST_F(RecoveryTest, CopyOfAnEditorThatEndedIsRestoredModified) {
    const std::string folder = scratch.file("recovery/");
    {
        int error = 0;
        const auto ended = RecoverySession::start(folder, error);
        ASSERT_TRUE(ended) << error;
        const EncodeResult encoded = encodeObjectFile(documentOfPoints(3));
        ASSERT_TRUE(ended->write(encoded.image, "/home/ann/vase.tvl", 1700000000).ok());
    }
    dialogs->message_answers.push_back(MsgResult::Yes);
    form.startRecovery(folder);
    EXPECT_EQ(form.profileModel().pointCount(), 3);
    EXPECT_TRUE(form.IsModified());
    EXPECT_FALSE(form.isUntitled());
    EXPECT_EQ(form.fileName(), QStringLiteral("/home/ann/vase.tvl"));
    EXPECT_EQ(recordsIn(folder), 1u);  // the restored work is this editor's copy now
}

}  // namespace
}  // namespace tv
