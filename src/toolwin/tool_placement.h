// Where the tool windows first appear: beside the main window, on the screen, none over
// another or over the main window's control bar. Plain numbers in screen pixels.
#pragma once

#include <vector>

namespace tv {

struct PlaceRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    friend bool operator==(const PlaceRect&, const PlaceRect&) = default;
};

struct PlaceSize {
    int width = 0;
    int height = 0;
};

// Gap between the windows and the main window.
inline constexpr int kToolWindowGap = 4;

// The places of windows of `sizes` (their frames, in the order of the tool-window table)
// on `screen`, the available area. Each goes where it first has room: stacked downwards from
// the main window's top in columns right of the main window `main`, or left of it; else in
// rows below it, or above it, from its left edge on. A window with no room around the main
// window stands over it, below `client_top` (the bottom of its control bar), in columns from
// its right edge inwards.
std::vector<PlaceRect> placeToolWindows(const PlaceRect& screen, const PlaceRect& main,
                                        int client_top, const std::vector<PlaceSize>& sizes);

}  // namespace tv
