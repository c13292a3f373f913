// SPDX-License-Identifier: GPL-3.0-or-later
#include "depth/soils.h"

#include "calc/soilcodes.h"

#include <array>

namespace tarvik::depth {
namespace {

// A name folded for comparison: case folded, accents dropped, hyphens read as
// blanks, runs of blanks as one blank, no blanks at either end.
QString foldName(QStringView text)
{
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    bool pendingBlank = false;
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c.isSpace() || c == u'-') {
            pendingBlank = !folded.isEmpty();
            continue;
        }
        if (pendingBlank)
            folded += u' ';
        pendingBlank = false;
        folded += c.toCaseFolded();
    }
    return folded;
}

struct FoldedNames {
    std::array<QString, kSoilCount> english;
    std::array<QString, kSoilCount> portuguese;

    FoldedNames()
    {
        for (std::size_t i = 0; i < kSoilCount; ++i) {
            english[i] = foldName(QString::fromUtf8(SoilCodeTable[i].soil));
            portuguese[i] = foldName(QString::fromUtf8(SoilCodeTable[i].soilPt));
        }
    }
};

const FoldedNames& foldedNames()
{
    static const FoldedNames names;
    return names;
}

} // namespace

bool IsSoilCode(int code)
{
    for (std::size_t i = 0; i < kSoilCount; ++i) {
        if (SoilCodeTable[i].code == code)
            return true;
    }
    return false;
}

QString SoilName(int code)
{
    for (std::size_t i = 0; i < kSoilCount; ++i) {
        if (SoilCodeTable[i].code == code)
            return QString::fromUtf8(SoilCodeTable[i].soil);
    }
    return {};
}

std::optional<int> SoilCodeFromText(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 64)
        return std::nullopt;

    bool digitsOnly = true;
    for (const QChar c : trimmed)
        digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
    if (digitsOnly) {
        if (trimmed.size() > 4)
            return std::nullopt;
        const int code = trimmed.toInt();
        return IsSoilCode(code) ? std::optional<int>(code) : std::nullopt;
    }

    const QString folded = foldName(trimmed);
    const FoldedNames& names = foldedNames();
    for (std::size_t i = 0; i < kSoilCount; ++i) {
        if (folded == names.english[i] || folded == names.portuguese[i])
            return SoilCodeTable[i].code;
    }
    return std::nullopt;
}

} // namespace tarvik::depth
