// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game window: built from its description, hosting the border control, wired to the rules.
#include "window/form1.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <utility>

#include "border/border_error.h"
#include "border/morph_border.h"
#include "border/ole_color.h"
#include "window/accessible_factory.h"
#include "window/form1_description.h"
#include "window/form_builder.h"
#include "window/image_control.h"
#include "window/window_access.h"

namespace window {
namespace {

// Room in a title bar beside the title for the window manager's icon and buttons.
constexpr int kTitleBarButtons = 110;

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString contentName(game::CellContent content) {
    switch (content) {
        case game::CellContent::Yellow:
            return QStringLiteral("yellow spider");
        case game::CellContent::Red:
            return QStringLiteral("red spider");
        case game::CellContent::Empty:
            break;
    }
    return QStringLiteral("empty");
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent),
      m_surface(this,
                border::colorFromOle(form1Description().backColor, palette()).value_or(QColor(Qt::white))) {
    const FormDescription& description = form1Description();
    // Before any control is made: naming or showing a control makes its accessible interface.
    AccessibleFactory::install();
    FormBuilder::setUpWindow(description, this);
    // The surface paints every pixel of the client area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_controls = FormBuilder::build(description, this, this);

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
    FormBuilder::restoreStoredSettings(description, m_controls);

    for (int i = 0; i < game::kCellCount; ++i) {
        cell(i)->setAccessibleName(cellDescription(i, game::CellContent::Empty));
    }
    for (ImageControl* c : m_cells) {
        connect(c, &ImageControl::clicked, this, &Form1::onCellClicked);
        connect(c, &ImageControl::mouseMoved, this, &Form1::onCellMoved);
    }
    connect(m_start, &QPushButton::clicked, this, &Form1::startNewGame);

    // The window has been loaded: the frame is painted again, then the game's start-up runs.
    paintFrame();
    apply(m_game.startUp());
    m_before = m_game;
    nameScores();
    WindowAccess::attach(*this);
    m_start->setFocus();
}

Form1::~Form1() = default;

QString Form1::controlName(int index) const {
    return m_controls.at(index).name;
}

border::DrawingSurface* Form1::controlSurface(int index) {
    return m_controls.at(index).surface;
}

QString Form1::cellDescription(int index, game::CellContent content) {
    const auto i = static_cast<game::CellIndex>(index);
    // One pass over the pattern: each chained arg() would copy the whole text again.
    return QStringLiteral("row %1, column %2, %3")
        .arg(QString::number(game::rowOf(i)), QString::number(game::columnOf(i)), contentName(content));
}

void Form1::paintFrame() {
    if (m_border == nullptr) {
        return;
    }
    try {
        m_border->DisplayBorder();
    } catch (const border::BorderError& error) {
        qWarning("The window's frame was not painted: %s", error.what());
    }
}

bool Form1::event(QEvent* event) {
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

void Form1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    m_surface.paint(painter, event->rect());
}

void Form1::onCellClicked(int index) {
    playCell(static_cast<game::CellIndex>(index));
}

bool Form1::playCell(game::CellIndex i, MoveOrigin origin) {
    if (origin == MoveOrigin::Board ? !boardTakesMoves() : m_resultOpen) {
        return false;
    }
    game::Game before = m_game;
    const game::Side mover = m_game.sideToMove();
    const game::Changes changes = m_game.clickCell(i);
    if (changes.cells().empty()) {
        return false;
    }
    m_before = std::move(before);
    display(changes);
    emit movePlayed(i, mover, changes);
    if (changes.outcome) {
        showResult(*changes.outcome);
    }
    return true;
}

void Form1::showGame(const game::Game& game) {
    m_game = game;
    game::Changes all;
    all.allCells = true;
    all.indicatorChanged = true;
    all.scoresChanged = true;
    display(all);
    for (int i = 0; i < game::kCellCount; ++i) {
        const std::optional<game::Side> side = m_game.cursorSide(static_cast<game::CellIndex>(i));
        cell(i)->setMouseIcon(side ? pictureOf(*side) : PictureRef());
    }
    emit gameRestored();
}

void Form1::onCellMoved(int index) {
    apply(m_game.moveOverCell(static_cast<game::CellIndex>(index)));
}

void Form1::startNewGame() {
    apply(m_game.newGame());
    emit newGameStarted();
}

const PictureRef& Form1::pictureOf(game::Side side) const {
    return side == game::Side::Yellow ? m_yellow->picture() : m_red->picture();
}

void Form1::showCell(int index) {
    const auto i = static_cast<game::CellIndex>(index);
    ImageControl* c = cell(index);
    static const PictureRef kEmpty;
    const game::CellContent content = m_game.content(i);
    const PictureRef& picture = content == game::CellContent::Yellow ? pictureOf(game::Side::Yellow)
                                : content == game::CellContent::Red  ? pictureOf(game::Side::Red)
                                                                     : kEmpty;
    if (c->picture() != picture) {
        c->setPicture(picture);
        c->setAccessibleName(cellDescription(index, content));
    }
}

void Form1::apply(const game::Changes& changes) {
    display(changes);
    if (changes.outcome) {
        showResult(*changes.outcome);
    }
}

void Form1::display(const game::Changes& changes) {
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
        if (const std::optional<game::Side> side = m_game.indicator()) {
            m_indicator->setPicture(pictureOf(*side));
            m_indicator->setAccessibleName(
                QStringLiteral("next to move: %1")
                    .arg(contentName(*side == game::Side::Yellow ? game::CellContent::Yellow
                                                                 : game::CellContent::Red)));
        }
    }
    if (changes.cursorCell) {
        const game::CellIndex i = *changes.cursorCell;
        if (const std::optional<game::Side> side = m_game.cursorSide(i)) {
            cell(i)->setMouseIcon(pictureOf(*side));
        }
    }
    if (changes.scoresChanged) {
        m_yellowScore->setText(QString::number(m_game.yellowScore()));
        m_redScore->setText(QString::number(m_game.redScore()));
        nameScores();
    }
}

// Assistive tools read a score label by its name, which therefore carries the score.
void Form1::nameScores() {
    m_yellowScore->setAccessibleName(QStringLiteral("yellow score: %1").arg(m_yellowScore->text()));
    m_redScore->setAccessibleName(QStringLiteral("red score: %1").arg(m_redScore->text()));
}

void Form1::showResult(game::Outcome outcome) {
    const QString title = fromUtf8(game::outcomeTitle(outcome));
    QMessageBox box(QMessageBox::NoIcon, title, fromUtf8(game::outcomePrompt(outcome)), QMessageBox::NoButton,
                    this);
    // A button of our own: the style would give the standard OK button an icon.
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    // The box sizes itself to its prompt; it is widened so that the window manager need not cut the title
    // short.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int titleWidth = box.fontMetrics().horizontalAdvance(title) + kTitleBarButtons;
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    m_resultOpen = true;
    box.exec();
    m_resultOpen = false;
}

}  // namespace window
