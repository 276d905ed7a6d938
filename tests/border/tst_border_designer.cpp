// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of MorphBorder's Designer plugin as Designer and QUiLoader use it, and of a form that holds one.
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QTest>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>

namespace {

// The plugin carries its own copy of the control, so the test sees it as Designer does: through the
// meta-object system.
QVariant propertyOf(const QObject* object, const char* name) {
    return object->property(name);
}

}  // namespace

class TestDesignerPlugin : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        m_loader.setFileName(QStringLiteral(VARNOKEL_DESIGNER_PLUGIN));
        QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
        m_plugin = qobject_cast<QDesignerCustomWidgetInterface*>(m_loader.instance());
        QVERIFY(m_plugin != nullptr);
    }

    void describesTheControl() {
        QCOMPARE((QStringList{m_plugin->name(), m_plugin->group(), m_plugin->includeFile()}),
                 (QStringList{"MorphBorder", "Varnokel", "border/morph_border.h"}));
        QVERIFY(!m_plugin->isContainer());
        const QPixmap icon = m_plugin->icon().pixmap(QSize(50, 40));
        QVERIFY(!icon.isNull());
        // The icon is the control's face: dark green at the edge, grey inside.
        QCOMPARE(icon.toImage().pixelColor(0, 0), QColor(0, 128, 0));
        QCOMPARE(icon.toImage().pixelColor(25, 20), QColor(192, 192, 192));
        QVERIFY(m_plugin->domXml().contains(QLatin1String("class=\"MorphBorder\"")));
    }

    // The widget the plugin makes, with its five properties editable and at their defaults.
    void properties_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QVariant>("other");
        QTest::newRow("BorderWidth") << "BorderWidth" << QVariant(10) << QVariant(25);
        QTest::newRow("Color1") << "Color1" << QVariant(0u) << QVariant(255u);
        QTest::newRow("Color2") << "Color2" << QVariant(0xC0C0C0u) << QVariant(0xFF8080u);
        QTest::newRow("MiddleOut") << "MiddleOut" << QVariant(true) << QVariant(false);
        QTest::newRow("TargetControlName")
            << "TargetControlName" << QVariant(QString()) << QVariant("picture1");
    }
    void properties() {
        QFETCH(QString, name);
        QFETCH(QVariant, defaultValue);
        QFETCH(QVariant, other);
        std::unique_ptr<QWidget> widget(m_plugin->createWidget(nullptr));
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->metaObject()->className(), "MorphBorder");
        const QMetaProperty p =
            widget->metaObject()->property(widget->metaObject()->indexOfProperty(qPrintable(name)));
        QVERIFY(p.isDesignable() && p.isWritable() && p.isResettable());
        QCOMPARE(p.read(widget.get()), defaultValue);
        QVERIFY(p.write(widget.get(), other));
        QCOMPARE(p.read(widget.get()), other);
        QVERIFY(p.reset(widget.get()));
        QCOMPARE(p.read(widget.get()), defaultValue);
    }

    // A form that uses the control loads through QUiLoader with the plugin; the settings in the file arrive
    // and the frame is painted on the form once it shows: Color2 (blue) outermost, Color1 (red) inside.
    void formLoadsAndPaints() {
        QUiLoader loader;
        loader.clearPluginPaths();
        loader.addPluginPath(QFileInfo(QStringLiteral(VARNOKEL_DESIGNER_PLUGIN)).absolutePath());
        QVERIFY(loader.availableWidgets().contains(QStringLiteral("MorphBorder")));
        QFile file(QStringLiteral(VARNOKEL_FRAMED_FORM));
        QVERIFY(file.open(QIODevice::ReadOnly));
        std::unique_ptr<QWidget> form(loader.load(&file));
        QVERIFY2(form != nullptr, qPrintable(loader.errorString()));
        QObject* frame = form->findChild<QObject*>(QStringLiteral("frame"));
        QVERIFY(frame != nullptr);
        QCOMPARE((QVariantList{propertyOf(frame, "BorderWidth"), propertyOf(frame, "Color1"),
                               propertyOf(frame, "Color2"), propertyOf(frame, "MiddleOut"),
                               propertyOf(frame, "TargetControlName")}),
                 (QVariantList{12, 255u, 0xFF0000u, false, QString()}));

        form->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QImage shot = form->grab().toImage();
        const QColor background = form->palette().color(QPalette::Window);
        const QColor outer = shot.pixelColor(shot.width() / 2, 0);
        const QColor inner = shot.pixelColor(shot.width() / 2, int(11 * shot.devicePixelRatio()));
        QVERIFY2(outer.blue() > 200 && outer.red() < 60, qPrintable(outer.name()));
        QVERIFY2(inner.red() > 200 && inner.blue() < 60, qPrintable(inner.name()));
        QCOMPARE(shot.pixelColor(int(40 * shot.devicePixelRatio()), int(40 * shot.devicePixelRatio())),
                 background);
    }

  private:
    QPluginLoader m_loader;
    QDesignerCustomWidgetInterface* m_plugin = nullptr;
};

QTEST_MAIN(TestDesignerPlugin)
#include "tst_border_designer.moc"
