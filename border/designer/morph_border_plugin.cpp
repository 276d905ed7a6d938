// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// MorphBorder in Qt Designer's widget box, and for QUiLoader.
#include "morph_border_plugin.h"

#include <QIcon>
#include <QPixmap>

#include "border/morph_border.h"

// Describes the border control to Qt Designer and creates its instances: the host reads the name,
// group, texts and icon for the widget box, and createWidget() supplies the control itself.
MorphBorderPlugin::MorphBorderPlugin(QObject* parent) : QObject(parent) {}

QString MorphBorderPlugin::name() const {
    return QStringLiteral("MorphBorder");
}

QString MorphBorderPlugin::group() const {
    return QStringLiteral("Varnokel");
}

QString MorphBorderPlugin::toolTip() const {
    return QStringLiteral("Two-colour gradient frame with mitred corners");
}

QString MorphBorderPlugin::whatsThis() const {
    return QStringLiteral(
        "Paints a two-colour gradient frame BorderWidth pixels thick along the inner edges of its parent "
        "widget, or of the sibling named by TargetControlName.");
}

QString MorphBorderPlugin::includeFile() const {
    return QStringLiteral("border/morph_border.h");
}

QIcon MorphBorderPlugin::icon() const {
    return QIcon(QPixmap::fromImage(MorphBorder::facePicture()));
}

// With false, Designer does not let other widgets be dropped into the control.
bool MorphBorderPlugin::isContainer() const {
    return false;
}

QWidget* MorphBorderPlugin::createWidget(QWidget* parent) {
    return new MorphBorder(parent);
}

bool MorphBorderPlugin::isInitialized() const {
    return m_initialized;
}

// Registers nothing with the form editor, so a repeated call changes nothing.
void MorphBorderPlugin::initialize(QDesignerFormEditorInterface* /*core*/) {
    m_initialized = true;
}

// The class attribute has to equal name(), by which the form's widget is matched to this plugin. A
// dropped control starts 50 wide and 40 high; properties not listed here keep what the constructor
// gave them.
QString MorphBorderPlugin::domXml() const {
    return QStringLiteral(R"(<ui language="c++">
  <widget class="MorphBorder" name="morphBorder">
    <property name="geometry">
      <rect><x>0</x><y>0</y><width>50</width><height>40</height></rect>
    </property>
  </widget>
</ui>
)");
}
