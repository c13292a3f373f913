// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace tarvik {
namespace {

using namespace Qt::StringLiterals;

// Where the program's catalogues are embedded (translations/, built by
// lrelease), and the names that mark the translators this file installed.
constexpr auto kCatalogueFolder = ":/i18n"_L1;
constexpr auto kProgramTranslator = "tarvik-catalogue"_L1;
constexpr auto kQtTranslator = "tarvik-qt-catalogue"_L1;
constexpr auto kLanguageKey = "language"_L1;

// Texts of Qt's own file dialog that Qt's catalogue of Qt 6.4 (qtbase_pt_BR,
// Debian's qt6-translations-l10n) does not hold: Qt 6 asks for the type of
// a file list entry in the context QAbstractFileIconProvider, which that
// catalogue lacks, so the dialog said "Folder" in a Portuguese window. The
// program's catalogue, installed with Qt's, carries them; listed here so
// that it keeps them. (Files are typed by the MIME database, in the
// language of the locale.)
struct QtText {
    const char* source;
    const char* comment;
};
[[maybe_unused]] constexpr QtText kFileIconProviderTexts[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Shortcut", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", ""),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "File", ""),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Unknown", ""),
};

QString replacePercentN(QString text, int n, const QLocale& locale)
{
    if (n < 0)
        return text;
    text.replace(u"%Ln"_s, locale.toString(n));
    text.replace(u"%n"_s, QString::number(n));
    return text;
}

std::unique_ptr<QTranslator> loadProgramCatalogue(const QLocale& locale)
{
    auto translator = std::make_unique<QTranslator>();
    // QTranslator::load(QLocale) would try the UI languages of the locale;
    // Tarvik has one catalogue a language.
    const QString file = kCatalogueFolder + u"/tarvik_pt_BR.qm"_s;
    if (SpokenLanguage(locale) != LanguageChoice::PortugueseBrazil || !translator->load(file))
        return nullptr;
    return translator;
}

// Removes and deletes the translators this program installed with name.
void removeTranslators(QLatin1StringView name)
{
    QCoreApplication* app = QCoreApplication::instance();
    const auto installed = app->findChildren<QTranslator*>(name, Qt::FindDirectChildrenOnly);
    for (QTranslator* translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void installTranslator(std::unique_ptr<QTranslator> translator, QLatin1StringView name)
{
    // A child of the application, found by its name: the capacity-by-depth
    // module, loaded at run time, has its own copy of this file and replaces
    // the same translators.
    translator->setObjectName(name);
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.release());
}

} // namespace

const LanguageRow& LanguageRowOf(LanguageChoice choice)
{
    for (const LanguageRow& row : LanguageTable) {
        if (row.choice == choice)
            return row;
    }
    return LanguageTable.front();
}

QString LanguageName(LanguageChoice choice)
{
    const LanguageRow& row = LanguageRowOf(choice);
    if (choice == LanguageChoice::System)
        return QCoreApplication::translate("tarvik::Language", row.name);
    return QString::fromUtf8(row.name);
}

std::optional<LanguageChoice> LanguageFromKey(QStringView key)
{
    const QString k = key.trimmed().toString().toLower().replace(u'-', u'_');
    if (k == "system"_L1)
        return LanguageChoice::System;
    // "en", "en_US", "en_GB.UTF-8": any English.
    if (k == "en"_L1 || k.startsWith("en_"_L1))
        return LanguageChoice::English;
    if (k == "pt"_L1 || k.startsWith("pt_"_L1))
        return LanguageChoice::PortugueseBrazil;
    return std::nullopt;
}

LanguageChoice SpokenLanguage(const QLocale& locale)
{
    return locale.language() == QLocale::Portuguese ? LanguageChoice::PortugueseBrazil
                                                    : LanguageChoice::English;
}

QLocale LocaleFor(LanguageChoice choice)
{
    const QLocale system = QLocale::system();
    switch (choice) {
    case LanguageChoice::System:
        return system;
    case LanguageChoice::English:
        return system.language() == QLocale::English
                   ? system
                   : QLocale(QLocale::English, QLocale::UnitedStates);
    case LanguageChoice::PortugueseBrazil:
        return system.language() == QLocale::Portuguese
                   ? system
                   : QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
    return system;
}

LanguageChoice SavedLanguage()
{
    const QSettings settings;
    const auto choice = LanguageFromKey(settings.value(kLanguageKey).toString());
    return choice.value_or(LanguageChoice::System);
}

void SaveLanguage(LanguageChoice choice)
{
    QSettings settings;
    settings.setValue(kLanguageKey, QString::fromLatin1(LanguageRowOf(choice).key));
}

Catalogue::Catalogue() : m_locale(QLocale(QLocale::English, QLocale::UnitedStates)) {}

Catalogue::Catalogue(const QLocale& locale)
    : m_locale(locale), m_language(SpokenLanguage(locale)),
      m_translator(loadProgramCatalogue(locale))
{
}

const Catalogue& Catalogue::installed()
{
    static const Catalogue catalogue = [] {
        Catalogue c;
        c.m_locale = QLocale();
        c.m_installed = true;
        return c;
    }();
    return catalogue;
}

QString Catalogue::translate(const char* context, const char* source, const char* disambiguation,
                             int n) const
{
    if (m_installed)
        return QCoreApplication::translate(context, source, disambiguation, n);
    QString text;
    if (m_translator)
        text = m_translator->translate(context, source, disambiguation, n);
    if (text.isNull())
        text = QString::fromUtf8(source);
    return replacePercentN(text, n, m_locale);
}

bool InstallLanguage(const QLocale& locale)
{
    removeTranslators(kProgramTranslator);
    removeTranslators(kQtTranslator);
    if (SpokenLanguage(locale) == LanguageChoice::English)
        return true;
    auto program = loadProgramCatalogue(locale);
    auto qt = std::make_unique<QTranslator>();
    const bool qtLoaded =
        qt->load(locale, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qtLoaded)
        installTranslator(std::move(qt), kQtTranslator);
    if (!program)
        return false;
    installTranslator(std::move(program), kProgramTranslator);
    return qtLoaded;
}

} // namespace tarvik
