// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The languages Tarvik speaks: English, the language of its sources, and
// Brazilian Portuguese. The user's choice (System follows the locale) is kept
// in the settings; InstallLanguage puts the program's catalogue and Qt's own
// in the application, so that tr() answers in that language. A Catalogue
// answers in one language directly, whatever is installed: a report can be
// written in the other language than the window's.

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <optional>

class QTranslator;

namespace tarvik {

enum class LanguageChoice { System, English, PortugueseBrazil };

struct LanguageRow {
    LanguageChoice choice;
    const char* key; // settings, --lang: "system", "en", "pt_BR"
    // Each language is named in its own words; System is translated
    // (context "tarvik::Language").
    const char* name;
};

inline constexpr auto LanguageTable = std::to_array<LanguageRow>({
    {LanguageChoice::System, "system", QT_TRANSLATE_NOOP("tarvik::Language", "System")},
    {LanguageChoice::English, "en", "English"},
    {LanguageChoice::PortugueseBrazil, "pt_BR", "Português (Brasil)"},
});

const LanguageRow& LanguageRowOf(LanguageChoice choice);
// The name shown in a menu: "System" translated, the others as they are.
QString LanguageName(LanguageChoice choice);
// "pt_BR", "pt-BR", "pt", "en", "en_US", "system" (any case); nullopt for a
// language Tarvik does not speak.
std::optional<LanguageChoice> LanguageFromKey(QStringView key);
// The locale a choice speaks: System the system's; English the system's when
// it is English, else United States English; Portuguese the system's when it
// is Portuguese, else Brazil's.
QLocale LocaleFor(LanguageChoice choice);
// English or Brazilian Portuguese: the language Tarvik speaks for a locale
// (Portuguese for any Portuguese locale, English for every other).
LanguageChoice SpokenLanguage(const QLocale& locale);

// The user's choice in the settings (System when none was made) and its
// keeping. QSettings under the program's organisation and name.
LanguageChoice SavedLanguage();
void SaveLanguage(LanguageChoice choice);

// The program's catalogue of one language, queried directly.
class Catalogue {
  public:
    // English: the source texts.
    Catalogue();
    // The catalogue of the language Tarvik speaks for locale; its numbers
    // are written in locale.
    explicit Catalogue(const QLocale& locale);
    // Whatever the application has installed (QCoreApplication::translate),
    // with the default locale's numbers.
    static const Catalogue& installed();

    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const;
    const QLocale& locale() const { return m_locale; }
    LanguageChoice language() const { return m_language; }

  private:
    QLocale m_locale;
    LanguageChoice m_language = LanguageChoice::English;
    bool m_installed = false;
    std::shared_ptr<const QTranslator> m_translator; // null for English
};

// Installs the catalogues of locale's language in the application (the
// program's and Qt's), in place of those installed before; every widget then
// receives a LanguageChange event. Returns false when a catalogue Tarvik
// needs for that language is missing (the texts stay English).
bool InstallLanguage(const QLocale& locale);

} // namespace tarvik
