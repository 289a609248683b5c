// What the tool windows need from the main window: the editing session they show and
// change, the dialogs, the texts of the interface, and the toggle buttons that follow their
// close boxes.
#pragma once

#include "lang/text_table.h"
#include "session/editor_session.h"
#include "util/dialogs.h"

namespace tv {

enum class ToolWindowId { Zoom, Move, Rotate, Light, Material, Points };

class ToolHost {
  public:
    virtual ~ToolHost() = default;

    virtual EditorSession& session() = 0;
    virtual Dialogs& dialogs() = 0;
    // The text table as the language chosen last left it.
    virtual const TextTable& texts() const = 0;

    // A tool window was closed with its close box: raise its toggle button without
    // running the button's click handler.
    virtual void toolWindowClosed(ToolWindowId id) = 0;
};

}  // namespace tv
