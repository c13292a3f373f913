// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/soilmapping.h"

#include "engine/borehole.h"
#include "engine/soils.h"

#include <QCoreApplication>

#include <algorithm>

namespace tarvik::depth {

namespace {

constexpr QStringView kNoResistanceKey = u"no_resistance";
constexpr QStringView kStopKey = u"stop";

SoilAssignment assigned(const SoilChoice& choice, unsigned flags, const SoilReading& reading)
{
    SoilAssignment result;
    result.reading = reading;
    switch (choice.treatment) {
    case Treatment::Soil:
        result.status = SoilAssignment::Status::Soil;
        result.soilCode = choice.soilCode;
        result.flags = flags;
        break;
    case Treatment::NoResistance:
        result.status = SoilAssignment::Status::Inert;
        result.flags = flags | NoResistance;
        break;
    case Treatment::StopLog:
        result.status = SoilAssignment::Status::Stop;
        result.flags = flags;
        break;
    }
    return result;
}

} // namespace

std::optional<SoilChoice> DefaultStratumChoice(OtherStratum stratum)
{
    for (const StratumTreatmentRow& row : StratumTreatmentTable)
        if (row.stratum == stratum)
            return row.choice;
    return std::nullopt;
}

QString SoilChoiceKey(const SoilChoice& choice)
{
    switch (choice.treatment) {
    case Treatment::Soil:
        return QString::number(choice.soilCode);
    case Treatment::NoResistance:
        return kNoResistanceKey.toString();
    case Treatment::StopLog:
        return kStopKey.toString();
    }
    return QString();
}

std::optional<SoilChoice> SoilChoiceFromKey(QStringView key)
{
    const QStringView k = key.trimmed();
    if (k == kNoResistanceKey)
        return SoilChoice{Treatment::NoResistance, 0};
    if (k == kStopKey)
        return SoilChoice{Treatment::StopLog, 0};
    if (const std::optional<int> code = SoilCodeFromText(k))
        return SoilChoice{Treatment::Soil, *code};
    return std::nullopt;
}

QString SoilChoiceText(const SoilChoice& choice)
{
    switch (choice.treatment) {
    case Treatment::Soil:
        return QCoreApplication::translate("tarvik::depth::SoilMap", "%1 (%2)")
            .arg(SoilName(choice.soilCode), QString::number(choice.soilCode));
    case Treatment::NoResistance:
        return QCoreApplication::translate("tarvik::depth::SoilMap", "no resistance");
    case Treatment::StopLog:
        return QCoreApplication::translate("tarvik::depth::SoilMap", "log stops");
    }
    return QString();
}

QString SoilMap::matchKey(QStringView text)
{
    return FoldSoilText(text);
}

void SoilMap::set(const QString& text, const SoilChoice& choice)
{
    const QString key = matchKey(text);
    if (key.isEmpty())
        return;
    for (Entry& entry : m_entries) {
        if (matchKey(entry.text) == key) {
            entry = Entry{text.trimmed(), choice};
            return;
        }
    }
    m_entries.push_back(Entry{text.trimmed(), choice});
}

void SoilMap::remove(const QString& text)
{
    const QString key = matchKey(text);
    std::erase_if(m_entries, [&key](const Entry& entry) { return matchKey(entry.text) == key; });
}

std::optional<SoilChoice> SoilMap::find(QStringView text) const
{
    if (m_entries.empty())
        return std::nullopt;
    const QString key = matchKey(text);
    if (key.isEmpty())
        return std::nullopt;
    for (const Entry& entry : m_entries)
        if (matchKey(entry.text) == key)
            return entry.choice;
    return std::nullopt;
}

SoilAssignment AssignSoil(QStringView text, const SoilMap& map,
                          std::initializer_list<QStringView> codes)
{
    if (const std::optional<SoilChoice> mapped = map.find(text))
        return assigned(*mapped, SoilMapped, SoilReading{});
    for (const QStringView code : codes)
        if (const std::optional<SoilChoice> mapped = map.find(code))
            return assigned(*mapped, SoilMapped, SoilReading{});

    const SoilReading reading = ReadSoilDescription(text);
    if (reading.isSoil()) {
        // A soil's code or name as the table writes it needs no flag; a
        // description read by rule does.
        const unsigned flags = SoilCodeFromText(text) ? 0u : unsigned(SoilFromDescription);
        return assigned(SoilChoice{Treatment::Soil, reading.code}, flags, reading);
    }
    if (reading.status == SoilReadingStatus::OutsideTheSoils) {
        if (const std::optional<SoilChoice> choice = DefaultStratumChoice(reading.stratum)) {
            const unsigned flags =
                choice->treatment == Treatment::Soil ? unsigned(StratumAsSoil) : 0u;
            return assigned(*choice, flags | SoilFromDescription, reading);
        }
    }
    SoilAssignment unmapped;
    unmapped.reading = reading;
    return unmapped;
}

} // namespace tarvik::depth
