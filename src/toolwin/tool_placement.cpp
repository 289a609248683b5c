#include "toolwin/tool_placement.h"

#include <algorithm>

namespace tv {

namespace {

// A column of windows stacked downwards from `top`, aligned at its left edge (growing
// rightwards) or at its right edge (growing leftwards).
struct Column {
    int edge;  // the left edge, or the right edge of a leftward column
    bool leftward;
    int top;
    int next_y;
    int width = 0;  // of the widest window so far

    int outerEdge() const { return leftward ? edge - width : edge + width; }
};

class ColumnFiller {
  public:
    ColumnFiller(const PlaceRect& screen, int edge, bool leftward, int top, int limit)
        : screen_(screen), column_{edge, leftward, top, top}, limit_(limit) {}

    // Places a window of `size` in `out`; false when the screen has no room for it here.
    bool place(const PlaceSize& size, PlaceRect& out) {
        if (column_.next_y + size.height > screen_.bottom() && column_.next_y > column_.top) {
            // The next column begins beyond the widest window of this one.
            const int outer = column_.outerEdge();
            column_ = Column{column_.leftward ? outer - kToolWindowGap : outer + kToolWindowGap,
                             column_.leftward, column_.top, column_.top};
        }
        const int x = column_.leftward ? column_.edge - size.width : column_.edge;
        const bool fits = column_.leftward ? x >= limit_ : x + size.width <= limit_;
        if (!fits) {
            return false;
        }
        out = {x, column_.next_y, size.width, size.height};
        column_.next_y += size.height + kToolWindowGap;
        column_.width = std::max(column_.width, size.width);
        return true;
    }

  private:
    const PlaceRect& screen_;
    Column column_;
    int limit_;  // the screen's edge on this side
};

}  // namespace

std::vector<PlaceRect> placeToolWindows(const PlaceRect& screen, const PlaceRect& main,
                                        int client_top, const std::vector<PlaceSize>& sizes) {
    const int top = std::clamp(main.y, screen.y, std::max(screen.y, screen.bottom()));
    ColumnFiller right(screen, main.right() + kToolWindowGap, false, top, screen.right());
    ColumnFiller left(screen, main.x - kToolWindowGap, true, top, screen.x);
    const int inside_edge = std::min(main.right(), screen.right());
    ColumnFiller inside(screen, inside_edge, true, std::max(client_top, screen.y), screen.x);
    std::vector<PlaceRect> places(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (!right.place(sizes[i], places[i]) && !left.place(sizes[i], places[i]) &&
            !inside.place(sizes[i], places[i])) {
            // Nothing has room: the screen's top right corner keeps it on the screen at least.
            places[i] = {std::max(screen.x, screen.right() - sizes[i].width), screen.y,
                         sizes[i].width, sizes[i].height};
        }
    }
    return places;
}

}  // namespace tv
