// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The dialog "About Varnokel": what the game is, its version, copyright and licence, and the Qt it uses.
#include "window/help/about_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

namespace window::help {
namespace {

// Makes one wrapped paragraph of the dialog. The parent owns the label, but the caller still has
// to add it to a layout. The least width follows the font: at an average character width of 7
// pixels it is 56 * 7 = 392 pixels.
QLabel* line(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // Wrapped lines of a width to read, in a dialog that keeps the size of what it holds.
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 56);
    return label;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("about"));
    // Closing deletes the dialog, so it must be created with new and no pointer to it used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("Help", "About Varnokel"));

    auto* text = new QVBoxLayout;
    auto* name = new QLabel(QCoreApplication::translate("Help", "Varnokel"), this);
    QFont large = name->font();
    // The name grows with the person's own font size: 10 points become 16.
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    name->setFont(large);
    text->addWidget(name);
    // Without an application version the line is left out, so no bare "Version" shows.
    if (const QString version = QCoreApplication::applicationVersion(); !version.isEmpty()) {
        text->addWidget(line(QCoreApplication::translate("Help", "Version %1").arg(version), this));
    }
    text->addWidget(line(QCoreApplication::translate(
                             "Help",
                             "A board game of spiders for two people, or for one against the computer: every "
                             "spider you place turns the other colour's spiders around it into yours."),
                         this));
    text->addWidget(
        line(QCoreApplication::translate("Help", "Copyright © 2026 The Varnokel developers"), this));
    // The address is filled in for %1 after translation, so a translated text must keep that
    // placeholder inside its link.
    QLabel* licence =
        line(QCoreApplication::translate(
                 "Help",
                 "Varnokel is free software: you can share and change it under the terms of the "
                 "<a href=\"%1\">GNU General Public License</a>, version 3 or (at your option) "
                 "any later version.")
                 .arg(QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html")),
             this);
    licence->setObjectName(QStringLiteral("licence"));
    licence->setTextFormat(Qt::RichText);
    // These flags let the link be reached and followed by keyboard as well as by mouse.
    licence->setTextInteractionFlags(Qt::TextBrowserInteraction);
    licence->setOpenExternalLinks(true);
    text->addWidget(licence);
    // The macro is fixed at compile time, while qVersion() asks the library loaded now. With
    // shared libraries the two can differ, and then both are named.
    const QString builtWith = QStringLiteral(QT_VERSION_STR);
    const QString runsWith = QString::fromLatin1(qVersion());
    text->addWidget(line(builtWith == runsWith
                             ? QCoreApplication::translate("Help", "Built with Qt %1").arg(builtWith)
                             : QCoreApplication::translate("Help", "Built with Qt %1, running with Qt %2")
                                   .arg(builtWith, runsWith),
                         this));

    auto* columns = new QHBoxLayout;
    // With no window icon set, the text column takes the whole width.
    if (const QIcon icon = QApplication::windowIcon(); !icon.isNull()) {
        auto* picture = new QLabel(this);
        picture->setPixmap(icon.pixmap(64, 64));
        picture->setAlignment(Qt::AlignTop);
        picture->setAccessibleName(QCoreApplication::translate("Help", "The Varnokel icon"));
        columns->addWidget(picture);
    }
    // The stretch of 1 gives spare width to the text, not to the picture.
    columns->addLayout(text, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the box emits rejected, and the button ends the dialog the
    // same way Escape does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    // Without this the focus could start on the licence label, which also accepts it because of
    // its link.
    buttons->button(QDialogButtonBox::Close)->setFocus();
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace window::help
