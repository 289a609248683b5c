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

// The same with x and y swapped: a column filler turned into a row filler and back.
PlaceRect transposed(const PlaceRect& r) {
    return {r.y, r.x, r.height, r.width};
}

class RowFiller {
  public:
    RowFiller(const PlaceRect& screen, int edge, bool upward, int left, int limit)
        : screen_(transposed(screen)), columns_(screen_, edge, upward, left, limit) {}

    bool place(const PlaceSize& size, PlaceRect& out) {
        PlaceRect turned;
        if (!columns_.place({size.height, size.width}, turned)) {
            return false;
        }
        out = transposed(turned);
        return true;
    }

  private:
    PlaceRect screen_;
    ColumnFiller columns_;
};

}  // namespace

std::vector<PlaceRect> placeToolWindows(const PlaceRect& screen, const PlaceRect& main,
                                        int client_top, const std::vector<PlaceSize>& sizes) {
    const int top = std::clamp(main.y, screen.y, std::max(screen.y, screen.bottom()));
    const int left = std::clamp(main.x, screen.x, std::max(screen.x, screen.right()));
    ColumnFiller right(screen, main.right() + kToolWindowGap, false, top, screen.right());
    ColumnFiller left_of(screen, main.x - kToolWindowGap, true, top, screen.x);
    RowFiller below(screen, main.bottom() + kToolWindowGap, false, left, screen.bottom());
    RowFiller above(screen, main.y - kToolWindowGap, true, left, screen.y);
    const int inside_edge = std::min(main.right(), screen.right());
    ColumnFiller inside(screen, inside_edge, true, std::max(client_top, screen.y), screen.x);
    std::vector<PlaceRect> places(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        const PlaceSize& size = sizes[i];
        PlaceRect& place = places[i];
        if (!right.place(size, place) && !left_of.place(size, place) && !below.place(size, place) &&
            !above.place(size, place) && !inside.place(size, place)) {
            // Nothing has room: the screen's top right corner keeps it on the screen at least.
            place = {std::max(screen.x, screen.right() - size.width), screen.y, size.width,
                     size.height};
        }
    }
    return places;
}

}  // namespace tv
