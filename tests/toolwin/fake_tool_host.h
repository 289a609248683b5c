// A ToolHost for tests: an editing session as the main window creates it, scripted
// dialogs, and a record of the windows closed with their close boxes.
#pragma once

#include <QMainWindow>
#include <vector>

#include "support/scripted_dialogs.h"
#include "toolwin/tool_host.h"

namespace tv::test {

class FakeToolHost final : public ToolHost {
  public:
    EditorSession editor;
    ScriptedDialogs scripted_dialogs;
    std::vector<ToolWindowId> closed_windows;
    TextTable ui_texts = [] {
        TextTable texts;
        assignDefaultTexts(texts);
        return texts;
    }();

    EditorSession& session() override { return editor; }
    Dialogs& dialogs() override { return scripted_dialogs; }
    const TextTable& texts() const override { return ui_texts; }
    void toolWindowClosed(ToolWindowId id) override { closed_windows.push_back(id); }

    TSceneState& scene() { return editor.sceneForRendering(); }
    bool modified() const { return editor.modified(); }
    void setDisplayMode(int mode) { editor.setDisplayMode(mode); }

    // Undo steps recorded since the last clearModified.
    size_t steps() const { return editor.history().count() - steps_before_; }

    // Forgets the changes made so far, as the main window's start-up does.
    void clearModified() {
        editor.setModified(false);
        steps_before_ = editor.history().count();
    }

  private:
    size_t steps_before_ = 0;
};

}  // namespace tv::test
