// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The words of the analysis window, translated in the context "Analysis".
#include "window/analysis/analysis_texts.h"

#include <QCoreApplication>

#include "window/texts.h"

namespace window::analysis {
namespace {

// A text with a count, translated with the count (`%n`) so that each language gets its plural forms. English
// has its forms from the English translation where that is loaded; without one, the source text still reads
// "spider(s)", and the English singular or plural is put in here. A translated text holds no "(s)", so
// this leaves it as it is.
QString counted(QString translated, int n) {
    return translated.replace(QLatin1String("(s)"), n == 1 ? QString() : QStringLiteral("s"));
}

}  // namespace

QString windowTitle() {
    return QCoreApplication::translate("Analysis", "Game Analysis");
}

QString analysingText() {
    return QCoreApplication::translate("Analysis", "Analysing the game...");
}

QString progressFormat() {
    // %v and %m are the progress bar's: the positions done and all of them.
    return QCoreApplication::translate("Analysis", "%v of %m positions");
}

QString cancelText() {
    return QCoreApplication::translate("Analysis", "&Cancel");
}

QString costlyMoveLine(int number, game::Side mover, game::CellIndex cell, int cost, game::CellIndex best) {
    return counted(QCoreApplication::translate(
                       "Analysis", "move %1, %2 at %3: cost %n spider(s); best was %4", nullptr, cost),
                   cost)
        .arg(QString::number(number), texts::sideName(mover), texts::cellName(cell), texts::cellName(best));
}

QString noCostlyMove(game::Side side) {
    return QCoreApplication::translate("Analysis", "%1 made no costly move").arg(texts::sideName(side));
}

QString costlyMovesTitle() {
    return QCoreApplication::translate("Analysis", "Costliest moves");
}

QString summary(bool ended, int yellowLead, int exactFrom) {
    const int margin = yellowLead < 0 ? -yellowLead : yellowLead;
    QString result;
    if (ended) {
        result = yellowLead == 0  ? QCoreApplication::translate("Analysis", "The game ended in a draw.")
                 : yellowLead > 0 ? counted(QCoreApplication::translate(
                                                "Analysis", "Yellow won by %n spider(s).", nullptr, margin),
                                            margin)
                                  : counted(QCoreApplication::translate(
                                                "Analysis", "Red won by %n spider(s).", nullptr, margin),
                                            margin);
    } else {
        result =
            yellowLead == 0
                ? QCoreApplication::translate(
                      "Analysis", "With best play from the last move on, the game ends in a draw.")
            : yellowLead > 0
                ? counted(
                      QCoreApplication::translate(
                          "Analysis", "With best play from the last move on, Yellow wins by %n spider(s).",
                          nullptr, margin),
                      margin)
                : counted(QCoreApplication::translate(
                              "Analysis", "With best play from the last move on, Red wins by %n spider(s).",
                              nullptr, margin),
                          margin);
    }
    const QString exact =
        exactFrom == 1 ? QCoreApplication::translate("Analysis", "Every value is exact.")
        : exactFrom == 0
            ? QCoreApplication::translate("Analysis", "Every value is an estimate.")
            : QCoreApplication::translate("Analysis", "From move %1 on every value is exact.").arg(exactFrom);
    return QCoreApplication::translate("Analysis", "%1 %2", "the result, then which values are exact")
        .arg(result, exact);
}

QString cancelledText() {
    return QCoreApplication::translate("Analysis", "The analysis was cancelled.");
}

QString changedText() {
    return QCoreApplication::translate(
        "Analysis",
        "The game changed, so its analysis stopped. Choose Analyse Game to analyse the game as it is now.");
}

QString failedText() {
    return QCoreApplication::translate("Analysis", "There is not enough memory to analyse the game.");
}

QString staleText() {
    return QCoreApplication::translate(
        "Analysis",
        "The game has changed since this analysis. Choose Analyse Game to analyse it as it is now.");
}

QString plotName() {
    return QCoreApplication::translate("Analysis", "Yellow's expected margin after each move");
}

QString plotDescription(int moves, int exactPoints, int highest, int highestMove, int lowest,
                        int lowestMove) {
    const QString counts =
        QCoreApplication::translate("Analysis", "%1; %2", "the moves, then the exact points")
            .arg(counted(QCoreApplication::translate("Analysis", "%n move(s)", nullptr, moves), moves),
                 counted(QCoreApplication::translate("Analysis", "%n exact point(s)", nullptr, exactPoints),
                         exactPoints));
    return QCoreApplication::translate(
               "Analysis",
               "%1; highest %2 after move %3, lowest %4 after move %5. The list of costliest moves names the "
               "worst moves.")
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

QString pointLine(int number, game::Side mover, game::CellIndex cell, int yellowAfter, bool exact) {
    const QString text =
        exact ? QCoreApplication::translate("Analysis", "After move %1, %2 at %3: Yellow's margin %4, exact")
              : QCoreApplication::translate("Analysis",
                                            "After move %1, %2 at %3: Yellow's margin %4, estimated");
    return text.arg(QString::number(number), texts::sideName(mover), texts::cellName(cell),
                    signedNumber(yellowAfter));
}

QString signedNumber(int value) {
    return value > 0 ? QCoreApplication::translate("Analysis", "+%1", "a margin above zero").arg(value)
                     : QString::number(value);
}

}  // namespace window::analysis
