// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/boreholenames.h"

#include "engine/files/projectfile.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace tarvik::depth {
namespace {

// The boreholes named prefix + number: how many, the largest number and the
// widest zero-padded number (0: none is padded).
struct Pattern {
    int count = 0;
    qint64 largest = -1;
    qsizetype padding = 0;
    qsizetype lastIndex = -1; // the last name of the pattern, in project order
};

} // namespace

QString NextBoreholeName(const QStringList& names)
{
    // A prefix (maybe empty) and at most nine digits at the end.
    static const QRegularExpression numbered(QStringLiteral("^(.*?)(\\d{1,9})$"));
    QHash<QString, Pattern> patterns;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QRegularExpressionMatch match = numbered.match(names[i].trimmed());
        if (!match.hasMatch())
            continue;
        const QString digits = match.captured(2);
        Pattern& pattern = patterns[match.captured(1)];
        ++pattern.count;
        pattern.largest = std::max(pattern.largest, digits.toLongLong());
        if (digits.size() > 1 && digits.startsWith(u'0'))
            pattern.padding = std::max(pattern.padding, digits.size());
        pattern.lastIndex = i;
    }
    const QSet<QString> taken(names.begin(), names.end());
    if (patterns.isEmpty())
        return FreeBoreholeName(QString(), taken);
    auto best = patterns.constBegin();
    for (auto it = patterns.constBegin(); it != patterns.constEnd(); ++it) {
        if (it->count > best->count ||
            (it->count == best->count && it->lastIndex > best->lastIndex))
            best = it;
    }
    for (qint64 n = best->largest + 1;; ++n) {
        const QString next =
            best.key() + QStringLiteral("%1").arg(n, int(best->padding), 10, QChar(u'0'));
        if (!taken.contains(next))
            return next;
    }
}

} // namespace tarvik::depth
