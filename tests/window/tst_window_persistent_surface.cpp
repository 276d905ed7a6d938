// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the persistent surface: a face of one colour with what was drawn on it shows what a full image
// would.
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <QtMath>
#include <memory>

#include "window/controls/persistent_surface.h"
#include "window/controls/picture.h"

using window::PersistentSurface;

namespace {

const QColor kFace(192, 192, 255);

QImage block(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A slanted piece: rows that grow by two pixels each, as the mitred ends of a frame's side do.
QRegion wedge(QPoint at, int rows) {
    QRegion region;
    for (int y = 0; y < rows; ++y) {
        region += QRect(at.x() + y, at.y() + y, 4 + 2 * y, 1);
    }
    return region;
}

// What a surface shows over the whole of its widget, at the widget's device pixel ratio.
QImage shown(const PersistentSurface& surface, const QWidget& owner) {
    const qreal ratio = owner.devicePixelRatioF();
    QImage image(qCeil(owner.width() * ratio), qCeil(owner.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    surface.paint(painter, owner.rect());
    return image;
}

// A surface on a widget of its own.
struct Owned {
    Owned() : surface(&owner, kFace) { owner.resize(60, 40); }
    QWidget owner;
    PersistentSurface surface;
};

}  // namespace

class TestPersistentSurface : public QObject {
    Q_OBJECT

  private slots:
    // Steps, one letter each: d and D draw two overlapping pieces, g grows the widget, s shrinks it, b gives
    // the surface a new background and p a picture. The surface under test keeps its face and pieces where it
    // can; the other was made to keep a full image from the start, as every surface did before. Both must
    // show the same pixels and give the same image.
    void showsWhatAFullImageWould_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("fullImage");
        QTest::newRow("nothing drawn") << "" << false;
        QTest::newRow("two pieces, the second over the first") << "dD" << false;
        QTest::newRow("grown between two pieces") << "dgD" << false;
        QTest::newRow("shrunk, then grown: the cut part stays cut") << "dsgD" << false;
        QTest::newRow("a new background keeps the old face") << "dbD" << false;
        QTest::newRow("a new background, then grown: the new area takes it") << "dbg" << true;
        QTest::newRow("a picture, then grown") << "dpg" << true;
    }
    void showsWhatAFullImageWould() {
        QFETCH(QString, steps);
        QFETCH(bool, fullImage);
        Owned kept;
        Owned full;
        kept.surface.setAutoRedraw(true);
        full.surface.setAutoRedraw(true);
        QVERIFY(full.surface.persistentImage() != nullptr);
        QVERIFY(!kept.surface.holdsFullImage());

        const auto picture =
            std::make_shared<const window::Picture>(QPixmap::fromImage(block({8, 6}, 0xFF00FF00)));
        for (const QChar step : steps) {
            for (Owned* o : {&kept, &full}) {
                switch (step.unicode()) {
                    case 'd':
                        o->surface.copyThrough(block({40, 12}, 0xFF102030), wedge({2, 3}, 8),
                                               QRect(2, 3, 40, 12));
                        break;
                    case 'D':
                        o->surface.copyThrough(block({30, 30}, 0xFFA0B0C0), QRegion(10, 5, 30, 30),
                                               QRect(10, 5, 30, 30));
                        break;
                    case 'g':
                        o->owner.resize(90, 70);
                        o->surface.resize();
                        break;
                    case 's':
                        o->owner.resize(20, 6);
                        o->surface.resize();
                        break;
                    case 'b':
                        o->surface.setBackground(Qt::red);
                        break;
                    case 'p':
                        o->surface.setPicture(picture);
                        break;
                }
            }
        }
        QCOMPARE(kept.surface.heldRatio(), full.surface.heldRatio());
        // Showing what it holds makes no image.
        const QImage keptShows = shown(kept.surface, kept.owner);
        QCOMPARE(keptShows, shown(full.surface, full.owner));
        QCOMPARE(kept.surface.holdsFullImage(), fullImage);
        QCOMPARE(kept.surface.image(), full.surface.image());
        QVERIFY(kept.surface.holdsFullImage());
        // Made at last, the image shows what the pieces showed.
        QCOMPARE(shown(kept.surface, kept.owner), keptShows);
    }

    // Pieces that cover the same place again replace the earlier ones instead of piling up, as the frame's
    // sides do when it is painted once more; a piece of which some part still shows is kept.
    void coveredPiecesAreLetGo() {
        Owned kept;
        kept.surface.setAutoRedraw(true);
        for (int i = 0; i < 50; ++i) {
            kept.surface.copyThrough(block({40, 12}, 0xFF000000u | quint32(i)), wedge({2, 3}, 8),
                                     QRect(2, 3, 40, 12));
        }
        QCOMPARE(kept.surface.drawnPieces(), 1);
        kept.surface.copyThrough(block({10, 10}, 0xFFFFFFFF), QRegion(0, 0, 10, 10), QRect(0, 0, 10, 10));
        QCOMPARE(kept.surface.drawnPieces(), 2);
        const QImage image = shown(kept.surface, kept.owner);
        QCOMPARE(image.pixel(2, 3), 0xFFFFFFFFu);
        QCOMPARE(image.pixel(12, 6), 0xFF000031u);
        QCOMPARE(image.pixel(image.width() - 1, image.height() - 1), kFace.rgb());
        QVERIFY(!kept.surface.holdsFullImage());
    }

    // Off, the surface shows its face; on again, what was drawn before.
    void autoRedrawOffAndOnAgain() {
        Owned kept;
        kept.surface.setAutoRedraw(true);
        kept.surface.copyThrough(block({30, 30}, 0xFFA0B0C0), QRegion(10, 5, 30, 30), QRect(10, 5, 30, 30));
        const QImage drawn = shown(kept.surface, kept.owner);
        kept.surface.setAutoRedraw(false);
        QImage face(drawn.size(), QImage::Format_RGB32);
        face.setDevicePixelRatio(drawn.devicePixelRatio());
        face.fill(kFace);
        QCOMPARE(shown(kept.surface, kept.owner), face);
        kept.surface.setAutoRedraw(true);
        QCOMPARE(shown(kept.surface, kept.owner), drawn);
    }
};

QTEST_MAIN(TestPersistentSurface)
#include "tst_window_persistent_surface.moc"
