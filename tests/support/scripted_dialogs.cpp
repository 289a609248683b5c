/*
 * Answers each Dialogs call from a queue the test fills beforehand, taking the front entry and
 * recording the request first. When a queue is empty, the call reports a gtest failure and answers
 * with nothing. The exception is a message box offering only OK, which quietly gets Ok. The save
 * and open file dialogs share one answer queue and one pair of preset and filter lists, so their
 * answers must be queued in the order the code under test asks. Each progress window copies
 * cancel_progress_at when it is created.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace tv::test {

MsgResult ScriptedDialogs::message(const QString& text, const QString& caption, MsgIcon icon,
                                   MsgButtons buttons) {
    messages.push_back({text, caption, icon, buttons});
    // A question with no scripted answer gets Cancel, so the code under test takes its refusal
    // path and does not go ahead on its own.
    if (message_answers.empty()) {
        // Without a scripted answer, a plain OK box is closed and a question is cancelled.
        if (buttons != MsgButtons::Ok) {
            ADD_FAILURE() << "unscripted question: " << text.toStdString();
        }
        return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    }
    const MsgResult answer = message_answers.front();
    message_answers.pop_front();
    return answer;
}

std::optional<uint32_t> ScriptedDialogs::chooseColor(uint32_t initial) {
    color_requests.push_back(initial);
    if (color_answers.empty()) {
        ADD_FAILURE() << "unscripted colour dialog";
        return std::nullopt;
    }
    const auto answer = color_answers.front();
    color_answers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::nextFile(const QString& preset, const QString& filter) {
    file_presets.push_back(preset);
    file_filters.push_back(filter);
    if (file_answers.empty()) {
        ADD_FAILURE() << "unscripted file dialog";
        return std::nullopt;
    }
    const auto answer = file_answers.front();
    file_answers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::saveFileName(const QString& preset, const QString& filter) {
    return nextFile(preset, filter);
}

std::optional<QString> ScriptedDialogs::openFileName(const QString& preset, const QString& filter) {
    return nextFile(preset, filter);
}

std::optional<ExportChoice> ScriptedDialogs::exportFileName(const ExportChoice& preset,
                                                            const QString& filter,
                                                            const QString& /*caption*/,
                                                            const ExportLabels& labels) {
    export_presets.push_back(preset);
    // The export filter goes into the same file_filters list as the file dialogs' filters, in call
    // order.
    file_filters.push_back(filter);
    if (labels.readout) {
        export_readouts.push_back(labels.readout(preset.scale, preset.wall));
    }
    if (export_answers.empty()) {
        ADD_FAILURE() << "unscripted export dialog";
        return std::nullopt;
    }
    const auto answer = export_answers.front();
    export_answers.pop_front();
    // A second read-out is recorded only for an answer that is not cancelled, so a cancelled
    // export leaves just the preset's read-out.
    if (answer && labels.readout) {
        export_readouts.push_back(labels.readout(answer->scale, answer->wall));
    }
    return answer;
}

namespace {

class ScriptedProgress final : public ProgressWindow {
  public:
    explicit ScriptedProgress(std::optional<double> cancel_at) : cancel_at_(cancel_at) {}
    // Keeps going while the share is below the threshold: with cancel_at 0.5, a share of 0.4 gives
    // true and 0.5 gives false. With no threshold, every call gives true.
    bool advance(double share) override { return !cancel_at_ || share < *cancel_at_; }

  private:
    std::optional<double> cancel_at_;
};

}  // namespace

std::unique_ptr<ProgressWindow> ScriptedDialogs::progress(const QString& /*caption*/,
                                                          const QString& text) {
    progress_texts.push_back(text);
    // The optional is copied into the window, so setting cancel_progress_at later affects only
    // windows created after that.
    return std::make_unique<ScriptedProgress>(cancel_progress_at);
}

}  // namespace tv::test
