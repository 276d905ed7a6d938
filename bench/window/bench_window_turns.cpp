// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Benchmark: one frame of the turns of eight spiders, as the window's thread paints it, on a shown window.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QWindow>
#include <array>
#include <vector>

#include "game/board.h"
#include "play/game_controller.h"
#include "window/controls/turn_animation.h"
#include "window/game_form.h"

namespace {

// Red around row 5, column 5, Yellow far from it in row 1, Yellow to move: the move there turns eight.
constexpr game::CellIndex kMiddle = 65;
const std::vector<game::CellIndex> kRingOfRed = {13, 52, 14, 53, 15, 54, 16, 64,
                                                 17, 66, 18, 76, 19, 77, 20, 78};

// A shown window whose last move turns eight spiders, their turns held at one moment.
class EightTurning {
  public:
    EightTurning() : m_form(m_controller) {
        m_form.show();
        while (m_form.windowHandle() == nullptr || !m_form.windowHandle()->isExposed()) {
            QCoreApplication::processEvents();
        }
        m_controller.openGame(kRingOfRed);
        m_controller.person().choose(kMiddle);
        QCoreApplication::processEvents();
    }

    // The turns at `step` of the 16 frames of a turn at 60 frames a second.
    window::TurnAnimation& at(int step) {
        window::TurnAnimation& turns = *m_form.turnAnimation();
        turns.holdAt((step % 16 + 0.5) / 16);
        return turns;
    }
    bool ready() const {
        return m_form.turnAnimation() != nullptr && m_form.turnAnimation()->running() &&
               m_form.turnAnimation()->width() == 3 * 48;
    }

  private:
    play::GameController m_controller;
    window::GameForm m_form;
};

// The whole frame as Qt paints it on the screen: the turns ask for their areas to be painted again, and the
// event loop paints the board under them, the turns and the marks over them, and flushes that to the window.
void TurnFrame(benchmark::State& state) {
    EightTurning window;
    if (!window.ready()) {
        state.SkipWithError("the move turns no eight spiders");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        window.at(step++);
        QCoreApplication::processEvents();
    }
}

// The turns' own painting alone, into an image at the screen's scale.
void TurnPaint(benchmark::State& state) {
    EightTurning window;
    if (!window.ready()) {
        state.SkipWithError("the move turns no eight spiders");
        return;
    }
    window::TurnAnimation& turns = window.at(0);
    const qreal ratio = turns.devicePixelRatioF();
    QImage image(turns.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    int step = 0;
    for (auto _ : state) {
        window.at(step++).render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
}

}  // namespace

BENCHMARK(TurnFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(TurnPaint)->Unit(benchmark::kMicrosecond);
