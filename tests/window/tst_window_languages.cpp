// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// The game in each language it ships in, as a person of that language sees it: the window's captions and
// title, the menus and their access keys, the result box and the handbook come out as the language's
// translation file has them, no caption runs out of its control, and every message that counts takes the
// plural form the language's grammar asks for.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>
#include <map>
#include <memory>
#include <vector>

#include "app/program.h"
#include "app/translations.h"
#include "clipped_texts.h"
#include "play/game_controller.h"
#include "window/controls/caption_button.h"
#include "window/controls/caption_label.h"
#include "window/controls/frame_control.h"
#include "window/controls/image_control.h"
#include "window/game_actions.h"
#include "window/game_form.h"
#include "window/help/handbook.h"
#include "window/main_window.h"
#include "window_clicks.h"

using Command = window::GameActions::Command;

namespace {

// --- The translation files
// -----------------------------------------------------------------------------------

// One message of a .ts file.
struct Message {
    QString context;
    QString source;
    QString comment;  // the disambiguation
    bool numerus = false;
    bool finished = false;
    QString translation;  // of a message without a count
    QStringList forms;    // of a message with a count, in the order of the language's plural forms
};

// The messages of translations/varnokel_<language>.ts; empty, with `error` set, when it cannot be read.
std::vector<Message> readTs(const QString& language, QString& error) {
    QFile file(QStringLiteral(VARNOKEL_TRANSLATIONS_DIR "/varnokel_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return {};
    }
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = Message{context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes",
                              true,    {}, {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"comment") {
            message.comment = xml.readElementText();
        } else if (name == u"translation") {
            const auto type = xml.attributes().value(QLatin1String("type"));
            message.finished = type != u"unfinished" && type != u"vanished" && type != u"obsolete";
            if (message.numerus) {
                while (xml.readNextStartElement()) {
                    message.forms << xml.readElementText();
                }
            } else {
                message.translation = xml.readElementText();
            }
            messages.push_back(message);
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("%1: line %2: %3")
                    .arg(file.fileName())
                    .arg(xml.lineNumber())
                    .arg(xml.errorString());
        return {};
    }
    return messages;
}

// What a language's translation makes of an English text the window shows: the translation of the message
// whose source is that text, or, for a text with values put in, of the message whose source gives it with
// its %1, %2, ... (the values put into the translation in their place). A source that is nothing but
// placeholders ("%1%2", the joining of sentences) gives nothing away and is not looked at.
class Expected {
  public:
    enum class Kind { Translated, Unfinished, NotAMessage };
    struct Result {
        Kind kind = Kind::NotAMessage;
        QStringList texts;  // the translations it may be (one per context that has the source)
    };

    explicit Expected(const std::vector<Message>* messages) : m_messages(messages) {}

    Result of(const QString& english) const {
        Result result = exact(english);
        if (result.kind == Kind::NotAMessage) {
            result = withValues(english);
        }
        return result;
    }

  private:
    Result exact(const QString& english) const {
        Result result;
        for (const Message& m : *m_messages) {
            if (!m.numerus && m.source == english) {
                add(result, m, m.translation);
            }
        }
        return result;
    }

    Result withValues(const QString& english) const {
        static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        Result result;
        for (const Message& m : *m_messages) {
            if (m.numerus || !m.source.contains(placeholder) ||
                !QString(m.source).remove(placeholder).contains(letter)) {
                continue;
            }
            QString pattern;
            std::vector<int> order;
            qsizetype at = 0;
            for (auto match = placeholder.globalMatch(m.source); match.hasNext();) {
                const auto next = match.next();
                pattern += QRegularExpression::escape(m.source.mid(at, next.capturedStart() - at)) +
                           QStringLiteral("(.+?)");
                order.push_back(next.captured(1).toInt());
                at = next.capturedEnd();
            }
            pattern += QRegularExpression::escape(m.source.mid(at));
            const auto found =
                QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(english);
            if (!found.hasMatch()) {
                continue;
            }
            QString text = m.translation;
            for (std::size_t i = 0; i < order.size(); ++i) {
                text.replace(QStringLiteral("%%1").arg(order[i]), found.captured(int(i) + 1));
            }
            add(result, m, text);
        }
        return result;
    }

    static void add(Result& result, const Message& m, const QString& text) {
        if (m.finished) {
            result.kind = Kind::Translated;
            result.texts << text;
        } else if (result.kind == Kind::NotAMessage) {
            result.kind = Kind::Unfinished;
        }
    }

    const std::vector<Message>* m_messages;
};

// --- Plural forms
// --------------------------------------------------------------------------------------------

// Which of a language's plural forms (the order of its .ts file's numerusforms) a count takes, by the
// language's grammar; -1 for a language this table does not know.
int pluralForm(const QString& language, int n) {
    if (language == u"ja" || language == u"zh_CN") {
        return 0;
    }
    if (language == u"fr" || language == u"pt_BR") {
        return n <= 1 ? 0 : 1;  // "0 coup", "1 coup", "2 coups"
    }
    if (language == u"de" || language == u"es" || language == u"it" || language == u"nl" ||
        language == u"sv") {
        return n == 1 ? 0 : 1;
    }
    const int tens = n % 100;
    const bool few = n % 10 >= 2 && n % 10 <= 4 && (tens < 12 || tens > 14);
    if (language == u"pl") {
        return n == 1 ? 0 : few ? 1 : 2;  // ruch, ruchy, ruchów
    }
    if (language == u"ru") {
        return n % 10 == 1 && tens != 11 ? 0 : few ? 1 : 2;  // ход, хода, ходов
    }
    if (language == u"cs") {
        return n == 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2;  // tah, tahy, tahů
    }
    return -1;
}

int pluralForms(const QString& language) {
    if (language == u"ja" || language == u"zh_CN") {
        return 1;
    }
    return language == u"pl" || language == u"ru" || language == u"cs" ? 3 : 2;
}

// --- What the window shows
// -----------------------------------------------------------------------------------

// One text of the window, where it stands, and whether an access key goes with it.
struct Shown {
    QString where;
    QString text;
};

// The caption of a control of the form, empty for one without.
QString captionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const window::FrameControl*>(control)) {
        return frame->title();
    }
    return {};
}

bool hasLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

template <class W>
W* shownWindow(const char* className = nullptr) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* w = qobject_cast<W*>(widget);
        if (w != nullptr && w->isVisible() && (className == nullptr || w->inherits(className))) {
            return w;
        }
    }
    return nullptr;
}

// The access key of a menu text ("&Game" gives G), empty where it has none.
QString accessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') {
                return text.mid(i + 1, 1).toCaseFolded();
            }
            ++i;
        }
    }
    return {};
}

// One menu as it stands open: its title and its items' texts, submenus after it.
struct MenuTexts {
    QString path;  // "Play > Opponent"
    QString title;
    QStringList items;
};

// The whole game in the language installed now, its texts read as a person sees them.
struct Reading {
    QString windowTitle;
    std::vector<Shown> captions;
    std::vector<MenuTexts> menus;
    std::vector<Shown> result;
    QString handbookTitle;
    QString handbookResource;
    QList<ClippedText> clipped;
};

// Says in the test's log which captions of the form the language made wrap or smaller, for whoever shortens
// a translation.
template <class Control>
void reportFitted(const Control* control) {
    if (control == nullptr) {
        return;
    }
    const bool smaller = control->captionFont().pixelSize() != control->font().pixelSize() ||
                         control->captionFont().pointSizeF() != control->font().pointSizeF();
    if (smaller || control->captionWraps()) {
        qInfo("%s %s: %s%s", qPrintable(QLocale().name()), qPrintable(control->objectName()),
              control->captionWraps() ? "wrapped" : "one line",
              smaller
                  ? qPrintable(QStringLiteral(", smaller (%1 pt)").arg(control->captionFont().pointSizeF()))
                  : "");
    }
}

void reportFitted(const window::BuiltControls& controls) {
    for (int i = 0; i < controls.count(); ++i) {
        QWidget* w = controls.at(i).widget;
        reportFitted(qobject_cast<const window::FrameControl*>(w));
        reportFitted(qobject_cast<const window::CaptionButton*>(w));
        if (auto* label = qobject_cast<const window::CaptionLabel*>(w);
            label != nullptr && !label->wordWrap()) {
            reportFitted(label);
        }
    }
}

}  // namespace

class TestWindowLanguages : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyLanguageShipped();
    void game_data();
    void game();
    void plurals_data();
    void plurals();

  private:
    // Builds the window, reads it, plays a game to its end and opens the handbook.
    Reading read();
    void readMenu(QMenu* menu, const QString& path, std::vector<MenuTexts>& menus);
    // The menu bar's menus open by their access keys.
    void openMenusByKeys(const QString& language);
    static void addLanguageRows();

    std::unique_ptr<app::Program> m_program;
    Reading m_english;
};

void TestWindowLanguages::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_english = read();
    QVERIFY(!m_english.captions.empty());
    QVERIFY(!m_english.menus.empty());
    QVERIFY(!m_english.result.empty());
}

void TestWindowLanguages::cleanupTestCase() {
    m_program.reset();
    QLocale::setDefault(QLocale::c());
}

void TestWindowLanguages::readMenu(QMenu* menu, const QString& path, std::vector<MenuTexts>& menus) {
    // Opened as a person opens it, so that it fills itself.
    menu->popup(m_program->window().mapToGlobal(QPoint(20, 20)));
    if (!QTest::qWaitFor([&] { return menu->isVisible(); })) {
        QTest::qFail(qPrintable(path + QStringLiteral(" does not open")), __FILE__, __LINE__);
        return;
    }
    MenuTexts texts{path, menu->title(), {}};
    std::vector<std::pair<QMenu*, QString>> submenus;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        texts.items << action->text();
        if (action->menu() != nullptr) {
            submenus.emplace_back(action->menu(),
                                  path + QStringLiteral(" > ") + QString::number(texts.items.size()));
        }
    }
    menus.push_back(texts);
    for (const auto& [submenu, subpath] : submenus) {
        readMenu(submenu, subpath, menus);
    }
    menu->hide();
}

Reading TestWindowLanguages::read() {
    Reading reading;
    m_program = std::make_unique<app::Program>();
    window::MainWindow& window = m_program->window();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return reading;
    }
    reading.windowTitle = window.windowTitle();
    const window::BuiltControls& controls = m_program->form().controls();
    for (int i = 0; i < controls.count(); ++i) {
        const QString caption = captionOf(controls.at(i).widget);
        if (hasLetter(caption)) {
            reading.captions.push_back({controls.at(i).widget->objectName(), caption});
        }
    }
    reading.clipped << clippedTexts(&window);
    reportFitted(controls);
    const QList<QAction*> titles = window.menuBar()->actions();
    for (int i = 0; i < titles.size(); ++i) {
        if (titles[i]->menu() != nullptr) {
            readMenu(titles[i]->menu(), QString::number(i + 1), reading.menus);
        }
    }

    // The last of a game's hundred moves opens the result box.
    play::GameController& game = m_program->controller();
    const int last = window_clicks::openAllButLastMove(game);
    if (last < 0) {
        return reading;
    }
    // Clicked as the window system clicks, with no one waiting for the box to be answered.
    window::GameForm& form = m_program->form();
    QTest::mouseClick(window_clicks::windowOf(form), Qt::LeftButton, {},
                      window_clicks::inWindow(form, window_clicks::centreIn(&form, form.cell(last))));
    QMessageBox* box = nullptr;
    if (!QTest::qWaitFor([&] { return (box = shownWindow<QMessageBox>()) != nullptr; })) {
        return reading;
    }
    reading.result.push_back({QStringLiteral("title"), box->windowTitle()});
    reading.result.push_back({QStringLiteral("prompt"), box->text()});
    reading.result.push_back({QStringLiteral("scores"), box->informativeText()});
    for (QAbstractButton* button : box->buttons()) {
        reading.result.push_back({QStringLiteral("button"), button->text()});
    }
    if (box->checkBox() != nullptr) {
        reading.result.push_back({QStringLiteral("check box"), box->checkBox()->text()});
    }
    reading.clipped << clippedTexts(&window) << clippedTexts(box);
    box->accept();
    if (!QTest::qWaitFor([] { return shownWindow<QMessageBox>() == nullptr; })) {
        return reading;
    }

    m_program->actions().action(Command::Handbook)->trigger();
    if (QWidget* handbook = nullptr; QTest::qWaitFor(
            [&] { return (handbook = shownWindow<QWidget>("window::help::HandbookWindow")) != nullptr; })) {
        reading.handbookTitle = handbook->windowTitle();
        handbook->close();
    }
    reading.handbookResource = window::help::handbookResource(QLocale().uiLanguages());
    return reading;
}

void TestWindowLanguages::addLanguageRows() {
    for (const QString& language : QStringLiteral(VARNOKEL_LANGUAGES).split(u' ', Qt::SkipEmptyParts)) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Every translation the build makes for the program is one of the languages the rows below go through, and
// each of those has one.
void TestWindowLanguages::everyLanguageShipped() {
    QStringList built = QDir(QStringLiteral(VARNOKEL_QM_FOLDER)).entryList({QStringLiteral("varnokel_*.qm")});
    built.replaceInStrings(QRegularExpression(QStringLiteral("^varnokel_(.+)\\.qm$")), QStringLiteral("\\1"));
    QStringList languages = QStringLiteral(VARNOKEL_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
    built.sort();
    languages.sort();
    QCOMPARE(built, languages);
    for (const QString& language : languages) {
        QVERIFY2(pluralForm(language, 1) >= 0,
                 qPrintable(language + QStringLiteral(": no plural rule here")));
    }
}

void TestWindowLanguages::game_data() {
    QTest::addColumn<QString>("language");
    addLanguageRows();
}

// The window, its menus, the result box and the handbook in the language: every text the translation file
// translates reads as it has it, none clipped; every access key of the English menus has one of the
// language's, unique within its menu, and the menu bar's open their menus.
void TestWindowLanguages::game() {
    QFETCH(QString, language);
    QString error;
    const std::vector<Message> messages = readTs(language, error);
    QVERIFY2(!messages.empty(), qPrintable(error));
    const Expected expected(&messages);

    m_program.reset();
    QLocale::setDefault(QLocale(language));
    const auto restore = qScopeGuard([&] {
        m_program.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    });
    const app::Translations translations(QLocale().uiLanguages(), QStringLiteral(VARNOKEL_QM_FOLDER));
    QCOMPARE(translations.language(), language);
    const Reading shown = read();
    QCOMPARE(shown.captions.size(), m_english.captions.size());
    QCOMPARE(shown.menus.size(), m_english.menus.size());
    QCOMPARE(shown.result.size(), m_english.result.size());

    QStringList wrong;       // a text that does not read as the translation has it
    QStringList unfinished;  // an English text whose translation is not done
    const auto compare = [&](const QString& where, const QString& english, const QString& text) {
        const Expected::Result result = expected.of(english);
        if (result.kind == Expected::Kind::Unfinished) {
            unfinished << QStringLiteral("%1: \"%2\"").arg(where, english);
        } else if (result.kind == Expected::Kind::Translated && !result.texts.contains(text)) {
            wrong << QStringLiteral("%1: \"%2\" instead of \"%3\"").arg(where, text, result.texts.join(u'|'));
        } else if (result.kind == Expected::Kind::NotAMessage && text != english) {
            wrong
                << QStringLiteral("%1: \"%2\", a text no message of the translation gives").arg(where, text);
        }
    };
    const auto untranslated = [&](const QString& where, const QString& english, const QString& text) {
        if (expected.of(english).kind == Expected::Kind::NotAMessage) {
            wrong << QStringLiteral("%1: \"%2\" is no message of the translation").arg(where, english);
        }
        compare(where, english, text);
    };

    untranslated(QStringLiteral("window title"), m_english.windowTitle, shown.windowTitle);
    for (std::size_t i = 0; i < shown.captions.size(); ++i) {
        QCOMPARE(shown.captions[i].where, m_english.captions[i].where);
        untranslated(shown.captions[i].where, m_english.captions[i].text, shown.captions[i].text);
    }
    for (std::size_t i = 0; i < shown.result.size(); ++i) {
        untranslated(QStringLiteral("result box ") + shown.result[i].where, m_english.result[i].text,
                     shown.result[i].text);
    }
    untranslated(QStringLiteral("handbook title"), m_english.handbookTitle, shown.handbookTitle);
    QCOMPARE(shown.handbookResource, QStringLiteral(":/help/handbook_%1.html").arg(language));

    QStringList keys;  // access keys missing or taken twice
    for (std::size_t m = 0; m < shown.menus.size(); ++m) {
        const MenuTexts& menu = shown.menus[m];
        const MenuTexts& english = m_english.menus[m];
        QCOMPARE(menu.path, english.path);
        QCOMPARE(menu.items.size(), english.items.size());
        untranslated(QStringLiteral("menu %1 title").arg(menu.path), english.title, menu.title);
        QStringList taken;
        for (qsizetype i = 0; i < menu.items.size(); ++i) {
            const QString where = QStringLiteral("menu %1 item %2").arg(menu.path).arg(i + 1);
            untranslated(where, english.items[i], menu.items[i]);
            const QString key = accessKey(menu.items[i]);
            if (!accessKey(english.items[i]).isEmpty() &&
                (key.isEmpty() || QKeySequence::mnemonic(menu.items[i]).isEmpty())) {
                keys << QStringLiteral("%1: \"%2\" has no access key").arg(where, menu.items[i]);
            } else if (!key.isEmpty() && taken.contains(key)) {
                keys << QStringLiteral("%1: \"%2\" takes %3 again").arg(where, menu.items[i], key);
            }
            taken << key;
        }
    }
    // The menu bar's titles, each with a key of its own.
    QStringList bar;
    for (std::size_t m = 0; m < shown.menus.size(); ++m) {
        if (!shown.menus[m].path.contains(u'>')) {
            const QString key = accessKey(shown.menus[m].title);
            if (key.isEmpty() || bar.contains(key)) {
                keys << QStringLiteral("menu bar: \"%1\" has no access key of its own")
                            .arg(shown.menus[m].title);
            }
            bar << key;
        }
    }

    QVERIFY2(unfinished.isEmpty(),
             qPrintable(QStringLiteral("not translated yet:\n") + unfinished.join(u'\n')));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    QVERIFY2(keys.isEmpty(), qPrintable(keys.join(u'\n')));
    QVERIFY2(shown.clipped.isEmpty(), qPrintable(describe(shown.clipped)));
    openMenusByKeys(language);
}

void TestWindowLanguages::openMenusByKeys(const QString& language) {
    // A window of its own, fresh, since the one read has had a game ended in it.
    m_program = std::make_unique<app::Program>();
    window::MainWindow& window = m_program->window();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (QAction* title : window.menuBar()->actions()) {
        QMenu* menu = title->menu();
        const QKeySequence mnemonic = QKeySequence::mnemonic(title->text());
        QVERIFY2(!mnemonic.isEmpty(), qPrintable(language + u' ' + title->text()));
        const QKeyCombination combination = mnemonic[0];
        // With the text the key types, which QTest makes up for Latin keys only (Cyrillic: Alt+И).
        const QString typed = accessKey(title->text());
        QTest::sendKeyEvent(QTest::Press, &window, combination.key(), typed, combination.keyboardModifiers());
        QTest::sendKeyEvent(QTest::Release, &window, combination.key(), typed,
                            combination.keyboardModifiers());
        QVERIFY2(
            QTest::qWaitFor([&] { return menu->isVisible(); }),
            qPrintable(QStringLiteral("%1 does not open by %2").arg(title->text(), mnemonic.toString())));
        menu->hide();
        QTRY_VERIFY(!menu->isVisible());
    }
}

void TestWindowLanguages::plurals_data() {
    QTest::addColumn<QString>("language");
    // Strings written out by hand for the languages of three forms, against forms put in the wrong order:
    // the message, then the count and what it reads.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QList<std::pair<int, QString>>>("written");
    using Written = QList<std::pair<int, QString>>;
    const QString moves = QStringLiteral("%n moves");
    for (const QString& language : QStringLiteral(VARNOKEL_LANGUAGES).split(u' ', Qt::SkipEmptyParts)) {
        Written written;
        if (language == u"pl") {
            written = {{1, "1 ruch"}, {2, "2 ruchy"}, {5, "5 ruchów"}, {21, "21 ruchów"}, {22, "22 ruchy"}};
        } else if (language == u"ru") {
            written = {{1, "1 ход"}, {2, "2 хода"}, {5, "5 ходов"}, {21, "21 ход"}, {22, "22 хода"}};
        } else if (language == u"cs") {
            written = {{1, "1 tah"}, {2, "2 tahy"}, {5, "5 tahů"}, {21, "21 tahů"}, {22, "22 tahů"}};
        }
        QTest::newRow(qPrintable(language)) << language << moves << written;
    }
}

// Every message with a count, for 0, 1, 2, 5, 21 and 22, reads as the form of the translation file that the
// language's grammar picks for the count; and for Polish, Russian and Czech a few strings as they must read.
void TestWindowLanguages::plurals() {
    QFETCH(QString, language);
    QFETCH(QString, source);
    using Written = QList<std::pair<int, QString>>;
    QFETCH(Written, written);
    QString error;
    const std::vector<Message> messages = readTs(language, error);
    QVERIFY2(!messages.empty(), qPrintable(error));
    QLocale::setDefault(QLocale(language));
    const auto restore =
        qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
    const app::Translations translations(QLocale().uiLanguages(), QStringLiteral(VARNOKEL_QM_FOLDER));
    QCOMPARE(translations.language(), language);

    QStringList unfinished;
    QStringList wrong;
    int checked = 0;
    for (const Message& m : messages) {
        if (!m.numerus) {
            continue;
        }
        const QString context = m.context + QStringLiteral(": ") + m.source;
        if (!m.finished ||
            std::any_of(m.forms.begin(), m.forms.end(), [](const QString& f) { return f.isEmpty(); })) {
            unfinished << context;
            continue;
        }
        if (m.forms.size() != pluralForms(language)) {
            wrong << QStringLiteral("%1: %2 forms, not %3")
                         .arg(context)
                         .arg(m.forms.size())
                         .arg(pluralForms(language));
            continue;
        }
        for (const int n : {0, 1, 2, 5, 21, 22}) {
            const QString want =
                QString(m.forms[pluralForm(language, n)]).replace(QStringLiteral("%n"), QString::number(n));
            const QString got = QCoreApplication::translate(
                m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData(), n);
            ++checked;
            if (got != want) {
                wrong
                    << QStringLiteral("%1, %2: \"%3\" instead of \"%4\"").arg(context).arg(n).arg(got, want);
            }
        }
    }
    QVERIFY2(unfinished.isEmpty(),
             qPrintable(QStringLiteral("not translated yet:\n") + unfinished.join(u'\n')));
    QVERIFY2(checked > 0, "messages with a count");
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    for (const auto& [n, text] : written) {
        QCOMPARE(QCoreApplication::translate("Analysis", source.toUtf8().constData(), nullptr, n), text);
    }
}

QTEST_MAIN(TestWindowLanguages)
#include "tst_window_languages.moc"
