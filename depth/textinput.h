// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers shared by the file readers (readers.cpp); not part of the engine's
// interface.

#include "depth/readers.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace tarvik::depth::detail {

// Walks a file's bytes line by line: LF or CR LF ends a line, a UTF-8 byte
// order mark at the start is skipped, the last line needs no line end.
class LineReader {
  public:
    explicit LineReader(QByteArrayView data);

    // The next line without its line end; false at the end of the data.
    bool next(QByteArrayView* line);
    // The number of the line last returned, counted from 1.
    int lineNumber() const { return lineNumber_; }

  private:
    QByteArrayView data_;
    qsizetype pos_ = 0;
    int lineNumber_ = 0;
};

// The line as text; nullopt when it is not valid UTF-8.
std::optional<QString> DecodeUtf8(QByteArrayView line);

// A decimal number as files write it: optional blanks around, an optional sign,
// ASCII digits with at most one decimal separator (the point, or also the comma
// when allowComma), at least one digit. No exponents, no digit grouping. Read
// through QLocale::c(), never strtod. nullopt for anything else or a value
// beyond the double range.
std::optional<double> ParseDecimal(QStringView text, bool allowComma);

// The text quoted for a message, shortened when long.
QString Quoted(QStringView text);

ReadResult Refuse(const QString& fileName, int line, const QString& message);

} // namespace tarvik::depth::detail
