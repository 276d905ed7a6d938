// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// Tests of the translations a run installs: which language's, the game's and Qt's own, and none in English.
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QtTest>

#include "app/translations.h"

// Checks which translations app::Translations installs for an ordered list of language codes, and
// that they go when the object does. chosen() takes a row, asks wanted() whether to look at all,
// then builds the object and compares the game's language and whether Qt's own translation came
// with it. Both tests look up a string of Qt's to see the translator at work. Translators belong
// to the application, so an object left alive would change later lookups.
class TestAppTranslations : public QObject {
    Q_OBJECT

  private slots:
    void chosen_data();
    void chosen();
    void removedWithTheObject();
};

void TestAppTranslations::chosen_data() {
    QTest::addColumn<QStringList>("languages");  // as QLocale::uiLanguages() gives them
    QTest::addColumn<QString>("language");       // the game's translation installed; empty: none
    QTest::addColumn<QString>("qt");             // Qt's translation looked for; empty: none
    QTest::addColumn<bool>("looked");            // whether translations are looked for at all

    QTest::newRow("German") << QStringList{"de-Latn-DE", "de-DE", "de"} << "de"
                            << "de" << true;
    QTest::newRow("Swiss German: de") << QStringList{"de-CH"} << "de"
                                      << "de" << true;
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-Latn-BR", "pt-BR", "pt"} << "pt_BR"
                                          << "pt_BR" << true;
    QTest::newRow("Chinese of China") << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << "zh_CN"
                                      << "zh_CN" << true;
    // The game's and Qt's translations are judged apart: sv is installed for the game while
    // qtTranslated() must stay false.
    QTest::newRow("Swedish, which Qt has none of") << QStringList{"sv-SE"} << "sv"
                                                   << "" << true;
    QTest::newRow("a language without one, then French") << QStringList{"eo", "fr-FR"} << "fr"
                                                         << "fr" << true;
    // English ends the search although German follows, as the source text is already English;
    // wanted() gives false.
    QTest::newRow("English first: nothing") << QStringList{"en-US", "de-DE"} << ""
                                            << "" << false;
    QTest::newRow("British English") << QStringList{"en-Latn-GB", "en-GB", "en"} << ""
                                     << "" << false;
    QTest::newRow("the C locale") << QStringList{"C"} << ""
                                  << "" << false;
    QTest::newRow("no language") << QStringList{} << ""
                                 << "" << false;
    // wanted() tells whether a search is needed, not whether it succeeds: eo and kl give true with
    // nothing installed.
    QTest::newRow("only languages without one") << QStringList{"eo", "kl"} << ""
                                                << "" << true;
}

void TestAppTranslations::chosen() {
    QFETCH(QStringList, languages);
    QFETCH(QString, language);
    QFETCH(QString, qt);
    QFETCH(bool, looked);
    // Qt's files may be absent on this machine, so the expected answer is worked out from the
    // disk: for "pt_BR" it is true only where qtbase_pt_BR.qm exists.
    const bool qtHas = !qt.isEmpty() && QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                                          QStringLiteral("/qtbase_%1.qm").arg(qt));
    QCOMPARE(app::Translations::wanted(languages), looked);
    const app::Translations translations(languages, QStringLiteral(VARNOKEL_QM_FOLDER));
    QCOMPARE(translations.language(), language);
    QCOMPARE(translations.qtTranslated(), qtHas);
    // Asks for a real string, since qtTranslated() alone would not show that the translator is in
    // use.
    if (qtHas && qt == QLatin1String("de")) {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }
}

void TestAppTranslations::removedWithTheObject() {
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm"))) {
        QSKIP("Qt's German translation is not installed (qt6-translations-l10n)");
    }
    {
        const app::Translations translations(QStringList{"de-DE"}, QStringLiteral(VARNOKEL_QM_FOLDER));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }
    // With no translator left, translate() gives back its source text.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

QTEST_GUILESS_MAIN(TestAppTranslations)
#include "tst_app_translations.moc"
