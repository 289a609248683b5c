// The move window: three track bars for the position of the object in eye space, each
// with the coordinate it gives. A drag of a knob moves it a step every few pixels.
#pragma once

#include <array>

#include "toolwin/tool_window.h"

class QLabel;
class QSlider;
class QToolButton;

namespace tv {

class Tform_mozg final : public ToolWindow {
    Q_OBJECT
  public:
    Tform_mozg(ToolHost& host, QMainWindow* parent);

  protected:
    void showSession() override;

  private:
    void tb_xChange();
    void tb_yChange();
    void tb_zChange();
    void g_alapClick();

    QLabel* l_poz;
    std::array<QLabel*, 3> values;  // l_x, l_y, l_z: "X 1.5", the axis and its coordinate
    QSlider* tb_x;                  // x × 10
    QSlider* tb_y;                  // -y × 10, minimum at the top
    QSlider* tb_z;                  // z × 10, minimum at the top
    QToolButton* g_alap;
};

}  // namespace tv
