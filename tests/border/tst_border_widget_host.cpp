// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of a MorphBorder that no host gave a container: it frames its parent widget or a named sibling.
#include <QFrame>
#include <QTest>
#include <QWidget>

#include "border/border_host.h"
#include "border/morph_border.h"

namespace {

constexpr quint32 kRed = 0x0000FF;  // as an OLE colour, red in the lowest byte

QColor at(QWidget& widget, QPoint p) {
    const QImage shot = widget.grab().toImage();
    return shot.pixelColor(int(p.x() * shot.devicePixelRatio()), int(p.y() * shot.devicePixelRatio()));
}

// A plain window holding a frame "panel" and a red MorphBorder 6 pixels wide.
struct Window {
    QWidget window;
    QFrame* panel = new QFrame(&window);
    MorphBorder* border = new MorphBorder(&window);
    QColor background;
    Window() {
        window.resize(120, 90);
        panel->setObjectName(QStringLiteral("panel"));
        panel->setGeometry(60, 40, 50, 40);
        border->move(5, 40);
        border->setBorderWidth(6);
        border->setColor1(kRed);
        border->setColor2(kRed);
        background = window.palette().color(QPalette::Window);
    }
};

}  // namespace

class TestWidgetHost : public QObject {
    Q_OBJECT

  private slots:
    void framesItsParentWhenShown() {
        Window w;
        QCOMPARE(at(w.window, QPoint(30, 2)), w.background);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QCOMPARE(at(w.window, QPoint(30, 2)), QColor(Qt::red));
        QCOMPARE(at(w.window, QPoint(30, 20)), w.background);
        QCOMPARE(w.border->lastError(), MorphBorder::PaintError::NoError);
    }

    // A larger parent is framed again along its new edges.
    void followsTheParentsSize() {
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.window.resize(200, 150);
        QTRY_COMPARE(w.window.size(), QSize(200, 150));
        QCOMPARE(at(w.window, QPoint(30, 147)), QColor(Qt::red));
        QCOMPARE(at(w.window, QPoint(197, 100)), QColor(Qt::red));
        QCOMPARE(at(w.window, QPoint(100, 100)), w.background);
    }

    // A sibling named in any letter case is framed instead; a name that matches nothing paints nothing.
    void framesANamedSibling() {
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        Window plain;
        plain.border->setTargetControlName(QStringLiteral("nothing"));
        plain.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain.window));
        QCOMPARE(at(plain.window, QPoint(30, 2)), plain.background);

        w.border->setTargetControlName(QStringLiteral("PANEL"));
        QCOMPARE(w.border->lastError(), MorphBorder::PaintError::NoError);
        QCOMPARE(at(*w.panel, QPoint(25, 1)), QColor(Qt::red));
        QVERIFY(at(*w.panel, QPoint(25, 20)) != QColor(Qt::red));
    }

    // A host's container takes over: the parent is left alone.
    void aGivenContainerWins() {
        Window w;
        class Empty final : public border::BorderContainer {
          public:
            border::DrawingSurface* surface() override { return nullptr; }
            int controlCount() const override { return 0; }
            QString controlName(int) const override { return {}; }
            border::DrawingSurface* controlSurface(int) override { return nullptr; }
        } empty;
        w.border->setContainer(&empty);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QCOMPARE(at(w.window, QPoint(30, 2)), w.background);
    }
};

QTEST_MAIN(TestWidgetHost)
#include "tst_border_widget_host.moc"
