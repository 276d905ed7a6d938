// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The words of the analysis window, translated in the context "Analysis".
#include "window/analysis/analysis_texts.h"

#include <QCoreApplication>

#include "window/texts.h"

namespace window::analysis {

// English loads no translation: a text whose words change with a count has a text of its own for one, and
// the plural source (%n, translated with the count into each language's plural forms) for every other count.

QString analysisTitle() {
    // The English literal is both the lookup key and the text shown when no translation is found,
    // so changing it or the context "Analysis" cuts it off from its translations.
    return QCoreApplication::translate("Analysis", "Game Analysis");
}

QString analysingText() {
    return QCoreApplication::translate("Analysis", "Analysing the game...");
}

QString progressFormat() {
    //: The progress bar's text: %v the positions analysed so far, %m all of them.
    return QCoreApplication::translate("Analysis", "%v of %m positions");
}

QString cancelText() {
    // Where a Qt button shows this text, the ampersand makes C its access key; a translation can
    // mark another letter.
    return QCoreApplication::translate("Analysis", "&Cancel");
}

// The count goes in first, by translate() itself, and the other values after it: a cost of 1 takes
// the first text, a cost of 3 reads "cost 3 spiders".
QString costlyMoveLine(int number, game::Side mover, game::CellIndex cell, int cost, game::CellIndex best) {
    //: One of the costliest moves: its number, the side, the cell it filled and the best cell instead.
    const QString line =
        cost == 1 ? QCoreApplication::translate("Analysis", "move %1, %2 at %3: cost 1 spider; best was %4")
                  : QCoreApplication::translate("Analysis", "move %1, %2 at %3: cost %n spiders; best was %4",
                                                nullptr, cost);
    // One arg() call fills all four places in a single pass, so a percent sign inside a name is
    // not taken for a place marker, as it could be in chained calls. That form takes strings only,
    // hence QString::number().
    return line.arg(QString::number(number), texts::sideName(mover), texts::cellName(cell),
                    texts::cellName(best));
}

QString noCostlyMove(game::Side side) {
    return QCoreApplication::translate("Analysis", "%1 made no costly move").arg(texts::sideName(side));
}

QString costlyMovesTitle() {
    return QCoreApplication::translate("Analysis", "Costliest moves");
}

// yellowLead is positive when Yellow is ahead and negative when Red is. For an ended game it is
// told as the result, otherwise as the outcome of best play. With ended true, yellowLead -4 and
// exactFrom 31 the sentences are "Red won by 4 spiders." and "From move 31 on every value is
// exact."
QString summary(bool ended, int yellowLead, int exactFrom) {
    // The sentence names the winner, so the number in it carries no sign.
    const int margin = yellowLead < 0 ? -yellowLead : yellowLead;
    QString result;
    // Draws are taken out before the wins, so in the next branch a lead that is not above zero
    // must be Red's, and the margin is at least 1.
    if (ended && yellowLead == 0) {
        result = QCoreApplication::translate("Analysis", "The game ended in a draw.");
    } else if (ended) {
        result = yellowLead > 0
                     ? (margin == 1 ? QCoreApplication::translate("Analysis", "Yellow won by 1 spider.")
                                    : QCoreApplication::translate("Analysis", "Yellow won by %n spiders.",
                                                                  nullptr, margin))
                     : (margin == 1 ? QCoreApplication::translate("Analysis", "Red won by 1 spider.")
                                    : QCoreApplication::translate("Analysis", "Red won by %n spiders.",
                                                                  nullptr, margin));
    } else if (yellowLead == 0) {
        result = QCoreApplication::translate(
            "Analysis", "With best play from the last move on, the game ends in a draw.");
    } else if (yellowLead > 0) {
        // Each winner and count has a whole sentence of its own, which lets a translation order
        // the words and inflect the side's name freely.
        result = margin == 1
                     ? QCoreApplication::translate(
                           "Analysis", "With best play from the last move on, Yellow wins by 1 spider.")
                     : QCoreApplication::translate(
                           "Analysis", "With best play from the last move on, Yellow wins by %n spiders.",
                           nullptr, margin);
    } else {
        result = margin == 1
                     ? QCoreApplication::translate(
                           "Analysis", "With best play from the last move on, Red wins by 1 spider.")
                     : QCoreApplication::translate(
                           "Analysis", "With best play from the last move on, Red wins by %n spiders.",
                           nullptr, margin);
    }
    // exactFrom is the first move from which all values are exact, counted from 1. 0 means there
    // is no such move and has to be caught here, or the text would say "From move 0 on".
    const QString exact =
        exactFrom == 1 ? QCoreApplication::translate("Analysis", "Every value is exact.")
        : exactFrom == 0
            ? QCoreApplication::translate("Analysis", "Every value is an estimate.")
            : QCoreApplication::translate("Analysis", "From move %1 on every value is exact.").arg(exactFrom);
    return texts::sentences(result, exact);
}

QString cancelledText() {
    return QCoreApplication::translate("Analysis", "The analysis was cancelled.");
}

// For an analysis broken off by a change in the game; staleText() speaks of one whose results are
// there but no longer match the game.
QString changedText() {
    return QCoreApplication::translate(
        "Analysis",
        "The game changed, so its analysis stopped. Choose Analyse Game to analyse the game as it is now.");
}

// The words name memory as the cause, so they fit no other kind of failure.
QString failedText() {
    return QCoreApplication::translate("Analysis", "There is not enough memory to analyse the game.");
}

QString staleText() {
    return QCoreApplication::translate(
        "Analysis",
        "The game has changed since this analysis. Choose Analyse Game to analyse it as it is now.");
}

// The margin is Yellow's whoever moved: above zero Yellow is ahead, below zero Red is.
// plotDescription() and pointLine() give their values the same way.
QString plotName() {
    return QCoreApplication::translate("Analysis", "Yellow's expected margin after each move");
}

QString plotDescription(int moves, int exactPoints, int highest, int highestMove, int lowest,
                        int lowestMove) {
    // translate() takes one count per call, so the two plurals are made apart and then joined. One
    // move with no exact point gives "1 move; 0 exact points".
    const QString counts =
        //: The moves plotted, then how many of their points are exact.
        QCoreApplication::translate("Analysis", "%1; %2")
            .arg(moves == 1 ? QCoreApplication::translate("Analysis", "1 move")
                            : QCoreApplication::translate("Analysis", "%n moves", nullptr, moves),
                 exactPoints == 1
                     ? QCoreApplication::translate("Analysis", "1 exact point")
                     : QCoreApplication::translate("Analysis", "%n exact points", nullptr, exactPoints));
    // A highest of 5 after move 20 and a lowest of -3 after move 41 read "highest +5 after move
    // 20, lowest -3 after move 41".
    return QCoreApplication::translate(
               "Analysis",
               "%1; highest %2 after move %3, lowest %4 after move %5. The list of costliest "
               "moves names the worst moves.")
        .arg(counts, signedNumber(highest), QString::number(highestMove), signedNumber(lowest),
             QString::number(lowestMove));
}

QString exactLegend() {
    return QCoreApplication::translate("Analysis", "exact");
}

QString estimateLegend() {
    return QCoreApplication::translate("Analysis", "estimate");
}

QString costlyLegend() {
    return QCoreApplication::translate("Analysis", "costly move");
}

// yellowAfter keeps Yellow's view even when Red made the move. A value of -2 that is not exact
// ends the line with "Yellow's margin -2, estimated".
QString pointLine(int number, game::Side mover, game::CellIndex cell, int yellowAfter, bool exact) {
    const QString text =
        exact ? QCoreApplication::translate("Analysis", "After move %1, %2 at %3: Yellow's margin %4, exact")
              : QCoreApplication::translate("Analysis",
                                            "After move %1, %2 at %3: Yellow's margin %4, estimated");
    return text.arg(QString::number(number), texts::sideName(mover), texts::cellName(cell),
                    signedNumber(yellowAfter));
}

QString signedNumber(int value) {
    // 3 becomes "+3", while 0 stays "0" and -3 brings its own minus sign. The third argument is a
    // note that tells this short text apart for translators and is part of the lookup key.
    return value > 0 ? QCoreApplication::translate("Analysis", "+%1", "a margin above zero").arg(value)
                     : QString::number(value);
}

}  // namespace window::analysis
