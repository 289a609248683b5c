// Opening and saving tell and ask the user through the main window's dialogs: errors and
// warnings in message boxes, questions with Yes and No, read and write errors with Retry.
#pragma once

#include "lang/text_table.h"
#include "session/document_files.h"
#include "util/dialogs.h"

namespace tv {

class DialogFileTalk final : public FileTalk {
  public:
    DialogFileTalk(Dialogs& dialogs, const TextTable& texts) : dialogs_(dialogs), texts_(texts) {}

    void tell(Kind kind, const std::string& message) override;
    bool confirm(const std::string& question) override;
    bool retry(const std::string& message) override;
    std::string lineBreak() const override { return "\r"; }

  private:
    QString text(int index) const { return QString::fromStdString(texts_[index]); }

    Dialogs& dialogs_;
    const TextTable& texts_;
};

}  // namespace tv
