// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The turns of the spiders a move turned, played over the cells that already show their new spiders.
#pragma once

#include <QVariantAnimation>
#include <QWidget>
#include <chrono>
#include <vector>

#include "window/controls/picture.h"

namespace window {

class ImageControl;

/// A layer just above the cells, below their marks and the focus ring, that shows each turned spider turning
/// over like a tile about its upright axis: the old spider narrows to nothing, the new one widens back. The
/// cells hold their new pictures from the start, so that nothing that reads them, assistive tools included,
/// waits for it; the mouse passes through it, and assistive tools do not see it. One clock drives every turn
/// shown, and it runs only while turns are shown. A press of the mouse anywhere on the cells' frame ends the
/// turns at once.
class TurnAnimation : public QWidget {
    Q_OBJECT

  public:
    /// How long a turn lasts.
    static constexpr std::chrono::milliseconds kDuration{250};

    /// One spider turning: its cell (a cell with the same parent) and the pictures before and after.
    struct Turn {
        const ImageControl* cell = nullptr;
        PictureRef from;
        PictureRef to;
    };

    /// parent: the widget that holds the cells.
    explicit TurnAnimation(QWidget* parent);
    ~TurnAnimation() override;

    /// Shows `turns` from their beginning, ending any turns still shown.
    void start(const std::vector<Turn>& turns);
    /// Ends the turns at once: the cells show what they hold.
    void finish();
    /// True while turns are shown.
    bool running() const { return !m_turns.empty(); }
    /// How far the turns shown have come, from 0 to 1.
    qreal progress() const { return m_progress; }
    /// Stops the clock with the turns shown at `progress` (0 to 1), until finish() or the next start(): for a
    /// picture of one moment.
    void holdAt(qreal progress);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void end();

    /// A turn as shown, in this widget's coordinates: its cell's top-left corner, where the picture starts,
    /// and its picture area.
    struct Shown {
        QPoint origin;
        QRect area;
        PictureRef from;
        PictureRef to;
    };

    void stackAboveCells();

    QVariantAnimation m_clock;
    std::vector<Shown> m_turns;
    /// What each frame paints again: the rectangle around the picture areas of the cells shown turning, which
    /// costs less to paint than the eight areas as a region.
    QRect m_turning;
    qreal m_progress = 0;
};

}  // namespace window
