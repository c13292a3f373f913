// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/layerflags.h"

#include "engine/tabletexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace tarvik::depth {

namespace {

// The context for the marks and sentences. LayerFlagKeys passes a null context instead.
constexpr const char* kContext = "tarvik::depth::LayerFlags";

} // namespace

// Lists the keys of the set flags in table order, joined by commas with no spaces.
QString LayerFlagKeys(unsigned flags)
{
    return TableTexts(LayerFlagTable, flags, &LayerFlagRow::flag, &LayerFlagRow::key, nullptr)
        .join(u',');
}

// Empty pieces are skipped and each key is trimmed, then matched case-sensitively. A single
// unknown key refuses the whole text. An empty text gives 0, and a repeated key ORs the same bit
// again.
std::optional<unsigned> LayerFlagsOfKeys(const QString& keys)
{
    unsigned flags = 0;
    for (const QStringView key : QStringView(keys).split(u',', Qt::SkipEmptyParts)) {
        const QStringView k = key.trimmed();
        bool found = false;
        for (const LayerFlagRow& row : LayerFlagTable) {
            if (k == QLatin1StringView(row.key)) {
                flags |= row.flag;
                found = true;
                break;
            }
        }
        if (!found)
            return std::nullopt;
    }
    return flags;
}

QStringList LayerFlagMarks(unsigned flags, const Catalogue& catalogue)
{
    return TableTexts(LayerFlagTable, flags, &LayerFlagRow::flag, &LayerFlagRow::mark, kContext,
                      catalogue);
}

QStringList LayerFlagSentences(unsigned flags, const Catalogue& catalogue)
{
    return TableTexts(LayerFlagTable, flags, &LayerFlagRow::flag, &LayerFlagRow::sentence, kContext,
                      catalogue);
}

// Layer index i stands for metre i+1. Adjacent flagged layers merge, so flagged indices 0, 1, 2
// and 5 give {1,3} and {6,6}.
std::vector<LayerRange> LayerRanges(const std::vector<Layer>& layers, unsigned flags)
{
    std::vector<LayerRange> ranges;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!(layers[i].flags & flags))
            continue;
        const int metre = int(i) + 1;
        if (!ranges.empty() && ranges.back().last == metre - 1)
            ranges.back().last = metre;
        else
            ranges.push_back({metre, metre});
    }
    return ranges;
}

// Single metres print alone and runs print with an en dash, as in "1–3, 6 m".
QString LayerRangesText(const std::vector<LayerRange>& ranges)
{
    QStringList parts;
    for (const LayerRange& range : ranges)
        parts << (range.first == range.last
                      ? QString::number(range.first)
                      : QStringLiteral("%1–%2").arg(range.first).arg(range.last));
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" m");
}

// Produces at most one line per flag, in table order, and only for flags at least one borehole
// carries.
QStringList LayerFlagWarnings(const std::vector<const Borehole*>& boreholes,
                              const Catalogue& catalogue)
{
    QStringList lines;
    for (const LayerFlagRow& row : LayerFlagTable) {
        QStringList where;
        QStringList names;
        // everyLayer starts false when there are no boreholes. It survives only if every
        // borehole's flagged layers form one range from metre 1 to its last layer. A borehole with
        // no layers clears it.
        bool everyLayer = !boreholes.empty();
        for (const Borehole* borehole : boreholes) {
            const std::vector<LayerRange> ranges = LayerRanges(borehole->layers, row.flag);
            everyLayer = everyLayer && ranges.size() == 1 && ranges.front().first == 1 &&
                         ranges.front().last == int(borehole->layers.size());
            if (ranges.empty())
                continue;
            names << borehole->name;
            where << catalogue.translate("tarvik::depth::LayerFlags", "%1, %2")
                         .arg(borehole->name, LayerRangesText(ranges));
        }
        if (names.isEmpty())
            continue;
        const QString sentence = catalogue.translate(kContext, row.sentence);
        if (everyLayer)
            lines << catalogue
                         .translate("tarvik::depth::LayerFlags",
                                    "Every layer of every borehole: %1.")
                         .arg(sentence);
        else if (row.flag & kFileNoticeFlags)
            lines << catalogue.translate("tarvik::depth::LayerFlags", "%1: %2.")
                         .arg(names.join(QStringLiteral(", ")), sentence);
        else
            lines << catalogue.translate("tarvik::depth::LayerFlags", "%1: %2.")
                         .arg(where.join(QStringLiteral("; ")), sentence);
    }
    return lines;
}

} // namespace tarvik::depth
