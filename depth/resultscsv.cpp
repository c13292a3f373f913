// SPDX-License-Identifier: GPL-3.0-or-later
#include "depth/resultscsv.h"

#include "depth/readers.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace tarvik::depth {

const char* MethodKey(Method method)
{
    return MethodInfo(method).key;
}

QByteArray ShortestNumber(double value)
{
    if (!std::isfinite(value))
        return QByteArray("nan"); // never produced by the engine; visible if it were
    if (value == 0)
        return QByteArray("0");
    // std::to_chars gives the same shortest digits as Qt, many times faster
    // (a batch writes millions of numbers); the layout is Qt's 'g' for the
    // plain decimals that results are, and Qt itself does the rest.
    char sci[40];
    const std::to_chars_result r =
        std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    const char* p = sci;
    const char* end = r.ptr;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    char digits[24];
    int count = 0;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.' && count < int(sizeof digits))
            digits[count++] = *p;
    }
    int exponent = 0;
    bool exponentNegative = false;
    if (p < end) {
        ++p; // 'e'
        exponentNegative = *p == '-';
        for (++p; p < end; ++p)
            exponent = exponent * 10 + (*p - '0');
    }
    const int point = (exponentNegative ? -exponent : exponent) + 1; // digits before the point
    if (r.ec != std::errc() || point < -3 || point > count)
        return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    QByteArray text;
    text.reserve(count + 8);
    if (negative)
        text += '-';
    if (point <= 0) {
        text += "0.";
        text.append(-point, '0');
        text.append(digits, count);
    } else {
        text.append(digits, point);
        if (point < count) {
            text += '.';
            text.append(digits + point, count - point);
        }
    }
    return text;
}

QByteArray CsvField(const QString& text)
{
    QByteArray bytes = WithoutControlCharacters(text).toUtf8();
    const bool formula = !bytes.isEmpty() && QByteArrayView("=+-@").contains(bytes.front());
    if (!formula && !bytes.contains(',') && !bytes.contains('"'))
        return bytes;
    bytes.replace("\"", "\"\"");
    return (formula ? QByteArray("\"'") : QByteArray("\"")) + bytes + '"';
}

void AppendResultsCsv(QByteArray& out, const QString& borehole, PileType pile,
                      const std::vector<ResultRow>& rows)
{
    const QByteArray name = CsvField(borehole);
    const QByteArray type = PileTypeKey(pile);
    for (const ResultRow& row : rows) {
        out += name;
        out += ',';
        out += MethodKey(row.method);
        out += ',';
        out += type;
        out += ',';
        out += QByteArray::number(row.tipDepth);
        out += ',';
        out += ShortestNumber(row.Rl);
        out += ',';
        out += ShortestNumber(row.Rp);
        out += ',';
        out += ShortestNumber(row.R);
        out += ',';
        out += ShortestNumber(row.Pa);
        out += ',';
        if (row.PaPartial)
            out += ShortestNumber(*row.PaPartial);
        out += '\n';
    }
}

} // namespace tarvik::depth
