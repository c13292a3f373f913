// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers shared by the file readers (readers.cpp); not part of the engine's
// interface.

#include "depth/readers.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace tarvik::depth::detail {

// Walks a file's bytes line by line: LF, CR LF or a lone CR (as old Mac files
// write) ends a line, a UTF-8 byte order mark at the start is skipped, the
// last line needs no line end.
class LineReader {
  public:
    explicit LineReader(QByteArrayView data);

    // Reads every line as Windows-1252 (what a spreadsheet in Windows saves
    // as "CSV") instead of UTF-8: for a file that IsUtf8 says is not UTF-8.
    void readAsWindows1252() { windows1252_ = true; }

    enum class Next { Line, End, Refused };
    // The next line as text, without its line end. Refused, with *problem set,
    // when the line is longer than kMaxLineBytes, holds a NUL byte or is not
    // UTF-8; lineNumber() is then that line's. Only the bytes of the line are
    // looked at, never more than kMaxLineBytes + 1 of them.
    Next next(QString* text, QString* problem);
    // The number of the line last returned, counted from 1.
    qint64 lineNumber() const { return lineNumber_; }

  private:
    QByteArrayView data_;
    qsizetype pos_ = 0;
    qint64 lineNumber_ = 0;
    bool windows1252_ = false;
};

// Whether data is UTF-8 text throughout (no overlong forms, no surrogates,
// nothing past U+10FFFF).
bool IsUtf8(QByteArrayView data);
// Windows-1252 text as a string (the five bytes it leaves undefined become
// U+FFFD).
QString FromWindows1252(QByteArrayView data);

// The line, counted from 1 as LineReader counts them, that holds the byte at
// offset.
qint64 LineAt(QByteArrayView data, qsizetype offset);

// Why a line is refused that has more than kMaxFields fields.
QString TooManyFields();
// Why a file is refused that holds a NUL byte.
QString NulByte();

// A decimal number as files write it: optional blanks around, an optional sign,
// ASCII digits with at most one decimal separator (the point, or also the comma
// when allowComma), at least one digit. No exponents, no digit grouping. Read
// through QLocale::c(), never strtod. nullopt for anything else or a value
// beyond the double range.
std::optional<double> ParseDecimal(QStringView text, bool allowComma);

// The text as a message shows it: control characters replaced, shortened when
// long.
QString Shown(QStringView text);
// The same in double quotes.
QString Quoted(QStringView text);

// A name as the reader keeps it: its control characters replaced (see
// WithoutControlCharacters). When it had any, a warning that names it as
// "<what> <name>" is added to *warnings.
QString CleanName(const QString& name, const QString& what, const QString& fileName, qint64 line,
                  std::vector<ReadWarning>* warnings);

ReadResult Refuse(const QString& fileName, qint64 line, const QString& message);

} // namespace tarvik::depth::detail
