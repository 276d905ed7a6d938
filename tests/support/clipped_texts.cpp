// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The captions of a window that do not fit their controls, measured as each control draws its text.
#include "clipped_texts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBrowser>
#include <algorithm>

#include "window/controls/caption_button.h"
#include "window/controls/caption_label.h"
#include "window/controls/frame_control.h"
#include "window/controls/wrapped_label.h"

namespace {

QString nameOf(const QWidget* widget) {
    // The meta-object gives the run-time class, so an unnamed control is still reported by its own
    // type although the pointer is a plain QWidget.
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QString rectText(const QRectF& r) {
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// Walks the widget tree depth first and sends a shown widget to the method for its type; misfits
// gather in `clipped`, a parent's before its children's.
class Measure {
  public:
    QList<ClippedText> clipped;

    void visit(QWidget* widget) {
        // isVisible() is also false under a hidden ancestor, so a window that has not been shown
        // yields an empty list.
        if (!widget->isVisible()) {
            return;
        }
        if (auto* frame = qobject_cast<window::FrameControl*>(widget)) {
            ofFrame(frame);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            ofLabel(label);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            ofButton(button);
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            ofMenuBar(bar);
        }
        // The view itself has been through the branches above; the return keeps the walk out of
        // its children, such as its viewport and scroll bars.
        if (qobject_cast<QAbstractItemView*>(widget) != nullptr ||
            qobject_cast<QTextBrowser*>(widget) != nullptr) {
            return;
        }
        for (QObject* child : widget->children()) {
            // Children include layouts and other objects that are not widgets, and dialogs that
            // open as windows of their own; the root may be a window, as this test is not put to
            // it.
            if (auto* w = qobject_cast<QWidget*>(child); w != nullptr && !w->isWindow()) {
                visit(w);
            }
        }
    }

  private:
    // Whether `text` in `font` with `flags` stays within `area`, measured on `widget`'s metrics.
    void check(const QWidget* widget, const QString& text, const QFont& font, const QRectF& area, int flags) {
        const QRectF needed =
            QFontMetricsF(font, const_cast<QWidget*>(widget)).boundingRect(area, flags, text);
        // The bounding rectangle is aligned in `area` but not cut to it: centred text 120 wide in
        // an area from 0 to 100 runs from -10 to 110 and is reported. An empty area contains
        // nothing.
        if (!area.contains(needed)) {
            clipped.append({nameOf(widget), text, area, needed});
        }
    }

    void ofFrame(const window::FrameControl* frame) {
        if (frame->title().isEmpty()) {
            return;
        }
        // The caption keeps off the frame's right edge and above the controls it holds.
        int room = frame->height();
        // Ends with the top of the highest child not hidden: controls at y 24 and 60 in a frame
        // 200 high leave 24.
        for (const QObject* child : frame->children()) {
            if (const auto* control = qobject_cast<const QWidget*>(child);
                control != nullptr && !control->isHidden()) {
                room = std::min(room, control->y());
            }
        }
        QRectF area = frame->captionArea();
        area = area.intersected(QRectF(0, 0, frame->width() - 1, room));
        check(frame, frame->title(), frame->captionFont(), area,
              Qt::AlignLeft | Qt::AlignTop | (frame->captionWraps() ? Qt::TextWordWrap : Qt::TextSingleLine));
    }

    void ofLabel(const QLabel* label) {
        const QString text = label->text();
        // Resolves AutoText by Qt's own guess, since plain font metrics would count the tags of
        // rich text as letters.
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (text.isEmpty() || rich) {
            return;
        }
        QFont font = label->font();
        bool wraps = label->wordWrap();
        if (const auto* caption = qobject_cast<const window::CaptionLabel*>(label)) {
            font = caption->captionFont();
            wraps = caption->captionWraps();
        } else if (const auto* wrapped = qobject_cast<const window::WrappedLabel*>(label)) {
            font = wrapped->captionFont();
        }
        const int margin = label->margin();
        // contentsRect() does not take off the label's margin: 100 x 20 with a margin of 2 leaves
        // 96 x 16.
        const QRectF area = QRectF(label->contentsRect()).adjusted(margin, margin, -margin, -margin);
        // QLabel reads "&" as an access key mark when it has a buddy; without one the character is
        // drawn and must be measured.
        const int flags = int(label->alignment()) | (wraps ? int(Qt::TextWordWrap) : 0) |
                          (label->buddy() != nullptr ? int(Qt::TextShowMnemonic) : 0);
        check(label, text, font, area, flags);
    }

    void ofButton(const QPushButton* button) {
        if (button->text().isEmpty()) {
            return;
        }
        QFont font = button->font();
        bool wraps = false;
        if (const auto* caption = qobject_cast<const window::CaptionButton*>(button)) {
            font = caption->captionFont();
            wraps = caption->captionWraps();
        }
        // Filled by hand because QPushButton::initStyleOption() is protected.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QRectF area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // Contents 100 wide with an icon of 16 leave 80, in which the text is then centred.
        if (!button->icon().isNull()) {
            // The style puts the icon before the text, with a gap of four pixels.
            area.setLeft(area.left() + button->iconSize().width() + 4);
        }
        check(button, button->text(), font, area,
              Qt::AlignCenter | Qt::TextShowMnemonic | (wraps ? Qt::TextWordWrap : 0));
    }

    // Qt lays a bar's titles out itself: each must be on the bar, as wide as its text, none in the
    // extension that holds the titles that do not fit.
    void ofMenuBar(const QMenuBar* bar) {
        const QFontMetricsF metrics(bar->font(), const_cast<QMenuBar*>(bar));
        for (QAction* action : bar->actions()) {
            if (!action->isVisible() || action->isSeparator()) {
                continue;
            }
            QString shown = action->text();
            // Drops an "&" that no other follows: "&File" becomes "File", and "A && B" becomes "A
            // & B".
            shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            const QRectF place = bar->actionGeometry(action);
            const QRectF needed(place.topLeft(), QSizeF(metrics.horizontalAdvance(shown), metrics.height()));
            // Height is not compared, and a title exactly as wide as its place passes.
            if (place.isEmpty() || !QRectF(bar->rect()).contains(place) || needed.width() > place.width()) {
                clipped.append({nameOf(bar), action->text(), place, needed});
            }
        }
    }
};

}  // namespace

QString ClippedText::toString() const {
    // The arguments go in together, so a "%3" inside a caption is not taken for a placeholder.
    return QStringLiteral("%1: \"%2\" needs %3 in %4").arg(control, text, rectText(needed), rectText(area));
}

// `root` must not be null. The result holds copies of texts and rectangles, so it may outlive the
// widgets.
QList<ClippedText> clippedTexts(QWidget* root) {
    Measure measure;
    measure.visit(root);
    return measure.clipped;
}

QString describe(const QList<ClippedText>& clipped) {
    QStringList lines;
    for (const ClippedText& c : clipped) {
        lines << c.toString();
    }
    // An empty list gives an empty string, and no newline follows the last entry.
    return lines.join(u'\n');
}
