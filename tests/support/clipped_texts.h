// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The captions of a window that do not fit their controls, measured as each control draws its text.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QWidget;

/// One caption that runs out of the room its control has for it.
struct ClippedText {
    QString control;  ///< the control's object name, or its class name when it has none
    QString text;
    QRectF area;    ///< the room the control has for its text, in the control's coordinates
    QRectF needed;  ///< what the text takes there, measured in the font and with the wrap it is drawn in

    /// "control: "text" needs ... in ...", for a test's message.
    QString toString() const;
};

/// Every caption shown under `root` (its own included) whose text does not fit its control's text
/// rectangle: measured with QFontMetricsF in the font the control draws it in (a fitted caption's), with word
/// wrap where the control wraps it. Looks at frame captions (within the frame's margins and above its shown
/// controls), labels of plain text, push buttons (in the style's contents rectangle, access key marks
/// included), and the titles of menu bars (each laid out whole on the bar, none moved to its extension).
/// Widgets not shown are skipped, and so is the inside of an item view or a text browser.
QList<ClippedText> clippedTexts(QWidget* root);

/// The list, one clipped caption a line, for a test's message.
QString describe(const QList<ClippedText>& clipped);
