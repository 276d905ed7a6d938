// A frame: a captioned group box that contains and clips its controls.
#pragma once

#include <QColor>
#include <QGroupBox>

#include "window/control_description.h"

namespace window {

/// Draws its caption in its own font (at the weight the description gives, whatever the style would use)
/// in the top-left corner, interrupting the outline: the toolkit's etched line, or with Appearance::Flat
/// one flat line in the caption's colour. Its background fills the whole frame; its controls are its
/// children, positioned from its top-left corner and clipped to it.
class FrameControl : public QGroupBox {
    Q_OBJECT

  public:
    explicit FrameControl(QWidget* parent = nullptr);

    void setAppearance(Appearance appearance);
    Appearance appearance() const { return m_appearance; }

    /// The rectangle the caption takes, background included, in the frame's coordinates.
    QRect captionRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Appearance m_appearance = Appearance::ThreeD;
};

}  // namespace window
