// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game window on screens that scale by 1, 1.25, 1.5, 2 and 3, all in one run: layout, text, pictures,
// cursor and frame at each scale.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "app/program.h"
#include "clipped_texts.h"
#include "pseudo_translator.h"
#include "window/controls/cell_mark.h"
#include "window/controls/focus_ring.h"
#include "window/controls/frame_control.h"
#include "window/controls/image_control.h"
#include "window/controls/picture_box.h"
#include "window/controls/turned_marks.h"
#include "window/game_form.h"
#include "window/pictures/picture_reader.h"
#include "window_clicks.h"

using window::GameForm;
using window::ImageControl;

namespace {

constexpr qreal kFactors[] = {1, 1.25, 1.5, 2, 3};

// The offscreen platform's screens, one per factor side by side: a screen scales by logicalDpi / 96.
QByteArray screenConfiguration() {
    QByteArray screens;
    int x = 0;
    for (const qreal factor : kFactors) {
        if (!screens.isEmpty()) {
            screens += ',';
        }
        screens += QStringLiteral(R"({"name": "x%1", "x": %2, "y": 0, "width": 3840, "height": 2160, )"
                                  R"("logicalDpi": %3, "logicalBaseDpi": 96})")
                       .arg(factor)
                       .arg(x)
                       .arg(96 * factor)
                       .toUtf8();
        x += 3840;
    }
    return R"({"screens": [)" + screens + "]}";
}

QScreen* screenOf(qreal factor) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QStringLiteral("x%1").arg(factor)) {
            return screen;
        }
    }
    return nullptr;
}

// The rendering a factor is drawn from: the one of that scale, else the next larger.
int renderingScale(qreal factor) {
    return factor <= 1 ? 1 : factor <= 2 ? 2 : 3;
}

// The device pixel in the middle of logical pixel (x, y).
QPoint devicePixel(QPoint logical, qreal factor) {
    return {qFloor((logical.x() + 0.5) * factor), qFloor((logical.y() + 0.5) * factor)};
}

void addFactorRows() {
    QTest::addColumn<qreal>("factor");
    for (const qreal factor : kFactors) {
        QTest::newRow(qPrintable(QStringLiteral("%1x").arg(factor))) << factor;
    }
}

// Mean difference per channel between two images of one size, alpha included.
double difference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * x.width() * x.height());
}

}  // namespace

class TestWindowScale : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();

    void screensScale_data() { addFactorRows(); }
    void screensScale();
    void controlsAtTheirScaledPlaces_data() { addFactorRows(); }
    void controlsAtTheirScaledPlaces();
    void textsFit_data() { addFactorRows(); }
    void textsFit();
    void noCaptionClipped_data();
    void noCaptionClipped();
    void picturesFromTheMatchingRendering_data();
    void picturesFromTheMatchingRendering();
    void cursorAtTheScreensScale_data() { addFactorRows(); }
    void cursorAtTheScreensScale();
    void wrappedLinesStandApart_data() { addFactorRows(); }
    void wrappedLinesStandApart();
    void frameAtEveryScale_data() { addFactorRows(); }
    void frameAtEveryScale();
    void marksBesideTheFocusRing_data();
    void marksBesideTheFocusRing();

  private:
    // A window shown on the screen of this factor.
    GameForm* showOn(qreal factor);

    std::unique_ptr<app::Program> m_program;
    window::GameForm* m_form = nullptr;
    QList<QRect> m_unscaled;  ///< every control's geometry on the screen that does not scale
};

GameForm* TestWindowScale::showOn(qreal factor) {
    QScreen* screen = screenOf(factor);
    if (screen == nullptr) {
        return nullptr;
    }
    m_program = std::make_unique<app::Program>();
    m_form = &m_program->form();
    QWidget* window = m_form->window();
    window->setScreen(screen);
    window->move(screen->geometry().center() - window->rect().center());
    m_form->window()->show();
    if (!QTest::qWaitForWindowExposed(m_form->window()) ||
        !qFuzzyCompare(m_form->devicePixelRatioF(), factor)) {
        return nullptr;
    }
    return m_form;
}

void TestWindowScale::initTestCase() {
    GameForm* form = showOn(1);
    QVERIFY(form != nullptr);
    for (int i = 0; i < form->controls().count(); ++i) {
        m_unscaled << form->controls().at(i).widget->geometry();
    }
    m_form = nullptr;
    m_program.reset();
}

void TestWindowScale::cleanup() {
    m_form = nullptr;
    m_program.reset();
}

void TestWindowScale::screensScale() {
    QFETCH(qreal, factor);
    GameForm* form = showOn(factor);
    QVERIFY(form != nullptr);
    QCOMPARE(form->screen(), screenOf(factor));
    QCOMPARE(form->devicePixelRatioF(), factor);
    const QImage shot = form->grab().toImage();
    QCOMPARE(shot.size(), (QSizeF(778, 642) * factor).toSize());
}

// The layout is the same in logical pixels at every scale, and each playable cell's sunken border starts at
// the device pixel its place scales to.
void TestWindowScale::controlsAtTheirScaledPlaces() {
    QFETCH(qreal, factor);
    GameForm* form = showOn(factor);
    QVERIFY(form != nullptr);
    QCOMPARE(form->controls().count(), m_unscaled.size());
    for (int i = 0; i < form->controls().count(); ++i) {
        QVERIFY2(form->controls().at(i).widget->geometry() == m_unscaled[i],
                 qPrintable(form->controls().at(i).name));
    }

    const QImage shot = form->grab().toImage();
    const QRgb dark = form->cell(13)->palette().color(QPalette::Dark).rgb();
    const QRgb light = form->cell(13)->palette().color(QPalette::Light).rgb();
    for (int row = 1; row <= 10; ++row) {
        for (int column = 1; column <= 10; ++column) {
            const ImageControl* cell = form->cell(12 * row + column);
            const QPoint topLeft = cell->mapTo(form, QPoint(0, 0));
            const QPoint bottomRight = cell->mapTo(form, QPoint(cell->width() - 1, cell->height() - 1));
            QVERIFY2(shot.pixel(devicePixel(topLeft, factor)) == dark &&
                         shot.pixel(devicePixel(bottomRight, factor)) == light,
                     qPrintable(QStringLiteral("cell %1, %2").arg(row).arg(column)));
        }
    }
}

// Every text fits its control as laid out on this screen's font metrics.
void TestWindowScale::textsFit() {
    QFETCH(qreal, factor);
    GameForm* form = showOn(factor);
    QVERIFY(form != nullptr);
    int checked = 0;
    for (int i = 0; i < form->controls().count(); ++i) {
        const QWidget* w = form->controls().at(i).widget;
        const QFontMetricsF metrics(w->font(), w);
        const QString name = form->controls().at(i).name;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
            const QRectF needed = metrics.boundingRect(QRectF(label->contentsRect()), flags, label->text());
            QVERIFY2(QRectF(label->contentsRect()).contains(needed), qPrintable(name));
            ++checked;
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            const QSizeF text = metrics.size(Qt::TextShowMnemonic, button->text());
            QVERIFY2(text.width() < button->width() && text.height() < button->height(), qPrintable(name));
            ++checked;
        } else if (const auto* frame = qobject_cast<const window::FrameControl*>(w)) {
            QVERIFY2(metrics.horizontalAdvance(frame->title()) <= frame->captionRect().width(),
                     qPrintable(name));
            QVERIFY2(frame->captionRect().right() < frame->width() - 1, qPrintable(name));
            ++checked;
        }
    }
    // The heading, two scores, the instructions, the button and four frames.
    QCOMPARE(checked, 9);
}

void TestWindowScale::noCaptionClipped_data() {
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<bool>("pseudo");
    for (const qreal factor : kFactors) {
        QTest::newRow(qPrintable(QStringLiteral("English at %1x").arg(factor))) << factor << false;
        QTest::newRow(qPrintable(QStringLiteral("pseudo-language at %1x").arg(factor))) << factor << true;
    }
}

// No caption runs out of its control on this screen's font metrics, in English nor in a language a third
// longer, whose captions wrap or are made smaller to fit.
void TestWindowScale::noCaptionClipped() {
    QFETCH(qreal, factor);
    QFETCH(bool, pseudo);
    PseudoTranslator translator;
    if (pseudo) {
        QCoreApplication::installTranslator(&translator);
    }
    const auto removed = qScopeGuard([&] {
        m_form = nullptr;
        m_program.reset();
        QCoreApplication::removeTranslator(&translator);
    });
    GameForm* form = showOn(factor);
    QVERIFY(form != nullptr);
    const QList<ClippedText> clipped = clippedTexts(form->window());
    QVERIFY2(clipped.isEmpty(), qPrintable(describe(clipped)));
}

void TestWindowScale::picturesFromTheMatchingRendering_data() {
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("picture");
    for (const qreal factor : kFactors) {
        const auto row = [factor](const char* control) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1 at %2x").arg(control).arg(factor)))
                   << factor << QString::fromLatin1(control);
        };
        row("Image1") << "yellow_spider.ico";
        row("Image3") << "red_spider.ico";
        row("picture1") << "instructions.gif";
    }
}

// The picture laid over one colour, as a control over its container shows it.
QImage over(const QImage& picture, const QColor& colour) {
    QImage surface(picture.size(), QImage::Format_ARGB32);
    surface.fill(colour);
    QPainter painter(&surface);
    painter.drawImage(0, 0, picture);
    painter.end();
    return surface;
}

// At a scale that has its rendering the control shows that rendering pixel for pixel; between two scales it
// shows the larger one scaled down, which lies nearer to what it shows than the smaller one scaled up.
void TestWindowScale::picturesFromTheMatchingRendering() {
    QFETCH(qreal, factor);
    QFETCH(QString, control);
    QFETCH(QString, picture);
    GameForm* form = showOn(factor);
    QVERIFY(form != nullptr);
    QWidget* w = form->controls().widget(control, control == QStringLiteral("Image1") ? 0 : -1);
    QVERIFY(w != nullptr);

    const int scale = renderingScale(factor);
    const QString path = QStringLiteral(":/pictures/") + picture;
    const QImage rendering = pictures::readPicture(pictures::renderingPath(path, scale));
    const QImage unscaled = pictures::readPicture(path);
    QVERIFY(!rendering.isNull() && !unscaled.isNull());
    QCOMPARE(rendering.size(), unscaled.size() * scale);

    const QImage shown = w->grab(QRect(QPoint(0, 0), unscaled.size())).toImage();
    QCOMPARE(shown.size(), (QSizeF(unscaled.size()) * factor).toSize());
    // The spiders stand on their frame's face; the instructions picture is opaque.
    const QColor behind = w->parentWidget()->palette().color(QPalette::Window);
    if (qFuzzyCompare(factor, qreal(scale))) {
        QCOMPARE(difference(shown, over(rendering, behind)), 0.0);
    } else {
        // Each rendering as a painter on this screen draws it, smoothly scaled to the picture's size.
        const auto drawn = [&](const QImage& source, int sourceScale) {
            QImage surface(shown.size(), QImage::Format_ARGB32);
            surface.setDevicePixelRatio(factor);
            surface.fill(behind);
            QPixmap pixmap = QPixmap::fromImage(source);
            pixmap.setDevicePixelRatio(sourceScale);
            QPainter painter(&surface);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(0, 0, pixmap);
            painter.end();
            return surface;
        };
        const double near = difference(shown, drawn(rendering, scale));
        const double far = difference(shown, drawn(unscaled, 1));
        QVERIFY2(near < 1 && near < far, qPrintable(QStringLiteral("%1 against %2").arg(near).arg(far)));
    }
}

// The cursor over the board is the spider at the screen's scale: 48 logical pixels in device pixels, from the
// matching rendering, with its hot spot at the centre.
void TestWindowScale::cursorAtTheScreensScale() {
    QFETCH(qreal, factor);
    GameForm* form = showOn(factor);
    QVERIFY(form != nullptr);
    window_clicks::clickCell(*form, 50);
    window_clicks::moveOverCell(*form, 51);
    const QCursor cursor = form->cell(51)->cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    const QPixmap pixmap = cursor.pixmap();
    QCOMPARE(pixmap.devicePixelRatio(), factor);
    QCOMPARE(pixmap.size(), (QSizeF(48, 48) * factor).toSize());
    QCOMPARE(cursor.hotSpot(), QPoint(24, 24));

    const int scale = renderingScale(factor);
    const QImage red =
        pictures::readPicture(pictures::renderingPath(QStringLiteral(":/pictures/red_spider.ico"), scale));
    if (qFuzzyCompare(factor, qreal(scale))) {
        QCOMPARE(difference(pixmap.toImage(), red), 0.0);
    } else {
        // Scaled down smoothly from the larger rendering, in premultiplied colours: the rounding differs a
        // little.
        const QImage expected = red.scaled(pixmap.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double apart = difference(pixmap.toImage(), expected);
        QVERIFY2(apart < 3, qPrintable(QString::number(apart)));
    }
}

// The instructions' lines stand about 1.2 times the font's 11 pixels apart, as the typeface the window names
// spaces them, and the last one ends inside the label. The pitch is read off the pixels: the lag at which the
// rows' ink best repeats.
void TestWindowScale::wrappedLinesStandApart() {
    QFETCH(qreal, factor);
    GameForm* form = showOn(factor);
    QVERIFY(form != nullptr);
    QWidget* label = form->controls().widget(u"lblInstruct");
    const QImage shot = label->grab().toImage();
    std::vector<int> ink(std::size_t(shot.height()), 0);
    int lastInked = -1;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (qGray(shot.pixel(x, y)) < 128) {
                ++ink[std::size_t(y)];
                lastInked = y;
            }
        }
    }
    QVERIFY(lastInked > 0);
    QVERIFY2(lastInked < shot.height() - 1, "the last line is whole");
    int pitch = 0;
    long long best = -1;
    for (int lag = qRound(8 * factor); lag <= qRound(20 * factor); ++lag) {
        long long score = 0;
        for (int y = 0; y + lag < shot.height(); ++y) {
            score += ink[std::size_t(y)] * ink[std::size_t(y + lag)];
        }
        if (score > best) {
            best = score;
            pitch = lag;
        }
    }
    const qreal logicalPitch = pitch / factor;
    QVERIFY2(logicalPitch >= 12.5 && logicalPitch <= 14.0, qPrintable(QString::number(logicalPitch)));
}

// The gradient frame runs along every edge at every scale: black at the outer and inner edge of each
// 25-pixel band, the light blue in its middle, the window's colour inside; on a screen of 2x or more the band
// is painted at device resolution.
void TestWindowScale::frameAtEveryScale() {
    QFETCH(qreal, factor);
    GameForm* form = showOn(factor);
    QVERIFY(form != nullptr);
    const QImage shot = form->grab().toImage();
    const auto at = [&](int x, int y) { return shot.pixelColor(devicePixel(QPoint(x, y), factor)); };
    const auto dark = [](QColor c) { return c.blue() < 40; };
    const auto bright = [](QColor c) { return c.red() > 110 && c.red() == c.green() && c.blue() > 220; };
    const QColor window(192, 192, 255);
    // The right band's outermost column lies just outside the window, as the stored settings lay it out.
    for (const QPoint& p : {QPoint(389, 0), QPoint(0, 321), QPoint(389, 641)}) {
        QVERIFY2(dark(at(p.x(), p.y())),
                 qPrintable(QStringLiteral("outer edge at %1, %2").arg(p.x()).arg(p.y())));
    }
    QVERIFY(bright(at(389, 12)) && bright(at(12, 321)) && bright(at(765, 321)) && bright(at(389, 629)));
    QVERIFY(dark(at(389, 24)) && dark(at(24, 321)) && dark(at(754, 321)) && dark(at(389, 617)));
    QCOMPARE(at(389, 25), window);
    QCOMPARE(at(25, 321), window);

    // Down the middle of the top band in device pixels: as many rows as 25 logical pixels make, and where a
    // screen has more pixels than the band's 25 steps, a ramp that uses them rather than doubled steps.
    const int x = devicePixel(QPoint(389, 0), factor).x();
    int band = 0;
    while (band < shot.height() && shot.pixelColor(x, band) != window) {
        ++band;
    }
    QVERIFY2(qAbs(band - 25 * factor) <= 1, qPrintable(QString::number(band)));
    int steps = 0;
    for (int y = 1; y < band; ++y) {
        steps += shot.pixel(x, y) != shot.pixel(x, y - 1) ? 1 : 0;
    }
    if (factor >= 2) {
        QVERIFY2(steps > 30, qPrintable(QString::number(steps)));
    }
}

void TestWindowScale::marksBesideTheFocusRing_data() {
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("content");  // game::CellContent
    const std::pair<game::CellContent, const char*> contents[] = {
        {game::CellContent::Empty, "an empty cell"},
        {game::CellContent::Yellow, "a yellow spider"},
        {game::CellContent::Red, "a red spider"}};
    for (const qreal factor : kFactors) {
        for (const char* mark : {"last move", "turned", "suggestion"}) {
            for (const auto& [content, name] : contents) {
                QTest::newRow(qPrintable(QStringLiteral("%1 on %2 at %3x").arg(mark, name).arg(factor)))
                    << factor << QString::fromLatin1(mark) << int(content);
            }
        }
    }
}

// Each mark of a cell and the focus ring on the same cell never share a pixel, so each shows whole with the
// other; and the mark stands out from what the cell shows under it.
void TestWindowScale::marksBesideTheFocusRing() {
    QFETCH(qreal, factor);
    QFETCH(QString, mark);
    QFETCH(int, content);
    GameForm* form = showOn(factor);
    QVERIFY(form != nullptr);
    QWidget* board = form->controls().widget(u"Frame1");
    ImageControl* cell = form->cell(65);
    cell->setPicture(content == int(game::CellContent::Yellow)
                         ? form->controls().get<ImageControl>(u"Image1", 0)->picture()
                     : content == int(game::CellContent::Red)
                         ? form->controls().get<ImageControl>(u"Image3")->picture()
                         : window::PictureRef());
    const QRect place(cell->mapTo(form, QPoint(0, 0)), cell->size());
    const auto shot = [&] { return form->grab(place).toImage().convertToFormat(QImage::Format_RGB32); };
    window::FocusRing ring(board);
    window::CellMark dot(window::CellMark::Kind::LastMove, board);
    window::CellMark hint(window::CellMark::Kind::Suggestion, board);
    window::TurnedMarks wedge(board);
    const QImage plain = shot();
    ring.showOn(cell);
    const QImage ringed = shot();
    ring.hide();
    if (mark == QStringLiteral("last move")) {
        dot.mark(cell);
    } else if (mark == QStringLiteral("suggestion")) {
        hint.mark(cell);
    } else {
        wedge.mark({cell});
    }
    const QImage marked = shot();
    ring.showOn(cell);
    const QImage both = shot();
    QCOMPARE(both.size(), plain.size());

    int ringPixels = 0;
    int markPixels = 0;
    double contrast = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb under = plain.pixel(x, y);
            const bool inRing = ringed.pixel(x, y) != under;
            const bool inMark = marked.pixel(x, y) != under;
            QVERIFY2(!(inRing && inMark), qPrintable(QStringLiteral("both at %1, %2").arg(x).arg(y)));
            const QRgb expected = inRing ? ringed.pixel(x, y) : marked.pixel(x, y);
            QVERIFY2(both.pixel(x, y) == expected, qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
            ringPixels += inRing ? 1 : 0;
            if (inMark) {
                const QRgb over = marked.pixel(x, y);
                ++markPixels;
                contrast += std::abs(qRed(over) - qRed(under)) + std::abs(qGreen(over) - qGreen(under)) +
                            std::abs(qBlue(over) - qBlue(under));
            }
        }
    }
    // The ring's band goes all round; the smallest mark, the wedge, covers some 70 pixels at scale 1. The
    // mark's pixels differ from those under it by 150 of 765 in red, green and blue together on average.
    QVERIFY(ringPixels > 100 * factor * factor);
    QVERIFY2(markPixels > 50 * factor * factor, qPrintable(QString::number(markPixels)));
    QVERIFY2(contrast / markPixels > 150, qPrintable(QString::number(contrast / markPixels)));
}

int main(int argc, char** argv) {
    // The screens are the test's own: written before the application reads its platform.
    QTemporaryDir folder;
    const QString configuration = folder.filePath(QStringLiteral("screens.json"));
    QFile file(configuration);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(screenConfiguration()) < 0) {
        return 1;
    }
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(configuration));
    qunsetenv("QT_SCALE_FACTOR");
    QApplication application(argc, argv);
    TestWindowScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_scale.moc"
