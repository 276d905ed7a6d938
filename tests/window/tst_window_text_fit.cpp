// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Captions longer than their controls: wrapped where the room holds the lines, else at the largest smaller
// size down to the smallest legible one; untouched where they fit. And the check that finds a clipped one.
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "clipped_texts.h"
#include "window/controls/caption_button.h"
#include "window/controls/caption_label.h"
#include "window/controls/frame_control.h"
#include "window/controls/text_fit.h"
#include "window/controls/wrapped_label.h"
#include "window/form/font_choice.h"

namespace fit = window::text_fit;

namespace {

QFont tahoma(int pixels) {
    QFont font = window::fonts::font({u"Tahoma", 8.25, 400});
    font.setPixelSize(pixels);
    return font;
}

bool fits(const QString& text, const QFont& font, const QRectF& area, int flags, bool wrap) {
    return fit::fitsIn(text, font, area, flags | (wrap ? int(Qt::TextWordWrap) : 0), nullptr);
}

const QString kLong = QStringLiteral("Nächster Zug der Spinne mit noch mehr Wörtern");

}  // namespace

class TestWindowTextFit : public QObject {
    Q_OBJECT

  private slots:
    void fitRule_data();
    void fitRule();
    void controlsFitLongCaptions_data();
    void controlsFitLongCaptions();
    void plainWidgetsReportedClipped();
};

void TestWindowTextFit::fitRule_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("mayWrap");
    QTest::addColumn<QString>("expected");  // "as is", "wrapped", "smaller" or "smallest"

    const int left = Qt::AlignLeft | Qt::AlignTop;
    QTest::newRow("fits") << QStringLiteral("Game Scores") << QRectF(0, 0, 121, 14) << left << true
                          << "as is";
    QTest::newRow("access key mark takes no room")
        << QStringLiteral("&Start Game") << QRectF(0, 0, 117, 37)
        << int(Qt::AlignCenter | Qt::TextShowMnemonic) << true << "as is";
    QTest::newRow("room for two lines") << QStringLiteral("How To Play Instructions Today")
                                        << QRectF(0, 0, 121, 32) << left << true << "wrapped";
    QTest::newRow("room for one line")
        << QStringLiteral("How To Play Instructions~~") << QRectF(0, 0, 121, 14) << left << true << "smaller";
    QTest::newRow("may not wrap") << QStringLiteral("How To Play Instructions~~") << QRectF(0, 0, 121, 32)
                                  << left << false << "smaller";
    QTest::newRow("one long word") << QStringLiteral("Spielanleitungsbeschreibung") << QRectF(0, 0, 121, 60)
                                   << left << true << "smaller";
    QString paragraph = kLong;
    for (int i = 0; i < 5; ++i) {
        paragraph += u' ' + kLong;
    }
    QTest::newRow("a paragraph") << paragraph << QRectF(0, 0, 121, 110) << left << true << "smaller";
    QTest::newRow("nothing fits") << kLong << QRectF(0, 0, 40, 8) << left << true << "smallest";
}

// At the specified size on one line where that fits; else wrapped at that size where the room holds the
// lines; else the largest smaller size at which it fits either way; the smallest legible size when none does.
void TestWindowTextFit::fitRule() {
    QFETCH(QString, text);
    QFETCH(QRectF, area);
    QFETCH(int, flags);
    QFETCH(bool, mayWrap);
    QFETCH(QString, expected);
    const QFont specified = tahoma(11);
    const fit::Fit made = fit::fit(text, specified, area, flags, mayWrap, nullptr);
    QCOMPARE(made.font.family(), specified.family());
    QCOMPARE(made.font.weight(), specified.weight());
    QVERIFY(!made.wrap || mayWrap);
    if (expected == "as is") {
        QCOMPARE(made, (fit::Fit{specified, false}));
    } else if (expected == "wrapped") {
        QCOMPARE(made, (fit::Fit{specified, true}));
        QVERIFY(!fits(text, specified, area, flags, false));
    } else if (expected == "smallest") {
        QCOMPARE(made.font.pixelSize(), 8);
    } else {
        QVERIFY2(made.font.pixelSize() < 11 && made.font.pixelSize() > 8,
                 qPrintable(QString::number(made.font.pixelSize())));
        QVERIFY(fits(text, made.font, area, flags, made.wrap));
        // One pixel larger fits neither way, and on one line where that fits.
        const QFont larger = tahoma(made.font.pixelSize() + 1);
        QVERIFY(!fits(text, larger, area, flags, false));
        QVERIFY(!mayWrap || !fits(text, larger, area, flags, true));
        QCOMPARE(made.wrap, !fits(text, made.font, area, flags, false));
    }
}

void TestWindowTextFit::controlsFitLongCaptions_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fitted");
    for (const char* kind : {"frame", "button", "label", "wrapped label"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, short").arg(kind)))
            << kind << QStringLiteral("Start") << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, long").arg(kind))) << kind << kLong << true;
    }
}

// Each control that shows a caption draws a long one so that it does not clip, and leaves a short one in its
// own font on one line.
void TestWindowTextFit::controlsFitLongCaptions() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, fitted);
    QWidget window;
    window.resize(300, 200);
    QWidget* control = nullptr;
    QFont shown;
    bool wraps = false;
    if (kind == "frame") {
        auto* frame = new window::FrameControl(&window);
        frame->setTitle(text);
        frame->setGeometry(10, 10, 137, 105);
        (new QWidget(frame))->setGeometry(8, 32, 40, 40);
        control = frame;
    } else if (kind == "button") {
        control = new window::CaptionButton(text, &window);
        control->setGeometry(10, 10, 121, 41);
    } else {
        QLabel* label = kind == "label" ? static_cast<QLabel*>(new window::CaptionLabel(&window))
                                        : new window::WrappedLabel(&window);
        label->setText(text);
        label->setGeometry(10, 10, 121, 19);
        control = label;
    }
    control->setObjectName(kind);
    control->setFont(tahoma(kind == "button" ? 21 : 11));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (auto* frame = qobject_cast<window::FrameControl*>(control)) {
        shown = frame->captionFont();
        wraps = frame->captionWraps();
    } else if (auto* button = qobject_cast<window::CaptionButton*>(control)) {
        shown = button->captionFont();
        wraps = button->captionWraps();
    } else if (auto* label = qobject_cast<window::CaptionLabel*>(control)) {
        shown = label->captionFont();
        wraps = label->captionWraps();
    } else {
        shown = static_cast<window::WrappedLabel*>(control)->captionFont();
    }
    QCOMPARE(shown != control->font() || wraps, fitted);
    QVERIFY(shown.pixelSize() >= 8);
    const QList<ClippedText> clipped = clippedTexts(&window);
    QVERIFY2(clipped.isEmpty(), qPrintable(describe(clipped)));
}

// The check finds a caption that a plain Qt widget lets run out of its room, and names its control.
void TestWindowTextFit::plainWidgetsReportedClipped() {
    QWidget window;
    auto* label = new QLabel(kLong, &window);
    label->setObjectName(QStringLiteral("plainLabel"));
    label->setGeometry(0, 0, 121, 33);
    label->setFont(tahoma(11));
    auto* button = new QPushButton(kLong, &window);
    button->setObjectName(QStringLiteral("plainButton"));
    button->setGeometry(0, 50, 121, 41);
    auto* fitting = new QLabel(QStringLiteral("Start"), &window);
    fitting->setGeometry(0, 100, 121, 33);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<ClippedText> clipped = clippedTexts(&window);
    QCOMPARE(clipped.size(), 2);
    QCOMPARE(clipped[0].control, QStringLiteral("plainLabel"));
    QCOMPARE(clipped[0].text, kLong);
    QVERIFY(clipped[0].needed.width() > clipped[0].area.width());
    QCOMPARE(clipped[1].control, QStringLiteral("plainButton"));
    label->setWordWrap(true);
    label->setFixedHeight(80);
    QCOMPARE(clippedTexts(&window).size(), 1);
}

QTEST_MAIN(TestWindowTextFit)
#include "tst_window_text_fit.moc"
