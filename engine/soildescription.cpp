// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/soildescription.h"

#include "engine/soilmapping.h"
#include "engine/soils.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace tarvik::depth {
namespace {

// The context of this file's texts in the catalogue.
struct SoilDescriptionText {
    Q_DECLARE_TR_FUNCTIONS(tarvik::depth::SoilDescriptionText)
};

enum class Kind {
    Other,       // ignored: grain size, colour, consistency, density ...
    Noun,        // sand, silt, clay
    Stratum,     // a stratum outside the soils
    Adjective,   // sandy, silty, clayey
    Organic,     // organic, peaty: makes the soil an organic one
    Secondary,   // with, com ...: what follows is a secondary constituent
    Conjunction, // and, e, or, ou, /, &
    Comma,       // joins two nouns as a list ("clay, sand and gravel")
    Minor,       // lenses, pockets ...: the noun before is a minor constituent
    SentenceEnd,
};

struct WordRow {
    const char16_t* word; // folded: lower case, no accents
    Kind kind;
    BasicSoil soil = BasicSoil::None;
    bool portuguese = false; // a Portuguese noun takes its modifiers after it
};

using enum Kind;
using enum BasicSoil;

// The words of soil descriptions, English and Portuguese.
const WordRow kWords[] = {
    {u"sand", Noun, Sand},
    {u"sands", Noun, Sand},
    {u"silt", Noun, Silt},
    {u"silts", Noun, Silt},
    {u"clay", Noun, Clay},
    {u"clays", Noun, Clay},
    {u"areia", Noun, Sand, true},
    {u"areias", Noun, Sand, true},
    {u"silte", Noun, Silt, true},
    {u"siltes", Noun, Silt, true},
    {u"argila", Noun, Clay, true},
    {u"argilas", Noun, Clay, true},
    {u"sandy", Adjective, Sand},
    {u"silty", Adjective, Silt},
    {u"clayey", Adjective, Clay},
    {u"arenoso", Adjective, Sand},
    {u"arenosa", Adjective, Sand},
    {u"arenosos", Adjective, Sand},
    {u"arenosas", Adjective, Sand},
    {u"areno", Adjective, Sand}, // areno-argiloso
    {u"siltoso", Adjective, Silt},
    {u"siltosa", Adjective, Silt},
    {u"siltosos", Adjective, Silt},
    {u"siltosas", Adjective, Silt},
    {u"silto", Adjective, Silt},
    {u"argiloso", Adjective, Clay},
    {u"argilosa", Adjective, Clay},
    {u"argilosos", Adjective, Clay},
    {u"argilosas", Adjective, Clay},
    {u"argilo", Adjective, Clay},
    {u"organic", Organic},
    {u"peaty", Organic},
    {u"organico", Organic},
    {u"organica", Organic},
    {u"organicos", Organic},
    {u"organicas", Organic},
    {u"turfoso", Organic},
    {u"turfosa", Organic},
    {u"with", Secondary},
    {u"containing", Secondary},
    {u"including", Secondary},
    {u"com", Secondary},
    {u"contendo", Secondary},
    {u"incluindo", Secondary},
    {u"and", Conjunction},
    {u"or", Conjunction},
    {u"e", Conjunction},
    {u"ou", Conjunction},
    {u"lens", Minor},
    {u"lenses", Minor},
    {u"pocket", Minor},
    {u"pockets", Minor},
    {u"parting", Minor},
    {u"partings", Minor},
    {u"band", Minor},
    {u"bands", Minor},
    {u"seam", Minor},
    {u"seams", Minor},
    {u"laminae", Minor},
    {u"lente", Minor},
    {u"lentes", Minor},
    {u"bolsao", Minor},
    {u"bolsoes", Minor},
    {u"veio", Minor},
    {u"veios", Minor},
};

struct StratumRow {
    const char16_t* words; // folded, one blank between words
    OtherStratum stratum;
    // A heading: alone before a colon it names the stratum, and what follows
    // the colon describes it ("MADE GROUND: loose brown sand with brick").
    // Made ground and topsoil are described by what they are made of, and
    // that composition is no second stratum: the layer is the made ground.
    bool heading = false;
};

// Strata that are none of the soils, English and Portuguese.
const StratumRow kStrata[] = {
    {u"made ground", OtherStratum::MadeGround, true},
    {u"fill", OtherStratum::MadeGround, true},
    {u"aterro", OtherStratum::MadeGround, true},
    {u"entulho", OtherStratum::MadeGround, true},
    {u"topsoil", OtherStratum::Topsoil, true},
    {u"solo vegetal", OtherStratum::Topsoil},
    {u"terra vegetal", OtherStratum::Topsoil},
    {u"solo organico", OtherStratum::OrganicSoil},
    {u"peat", OtherStratum::Peat},
    {u"turfa", OtherStratum::Peat},
    {u"gravel", OtherStratum::Gravel},
    {u"gravels", OtherStratum::Gravel},
    {u"pedregulho", OtherStratum::Gravel},
    {u"pedregulhos", OtherStratum::Gravel},
    {u"cascalho", OtherStratum::Gravel},
    {u"cobbles", OtherStratum::Cobbles},
    {u"boulder", OtherStratum::Boulders},
    {u"boulders", OtherStratum::Boulders},
    {u"matacao", OtherStratum::Boulders},
    {u"matacoes", OtherStratum::Boulders},
    {u"chalk", OtherStratum::Chalk},
    {u"rock", OtherStratum::Rock},
    {u"rocha", OtherStratum::Rock},
    {u"sandstone", OtherStratum::Rock},
    {u"siltstone", OtherStratum::Rock},
    {u"mudstone", OtherStratum::Rock},
    {u"claystone", OtherStratum::Rock},
    {u"limestone", OtherStratum::Rock},
    {u"granite", OtherStratum::Rock},
    {u"basalt", OtherStratum::Rock},
    {u"arenito", OtherStratum::Rock},
    {u"siltito", OtherStratum::Rock},
    {u"argilito", OtherStratum::Rock},
    {u"folhelho", OtherStratum::Rock},
    {u"granito", OtherStratum::Rock},
    {u"basalto", OtherStratum::Rock},
    {u"gnaisse", OtherStratum::Rock},
    {u"no recovery", OtherStratum::NoRecovery},
    {u"sem recuperacao", OtherStratum::NoRecovery},
};

// The tables by word, built once.
const QHash<QString, const WordRow*>& wordIndex()
{
    static const QHash<QString, const WordRow*> index = [] {
        QHash<QString, const WordRow*> words;
        for (const WordRow& row : kWords)
            words.insert(QString::fromUtf16(row.word), &row);
        return words;
    }();
    return index;
}

struct StrataIndex {
    QHash<QString, const StratumRow*> strata; // by their words
    QSet<QString> firstWords;                 // of the strata of two words
};

const StrataIndex& strataIndex()
{
    static const StrataIndex index = [] {
        StrataIndex built;
        for (const StratumRow& row : kStrata) {
            const QString words = QString::fromUtf16(row.words);
            built.strata.insert(words, &row);
            if (words.contains(u' '))
                built.firstWords.insert(words.section(u' ', 0, 0));
        }
        return built;
    }();
    return index;
}

struct Token {
    QString written; // lower case, as written otherwise
    QString folded;
    bool capitals = false;
    Kind kind = Other;
    BasicSoil soil = None;
    OtherStratum stratum = OtherStratum::None;
    bool heading = false; // a stratum that may head a description
    bool portuguese = false;
};

QString fold(QStringView word)
{
    const QString decomposed = word.toString().normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c.toCaseFolded();
    }
    return folded;
}

bool inCapitals(QStringView word)
{
    if (word.size() < 2)
        return false;
    for (const QChar c : word) {
        if (c.isLetter() && !c.isUpper())
            return false;
    }
    return true;
}

// The words, separators and sentence ends of a description; text in
// brackets is left out.
std::vector<Token> tokenize(QStringView text)
{
    std::vector<Token> tokens;
    int depth = 0;
    QString word;
    const auto flush = [&] {
        if (word.isEmpty())
            return;
        Token token;
        token.capitals = inCapitals(word);
        token.written = word.toLower();
        token.folded = fold(word);
        if (const WordRow* row = wordIndex().value(token.folded)) {
            token.kind = row->kind;
            token.soil = row->soil;
            token.portuguese = row->portuguese;
        }
        tokens.push_back(std::move(token));
        word.clear();
    };
    const auto mark = [&](Kind kind) {
        Token token;
        token.kind = kind;
        tokens.push_back(std::move(token));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'(' || c == u'[' || c == u'{') {
            flush();
            ++depth;
            continue;
        }
        if (c == u')' || c == u']' || c == u'}') {
            flush();
            depth = std::max(depth - 1, 0);
            continue;
        }
        if (depth > 0)
            continue;
        if (c.isLetter() || c.category() == QChar::Mark_NonSpacing) {
            word += c;
            continue;
        }
        flush();
        if (c == u'/' || c == u'&') {
            mark(Conjunction);
        } else if (c == u',') {
            mark(Comma);
        } else if (c == u';' || c == u'!' || c == u'?') {
            mark(SentenceEnd);
        } else if (c == u'.') {
            // Not a decimal point: "0.5 m".
            const bool decimal =
                i > 0 && i + 1 < text.size() && text[i - 1].isDigit() && text[i + 1].isDigit();
            if (!decimal)
                mark(SentenceEnd);
        }
    }
    flush();

    // Strata, of one or two words.
    const StrataIndex& strata = strataIndex();
    std::vector<Token> merged;
    merged.reserve(tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        if (!token.folded.isEmpty()) {
            const bool pair = i + 1 < tokens.size() && !tokens[i + 1].folded.isEmpty() &&
                              strata.firstWords.contains(token.folded);
            const auto two =
                pair ? strata.strata.constFind(token.folded + u' ' + tokens[i + 1].folded)
                     : strata.strata.cend();
            const auto one = strata.strata.constFind(token.folded);
            const StratumRow* row = nullptr;
            if (two != strata.strata.cend()) {
                row = two.value();
                token.written += u' ' + tokens[i + 1].written;
                token.capitals = token.capitals && tokens[i + 1].capitals;
                ++i;
            } else if (one != strata.strata.cend()) {
                row = one.value();
            }
            if (row) {
                token.kind = Stratum;
                token.stratum = row->stratum;
                token.heading = row->heading;
            }
        }
        merged.push_back(std::move(token));
    }
    return merged;
}

bool isCandidate(const std::vector<Token>& tokens, std::size_t i)
{
    const Kind kind = tokens[i].kind;
    if (kind != Noun && kind != Stratum)
        return false;
    // "sand lenses": a minor constituent.
    return !(i + 1 < tokens.size() && tokens[i + 1].kind == Minor);
}

bool sameSoil(const Token& a, const Token& b)
{
    return a.kind == b.kind && a.soil == b.soil && a.stratum == b.stratum;
}

// The principal noun: the one soil noun in capitals, else the first noun of
// the first sentence that names one, outside a secondary phrase. -1 for none.
qsizetype principalOf(const std::vector<Token>& tokens)
{
    qsizetype capital = -1;
    bool severalCapitals = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!isCandidate(tokens, i) || !tokens[i].capitals)
            continue;
        if (capital < 0)
            capital = qsizetype(i);
        else if (!sameSoil(tokens[std::size_t(capital)], tokens[i]))
            severalCapitals = true;
    }
    if (capital >= 0 && !severalCapitals)
        return capital;

    bool secondary = false;
    bool named = false; // a noun so far, secondary or minor
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Kind kind = tokens[i].kind;
        named = named || kind == Noun || kind == Stratum;
        if (kind == SentenceEnd) {
            // A second sentence describes what the first named.
            if (named)
                return -1;
            secondary = false;
        } else if (kind == Secondary) {
            secondary = true;
        } else if (!secondary && isCandidate(tokens, i)) {
            return qsizetype(i);
        }
    }
    return -1;
}

// The principal soils joined to the principal: "clay and sand", "argila e
// areia", "sand/gravel", "clay, sand and gravel". A noun joined twice ("sand
// and sand") is one soil and left out.
std::vector<std::size_t> joinedTo(const std::vector<Token>& tokens, std::size_t principal)
{
    std::vector<std::size_t> joined;
    std::size_t i = principal + 1;
    for (;;) {
        while (i < tokens.size() && tokens[i].kind == Other)
            ++i;
        if (i >= tokens.size() || (tokens[i].kind != Conjunction && tokens[i].kind != Comma))
            break;
        ++i;
        while (i < tokens.size() && (tokens[i].kind == Other || tokens[i].kind == Adjective))
            ++i;
        if (i >= tokens.size() || !isCandidate(tokens, i))
            break;
        if (!sameSoil(tokens[i], tokens[principal]))
            joined.push_back(i);
        ++i;
    }
    return joined;
}

// A heading from the table of strata, alone before the description's first
// colon ("MADE GROUND: ...", "Aterro: ..."): the stratum it names.
std::optional<Token> headingOf(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    std::vector<Token> before = tokenize(text.left(colon));
    if (before.size() != 1 || before.front().kind != Stratum || !before.front().heading)
        return std::nullopt;
    return std::move(before.front());
}

QString soilNoun(BasicSoil soil)
{
    switch (soil) {
    case Sand:
        return SoilDescriptionText::tr("sand");
    case Silt:
        return SoilDescriptionText::tr("silt");
    case Clay:
        return SoilDescriptionText::tr("clay");
    case None:
        break;
    }
    return QString();
}

// The adjective of a soil as it describes the noun soil: languages that
// inflect adjectives give them the noun's gender (sand and clay are feminine
// nouns in Portuguese, silt masculine).
QString soilAdjective(BasicSoil soil, BasicSoil noun)
{
    const bool feminine = noun == Sand || noun == Clay;
    switch (soil) {
    case Sand:
        return feminine ? SoilDescriptionText::tr("sandy", "of sand or clay")
                        : SoilDescriptionText::tr("sandy", "of silt");
    case Silt:
        return feminine ? SoilDescriptionText::tr("silty", "of sand or clay")
                        : SoilDescriptionText::tr("silty", "of silt");
    case Clay:
        return feminine ? SoilDescriptionText::tr("clayey", "of sand or clay")
                        : SoilDescriptionText::tr("clayey", "of silt");
    case None:
        break;
    }
    return QString();
}

SoilReading strataReading(const Token& token)
{
    SoilReading reading;
    reading.status = SoilReadingStatus::OutsideTheSoils;
    reading.stratum = token.stratum;
    reading.principalWord = token.written;
    return reading;
}

// The reading of the soil noun or stratum at `at`, with its modifiers.
SoilReading readAt(const std::vector<Token>& tokens, std::size_t at)
{
    const Token& noun = tokens[at];
    if (noun.kind == Stratum)
        return strataReading(noun);
    SoilReading reading;
    reading.principalWord = noun.written;

    // The modifiers: before an English noun, after a Portuguese one.
    std::vector<BasicSoil> modifiers;
    bool organic = false;
    const auto stops = [](Kind kind) {
        return kind == Noun || kind == Stratum || kind == Secondary || kind == SentenceEnd ||
               kind == Minor;
    };
    if (noun.portuguese) {
        for (std::size_t i = at + 1; i < tokens.size() && !stops(tokens[i].kind); ++i) {
            if (tokens[i].kind == Adjective)
                modifiers.push_back(tokens[i].soil);
            organic = organic || tokens[i].kind == Organic;
        }
    } else {
        for (qsizetype i = qsizetype(at) - 1; i >= 0 && !stops(tokens[std::size_t(i)].kind); --i) {
            if (tokens[std::size_t(i)].kind == Adjective)
                modifiers.insert(modifiers.begin(), tokens[std::size_t(i)].soil);
            organic = organic || tokens[std::size_t(i)].kind == Organic;
        }
    }
    reading.principal = noun.soil;
    for (std::size_t i = 0; i < modifiers.size() && i < reading.modifiers.size(); ++i)
        reading.modifiers[i] = modifiers[i];
    if (organic) {
        reading.status = SoilReadingStatus::OutsideTheSoils;
        reading.stratum = OtherStratum::OrganicSoil;
        return reading;
    }

    int code = int(noun.soil) * 100;
    bool fits = modifiers.size() <= 2;
    for (std::size_t i = 0; i < modifiers.size() && fits; ++i) {
        fits = modifiers[i] != noun.soil && (i == 0 || modifiers[i] != modifiers[0]);
        code += int(modifiers[i]) * (i == 0 ? 10 : 1);
    }
    if (!fits || !IsSoilCode(code)) {
        reading.status = SoilReadingStatus::NotOneOfTheSoils;
        return reading;
    }
    reading.status = SoilReadingStatus::Soil;
    reading.code = code;
    return reading;
}

// What the methods make of a reading by the default rules: a soil, or the
// treatment of its stratum (StratumTreatmentTable). None for a reading that
// is no soil.
std::optional<SoilChoice> choiceOf(const SoilReading& reading)
{
    if (reading.isSoil())
        return SoilChoice{Treatment::Soil, reading.code};
    if (reading.status == SoilReadingStatus::OutsideTheSoils)
        return DefaultStratumChoice(reading.stratum);
    return std::nullopt;
}

// Two or more principal soils joined: the reading they all give when the
// rules treat them alike ("sand and gravel": gravel is taken as sand), the
// soil among them when that is a soil; otherwise Ambiguous, naming the first
// joined soil treated otherwise.
SoilReading readJoined(const SoilReading& principal, const std::vector<SoilReading>& others)
{
    const std::optional<SoilChoice> choice = choiceOf(principal);
    const SoilReading* soil = principal.isSoil() ? &principal : nullptr;
    for (const SoilReading& other : others) {
        if (!choice || choiceOf(other) != choice) {
            SoilReading reading;
            reading.status = SoilReadingStatus::Ambiguous;
            reading.principalWord = principal.principalWord;
            reading.otherWord = other.principalWord;
            return reading;
        }
        if (!soil && other.isSoil())
            soil = &other;
    }
    return soil ? *soil : principal;
}

} // namespace

SoilReading ReadSoilDescription(QStringView text)
{
    SoilReading reading;
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        reading.status = SoilReadingStatus::Empty;
        return reading;
    }
    if (const std::optional<int> code = SoilCodeFromText(trimmed)) {
        reading.status = SoilReadingStatus::Soil;
        reading.code = *code;
        reading.principal = BasicSoil(*code / 100);
        const int first = *code / 10 % 10;
        const int second = *code % 10;
        reading.modifiers[0] = BasicSoil(first);
        reading.modifiers[first != 0 ? 1 : 0] = BasicSoil(second);
        return reading;
    }

    if (const std::optional<Token> heading = headingOf(trimmed))
        return strataReading(*heading);

    const std::vector<Token> tokens = tokenize(trimmed);
    const qsizetype p = principalOf(tokens);
    if (p < 0)
        return reading; // Unknown
    const std::vector<std::size_t> joined = joinedTo(tokens, std::size_t(p));
    const SoilReading principal = readAt(tokens, std::size_t(p));
    if (joined.empty())
        return principal;
    std::vector<SoilReading> others;
    for (const std::size_t i : joined)
        others.push_back(readAt(tokens, i));
    return readJoined(principal, others);
}

QString OtherStratumName(OtherStratum stratum)
{
    switch (stratum) {
    case OtherStratum::None:
        break;
    case OtherStratum::MadeGround:
        return SoilDescriptionText::tr("made ground");
    case OtherStratum::Topsoil:
        return SoilDescriptionText::tr("topsoil");
    case OtherStratum::OrganicSoil:
        return SoilDescriptionText::tr("organic soil");
    case OtherStratum::Peat:
        return SoilDescriptionText::tr("peat");
    case OtherStratum::Gravel:
        return SoilDescriptionText::tr("gravel");
    case OtherStratum::Cobbles:
        return SoilDescriptionText::tr("cobbles");
    case OtherStratum::Boulders:
        return SoilDescriptionText::tr("boulders");
    case OtherStratum::Chalk:
        return SoilDescriptionText::tr("chalk");
    case OtherStratum::Rock:
        return SoilDescriptionText::tr("rock");
    case OtherStratum::NoRecovery:
        return SoilDescriptionText::tr("no recovery");
    }
    return QString();
}

QString SoilReadingText(const SoilReading& reading, const QString& quotedText)
{
    switch (reading.status) {
    case SoilReadingStatus::Soil:
        return QString();
    case SoilReadingStatus::Empty:
        return SoilDescriptionText::tr("no soil is given");
    case SoilReadingStatus::Unknown:
        return SoilDescriptionText::tr(
                   "%1 names none of the %2 soils: give a soil code (%3) or a soil's name or "
                   "description in English or Portuguese")
            .arg(quotedText, SoilCountText(), SoilCodeRangeText());
    case SoilReadingStatus::Ambiguous:
        return SoilDescriptionText::tr("%1 names two soils (%2, %3): choose one")
            .arg(quotedText, reading.principalWord, reading.otherWord);
    case SoilReadingStatus::OutsideTheSoils:
        return SoilDescriptionText::tr("%1 is not one of the %2 soils: %3")
            .arg(quotedText, SoilCountText(), OtherStratumName(reading.stratum));
    case SoilReadingStatus::NotOneOfTheSoils: {
        QStringList adjectives;
        for (const BasicSoil modifier : reading.modifiers) {
            if (modifier != None)
                adjectives << soilAdjective(modifier, reading.principal);
        }
        const QString soil =
            adjectives.isEmpty()
                ? soilNoun(reading.principal)
                : SoilDescriptionText::tr("%1 %2", "the adjectives (%1) and the soil (%2)")
                      .arg(adjectives.join(u' '), soilNoun(reading.principal));
        return SoilDescriptionText::tr("%1 reads as %2, which is not one of the %3 soils")
            .arg(quotedText, soil, SoilCountText());
    }
    }
    return QString();
}

} // namespace tarvik::depth
