// The undo history of an editing session: steps of whole-document snapshots, the place in
// them, and the place at which the document was last saved or opened.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "objfile/object_document.h"

namespace tv {

class DocumentHistory {
  public:
    // At 4096 points a snapshot is about 70 KB and neighbouring steps share theirs, so the
    // limit keeps the history below 15 MB.
    static constexpr size_t kUndoLimit = 200;

    using Snapshot = std::shared_ptr<const ObjectDocument>;

    // One editing step: the document before and after it.
    struct Step {
        Snapshot before;
        Snapshot after;
    };

    // No steps; the document as it stands is the saved one.
    void clear();

    // Adds a step after the current place; the steps that could be redone are dropped, and
    // the oldest step once there are more than kUndoLimit.
    void push(Snapshot before, Snapshot after);

    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < steps_.size(); }

    // Moves one step back or forward and returns the step passed; only when possible.
    const Step& stepBack();
    const Step& stepForward();

    // The current place is the saved document; clean() tells whether we are there.
    void setClean() { clean_ = index_; }
    bool clean() const { return clean_ == index_; }

    size_t count() const { return steps_.size(); }
    size_t index() const { return index_; }

  private:
    std::vector<Step> steps_;
    size_t index_ = 0;
    // Absent once the saved place was dropped from the history: nothing is clean then.
    std::optional<size_t> clean_ = 0;
};

}  // namespace tv
