// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the form builder's border controls: stored settings read once every control is listed.
#include <QTest>
#include <QWidget>
#include <array>

#include "border/border_host.h"
#include "border/drawing_state.h"
#include "border/morph_border.h"
#include "window/controls/picture_box.h"
#include "window/form/built_controls.h"
#include "window/form/form_builder.h"

using window::ControlDescription;
using window::ControlKind;
using window::StoredProperty;

namespace {

// A window whose controls are listed by name once they are built, as the game window lists them.
class ListedControls final : public border::BorderContainer {
  public:
    window::BuiltControls built;
    border::DrawingSurface* surface() override { return nullptr; }
    int controlCount() const override { return built.count(); }
    QString controlName(int index) const override { return built.at(index).name; }
    border::DrawingSurface* controlSurface(int index) override { return built.at(index).surface; }
};

}  // namespace

class TestFormBuilder : public QObject {
    Q_OBJECT

  private slots:
    // The border control comes first, the picture box it names after it; its width is stored as text.
    void storedTargetFindsALaterControl() {
        static constexpr std::array<StoredProperty, 3> settings{{
            {u"borderwidth", u"4"},
            {u"color1", 255},
            {u"targetcontrolname", u"PICTURE1"},
        }};
        static const std::array<ControlDescription, 2> controls{{
            {.name = u"MorphBorder1",
             .kind = ControlKind::BorderControl,
             .container = u"Form",
             .width = 750,
             .height = 600,
             .storedProperties = settings},
            {.name = u"picture1",
             .kind = ControlKind::PictureBox,
             .container = u"Form",
             .left = 900,
             .width = 600,
             .height = 450,
             .backColor = 0x00FFFFFFu},
        }};
        const window::FormDescription description{
            .name = u"Form", .clientWidth = 1800, .clientHeight = 900, .controls = controls};
        QWidget form;
        ListedControls container;
        container.built = window::form::build(description, &form, &container);
        auto* border = container.built.get<MorphBorder>(u"MorphBorder1");
        auto* box = container.built.get<window::PictureBox>(u"picture1");
        QVERIFY(border != nullptr && box != nullptr);
        QCOMPARE(border->drawingState().copyCount, quint64(0));

        window::form::restoreStoredSettings(description, container.built);
        QCOMPARE((QVariantList{border->BorderWidth(), border->Color1(), border->TargetControlName()}),
                 (QVariantList{4, 255u, QString("PICTURE1")}));
        QCOMPARE(border->lastError(), MorphBorder::PaintError::NoError);
        QCOMPARE(border->drawingState().copyCount, quint64(4));
        const QImage& image = box->surface().image();
        QVERIFY(box->surface().autoRedraw());
        // The top band on the picture box, between red and grey; the box's white inside the frame.
        const QColor band = image.pixelColor(image.width() / 2, 0);
        QVERIFY2(band.red() > band.blue() && band.green() == band.blue(), qPrintable(band.name()));
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::white));
    }
};

QTEST_MAIN(TestFormBuilder)
#include "tst_window_form_builder.moc"
