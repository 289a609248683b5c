/*
 * Keeps the undo steps in a vector, with index_ marking the boundary between undoable and redoable
 * steps and clean_ marking the saved place.
 */
#include "session/document_history.h"

namespace tv {

void DocumentHistory::clear() {
    steps_.clear();
    index_ = 0;
    clean_ = 0;
}

void DocumentHistory::push(Snapshot before, Snapshot after) {
    steps_.resize(index_);
    if (clean_ && *clean_ > index_) {
        clean_.reset();
    }
    steps_.push_back(Step{std::move(before), std::move(after)});
    ++index_;
    if (steps_.size() > kUndoLimit) {
        steps_.erase(steps_.begin());
        --index_;
        if (clean_) {
            // Dropping the oldest step shifts the saved place down by one; a saved place at 0 is
            // lost.
            clean_ = *clean_ == 0 ? std::nullopt : std::optional<size_t>(*clean_ - 1);
        }
    }
}

const DocumentHistory::Step& DocumentHistory::stepBack() {
    --index_;
    return steps_[index_];
}

const DocumentHistory::Step& DocumentHistory::stepForward() {
    return steps_[index_++];
}

}  // namespace tv
