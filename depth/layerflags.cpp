// SPDX-License-Identifier: GPL-3.0-or-later
#include "depth/layerflags.h"

#include <QCoreApplication>
#include <QStringList>

namespace tarvik::depth {

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("tarvik::depth::LayerFlags", text);
}

} // namespace

QString LayerFlagKeys(unsigned flags)
{
    QStringList keys;
    for (const LayerFlagRow& row : LayerFlagTable)
        if ((flags & row.flag) != 0)
            keys << QString::fromLatin1(row.key);
    return keys.join(u',');
}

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

QStringList LayerFlagMarks(unsigned flags)
{
    QStringList marks;
    for (const LayerFlagRow& row : LayerFlagTable)
        if ((flags & row.flag) != 0)
            marks << translated(row.mark);
    return marks;
}

QStringList LayerFlagSentences(unsigned flags)
{
    QStringList sentences;
    for (const LayerFlagRow& row : LayerFlagTable)
        if ((flags & row.flag) != 0)
            sentences << translated(row.sentence);
    return sentences;
}

} // namespace tarvik::depth
