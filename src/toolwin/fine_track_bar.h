// A track bar whose knob, dragged, moves one position every few pixels instead of
// following the mouse, so that a short drag makes a small change even where the bar is
// short for its range. A click beside the knob, the keys and the wheel step as usual.
#pragma once

#include <QSlider>

namespace tv {

class FineTrackBar final : public QSlider {
    Q_OBJECT
  public:
    FineTrackBar(Qt::Orientation orientation, int pixels_per_step, QWidget* parent);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The mouse's distance along the bar, the way positions grow.
    int along(const QMouseEvent& event) const;

    int pixels_per_step_;
    bool grabbed_ = false;
    int grab_along_ = 0;
    int grab_position_ = 0;
};

}  // namespace tv
