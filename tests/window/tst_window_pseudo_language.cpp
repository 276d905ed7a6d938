// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The whole window in a pseudo-language: every text it shows, names or says to assistive tools has gone
// through translation. A text left out of it shows without the pseudo-language's marks.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "app/program.h"
#include "clipped_texts.h"
#include "play/game_controller.h"
#include "pseudo_translator.h"
#include "window/controls/caption_button.h"
#include "window/controls/caption_label.h"
#include "window/controls/frame_control.h"
#include "window/controls/wrapped_label.h"
#include "window/game_actions.h"
#include "window/game_form.h"
#include "window/main_window.h"
#include "window/move_list.h"
#include "window/texts.h"
#include "window/view_options.h"
#include "window_clicks.h"

using Command = window::GameActions::Command;

namespace {

QString nameOf(const QObject* object) {
    if (object == nullptr) {
        return QStringLiteral("?");
    }
    const QString name = object->objectName();
    return QString::fromLatin1(object->metaObject()->className()) +
           (name.isEmpty() ? QString() : u' ' + name);
}

// Every text shown under `root` (its own included) that is not wholly within the pseudo-language's marks,
// each as "where: what: text". What a window holds of the person's own (file names, paths, the handbook's
// text, which has a translation of its own for each language, key names) is not looked at.
class Unmarked {
  public:
    QStringList found;
    int checked = 0;

    void ofWidgets(QWidget* root) {
        check(root, QStringLiteral("window title"), root->isWindow() ? root->windowTitle() : QString());
        visit(root);
    }

    // What assistive tools are told of `root` and everything in it: names, descriptions, actions.
    void ofAccessibility(QWidget* root) {
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(root)) {
            visit(face, 0);
        }
    }

  private:
    void check(const QObject* where, const QString& what, const QString& text) {
        ++checked;
        // The game's name is the same in every language (the title of its message boxes).
        if (!PseudoTranslator::marked(text) && text != window::texts::applicationName()) {
            found << QStringLiteral("%1: %2: \"%3\"").arg(nameOf(where), what, text);
        }
    }

    static bool personal(const QObject* object) {
        const auto* view = qobject_cast<const QAbstractItemView*>(object);
        return (view != nullptr && qobject_cast<const window::MoveList*>(object) == nullptr) ||
               qobject_cast<const QLineEdit*>(object) != nullptr ||
               qobject_cast<const QComboBox*>(object) != nullptr;
    }

    void visit(QWidget* widget) {
        if (!widget->isVisible() && !qobject_cast<QMenu*>(widget)) {
            return;
        }
        check(widget, QStringLiteral("accessible name"), widget->accessibleName());
        check(widget, QStringLiteral("accessible description"), widget->accessibleDescription());
        check(widget, QStringLiteral("tool tip"), widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            check(widget, QStringLiteral("text"), label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            check(widget, QStringLiteral("text"), button->text());
        } else if (auto* frame = qobject_cast<window::FrameControl*>(widget)) {
            check(widget, QStringLiteral("caption"), frame->title());
        } else if (auto* list = qobject_cast<window::MoveList*>(widget)) {
            for (int row = 0; row < list->count(); ++row) {
                check(widget, QStringLiteral("line %1").arg(row), list->item(row)->text());
            }
        } else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            // The first column names keys; the others say what they do.
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 1; column < table->columnCount(); ++column) {
                    if (const QTableWidgetItem* item = table->item(row, column)) {
                        check(widget, QStringLiteral("cell %1, %2").arg(row).arg(column), item->text());
                    }
                }
            }
        }
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            check(widget, QStringLiteral("title"), menu->title());
        }
        if (qobject_cast<QMenu*>(widget) != nullptr || qobject_cast<QMenuBar*>(widget) != nullptr) {
            for (const QAction* action : widget->actions()) {
                if (!action->isSeparator()) {
                    check(widget, QStringLiteral("action"), action->text());
                    check(widget, QStringLiteral("status tip of %1").arg(action->text()),
                          action->statusTip());
                }
            }
        }
        if (personal(widget) || qobject_cast<QTextBrowser*>(widget) != nullptr) {
            return;
        }
        for (QObject* child : widget->children()) {
            if (auto* w = qobject_cast<QWidget*>(child); w != nullptr && !w->isWindow()) {
                visit(w);
            }
        }
    }

    void visit(QAccessibleInterface* face, int depth) {
        const QObject* where = face->object();
        check(where, QStringLiteral("accessible name"), face->text(QAccessible::Name));
        check(where, QStringLiteral("accessible description"), face->text(QAccessible::Description));
        if (face->role() == QAccessible::Cell) {
            if (QAccessibleActionInterface* actions = face->actionInterface()) {
                for (const QString& action : actions->actionNames()) {
                    check(where, QStringLiteral("action"), action);
                }
            }
        }
        if (depth > 8 || personal(where)) {
            return;
        }
        for (int i = 0; i < face->childCount(); ++i) {
            if (QAccessibleInterface* child = face->child(i)) {
                visit(child, depth + 1);
            }
        }
    }
};

template <class W>
W* shownWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* w = qobject_cast<W*>(widget); w != nullptr && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

}  // namespace

class TestWindowPseudoLanguage : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTextTranslated();
    void noCaptionClipped_data();
    void noCaptionClipped();

  private:
    void collect(QWidget* root) {
        m_unmarked.ofWidgets(root);
        m_unmarked.ofAccessibility(root);
    }
    // Opens `menu` as a person does, so that it fills itself, reads it and its submenus, and closes it.
    void readMenu(QMenu* menu);
    // Reads the message box that `open` brings up, and closes it.
    void readBox(const std::function<void()>& open);

    PseudoTranslator m_translator;
    std::unique_ptr<app::Program> m_program;
    Unmarked m_unmarked;
};

void TestWindowPseudoLanguage::initTestCase() {
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
    QAccessible::setActive(true);
}

void TestWindowPseudoLanguage::cleanupTestCase() {
    m_program.reset();
    QCoreApplication::removeTranslator(&m_translator);
}

void TestWindowPseudoLanguage::readMenu(QMenu* menu) {
    menu->popup(m_program->window().mapToGlobal(QPoint(20, 20)));
    QTRY_VERIFY(menu->isVisible());
    collect(menu);
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr) {
            readMenu(action->menu());
        }
    }
    menu->hide();
}

void TestWindowPseudoLanguage::readBox(const std::function<void()>& open) {
    open();
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = shownWindow<QMessageBox>()) != nullptr);
    collect(box);
    box->reject();
    QTRY_VERIFY(shownWindow<QMessageBox>() == nullptr);
}

// The window with its menus, the move list, the status, the questions and warnings, the help windows, a file
// dialog and the result box.
void TestWindowPseudoLanguage::everyTextTranslated() {
    QVERIFY(PseudoTranslator::marked(QCoreApplication::translate("Texts", "Yellow")));
    m_program = std::make_unique<app::Program>();
    window::MainWindow& window = m_program->window();
    window::GameActions& actions = m_program->actions();
    play::GameController& game = m_program->controller();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    actions.viewAction(&window::ViewOptions::showMoveList)->trigger();
    for (const auto& [row, column] : {std::pair{4, 4}, std::pair{4, 5}, std::pair{5, 5}}) {
        window_clicks::clickCell(m_program->form(), game::cellAt(row, column));
    }
    QTRY_COMPARE(game.history().movesMade(), std::size_t(3));
    collect(&window);

    for (QAction* title : window.menuBar()->actions()) {
        readMenu(title->menu());
    }
    readMenu(actions.menu());

    // A change of opponent in the middle of a game asks when it holds; opening a game over one not saved
    // asks whether to replace it; a file that cannot be read is said so.
    readBox([&] { actions.opponentAction(play::Opponent::ComputerRed)->trigger(); });
    readBox([&] { actions.action(Command::OpenGame)->trigger(); });
    readBox([&] { m_program->openRecord(QStringLiteral("/nonexistent/game.varnokel")); });

    actions.action(Command::SaveGame)->trigger();
    QFileDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = shownWindow<QFileDialog>()) != nullptr);
    m_unmarked.ofWidgets(dialog);
    dialog->reject();

    for (const Command command : {Command::Handbook, Command::KeyboardShortcuts, Command::About}) {
        actions.action(command)->trigger();
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != &window && top->isVisible() && top->inherits("window::help::HelpWindow")) {
            collect(top);
            top->close();
        }
    }
    QWidget* about = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->inherits("window::help::AboutDialog")) {
            about = top;
        }
    }
    QVERIFY(about != nullptr);
    collect(about);
    about->close();

    // The last move of a game opens the result box.
    const int last = window_clicks::openAllButLastMove(game);
    QVERIFY(last >= 0);
    window_clicks::clickCell(m_program->form(), last);
    QMessageBox* result = nullptr;
    QTRY_VERIFY((result = shownWindow<QMessageBox>()) != nullptr);
    collect(result);
    collect(&window);
    result->accept();

    m_unmarked.found.removeDuplicates();
    qInfo("%d texts read", m_unmarked.checked);
    QVERIFY2(m_unmarked.found.isEmpty(), qPrintable(m_unmarked.found.join(u'\n')));
}

namespace {

// How a caption is drawn where it is not in its control's own font: "Frame4: 9 px, wrapped".
QString fittedCaption(const QWidget* control) {
    QFont font = control->font();
    bool wraps = false;
    if (const auto* frame = qobject_cast<const window::FrameControl*>(control)) {
        font = frame->captionFont();
        wraps = frame->captionWraps();
    } else if (const auto* button = qobject_cast<const window::CaptionButton*>(control)) {
        font = button->captionFont();
        wraps = button->captionWraps();
    } else if (const auto* label = qobject_cast<const window::CaptionLabel*>(control)) {
        font = label->captionFont();
        wraps = label->captionWraps() && !label->wordWrap();
    } else if (const auto* wrapped = qobject_cast<const window::WrappedLabel*>(control)) {
        font = wrapped->captionFont();
    }
    if (font == control->font() && !wraps) {
        return {};
    }
    return QStringLiteral("%1: %2 px of %3%4")
        .arg(control->objectName())
        .arg(font.pixelSize())
        .arg(control->font().pixelSize())
        .arg(wraps ? QStringLiteral(", wrapped") : QString());
}

}  // namespace

void TestWindowPseudoLanguage::noCaptionClipped_data() {
    QTest::addColumn<bool>("pseudo");
    QTest::newRow("English") << false;
    QTest::newRow("pseudo-language") << true;
}

// No caption of the form runs out of its control, nor a text of the result box or a title of the menu bar:
// in English each as it always was, in the longer pseudo-language wrapped or smaller. English keeps every
// control's own font.
void TestWindowPseudoLanguage::noCaptionClipped() {
    QFETCH(bool, pseudo);
    m_program.reset();
    if (!pseudo) {
        QCoreApplication::removeTranslator(&m_translator);
    }
    const auto restore = qScopeGuard([&] {
        m_program.reset();
        if (!pseudo) {
            QCoreApplication::installTranslator(&m_translator);
        }
    });
    m_program = std::make_unique<app::Program>();
    window::MainWindow& window = m_program->window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(PseudoTranslator::marked(m_program->form().controls().get<QPushButton>(u"Command1")->text()),
             pseudo);

    const window::BuiltControls& controls = m_program->form().controls();
    QStringList fitted;
    for (int i = 0; i < controls.count(); ++i) {
        const QString fit = fittedCaption(controls.at(i).widget);
        if (!fit.isEmpty()) {
            fitted << fit;
        }
    }
    if (pseudo) {
        qInfo("fitted: %s", qPrintable(fitted.join(QStringLiteral("; "))));
    } else {
        QVERIFY2(fitted.isEmpty(), qPrintable(fitted.join(u'\n')));
    }
    QList<ClippedText> clipped = clippedTexts(&window);

    // The scores at their widest, and the result box over them.
    play::GameController& game = m_program->controller();
    const int last = window_clicks::openAllButLastMove(game);
    QVERIFY(last >= 0);
    window_clicks::clickCell(m_program->form(), last);
    QMessageBox* result = nullptr;
    QTRY_VERIFY((result = shownWindow<QMessageBox>()) != nullptr);
    clipped << clippedTexts(&window) << clippedTexts(result);
    result->accept();
    QVERIFY2(clipped.isEmpty(), qPrintable(describe(clipped)));
}

QTEST_MAIN(TestWindowPseudoLanguage)
#include "tst_window_pseudo_language.moc"
