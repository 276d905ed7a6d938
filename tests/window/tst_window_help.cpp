// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the help, on the offscreen platform: the handbook with its headings, links and language, the list
// of keyboard shortcuts, About Varnokel, one window of each at a time, closed by keys, and none before it is
// asked for.
#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "app/program.h"
#include "window/game_form.h"
#include "window/help/about_dialog.h"
#include "window/help/handbook.h"
#include "window/help/help.h"
#include "window/help/key_list.h"
#include "window/help/shortcuts_window.h"
#include "window/main_window.h"

using window::help::AboutDialog;
using window::help::HandbookWindow;
using window::help::ShortcutsWindow;

namespace {

// Opens the help windows through the public show functions, finds them again among the
// application's top-level widgets, and reads their documents, tables and labels back into plain
// strings to compare. The entries of keyList() are the common reference: the shortcuts table and
// the handbook's key section are both turned into rows of one format and held against it. Around
// each test, init() shows a plain widget as parent, and cleanup() destroys it together with the
// help windows it owns and puts back the default locale and application version. Tests that change
// either one, or leave a window open, rely on that cleanup.
enum class HelpKind { Handbook, Shortcuts, About };

// The open (visible) top-level windows of kind W.
template <class W>
QList<W*> openWindows() {
    // A window that was closed but not yet deleted is still among the top-level widgets, so
    // visibility is what leaves it out. A minimized window still counts as visible and is found.
    QList<W*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* w = qobject_cast<W*>(widget); w != nullptr && w->isVisible()) {
            found.append(w);
        }
    }
    return found;
}

// Null stands both for no open window and for more than one, so a check against null also proves
// that there is exactly one. Windows of other classes do not disturb the count.
template <class W>
W* theOpenWindow() {
    const QList<W*> found = openWindows<W>();
    return found.size() == 1 ? found.front() : nullptr;
}

// Each key of a list as "group | key | action".
QString keyRow(const QString& group, const QString& key, const QString& action) {
    // The one row format that keyListRows(), tableRows() and handbookKeyRows() share, for example
    // "Game | Ctrl+Shift+Z | Redo: make a taken-back move again". Changing it for one of them
    // would break the comparisons between them.
    return group + QStringLiteral(" | ") + key + QStringLiteral(" | ") + action;
}

// The expected rows, in the order of the list. They are compared as whole lists, so a wrong order
// or group fails just as a missing key does.
QStringList keyListRows() {
    QStringList rows;
    for (const window::help::KeyEntry& entry : window::help::keyList()) {
        rows.append(keyRow(window::help::groupTitle(entry.group), window::help::keyName(entry),
                           window::help::actionText(entry)));
    }
    return rows;
}

// The rows of the shortcuts table; a row across both columns names the group of the rows below it.
QStringList tableRows(const QTableWidget& table) {
    QStringList rows;
    QString group;
    for (int row = 0; row < table.rowCount(); ++row) {
        // A span of two marks a group row, whose single text is in column 0. It holds until the
        // next such row; a key row before the first group would get an empty group name.
        if (table.columnSpan(row, 0) == 2) {
            group = table.item(row, 0)->text();
        } else {
            rows.append(keyRow(group, table.item(row, 0)->text(), table.item(row, 1)->text()));
        }
    }
    return rows;
}

// The rows of the handbook's key tables below their header row, each under the heading before its table.
QStringList handbookKeyRows(QTextDocument& document) {
    QStringList rows;
    QString group;
    QSet<QTextTable*> seen;
    // The walk goes through all blocks in document order, and the paragraphs inside table cells
    // are blocks too. The last heading met outside a table is therefore the one that stands above
    // the next table.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextTable* table = QTextCursor(block).currentTable();
        if (table == nullptr) {
            // Plain paragraphs between a heading and its table have level 0 and leave the group as
            // it is.
            if (block.blockFormat().headingLevel() > 0) {
                group = block.text().trimmed();
            }
            continue;
        }
        // Each cell contributes at least one block, so a table of three rows and two columns is
        // met six times or more. It is read in full at the first meeting and passed over at the
        // others.
        if (seen.contains(table)) {
            continue;
        }
        seen.insert(table);
        // The column count is tested first, since the rows below read column 1. A table of another
        // shape adds a row that no key list contains, so the comparison fails and its message
        // shows which heading the table stands under.
        if (table->columns() != 2 ||
            table->cellAt(0, 0).firstCursorPosition().block().text() != window::help::keyColumnTitle()) {
            rows.append(QStringLiteral("a table without the header Key: ") + group);
            continue;
        }
        // Row 0 is the header just checked, so the keys start at row 1.
        for (int row = 1; row < table->rows(); ++row) {
            rows.append(keyRow(group, table->cellAt(row, 0).firstCursorPosition().block().text(),
                               table->cellAt(row, 1).firstCursorPosition().block().text()));
        }
    }
    return rows;
}

// The level counts as in HTML, 1 for the title. Blocks of level 0 are ordinary text and never
// become a Heading.
struct Heading {
    int level;
    QString text;
};

// Document order is kept, which the tests of the section order depend on. The text is trimmed so
// that white space around a heading in the HTML does not matter.
QList<Heading> headings(const QTextDocument& document) {
    QList<Heading> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) {
            found.append({block.blockFormat().headingLevel(), block.text().trimmed()});
        }
    }
    return found;
}

// Gives the first heading with exactly this trimmed text. Without a match the block returned is
// invalid, so callers check isValid() before asking for its place.
QTextBlock headingBlock(const QTextDocument& document, const QString& text) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && block.text().trimmed() == text) {
            return block;
        }
    }
    return {};
}

// The names of every anchor of the document, and the targets of its links.
struct Anchors {
    // Names are a set because just their presence is asked for. Links keep document order and
    // repetitions, so that two handbooks can be compared link by link.
    QSet<QString> names;
    QStringList links;
};

Anchors anchorsOf(const QTextDocument& document) {
    Anchors anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The iterator steps through fragments, runs of text with one character format. A link
        // whose text is partly bold is made of two fragments and adds its target twice.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames()) {
                anchors.names.insert(name);
            }
            if (!format.anchorHref().isEmpty()) {
                anchors.links.append(format.anchorHref());
            }
        }
    }
    return anchors;
}

// Every accessible name and description below `face`, and its own.
QStringList accessibleTexts(QAccessibleInterface* face) {
    // Collects depth first, the object's own texts before those of its children. Empty texts are
    // kept, which does no harm as the result is joined and searched.
    QStringList texts{face->text(QAccessible::Name), face->text(QAccessible::Description)};
    for (int i = 0; i < face->childCount(); ++i) {
        texts += accessibleTexts(face->child(i));
    }
    return texts;
}

// The names of a table cell's column headers, as a screen reader asks for them. The headers are made for
// the question; the accessibility cache takes them, as the desktop's bridge does, and they are dropped again.
QStringList columnHeaders(QAccessibleInterface* cell) {
    QStringList names;
    for (QAccessibleInterface* header : cell->tableCellInterface()->columnHeaderCells()) {
        // Registering hands the interface over to the cache, and deleting it by its id destroys
        // it. The name has to be read between the two calls.
        const QAccessible::Id id = QAccessible::registerAccessibleInterface(header);
        names.append(header->text(QAccessible::Name));
        QAccessible::deleteAccessibleInterface(id);
    }
    return names;
}

// The name prefix catches a class of the help's namespace without listing it here, as long as it
// has its own Q_OBJECT; otherwise className() gives that of its base. Text browsers and tables
// count in any case, so a game window that gained one of its own would fail
// nothingBeforeFirstCall().
bool isHelpObject(const QObject* object) {
    return QByteArray(object->metaObject()->className()).startsWith("window::help::") ||
           qobject_cast<const QTextBrowser*>(object) != nullptr ||
           qobject_cast<const QTableWidget*>(object) != nullptr;
}

// Shows the window and makes it the active one, which the window's shortcuts need.
bool activated(QWidget* window) {
    // The caller must have shown the window already, as this waits for its exposure and does not
    // call show(). Activation is asked for after that, because a window not yet on the screen
    // cannot take the focus.
    if (!QTest::qWaitForWindowExposed(window)) {
        return false;
    }
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

}  // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// the table for the slot of the same name, which then runs once for each row, with init() and
// cleanup() around every run.
class TestWindowHelp : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingBeforeFirstCall();
    void oneWindowOfEach_data();
    void oneWindowOfEach();
    void closedByKeys_data();
    void closedByKeys();

    void handbookWindow();
    void handbookHeadings();
    void handbookLinks();
    void handbookLinkFollowedByKeys();
    void handbookLanguage_data();
    void handbookLanguage();
    void translatedHandbookShown();
    void shippedHandbooks_data();
    void shippedHandbooks();

    void keyInTable_data();
    void keyInTable();
    void startKeyFollowsItsCaption();
    void tableReadAsTable();
    void handbookAndTableListTheSameKeys();
    void everyShortcutOfTheWindowListed();

    void about();

  private:
    // Parent of the help windows in most tests, and so their owner. Tests that build a whole
    // app::Program drop it first.
    std::unique_ptr<QWidget> m_game;
    // The default locale and the version as they were once initTestCase() had run; cleanup() sets
    // both again after each test.
    QLocale m_locale;
    QString m_version;
};

void TestWindowHelp::initTestCase() {
    // The handbook in English unless a test asks for a language, whatever the desktop's language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A QLocale made without arguments copies the default just set, so what cleanup() restores is
    // American English and not the desktop's locale.
    m_locale = QLocale();
    m_version = QCoreApplication::applicationVersion();
}

// If the exposure check fails here, Qt Test does not run the test function that would follow, so
// tests can count on a visible parent.
void TestWindowHelp::init() {
    m_game = std::make_unique<QWidget>();
    m_game->setWindowTitle(QStringLiteral("game"));
    m_game->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_game.get()));
}

void TestWindowHelp::cleanup() {
    // Deleting the parent deletes its child windows, so help windows left open by a test or by an
    // early failure are gone before the next one. Where a test has already reset the pointer, this
    // does nothing.
    m_game.reset();
    QLocale::setDefault(m_locale);
    QCoreApplication::setApplicationVersion(m_version);
    // Windows waiting for deleteLater() are destroyed now, without an event loop having to run.
    // Otherwise a closed window of one test could still exist during the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The game's window holds nothing of the help until the help is asked for: no window, no object.
void TestWindowHelp::nothingBeforeFirstCall() {
    // The plain parent would be a second visible top-level window and would fail the check further
    // down, so it goes before the program is built.
    m_game.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app::Program program;
    program.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window()));

    // Two searches are needed: allWidgets() also finds widgets without a parent, while
    // findChildren() also finds objects that are not widgets, such as actions, below the program's
    // window.
    for (const QWidget* widget : QApplication::allWidgets()) {
        QVERIFY2(!isHelpObject(widget), widget->metaObject()->className());
    }
    for (const QObject* object : program.window().findChildren<QObject*>()) {
        QVERIFY2(!isHelpObject(object), object->metaObject()->className());
    }
    // Makes sure the list is not empty and holds the program's window; without this the loop below
    // could pass with nothing to look at.
    QCOMPARE(QApplication::topLevelWidgets().count(&program.window()), 1);
    // Hidden top-level widgets are allowed, since Qt makes menus as windows of their own, which
    // stay hidden until they are opened.
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        QVERIFY2(widget == &program.window() || !widget->isVisible(), widget->metaObject()->className());
    }

    // The counterpart of the checks above: after the call the window must be there. The form is
    // what gets passed, yet the parent expected is the program's window.
    window::help::showHandbook(&program.form());
    QVERIFY(theOpenWindow<HandbookWindow>() != nullptr);
    QCOMPARE(theOpenWindow<HandbookWindow>()->parentWidget(), &program.window());
}

namespace {

// The switch has no default, so a compiler that checks switches over enums can point here when a
// HelpKind is added. openWindowOf() needs the matching case.
void show(HelpKind kind, QWidget* parent) {
    switch (kind) {
        case HelpKind::Handbook:
            return window::help::showHandbook(parent);
        case HelpKind::Shortcuts:
            return window::help::showKeyboardShortcuts(parent);
        case HelpKind::About:
            return window::help::showAbout(parent);
    }
}

// Brings the three window classes to a common QWidget pointer, so that one test body can serve all
// kinds. Null has the same meaning as in theOpenWindow().
QWidget* openWindowOf(HelpKind kind) {
    switch (kind) {
        case HelpKind::Handbook:
            return theOpenWindow<HandbookWindow>();
        case HelpKind::Shortcuts:
            return theOpenWindow<ShortcutsWindow>();
        case HelpKind::About:
            break;
    }
    return theOpenWindow<AboutDialog>();
}

}  // namespace

void TestWindowHelp::oneWindowOfEach_data() {
    // The type given to addColumn() has to be the very type that QFETCH names in the test, or the
    // fetch fails when the test runs.
    QTest::addColumn<HelpKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("handbook") << HelpKind::Handbook << QStringLiteral("Varnokel Handbook");
    QTest::newRow("keyboard shortcuts")
        << HelpKind::Shortcuts << QStringLiteral("Varnokel Keyboard Shortcuts");
    QTest::newRow("about") << HelpKind::About << QStringLiteral("About Varnokel");
}

// A second call while the window is open raises that window, out of its minimized state; once closed, the
// next call makes a new one, even before the closed one is deleted.
void TestWindowHelp::oneWindowOfEach() {
    QFETCH(HelpKind, kind);
    QFETCH(QString, title);

    show(kind, m_game.get());
    // A QPointer turns null when its window is deleted. The test asks about this window after its
    // deletion, when a plain pointer would dangle.
    const QPointer<QWidget> first = openWindowOf(kind);
    QVERIFY(first);
    QCOMPARE(first->windowTitle(), title);
    QCOMPARE(first->parentWidget(), m_game.get());
    // A widget with a parent is normally drawn inside it; this makes sure the help window is a
    // separate one although the game owns it.
    QVERIFY(first->isWindow());
    QVERIFY(QTest::qWaitForWindowExposed(first));

    first->setWindowState(Qt::WindowMinimized);
    show(kind, m_game.get());
    // Equal pointers prove that the window was used again, and since openWindowOf() gives null for
    // two windows, also that no second one was made.
    QCOMPARE(openWindowOf(kind), first.data());
    QVERIFY(!(first->windowState() & Qt::WindowMinimized));

    // close() hides the window at once, but its deletion is still queued. The next call therefore
    // comes while the old object exists, and must not bring that one back.
    first->close();
    show(kind, m_game.get());
    const QPointer<QWidget> second = openWindowOf(kind);
    QVERIFY(second);
    QVERIFY(second != first);
    // Now the old window is really destroyed. The new one has to survive that and still be the one
    // found, so the end of the first must not affect the second.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(second);
    QCOMPARE(openWindowOf(kind), second.data());

    // With no parent it is a window of its own.
    second->close();
    show(kind, nullptr);
    QVERIFY(openWindowOf(kind) != nullptr);
    QCOMPARE(openWindowOf(kind)->parentWidget(), nullptr);
    // cleanup() destroys what m_game owns, and this window has no parent. It has to be closed
    // here, or it would stay open for the tests that follow.
    openWindowOf(kind)->close();
}

void TestWindowHelp::closedByKeys_data() {
    QTest::addColumn<HelpKind>("kind");
    QTest::addColumn<QKeyCombination>("key");
    // A single key is wrapped in QKeyCombination because the column has that type; a modifier
    // combined with a key, as in the next row, already gives one.
    QTest::newRow("handbook, Escape") << HelpKind::Handbook << QKeyCombination(Qt::Key_Escape);
    QTest::newRow("handbook, Ctrl+W") << HelpKind::Handbook << (Qt::CTRL | Qt::Key_W);
    QTest::newRow("keyboard shortcuts, Escape") << HelpKind::Shortcuts << QKeyCombination(Qt::Key_Escape);
    QTest::newRow("keyboard shortcuts, Ctrl+W") << HelpKind::Shortcuts << (Qt::CTRL | Qt::Key_W);
    QTest::newRow("about, Escape") << HelpKind::About << QKeyCombination(Qt::Key_Escape);
}

// The key closes the window from where its focus starts, and the closed window is deleted.
void TestWindowHelp::closedByKeys() {
    QFETCH(HelpKind, kind);
    QFETCH(QKeyCombination, key);

    show(kind, m_game.get());
    const QPointer<QWidget> window = openWindowOf(kind);
    QVERIFY(window);
    QVERIFY(activated(window));
    // The key goes to the widget that has the focus, not to the window. A browser or table that
    // kept Escape or Ctrl+W for itself would make the test fail, just as it would fail the player.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QVERIFY(window->isAncestorOf(focus));
    QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    // The window may be hidden or already deleted at this point, so the pointer is tested before
    // it is used.
    QVERIFY(!window || !window->isVisible());
    // Runs the event loop until the queued deletion has happened or the time is up; a window that
    // merely hides itself fails here.
    QTRY_VERIFY(!window);
    QVERIFY(m_game->isVisible());
}

void TestWindowHelp::handbookWindow() {
    window::help::showHandbook(m_game.get());
    HandbookWindow* handbook = theOpenWindow<HandbookWindow>();
    QVERIFY(handbook != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(handbook));
    QCOMPARE(handbook->size(), QSize(640, 560));
    // A smallest width below 640 and a largest above it mean that the window can be made both
    // narrower and wider than its first size.
    QVERIFY(handbook->minimumSize().width() < 640 && handbook->maximumSize().width() > 640);
    QVERIFY(activated(handbook));
    // The focus starts in the text, so the keys for scrolling and for links work without a click
    // or a Tab first.
    QCOMPARE(QApplication::focusWidget(), handbook->browser());

    QTextBrowser* browser = handbook->browser();
    QVERIFY(browser->isReadOnly());
    QVERIFY(browser->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
    QVERIFY(browser->textInteractionFlags() & Qt::TextSelectableByKeyboard);

    // Assistive tools see read-only text named "Handbook" whose whole text they can read.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(browser);
    QVERIFY(face != nullptr);
    // Either role is accepted for the browser. That the text cannot be edited is asked separately,
    // through the readOnly state.
    QVERIFY2(face->role() == QAccessible::StaticText || face->role() == QAccessible::EditableText,
             qPrintable(QString::number(face->role())));
    QVERIFY(face->state().readOnly);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Handbook"));
    QAccessibleTextInterface* text = face->textInterface();
    QVERIFY(text != nullptr);
    // Reads from 0 to the character count, the whole document and not just the part in view. The
    // phrases looked for come from the English handbook, so rewording them there means changing
    // them here.
    const QString all = text->text(0, text->characterCount());
    QVERIFY(all.startsWith(QStringLiteral("Varnokel Handbook")));
    QVERIFY(all.contains(QStringLiteral("row 3, column 4, empty")));
    QVERIFY(all.contains(QStringLiteral("~/.config/Varnokel/varnokel.conf")));
}

// The handbook's sections, each a heading of its own, in order, with a heading for each group of keys.
void TestWindowHelp::handbookHeadings() {
    window::help::showHandbook(m_game.get());
    QTextDocument* document = theOpenWindow<HandbookWindow>()->browser()->document();
    QList<Heading> found = headings(*document);

    const QStringList sections{
        QStringLiteral("Contents"),
        QStringLiteral("The game"),
        QStringLiteral("Playing against the computer"),
        QStringLiteral("Following the moves"),
        QStringLiteral("Take back, redo and hints"),
        QStringLiteral("Playing by keyboard"),
        QStringLiteral("With a screen reader"),
        QStringLiteral("Game records"),
        QStringLiteral("Analysis"),
        QStringLiteral("Settings"),
        QStringLiteral("All the keys"),
    };
    // front() on an empty list is undefined, so the list is checked before it is used.
    QVERIFY(!found.isEmpty());
    QCOMPARE(found.front().level, 1);
    QCOMPARE(found.front().text, QStringLiteral("Varnokel Handbook"));
    QStringList secondLevel;
    QStringList thirdLevel;
    for (const Heading& heading : found.mid(1)) {
        // After the title just sections and key groups may follow. A heading of level 1 or 4 would
        // otherwise be counted silently among the groups.
        QVERIFY2(heading.level == 2 || heading.level == 3, qPrintable(heading.text));
        (heading.level == 2 ? secondLevel : thirdLevel).append(heading.text);
    }
    // Compares number, order and wording, so a section added to the English handbook must be added
    // to the list above.
    QCOMPARE(secondLevel, sections);
    QStringList groups;
    for (const window::help::KeyEntry& entry : window::help::keyList()) {
        // Comparing with the last name alone folds a run of equal groups into one: entries of
        // groups A, A, B give A, B. A group that came back later in the list would appear twice
        // here.
        if (groups.isEmpty() || groups.back() != window::help::groupTitle(entry.group)) {
            groups.append(window::help::groupTitle(entry.group));
        }
    }
    // The check below counts from the end. With 11 sections and 5 groups there are 17 headings
    // with the title, and index 17 - 5 - 1 = 11 is the last section, so no group heading can stand
    // before it.
    QCOMPARE(thirdLevel, groups);
    // The group headings come after the last section's heading.
    QCOMPARE(found.at(found.size() - groups.size() - 1).text, QStringLiteral("All the keys"));
}

// Every link inside the handbook leads to an anchor it has, and the contents lead to every section.
void TestWindowHelp::handbookLinks() {
    window::help::showHandbook(m_game.get());
    const Anchors anchors = anchorsOf(*theOpenWindow<HandbookWindow>()->browser()->document());

    // Ten is the number of sections asked for below. It also keeps the loop from passing on a
    // document without links.
    QVERIFY(anchors.links.size() >= 10);
    QSet<QString> linked;
    for (const QString& link : anchors.links) {
        // Every link must stay inside the document, so a link to a web page in the handbook fails
        // here. mid(1) takes off the mark: "#settings" must find the anchor "settings".
        QVERIFY2(link.startsWith(u'#'), qPrintable(link));
        QVERIFY2(anchors.names.contains(link.mid(1)), qPrintable(link));
        linked.insert(link.mid(1));
    }
    // These are the anchors' names and not the headings, which is why they can stay the same in
    // every translation.
    for (const char* section : {"game", "computer", "following", "take-back", "keyboard", "screen-reader",
                                "records", "analysis", "settings", "keys"}) {
        QVERIFY2(linked.contains(QLatin1String(section)), section);
    }
}

// Tab goes from link to link, and Return follows the link: the view moves to the section's heading, and
// the handbook stays shown.
void TestWindowHelp::handbookLinkFollowedByKeys() {
    window::help::showHandbook(m_game.get());
    HandbookWindow* handbook = theOpenWindow<HandbookWindow>();
    QVERIFY(activated(handbook));
    QTextBrowser* browser = handbook->browser();
    // The view starts at the very top, so any later scroll position above 0 comes from following
    // the link.
    QCOMPARE(browser->verticalScrollBar()->value(), 0);

    int tabs = 0;
    // Tab selects the next link in the browser, and the character format at the text cursor then
    // carries that link's target.
    while (browser->textCursor().charFormat().anchorHref() != QStringLiteral("#settings")) {
        // The limit ends the loop if the link cannot be reached. The focus check after each press
        // catches a Tab that has left the browser.
        QVERIFY2(++tabs <= 20, "no link to Settings within 20 presses of Tab");
        QTest::keyClick(browser, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), browser);
    }
    QTest::keyClick(browser, Qt::Key_Return);

    const int top = browser->verticalScrollBar()->value();
    QVERIFY(top > 0);
    const QTextBlock settings = headingBlock(*browser->document(), QStringLiteral("Settings"));
    QVERIFY(settings.isValid());
    // The block's rectangle is in document coordinates, and the scroll bar's value is the document
    // position at the top of the view, so the two can be compared directly.
    const QRectF place = browser->document()->documentLayout()->blockBoundingRect(settings);
    // The heading must be wholly in view, with one pixel allowed at the top for rounding. With the
    // view at 900 and 500 high, it has to lie between 899 and 1400.
    QVERIFY2(place.top() >= top - 1 && place.bottom() <= top + browser->viewport()->height(),
             qPrintable(QStringLiteral("heading at %1, view from %2").arg(place.top()).arg(top)));
    // The title is still the first heading, so following the link moved within the handbook and
    // did not load another document.
    QCOMPARE(headings(*browser->document()).front().text, QStringLiteral("Varnokel Handbook"));
}

void TestWindowHelp::handbookLanguage_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("resource");
    const QString english = QStringLiteral(":/help/handbook.html");
    const QString brazilian = QStringLiteral(":/help/handbook_pt_BR.html");
    const QString portuguese = QStringLiteral(":/help/handbook_pt.html");
    const QString german = QStringLiteral(":/help/handbook_de.html");
    // The lists as QLocale::uiLanguages() gives them for each locale.
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-Latn-BR", "pt-BR", "pt"} << brazilian;
    QTest::newRow("Portuguese of Portugal: pt") << QStringList{"pt-Latn-PT", "pt-PT", "pt"} << portuguese;
    // With no plain "pt" in the list, the region has to be dropped to arrive at the general
    // Portuguese handbook. The row above already lists "pt" itself.
    QTest::newRow("a language without its script or region: pt") << QStringList{"pt-PT"} << portuguese;
    QTest::newRow("Swiss German: de") << QStringList{"de-Latn-CH", "de-CH"} << german;
    // Qt's locale names use underscores and its language lists use hyphens; both spellings must
    // lead to the same file.
    QTest::newRow("written with underscores") << QStringList{"pt_BR"} << brazilian;
    // None of the three Finnish names has a handbook, so the choice goes on to de-DE, which gives
    // the German one.
    QTest::newRow("the first language that has one")
        << QStringList{"fi-Latn-FI", "fi-FI", "fi", "de-DE"} << german;
    // Swiss German has no file of its own, while pt-BR has one. German still wins, because each
    // language is tried down to its general form before the next is looked at.
    QTest::newRow("a language's fallback before the next language")
        << QStringList{"de-CH", "pt-BR"} << german;
    QTest::newRow("English: the original") << QStringList{"en-Latn-US", "en-US", "en"} << english;
    // A Simplified Chinese handbook exists as zh_CN, but neither zh-TW nor plain zh may be led to
    // it; the result is the English one.
    QTest::newRow("Traditional Chinese: not the simplified handbook")
        << QStringList{"zh-Hant-TW", "zh-TW", "zh"} << english;
    // The game's texts are English from the first English language on: so is the handbook.
    QTest::newRow("English before German: the original") << QStringList{"en-US", "en", "de-DE"} << english;
    QTest::newRow("German before English") << QStringList{"de-DE", "en-US"} << german;
    QTest::newRow("the C locale") << QStringList{"C"} << english;
    // With nothing to choose from, or with names that have no language in them, the answer is
    // still a resource that exists, the English handbook.
    QTest::newRow("no language") << QStringList{} << english;
    QTest::newRow("an empty name") << QStringList{"", "-"} << english;
}

void TestWindowHelp::handbookLanguage() {
    QFETCH(QStringList, languages);
    QFETCH(QString, resource);
    // Tests the choice alone, from a list given directly. No window is opened and the default
    // locale plays no part.
    QCOMPARE(window::help::handbookResource(languages), resource);
}

// The handbook window shows the handbook of the desktop's language, with the list of keys in it.
void TestWindowHelp::translatedHandbookShown() {
    // The locale has to be set before the window is opened, since the handbook's language follows
    // the default locale at that time.
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    window::help::showHandbook(m_game.get());
    QTextDocument* document = theOpenWindow<HandbookWindow>()->browser()->document();
    QCOMPARE(headings(*document).front().text, QStringLiteral("Manual do Varnokel"));
    // The headings around the tables are part of the rows, so the group titles in the translated
    // document must agree with groupTitle() as well.
    QCOMPARE(handbookKeyRows(*document), keyListRows());
    // Closed before the locale changes: with the window still open, the next call would raise it
    // and the old language would stay on show.
    theOpenWindow<HandbookWindow>()->close();

    // There is no handbook for Austria, so de_AT has to arrive at the general German one.
    QLocale::setDefault(QLocale(QStringLiteral("de_AT")));
    window::help::showHandbook(m_game.get());
    QCOMPARE(headings(*theOpenWindow<HandbookWindow>()->browser()->document()).front().text,
             QStringLiteral("Varnokel-Handbuch"));
    theOpenWindow<HandbookWindow>()->close();

    // Portugal gets a text of its own: its title differs from the Brazilian one, so a mix-up of
    // the two files shows here.
    QLocale::setDefault(QLocale(QStringLiteral("pt_PT")));
    window::help::showHandbook(m_game.get());
    QCOMPARE(headings(*theOpenWindow<HandbookWindow>()->browser()->document()).front().text,
             QStringLiteral("Manual do Varnokel (Portugal)"));
    theOpenWindow<HandbookWindow>()->close();

    // Finnish has no handbook, and the window then falls back to the English one.
    QLocale::setDefault(QLocale(QStringLiteral("fi_FI")));
    window::help::showHandbook(m_game.get());
    QCOMPARE(headings(*theOpenWindow<HandbookWindow>()->browser()->document()).front().text,
             QStringLiteral("Varnokel Handbook"));
}

void TestWindowHelp::shippedHandbooks_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("resource");
    // The language tag as the HTML writes it, with a hyphen, while the file names have an
    // underscore: pt-BR belongs to handbook_pt_BR.html.
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("title");
    const QString polish = QStringLiteral(":/help/handbook_pl.html");
    const QString czech = QStringLiteral(":/help/handbook_cs.html");
    const QString swedish = QStringLiteral(":/help/handbook_sv.html");
    const QString russian = QStringLiteral(":/help/handbook_ru.html");
    const QString japanese = QStringLiteral(":/help/handbook_ja.html");
    const QString chinese = QStringLiteral(":/help/handbook_zh_CN.html");
    // The first name of each row has a second use: shippedHandbooks() makes the default locale
    // from it, so by itself it must lead to the same handbook as the whole list.
    QTest::newRow("German") << QStringList{"de-Latn-DE", "de-DE", "de"}
                            << QStringLiteral(":/help/handbook_de.html") << QStringLiteral("de")
                            << QStringLiteral("Varnokel-Handbuch");
    QTest::newRow("French") << QStringList{"fr-Latn-FR", "fr-FR", "fr"}
                            << QStringLiteral(":/help/handbook_fr.html") << QStringLiteral("fr")
                            << QStringLiteral("Manuel de Varnokel");
    QTest::newRow("Spanish") << QStringList{"es-Latn-ES", "es-ES", "es"}
                             << QStringLiteral(":/help/handbook_es.html") << QStringLiteral("es")
                             << QStringLiteral("Manual de Varnokel");
    QTest::newRow("Italian") << QStringList{"it-Latn-IT", "it-IT", "it"}
                             << QStringLiteral(":/help/handbook_it.html") << QStringLiteral("it")
                             << QStringLiteral("Manuale di Varnokel");
    QTest::newRow("Brazilian Portuguese")
        << QStringList{"pt-Latn-BR", "pt-BR", "pt"} << QStringLiteral(":/help/handbook_pt_BR.html")
        << QStringLiteral("pt-BR") << QStringLiteral("Manual do Varnokel");
    QTest::newRow("Dutch") << QStringList{"nl-Latn-NL", "nl-NL", "nl"}
                           << QStringLiteral(":/help/handbook_nl.html") << QStringLiteral("nl")
                           << QStringLiteral("Varnokel-handleiding");
    QTest::newRow("Polish") << QStringList{"pl-Latn-PL", "pl-PL", "pl"} << polish << QStringLiteral("pl")
                            << QStringLiteral("Podręcznik gry Varnokel");
    QTest::newRow("Czech") << QStringList{"cs-Latn-CZ", "cs-CZ", "cs"} << czech << QStringLiteral("cs")
                           << QStringLiteral("Příručka hry Varnokel");
    QTest::newRow("Swedish of Finland: sv") << QStringList{"sv-Latn-FI", "sv-FI", "sv"} << swedish
                                            << QStringLiteral("sv") << QStringLiteral("Handbok för Varnokel");
    QTest::newRow("Russian") << QStringList{"ru-Cyrl-RU", "ru-RU", "ru"} << russian << QStringLiteral("ru")
                             << QStringLiteral("Руководство по игре Varnokel");
    QTest::newRow("Japanese") << QStringList{"ja-Jpan-JP", "ja-JP", "ja"} << japanese << QStringLiteral("ja")
                              << QStringLiteral("Varnokel ハンドブック");
    QTest::newRow("Japanese: ja_JP") << QStringList{"ja_JP"} << japanese << QStringLiteral("ja")
                                     << QStringLiteral("Varnokel ハンドブック");
    QTest::newRow("Simplified Chinese: zh-Hans-CN, without its script")
        << QStringList{"zh-Hans-CN"} << chinese << QStringLiteral("zh-CN") << QStringLiteral("Varnokel 手册");
    QTest::newRow("Simplified Chinese: zh_CN")
        << QStringList{"zh_CN"} << chinese << QStringLiteral("zh-CN") << QStringLiteral("Varnokel 手册");
}

// Each handbook the game ships is chosen for its language, says which language it is in, and, shown in the
// window, has its own title, the list of keys once and whole, and every link of the English handbook.
void TestWindowHelp::shippedHandbooks() {
    QFETCH(QStringList, languages);
    QFETCH(QString, resource);
    QFETCH(QString, lang);
    QFETCH(QString, title);

    QCOMPARE(window::help::handbookResource(languages), resource);
    QFile file(resource);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // Screen readers choose their pronunciation by this attribute. The text is searched as
    // written, so the tag must have exactly this form, with lang as its single attribute.
    QVERIFY(html.contains(QStringLiteral("<html lang=\"%1\">").arg(lang)));
    // The marker shows where the list of keys goes. Without it the keys would be missing from that
    // handbook, and a second one could show them twice.
    QCOMPARE(html.count(QLatin1String("<!--key-list-->")), 1);

    // The default locale is still English here, so this window gives the links that the
    // translation is measured against. It is closed so that the next call makes a new window.
    window::help::showHandbook(m_game.get());
    const Anchors english = anchorsOf(*theOpenWindow<HandbookWindow>()->browser()->document());
    theOpenWindow<HandbookWindow>()->close();

    QLocale::setDefault(QLocale(languages.front()));
    window::help::showHandbook(m_game.get());
    QTextDocument* document = theOpenWindow<HandbookWindow>()->browser()->document();
    QCOMPARE(headings(*document).front().text, title);
    QCOMPARE(handbookKeyRows(*document), keyListRows());
    const Anchors translated = anchorsOf(*document);
    // Equal lists mean the same targets in the same order and number. A translation that leaves
    // out a link, or formats part of its text differently, gives another list.
    QCOMPARE(translated.links, english.links);
    for (const QString& link : translated.links) {
        // The anchors' names must stay untranslated, or the links copied from the English handbook
        // would lead nowhere.
        QVERIFY2(translated.names.contains(link.mid(1)), qPrintable(link));
    }
}

void TestWindowHelp::keyInTable_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QKeyCombination>("key");
    const QString board = QStringLiteral("On the board");
    // These keys need no modifier, so each row of the test is named by the key's own text.
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                              Qt::Key_End, Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab}) {
        QTest::newRow(qPrintable(QKeySequence(key).toString())) << board << QKeyCombination(key);
    }
    QTest::newRow("Ctrl+Home") << board << (Qt::CTRL | Qt::Key_Home);
    QTest::newRow("Ctrl+End") << board << (Qt::CTRL | Qt::Key_End);
    // The keypad's Enter is another key than Return and carries the keypad modifier, so its text
    // differs and it needs a row of its own.
    QTest::newRow("keypad Enter") << board << (Qt::KeypadModifier | Qt::Key_Enter);
    // Keys are compared by their text, so the combination is built from Tab with Shift;
    // Key_Backtab, which Qt reports for the same press, has a different name.
    QTest::newRow("Shift+Tab") << board << (Qt::SHIFT | Qt::Key_Tab);

    const QString game = QStringLiteral("Game");
    QTest::newRow("New Game") << game << (Qt::CTRL | Qt::Key_N);
    QTest::newRow("Start Game") << game << (Qt::ALT | Qt::Key_S);
    QTest::newRow("Take Back") << game << (Qt::CTRL | Qt::Key_Z);
    QTest::newRow("Redo") << game << (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QTest::newRow("Suggest a Move") << game << QKeyCombination(Qt::Key_H);
    QTest::newRow("Save Game") << game << (Qt::CTRL | Qt::Key_S);
    QTest::newRow("Open Game") << game << (Qt::CTRL | Qt::Key_O);
    QTest::newRow("Quit") << game << (Qt::CTRL | Qt::Key_Q);

    QTest::newRow("Show Menu Bar") << QStringLiteral("View") << (Qt::CTRL | Qt::Key_M);
    QTest::newRow("Handbook") << QStringLiteral("Help") << QKeyCombination(Qt::Key_F1);
    QTest::newRow("closing a help window") << QStringLiteral("Help") << QKeyCombination(Qt::Key_Escape);

    const QString menus = QStringLiteral("Menus");
    QTest::newRow("menu bar, F10") << menus << QKeyCombination(Qt::Key_F10);
    QTest::newRow("menu bar, Alt") << menus << QKeyCombination(Qt::Key_Alt);
    QTest::newRow("game menu, Shift+F10") << menus << (Qt::SHIFT | Qt::Key_F10);
    QTest::newRow("game menu, Menu key") << menus << QKeyCombination(Qt::Key_Menu);
}

// The table has a row for the key, in the desktop's own words for it, under its group, with what it does.
// The start button's key is Alt with its caption's marked letter in the language shown, not always Alt+S.
void TestWindowHelp::startKeyFollowsItsCaption() {
    // Stands in for a French translation with one text. For all others it returns a null string,
    // which tells Qt that there is no translation, so they remain in English.
    class French : public QTranslator {
      public:
        QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                          int /*n*/) const override {
            return qstrcmp(context, "GameWindow") == 0 && qstrcmp(source, "&Start Game") == 0
                       ? QStringLiteral("&Commencer")
                       : QString();
        }
        // The base class calls a translator empty when no file is loaded into it. This one has its
        // text in code, so it has to say otherwise.
        bool isEmpty() const override { return false; }
    } french;
    const std::span<const window::help::KeyEntry> keys = window::help::keyList();
    // An entry with a caption takes its key from that caption's marked letter; the first such
    // entry is the start button's.
    const auto start = std::find_if(keys.begin(), keys.end(),
                                    [](const window::help::KeyEntry& e) { return e.caption != nullptr; });
    QVERIFY(start != keys.end());
    // The letter after the ampersand counts: "&Start Game" gives Alt+S, and with the translator
    // installed "&Commencer" gives Alt+C.
    QCOMPARE(window::help::keyOf(*start), Qt::ALT | Qt::Key_S);
    QCoreApplication::installTranslator(&french);
    // The same entry now gives another key, so keyOf() must read the caption at each call. A key
    // computed once and kept would still be Alt+S.
    QCOMPARE(window::help::keyOf(*start), Qt::ALT | Qt::Key_C);
    QCOMPARE(window::help::keyName(*start),
             QKeySequence(Qt::ALT | Qt::Key_C).toString(QKeySequence::NativeText));
    QCoreApplication::removeTranslator(&french);
}

void TestWindowHelp::keyInTable() {
    QFETCH(QString, group);
    QFETCH(QKeyCombination, key);

    window::help::showKeyboardShortcuts(m_game.get());
    const QTableWidget& table = *theOpenWindow<ShortcutsWindow>()->table();
    // Uses the native text of the key, the form in which the table writes it, so the strings can
    // be compared directly.
    const QString name = QKeySequence(key).toString(QKeySequence::NativeText);
    QString rowGroup;
    int found = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.columnSpan(row, 0) == 2) {
            rowGroup = table.item(row, 0)->text();
        } else if (table.item(row, 0)->text() == name) {
            ++found;
            // The group is checked at the matching row, against the last group row passed on the
            // way down.
            QCOMPARE(rowGroup, group);
            QVERIFY(!table.item(row, 1)->text().trimmed().isEmpty());
        }
    }
    // One match exactly: 0 means the key is missing, 2 that it is listed twice, perhaps in
    // different groups.
    QCOMPARE(found, 1);
}

// A screen reader reads the list as a read-only table whose columns are headed Key and Action, each key
// once, each group in one run.
void TestWindowHelp::tableReadAsTable() {
    window::help::showKeyboardShortcuts(m_game.get());
    ShortcutsWindow* shortcuts = theOpenWindow<ShortcutsWindow>();
    QVERIFY(activated(shortcuts));
    QTableWidget* table = shortcuts->table();
    QCOMPARE(QApplication::focusWidget(), table);
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(table);
    QCOMPARE(face->role(), QAccessible::Table);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Keyboard shortcuts"));
    QAccessibleTableInterface* grid = face->tableInterface();
    QVERIFY(grid != nullptr);
    QCOMPARE(grid->columnCount(), 2);
    // The group rows count as rows for assistive tools too, while the column headers do not.
    QCOMPARE(grid->rowCount(), table->rowCount());

    QSet<QString> keys;
    QSet<QString> groups;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->columnSpan(row, 0) == 2) {
            // A group title seen for a second time means that the group was split into two runs.
            QVERIFY2(!groups.contains(table->item(row, 0)->text()), qPrintable(table->item(row, 0)->text()));
            groups.insert(table->item(row, 0)->text());
            continue;
        }
        for (int column = 0; column < 2; ++column) {
            QVERIFY(!(table->item(row, column)->flags() & Qt::ItemIsEditable));
            QAccessibleInterface* cell = grid->cellAt(row, column);
            QVERIFY(cell != nullptr);
            // The cell must read out just what it shows, with the header of its own column and no
            // other.
            QCOMPARE(cell->text(QAccessible::Name), table->item(row, column)->text());
            QCOMPARE(columnHeaders(cell),
                     QStringList{column == 0 ? QStringLiteral("Key") : QStringLiteral("Action")});
        }
        const QString key = table->item(row, 0)->text();
        QVERIFY2(!key.isEmpty() && !keys.contains(key), qPrintable(key));
        keys.insert(key);
        QVERIFY(!table->item(row, 1)->text().trimmed().isEmpty());
    }
    // The groups are On the board, Game, View, Help and Menus. A new group needs this number
    // changed.
    QCOMPARE(groups.size(), 5);
    // No key occurs twice, as checked above, so equal numbers mean that no entry of the list was
    // left out of the table.
    QCOMPARE(keys.size(), qsizetype(window::help::keyList().size()));

    // Down moves through the keys; Tab leaves the table.
    const int row = table->currentRow();
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentRow(), row + 1);
    // A table widget by default uses Tab to go from cell to cell, which would keep a keyboard user
    // inside the whole list. Here one press has to reach a button.
    QTest::keyClick(table, Qt::Key_Tab);
    QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()) != nullptr);
}

// The handbook's key section and the table show the one list, row for row.
void TestWindowHelp::handbookAndTableListTheSameKeys() {
    window::help::showKeyboardShortcuts(m_game.get());
    // Both windows are open together, which theOpenWindow() allows since it counts each class by
    // itself.
    window::help::showHandbook(m_game.get());
    const QStringList fromList = keyListRows();
    QCOMPARE(tableRows(*theOpenWindow<ShortcutsWindow>()->table()), fromList);
    QCOMPARE(handbookKeyRows(*theOpenWindow<HandbookWindow>()->browser()->document()), fromList);
    // One row written out in full: the comparisons above would also hold if all three lists were
    // empty.
    QVERIFY(fromList.contains(QStringLiteral("Game | Ctrl+Shift+Z | Redo: make a taken-back move again")));
}

// The key of each command of the game's window, and each access key of its buttons, is in the list.
void TestWindowHelp::everyShortcutOfTheWindowListed() {
    m_game.reset();
    app::Program program;
    QSet<QString> listed;
    for (const window::help::KeyEntry& entry : window::help::keyList()) {
        // Collected in the form keyName() gives, so the keys read from the window below have to be
        // turned into native text as well.
        listed.insert(window::help::keyName(entry));
    }
    QStringList shortcuts;
    // Each command's own key. Further keys of a standard binding follow the platform's key scheme: on the
    // offscreen platform Qt's scheme is Windows', whose Undo has Alt+Backspace as well, a key that the
    // schemes of the Linux desktops do not bind.
    for (const QAction* action : program.window().findChildren<QAction*>()) {
        // shortcut() gives the first of an action's keys. Actions without one are left out, as an
        // empty text is in no list.
        if (!action->shortcut().isEmpty()) {
            shortcuts.append(action->shortcut().toString(QKeySequence::NativeText));
        }
    }
    for (const QAbstractButton* button : program.window().findChildren<QAbstractButton*>()) {
        // mnemonic() reads the letter marked in the caption, so "&Start Game" gives Alt+S, and
        // gives an empty sequence for a button without a mark.
        if (const QKeySequence keys = QKeySequence::mnemonic(button->text()); !keys.isEmpty()) {
            shortcuts.append(keys.toString(QKeySequence::NativeText));
        }
    }
    // One key that comes from an action and one from a button's caption, so that neither search
    // can come back empty unnoticed.
    QVERIFY(shortcuts.contains(QStringLiteral("Ctrl+Z")));
    QVERIFY(shortcuts.contains(QStringLiteral("Alt+S")));
    // Checked in one direction: the list may hold more, such as the keys on the board, which
    // belong to no action or button.
    for (const QString& keys : shortcuts) {
        QVERIFY2(listed.contains(keys), qPrintable(keys));
    }
}

// About names the game, its version, what it is, its copyright and licence with a link to the licence, and
// the Qt it runs with, in labels that a screen reader reads; the licence's link is reached by Tab.
void TestWindowHelp::about() {
    // Set before the dialog is opened, because its labels are expected to show the version that
    // holds at that time.
    QCoreApplication::setApplicationVersion(QStringLiteral("4.5.6"));
    window::help::showAbout(m_game.get());
    AboutDialog* about = theOpenWindow<AboutDialog>();
    QVERIFY(about != nullptr);
    QVERIFY(activated(about));
    QVERIFY(!about->isModal());

    QStringList lines;
    for (const QLabel* label : about->findChildren<QLabel*>()) {
        lines.append(label->text());
    }
    // The line breaks keep the end of one label and the start of the next from forming a match
    // together.
    const QString text = lines.join(u'\n');
    // The labels' source text is searched, markup included, so the link's tags are part of what
    // must match. qVersion() is the version of Qt in use at run time, not the one compiled
    // against.
    for (const QString& part :
         {QStringLiteral("Varnokel"), QStringLiteral("Version 4.5.6"),
          QStringLiteral("© 2026 The Varnokel developers"),
          QStringLiteral("GNU General Public License</a>, version 3 or (at your option) any "
                         "later version"),
          QStringLiteral("<a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">"),
          QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion()))}) {
        QVERIFY2(text.contains(part), qPrintable(part));
    }

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(about);
    QCOMPARE(face->role(), QAccessible::Dialog);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("About Varnokel"));
    // Goes through the whole accessible tree, so a label that is visible but hidden from assistive
    // tools fails here even though the search above found it.
    const QString heard = accessibleTexts(face).join(u'\n');
    QVERIFY(heard.contains(QStringLiteral("Version 4.5.6")));
    QVERIFY(heard.contains(QStringLiteral("GNU General Public License")));

    auto* close = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QVERIFY(close != nullptr);
    // As the default button with the focus, it answers Return as soon as the dialog opens.
    QVERIFY(close->isDefault());
    // Found by its object name, so renaming the label in the dialog breaks this lookup.
    auto* licence = about->findChild<QLabel*>(QStringLiteral("licence"));
    QVERIFY(licence->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
    QVERIFY(licence->openExternalLinks());
    QTest::keyClick(close, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), licence);

    QCoreApplication::setApplicationVersion(QString());
    // The open dialog would just be raised and would keep its old labels, so it has to be closed
    // before the version's absence can be seen.
    about->close();
    window::help::showAbout(m_game.get());
    // Destroys the first dialog, which close() had hidden but not yet deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QLabel* label : theOpenWindow<AboutDialog>()->findChildren<QLabel*>()) {
        // With no version set the line must be left out altogether, not shown as the word
        // "Version" with nothing after it.
        QVERIFY2(!label->text().startsWith(QStringLiteral("Version")), qPrintable(label->text()));
    }
}

// The test class is declared in this source file and not in a header, so moc's result has to be
// included after it; without that the members Q_OBJECT declares have no definition and linking
// fails.
QTEST_MAIN(TestWindowHelp)
#include "tst_window_help.moc"
