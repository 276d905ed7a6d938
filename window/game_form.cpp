// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game's form: built from its description, hosting the border control, showing the game it is given.
#include "window/game_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <algorithm>
#include <utility>
#include <vector>

#include "border/border_error.h"
#include "border/morph_border.h"
#include "border/ole_color.h"
#include "game/game.h"
#include "play/game_controller.h"
#include "window/analysis/analysis_window.h"
#include "window/controls/cell_mark.h"
#include "window/controls/image_control.h"
#include "window/controls/turn_animation.h"
#include "window/controls/turned_marks.h"
#include "window/form/form_builder.h"
#include "window/form/game_window_description.h"
#include "window/texts.h"

namespace window {
namespace {

// Room in a title bar beside the title for the window manager's icon and buttons.
constexpr int kTitleBarButtons = 110;

}  // namespace

GameForm::GameForm(play::GameController& controller, QWidget* parent)
    : QWidget(parent),
      m_controller(controller),
      m_surface(
          this,
          border::colorFromOle(gameWindowDescription().backColor, palette()).value_or(QColor(Qt::white))) {
    const FormDescription& description = gameWindowDescription();
    form::setUpForm(description, this);
    // The surface paints every pixel of the client area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_controls = form::build(description, this, this);

    const std::vector<ImageControl*> cells = m_controls.array<ImageControl>(kBoardCellsName);
    for (std::size_t i = 0; i < m_cells.size() && i < cells.size(); ++i) {
        m_cells[i] = cells[i];
    }
    m_yellow = m_controls.get<ImageControl>(u"Image1", 0);
    m_red = m_controls.get<ImageControl>(u"Image3");
    m_indicator = m_controls.get<ImageControl>(u"Image4");
    m_yellowScore = m_controls.get<QLabel>(u"Label2");
    m_redScore = m_controls.get<QLabel>(u"Label1");
    m_start = m_controls.get<QPushButton>(u"Command1");
    m_border = m_controls.get<MorphBorder>(u"MorphBorder1");
    // The game does without its frame; the stored settings never fail to paint.
    connect(m_border, &MorphBorder::paintFailed, this, [](MorphBorder::PaintError, const QString& message) {
        qWarning("The window's frame was not painted: %s", qPrintable(message));
    });
    form::restoreStoredSettings(description, m_controls);

    for (int i = 0; i < game::kCellCount; ++i) {
        cell(i)->setAccessibleName(texts::cellDescription(game::CellIndex(i), game::CellContent::Empty));
    }
    for (ImageControl* c : m_cells) {
        connect(c, &ImageControl::clicked, this,
                [this](int index) { m_controller.person().choose(game::CellIndex(index)); });
        connect(c, &ImageControl::mouseMoved, this,
                [this](int index) { m_controller.pointAt(game::CellIndex(index)); });
    }
    connect(m_start, &QPushButton::clicked, &m_controller, &play::GameController::newGame);

    m_board = m_controls.widget(kBoardFrameName);
    m_lastMoveMark = new CellMark(CellMark::Kind::LastMove, m_board);
    m_suggestionMark = new CellMark(CellMark::Kind::Suggestion, m_board);

    connect(&m_controller, &play::GameController::startedUp, this, &GameForm::showStart);
    connect(&m_controller, &play::GameController::newGameStarted, this, &GameForm::showStart);
    connect(&m_controller, &play::GameController::moveMade, this, &GameForm::showMove);
    connect(&m_controller, &play::GameController::gameEnded, this, &GameForm::showResult);
    connect(&m_controller, &play::GameController::positionRestored, this, &GameForm::showPosition);
    connect(&m_controller, &play::GameController::cursorChanged, this, &GameForm::display);
    connect(&m_controller, &play::GameController::suggestionChanged, this, &GameForm::markSuggestion);

    // The window has been loaded: the frame is painted again, then the game's start-up runs.
    paintFrame();
    m_controller.startUp();
    nameScores();
    m_start->setFocus();
}

GameForm::~GameForm() = default;

QString GameForm::controlName(int index) const {
    return m_controls.at(index).name;
}

border::DrawingSurface* GameForm::controlSurface(int index) {
    return m_controls.at(index).surface;
}

const game::Game& GameForm::game() const {
    return m_controller.game();
}

bool GameForm::boardTakesMoves() const {
    return m_controller.awaitsPerson() && !resultBoxOpen();
}

bool GameForm::resultBoxOpen() const {
    return m_resultBox != nullptr && m_resultBox->isVisible();
}

void GameForm::paintFrame() {
    if (m_border == nullptr) {
        return;
    }
    try {
        m_border->DisplayBorder();
    } catch (const border::BorderError& error) {
        qWarning("The window's frame was not painted: %s", error.what());
    }
}

bool GameForm::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // On a screen of another scale the frame is painted again, at that screen's device resolution.
    if (event->type() == QEvent::ScreenChangeInternal && m_border != nullptr &&
        !qFuzzyCompare(m_surface.heldRatio(), devicePixelRatioF())) {
        try {
            m_border->DisplayBorder();
        } catch (const border::BorderError&) {
            // It painted at start-up with the same settings; should it fail now the frame stays as it was.
        }
    }
    return handled;
}

void GameForm::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    m_surface.paint(painter, event->rect());
}

void GameForm::setAnimatesTurns(bool on) {
    m_animatesTurns = on;
    if (!on) {
        finishTurns();
    }
}

void GameForm::setMarksMoves(bool on) {
    if (on != m_marksMoves) {
        m_marksMoves = on;
        markLastMove();
    }
}

void GameForm::setShowsScores(bool on) {
    if (on != m_showsScores) {
        m_showsScores = on;
        showScores();
    }
}

void GameForm::finishTurns() {
    if (m_turnAnimation != nullptr) {
        m_turnAnimation->finish();
    }
}

void GameForm::showStart(const game::Changes& changes) {
    finishTurns();
    display(changes);
    markLastMove();
    markSuggestion();
}

void GameForm::showMove(game::CellIndex, game::Side, const game::Changes& changes) {
    finishTurns();
    // The cells take their new pictures at once; the spiders turned are then seen turning over them.
    std::vector<TurnAnimation::Turn> turns;
    if (m_animatesTurns) {
        for (const game::CellIndex i : changes.cells()) {
            if (cell(i)->picture()) {
                turns.push_back({cell(i), cell(i)->picture(), {}});
            }
        }
    }
    display(changes);
    std::vector<TurnAnimation::Turn> turned;
    for (TurnAnimation::Turn& turn : turns) {
        turn.to = turn.cell->picture();
        if (turn.to && turn.to != turn.from) {
            turned.push_back(std::move(turn));
        }
    }
    if (!turned.empty()) {
        if (m_turnAnimation == nullptr) {
            m_turnAnimation = new TurnAnimation(m_board);
        }
        m_turnAnimation->start(turned);
    }
    markLastMove();
}

void GameForm::showPosition() {
    finishTurns();
    game::Changes all;
    all.allCells = true;
    all.indicatorChanged = true;
    all.scoresChanged = true;
    display(all);
    const game::Game& shown = game();
    for (int i = 0; i < game::kCellCount; ++i) {
        const std::optional<game::Side> side = shown.cursorSide(static_cast<game::CellIndex>(i));
        cell(i)->setMouseIcon(side ? pictureOf(*side) : PictureRef());
    }
    markLastMove();
    markSuggestion();
}

const PictureRef& GameForm::pictureOf(game::Side side) const {
    return side == game::Side::Yellow ? m_yellow->picture() : m_red->picture();
}

void GameForm::showCell(int index) {
    const auto i = static_cast<game::CellIndex>(index);
    ImageControl* c = cell(index);
    static const PictureRef kEmpty;
    const game::CellContent content = game().content(i);
    const PictureRef& picture = content == game::CellContent::Yellow ? pictureOf(game::Side::Yellow)
                                : content == game::CellContent::Red  ? pictureOf(game::Side::Red)
                                                                     : kEmpty;
    if (c->picture() != picture) {
        c->setPicture(picture);
        c->setAccessibleName(texts::cellDescription(i, content));
    }
}

void GameForm::display(const game::Changes& changes) {
    const game::Game& shown = game();
    if (changes.resizeCells) {
        for (ImageControl* c : m_cells) {
            c->resize(m_yellow->size());
        }
    }
    if (changes.allCells) {
        for (int i = 0; i < game::kCellCount; ++i) {
            showCell(i);
        }
    } else {
        for (game::CellIndex i : changes.cells()) {
            showCell(i);
        }
    }
    if (changes.indicatorChanged) {
        if (const std::optional<game::Side> side = shown.indicator()) {
            m_indicator->setPicture(pictureOf(*side));
            m_indicator->setAccessibleName(texts::nextToMoveName(*side));
        }
    }
    if (changes.cursorCell) {
        const game::CellIndex i = *changes.cursorCell;
        if (const std::optional<game::Side> side = shown.cursorSide(i)) {
            cell(i)->setMouseIcon(pictureOf(*side));
        }
    }
    if (changes.scoresChanged || (m_showsScores && (changes.allCells || !changes.cells().empty()))) {
        showScores();
    }
}

// The game's scores, which it counts once it is decided, or while they are shown during the game the
// spiders on the board, which come to the same once it is decided.
void GameForm::showScores() {
    const game::Game& shown = game();
    int yellow = shown.yellowScore();
    int red = shown.redScore();
    if (m_showsScores) {
        yellow = 0;
        red = 0;
        for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
            yellow += shown.isYellow(i) ? 1 : 0;
            red += shown.isRed(i) ? 1 : 0;
        }
    }
    const QString yellowText = QString::number(yellow);
    const QString redText = QString::number(red);
    if (yellowText != m_yellowScore->text() || redText != m_redScore->text()) {
        m_yellowScore->setText(yellowText);
        m_redScore->setText(redText);
        nameScores();
    }
}

// Assistive tools read a score label by its name, which therefore carries the score.
void GameForm::nameScores() {
    m_yellowScore->setAccessibleName(texts::yellowScoreName(m_yellowScore->text()));
    m_redScore->setAccessibleName(texts::redScoreName(m_redScore->text()));
}

void GameForm::showResult(game::Outcome outcome) {
    const QString title = texts::resultTitle(outcome);
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, texts::resultPrompt(outcome),
                                QMessageBox::NoButton, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Under the prompt: both scores, and against the computer who won.
    const game::Game& shown = game();
    const std::optional<game::Side> computer = m_controller.options().computerSide();
    box->setInformativeText(texts::resultLine(outcome, shown.yellowScore(), shown.redScore(), computer,
                                              m_controller.options().level));
    // A button of our own: the style would give the standard OK button an icon.
    QPushButton* ok = box->addButton(tr("OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    // Below the scores, a way on to the game's analysis once the box is closed.
    auto* analyse = new QCheckBox(tr("&Analyse this game"), box);
    box->setCheckBox(analyse);
    // The box sizes itself to its prompt; it is widened so that the window manager need not cut the title
    // short.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const int titleWidth = box->fontMetrics().horizontalAdvance(title) + kTitleBarButtons;
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    connect(box, &QDialog::finished, &m_controller, &play::GameController::acknowledgeResult);
    connect(box, &QDialog::finished, this, [this, analyse = QPointer<QCheckBox>(analyse)] {
        if (analyse && analyse->isChecked()) {
            analysis::showAnalysis(m_controller, this);
        }
    });
    m_resultBox = box;
    box->open();
}

// The last move and what it turned, from the game's history, so that a take-back or a redo marks the move
// that is last then. A move of the computer's is marked whatever the choice, as it always was.
void GameForm::markLastMove() {
    const game::History::Move* last = m_controller.history().lastMove();
    const play::Player* mover = last != nullptr ? m_controller.playerOf(last->mover) : nullptr;
    const bool byComputer = mover != nullptr && mover->kind() == play::Player::Kind::Computer;
    markCell(m_lastMoveMark,
             last != nullptr && (m_marksMoves || byComputer) ? std::optional(last->cell) : std::nullopt);

    std::vector<game::CellIndex> turned;
    if (last != nullptr && m_marksMoves) {
        const game::Game& now = game();
        for (game::CellIndex i = 0; i < game::kCellCount; ++i) {
            if (i != last->cell && game::isPlayable(i) && last->before.content(i) != now.content(i)) {
                turned.push_back(i);
            }
        }
    }
    if (turned != m_turnedCells) {
        m_turnedCells = std::move(turned);
        if (m_turnedMarks == nullptr && !m_turnedCells.empty()) {
            m_turnedMarks = new TurnedMarks(m_board);
        }
        if (m_turnedMarks != nullptr) {
            std::vector<const QWidget*> cells;
            for (const game::CellIndex i : m_turnedCells) {
                cells.push_back(cell(i));
            }
            m_turnedMarks->mark(cells);
        }
    }
    describeMarks();
}

void GameForm::markSuggestion() {
    markCell(m_suggestionMark, m_controller.suggestion());
    describeMarks();
}

void GameForm::markCell(CellMark* mark, std::optional<game::CellIndex> cell) {
    if (cell && !game::isPlayable(*cell)) {
        cell.reset();
    }
    const bool lastMove = mark == m_lastMoveMark;
    (lastMove ? m_lastMoveCell : m_suggestionCell) = cell;
    if (!cell) {
        mark->mark(nullptr);
        return;
    }
    const QString where = texts::cellName(*cell);
    mark->mark(this->cell(*cell),
               lastMove ? texts::lastMoveMarkName(where) : texts::suggestionMarkName(where));
}

// A cell's accessible description says which mark it carries (a cell carries one at most: the last move and
// the spiders it turned are filled, a suggested cell empty). Qt announces each change of a description.
void GameForm::describeMarks() {
    std::vector<std::pair<game::CellIndex, QString>> marked;
    if (m_lastMoveCell) {
        marked.emplace_back(*m_lastMoveCell, texts::lastMoveDescription());
    }
    for (const game::CellIndex i : m_turnedCells) {
        marked.emplace_back(i, texts::turnedDescription());
    }
    if (m_suggestionCell) {
        marked.emplace_back(*m_suggestionCell, texts::suggestionDescription());
    }
    const auto isMarked = [&marked](game::CellIndex i) {
        return std::any_of(marked.begin(), marked.end(), [i](const auto& mark) { return mark.first == i; });
    };
    for (const game::CellIndex i : m_describedCells) {
        if (!isMarked(i)) {
            cell(i)->setAccessibleDescription({});
        }
    }
    m_describedCells.clear();
    for (const auto& [i, description] : marked) {
        if (cell(i)->accessibleDescription() != description) {
            cell(i)->setAccessibleDescription(description);
        }
        m_describedCells.push_back(i);
    }
}

}  // namespace window
