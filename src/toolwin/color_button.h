// A speed button that shows a colour of the session as the colour of its letter, and the
// colour dialog that changes such a colour.
#pragma once

#include <QToolButton>
#include <cstdint>

namespace tv {

class Dialogs;
class EditorSession;

class ColorButton final : public QToolButton {
    Q_OBJECT
  public:
    ColorButton(QWidget* parent, const QString& letter, const QRect& geometry);

    // The colour the letter shows, as 0x00BBGGRR.
    uint32_t color() const;
    void setColor(uint32_t color);

    // The colour of the thin outline round the letter: black round a light letter, white
    // round a dark one, so that the letter stands out on any button face.
    static QColor outlineFor(const QColor& letter);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Opens the colour dialog on colour `index` of the session; the colour the user chooses
// goes into the session, whose observers then show it. A cancel changes nothing.
void chooseSessionColor(Dialogs& dialogs, EditorSession& session, int index);

}  // namespace tv
