// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Turns a window description into widgets: one kind of widget per control kind, nothing of any one window.
#include "window/form/form_builder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <utility>
#include <variant>

#include "border/morph_border.h"
#include "border/ole_color.h"
#include "border/property_bag.h"
#include "window/controls/caption_button.h"
#include "window/controls/caption_label.h"
#include "window/controls/frame_control.h"
#include "window/controls/image_control.h"
#include "window/controls/picture.h"
#include "window/controls/picture_box.h"
#include "window/controls/wrapped_label.h"
#include "window/form/font_choice.h"
#include "window/form/screen_placement.h"
#include "window/form/twips.h"

namespace window {
namespace {

// Builds live widgets from the constant tables of a FormDescription. build walks the controls in
// stored order, picks a factory by control kind and passes it a Context with the parent, palette
// and translated text; font, geometry, accessible name and visibility are then applied alike to
// whatever widget comes back. Each result joins the BuiltControls, where later controls find their
// container and restoreStoredSettings later finds the border controls. The functions for the
// window, the client area and the screen position work from the same description but touch no
// controls.
constexpr quint32 kButtonFace = 0x8000000Fu;
// The high bit marks an index into the system colours instead of an RGB value, so both fallbacks
// are resolved through the palette in Context.
constexpr quint32 kButtonText = 0x80000012u;

// What a factory needs besides the control's own description. build keeps one for the form and
// copies it for each control, so a parent or text set for one control cannot carry over to the
// next.
struct Context {
    QWidget* parent;
    border::BorderContainer* container;
    QPalette palette;       ///< the toolkit's palette, against which system colours are resolved
    QString text;           ///< the control's text, translated
    bool designed = false;  ///< whether `text` is the form's own, which fits its control as designed
};

// A text of the form in the desktop's language; an empty one stays empty.
QString translated(const char* context, const char* text) {
    // The first character is read unconditionally, so a description must say "" and not null where
    // it has no text.
    return *text == '\0' ? QString() : QCoreApplication::translate(context, text);
}

QColor colour(std::optional<quint32> ole, quint32 fallback, const Context& context) {
    // A colour that cannot be translated shows white.
    return border::colorFromOle(ole.value_or(fallback), context.palette).value_or(QColor(Qt::white));
}

// Takes the first of three sources that yields something: the description's accessible name, the
// visible text, the control's stored name. The text loses its access-key marks and surplus spaces
// first, so "&Start Game" is announced as "Start Game" and the leading spaces of the board's
// caption vanish.
QString accessibleNameOf(const ControlDescription& d, const char* textContext, QString text) {
    if (*d.accessibleName != '\0') {
        return translated(textContext, d.accessibleName);
    }
    text.remove(QLatin1Char('&'));
    text = text.simplified();
    return text.isEmpty() ? d.name.toString() : text;
}

// Starts from the widget's present palette so that the roles not named here keep their colours.
// Setting a role without a colour group covers the active, inactive and disabled states alike.
void setColours(QWidget* widget, QPalette::ColorRole background, QColor back, QPalette::ColorRole text,
                QColor fore) {
    QPalette palette = widget->palette();
    palette.setColor(background, back);
    palette.setColor(text, fore);
    widget->setPalette(palette);
}

QWidget* makeFrame(const ControlDescription& d, const Context& c, border::DrawingSurface**) {
    auto* frame = new FrameControl(c.parent);
    frame->setTitle(c.text);
    // Only a caption identical to the form's own wording is passed on as the designed text; a
    // differing translation is set as the title alone.
    if (c.designed) {
        frame->setDesignedText(c.text);
    }
    frame->setAppearance(d.appearance);
    setColours(frame, QPalette::Window, colour(d.backColor, kButtonFace, c), QPalette::WindowText,
               colour(d.foreColor, kButtonText, c));
    return frame;
}

QWidget* makeLabel(const ControlDescription& d, const Context& c, border::DrawingSurface**) {
    QLabel* label = nullptr;
    if (d.wordWrap) {
        // Wrapped lines keep the spacing of the typeface the description names.
        auto* wrapped = new WrappedLabel(c.parent);
        // Without a font in the description there is no typeface to take the spacing from, and the
        // label keeps its own line pitch.
        if (d.font) {
            wrapped->setLinePitch(fonts::lineSpacing(*d.font));
        }
        label = wrapped;
    } else {
        auto* caption = new CaptionLabel(c.parent);
        if (c.designed) {
            caption->setDesignedText(c.text);
        }
        label = caption;
    }
    // QLabel otherwise guesses the format, and a text that looks like markup would be shown as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(c.text);
    label->setWordWrap(d.wordWrap);
    label->setAlignment(Qt::AlignTop | (d.alignment == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft));
    setColours(label, QPalette::Window, colour(d.backColor, kButtonFace, c), QPalette::WindowText,
               colour(d.foreColor, kButtonText, c));
    // A transparent label leaves its container's pixels behind its text.
    label->setAutoFillBackground(!d.transparent);
    return label;
}

QWidget* makeImage(const ControlDescription& d, const Context& c, border::DrawingSurface**) {
    auto* image = new ImageControl(d.index, c.parent);
    image->setBorderStyle(d.borderStyle);
    image->setCustomPointer(d.customPointer);
    // Board cells and Image4 are described without a picture, so an empty path is skipped instead
    // of being loaded.
    if (!d.picture.isEmpty()) {
        image->setPicture(Picture::load(d.picture.toString()));
    }
    return image;
}

QWidget* makePushButton(const ControlDescription& d, const Context& c, border::DrawingSurface**) {
    auto* button = new CaptionButton(c.text, c.parent);
    if (c.designed) {
        button->setDesignedText(c.text);
    }
    // In a dialog, an auto-default button reacts to Enter while it has the focus and reserves room
    // for an extra frame.
    button->setAutoDefault(false);
    // With neither colour given, the button keeps the palette it inherits. If just one is given,
    // the other comes from the button fallbacks, so the two are always set as a pair.
    if (d.backColor || d.foreColor) {
        setColours(button, QPalette::Button, colour(d.backColor, kButtonFace, c), QPalette::ButtonText,
                   colour(d.foreColor, kButtonText, c));
    }
    return button;
}

// The one factory that fills in the surface argument; build records that address beside the
// widget, and for the other kinds it stays null.
QWidget* makePictureBox(const ControlDescription& d, const Context& c, border::DrawingSurface** surface) {
    auto* box = new PictureBox(c.parent);
    box->surface().setBackground(colour(d.backColor, kButtonFace, c));
    if (!d.picture.isEmpty()) {
        box->surface().setPicture(Picture::load(d.picture.toString()));
    }
    *surface = &box->surface();
    return box;
}

QWidget* makeBorderControl(const ControlDescription&, const Context& c, border::DrawingSurface**) {
    auto* control = new MorphBorder(c.parent);
    control->setContainer(c.container);
    // build puts only widgets that accept focus into the tab order, so this keeps MorphBorder1 out
    // of it despite its tab index of 8.
    control->setFocusPolicy(Qt::NoFocus);
    return control;
}

// One overload for each type a stored value can hold. The generic lambda in restoreStoredSettings
// chooses between them at compile time, so a new type that fits neither needs its own overload.
QVariant storedValue(qint32 number) {
    return QVariant(number);
}

QVariant storedValue(QStringView text) {
    return QVariant(text.toString());
}

using Factory = QWidget* (*)(const ControlDescription&, const Context&, border::DrawingSurface**);

Factory factoryOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::BorderControl:
            return makeBorderControl;
        case ControlKind::Frame:
            return makeFrame;
        case ControlKind::Image:
            return makeImage;
        case ControlKind::PushButton:
            return makePushButton;
        case ControlKind::Label:
            return makeLabel;
        case ControlKind::PictureBox:
            return makePictureBox;
        case ControlKind::Timer:
            // Null tells build to skip the control, so a timer gets neither a widget nor an entry
            // in BuiltControls.
            return nullptr;
    }
    // Reached only by a value outside the enumeration. Without a default label the compiler can
    // warn when a new kind has no case.
    return nullptr;
}

}  // namespace

void form::setUpWindow(const FormDescription& description, QWidget* window) {
    // CustomizeWindowHint switches off the default title-bar hints, so the window gets just those
    // listed here and the two set below.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, description.minButton);
    flags.setFlag(Qt::WindowMaximizeButtonHint, description.maxButton);
    // Changing the flags hides a widget that is already on screen, so this belongs before the
    // window is shown.
    window->setWindowFlags(flags);
    window->setWindowTitle(translated(description.textContext, description.caption));
    if (!description.icon.isEmpty()) {
        const PictureRef picture = Picture::load(description.icon.toString());
        QIcon icon(picture->pixmap());
        // Read as the pictures are: QIcon::addFile would load every image plug-in to find the format.
        for (const QStringView rendering : description.iconRenderings) {
            icon.addPixmap(Picture::load(rendering.toString())->pixmap());
        }
        // The larger renderings only where a screen scales: the window system is handed every size the icon
        // has when the window is shown, and at scale 1 it shows none of them.
        const qreal ratio = qGuiApp->devicePixelRatio();
        for (const int scale : Picture::kScales) {
            // Admits scales up to the screen's ratio rounded up: at 1.5 the doubled rendering
            // passes (2 < 2.5) and a tripled one does not; at 2 the limit is 3, so 2 is still the
            // largest.
            if (scale > 1 && scale < ratio + 1) {
                const QPixmap& rendering = picture->pixmap(scale);
                // A rendering whose ratio differs from the scale asked for is not one made for
                // that scale, and it is left out.
                if (rendering.devicePixelRatio() == scale) {
                    // The icon engine sorts pixmaps by their size in pixels.
                    QPixmap plain = rendering;
                    // Changed on a copy, which detaches from the shared pixmap, so the picture's
                    // own rendering keeps its ratio.
                    plain.setDevicePixelRatio(1);
                    icon.addPixmap(plain);
                }
            }
        }
        window->setWindowIcon(icon);
    }
}

void form::setUpForm(const FormDescription& description, QWidget* form) {
    form->setObjectName(description.name.toString());
    // Assistive tools meet the client area inside the window it fills; it goes by the window's title.
    form->setAccessibleName(translated(description.textContext, description.caption).trimmed());
    // A fixed single-line frame: the form keeps its size.
    form->setFixedSize(twipsToPixels(description.clientWidth), twipsToPixels(description.clientHeight));
}

void form::placeOnScreen(const FormDescription& description, QWidget* window) {
    if (!description.centreOnScreen) {
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Worked out from the hint because a window that has not been shown may not have its final
        // size yet; a larger minimum size wins.
        const QSize size = window->sizeHint().expandedTo(window->minimumSize());
        // The qualified name reaches the calculation in the namespace and not this function;
        // lookup before the colons ignores the parameter that is also called window.
        const ScreenPlacement place = window::placeOnScreen(size, screen->availableGeometry());
        if (place.ofFrame) {
            window->move(place.position);  // a top-level widget's move() places its frame
        } else {
            // setGeometry places the area inside the frame, so here the position is that of the
            // client area.
            window->setGeometry(QRect(place.position, size));
        }
    }
}

BuiltControls form::build(const FormDescription& description, QWidget* form,
                          border::BorderContainer* container) {
    BuiltControls built;
    const Context formContext{form, container, QApplication::palette(), {}};
    std::vector<std::pair<int, QWidget*>> tabOrder;

    for (const ControlDescription& d : description.controls) {
        const Factory factory = factoryOf(d.kind);
        if (factory == nullptr) {
            continue;
        }
        Context context = formContext;
        context.text = translated(description.textContext, d.text);
        // True when no translation changed the text, which includes texts such as "0" and empty
        // ones.
        context.designed = context.text == QString::fromUtf8(d.text);
        if (d.container != description.name) {
            // Only controls already built can be found, so a container must be stored before its
            // contents. A control whose container is not found lands on the form, with its
            // position then measured from the form's corner.
            context.parent = built.widget(d.container);
            if (context.parent == nullptr) {
                context.parent = form;
            }
        }
        border::DrawingSurface* surface = nullptr;
        QWidget* widget = factory(d, context, &surface);
        widget->setObjectName(d.name.toString());
        if (d.font) {
            widget->setFont(fonts::font(*d.font));
        }
        // Positions are relative to the parent widget: at 15 twips to the pixel, Command1's left
        // of 120 is 8 pixels inside Frame2.
        widget->setGeometry(twipsToPixels(d.left), twipsToPixels(d.top), twipsToPixels(d.width),
                            twipsToPixels(d.height));
        widget->setAccessibleName(accessibleNameOf(d, description.textContext, context.text));
        // A child appears together with its parent unless it was hidden explicitly.
        if (!d.visible) {
            widget->hide();
        }
        built.add({d.name.toString(), d.index, d.kind, widget, surface});
        if (d.tabIndex && widget->focusPolicy() != Qt::NoFocus) {
            tabOrder.emplace_back(*d.tabIndex, widget);
        }
    }

    // Stable, so controls that share a tab index keep their stored order.
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each call links one neighbour to the next, and the pairs must be linked from first to last,
    // or a later call would break an earlier link.
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    }
    return built;
}

void form::restoreStoredSettings(const FormDescription& description, const BuiltControls& built) {
    for (const ControlDescription& d : description.controls) {
        // The cast gives null for widgets of another class and for controls that were never built,
        // so both are passed over.
        auto* control = qobject_cast<MorphBorder*>(built.widget(d.name, d.index));
        if (control == nullptr) {
            continue;
        }
        // A fresh bag for each control keeps one control's settings from reaching another.
        border::PropertyBag store;
        for (const StoredProperty& p : d.storedProperties) {
            store.set(p.key.toString(), std::visit([](auto value) { return storedValue(value); }, p.value));
        }
        control->ReadProperties(store);
    }
}

}  // namespace window
