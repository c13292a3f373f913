// SPDX-License-Identifier: GPL-3.0-or-later
// The languages: the keys users type, the catalogue queried directly
// whatever is installed, and the installed one with Qt's own texts.
#include "platform/language.h"

#include <QCoreApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using tarvik::LanguageChoice;

class TestLanguage : public QObject {
    Q_OBJECT

  private slots:
    void keys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("choice"); // -1: not a language Tarvik speaks
        QTest::newRow("system") << u"system"_s << int(LanguageChoice::System);
        QTest::newRow("en") << u"en"_s << int(LanguageChoice::English);
        QTest::newRow("en_GB") << u"en_GB.UTF-8"_s << int(LanguageChoice::English);
        QTest::newRow("pt_BR") << u"pt_BR"_s << int(LanguageChoice::PortugueseBrazil);
        QTest::newRow("pt-br") << u"pt-br"_s << int(LanguageChoice::PortugueseBrazil);
        QTest::newRow("pt") << u"pt"_s << int(LanguageChoice::PortugueseBrazil);
        QTest::newRow("de") << u"de"_s << -1;
        QTest::newRow("empty") << QString() << -1;
    }
    void keys()
    {
        QFETCH(QString, key);
        QFETCH(int, choice);
        const auto read = tarvik::LanguageFromKey(key);
        QCOMPARE(read ? int(*read) : -1, choice);
    }

    // A catalogue answers in its own language, whatever the application has
    // installed; English answers the source text.
    void catalogueAnswersInItsLanguage()
    {
        tarvik::InstallLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
        const tarvik::Catalogue portuguese(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QCOMPARE(portuguese.translate("tarvik::Language", "System"), u"Sistema"_s);
        QCOMPARE(tarvik::Catalogue().translate("tarvik::Language", "System"), u"System"_s);
        QCOMPARE(tarvik::LanguageName(LanguageChoice::System), u"System"_s);
        QCOMPARE(tarvik::LanguageName(LanguageChoice::PortugueseBrazil),
                 u"Português (Brasil)"_s);
    }

    // Installing a language replaces the one before it, the program's texts
    // and Qt's together; the installed catalogue follows.
    void installReplacesTheLanguageBefore()
    {
        const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
        QVERIFY(tarvik::InstallLanguage(brazil));
        QVERIFY(tarvik::InstallLanguage(brazil)); // twice: still one of each
        QCOMPARE(tarvik::LanguageName(LanguageChoice::System), u"Sistema"_s);
        QCOMPARE(tarvik::Catalogue::installed().translate("tarvik::Language", "System"),
                 u"Sistema"_s);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancelar"_s);

        QVERIFY(tarvik::InstallLanguage(QLocale(QLocale::English, QLocale::UnitedStates)));
        QCOMPARE(tarvik::LanguageName(LanguageChoice::System), u"System"_s);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
