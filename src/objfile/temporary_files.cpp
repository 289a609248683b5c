/*
 * Up to eight paths sit in a fixed global array of slots, each guarded by a lock-free atomic
 * state, so a signal handler can walk them without locks or allocation. An entry claims a slot by
 * moving it from kFree to kFilling, copies its path, then marks it kHeld.
 */
#include "objfile/temporary_files.h"

#include <limits.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>

namespace tv {

namespace {

enum SlotState : int { kFree, kFilling, kHeld };

struct Slot {
    std::atomic<int> state{kFree};
    char path[PATH_MAX] = {};
};

// A few saves and exports may run at once (an export has a thread of its own).
constexpr size_t kSlots = 8;
std::array<Slot, kSlots> g_slots;

static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads the states");

}  // namespace

TemporaryFileEntry::TemporaryFileEntry(const std::string& path) {
    // The path and its terminating zero must fit in PATH_MAX.
    if (path.size() >= PATH_MAX) {
        return;
    }
    // With all slots taken, slot_ stays -1 and the destructor does nothing.
    for (size_t i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (g_slots[i].state.compare_exchange_strong(expected, kFilling)) {
            std::memcpy(g_slots[i].path, path.c_str(), path.size() + 1);
            // Storing kHeld only after the copy means removeTemporaryFilesNow never reads a
            // half-copied path.
            g_slots[i].state.store(kHeld);
            slot_ = static_cast<int>(i);
            return;
        }
    }
}

TemporaryFileEntry::~TemporaryFileEntry() {
    if (slot_ >= 0) {
        g_slots[static_cast<size_t>(slot_)].state.store(kFree);
    }
}

void removeTemporaryFilesNow() {
    for (Slot& slot : g_slots) {
        if (slot.state.load() == kHeld) {
            ::unlink(slot.path);
        }
    }
}

}  // namespace tv
