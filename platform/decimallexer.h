// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one lexer of decimal numbers. Each front-end (the six-layer fields,
// the file readers, tarvik-cli's options, the depth window's cells) says what
// it accepts (blanks, signs, separators, exponent) and gets back the parts of
// the number or where and why the text is not one; the conversion to a value
// and the words of any message stay with the front-end.

#include <QString>
#include <QStringView>

#include <string>

namespace tarvik {

struct DecimalSyntax {
    enum class Blanks {
        None,       // a blank anywhere is an unexpected character
        Blank,      // blanks, tabs and no-break spaces around are ignored
        Whitespace, // any white space around is ignored (QChar::isSpace)
    };
    Blanks blanks = Blanks::Blank;
    bool signs = true; // a leading '+' or '-'
    QString minusSign; // another text read as a leading minus (a locale's); empty: none
    QString plusSign;  // another text read as a leading plus; empty: none
    QString separator = QStringLiteral("."); // the decimal separator, at most once
    QString alternateSeparator;              // also read as the separator; empty: none
    bool exponent = false;                   // 'e' or 'E', an optional sign and digits
    qsizetype maxLength = 0; // the most characters, blanks around not counted; 0: any
};

struct DecimalLexeme {
    enum class Status {
        Number,              // the parts below are set
        Empty,               // nothing but blanks
        TooLong,             // more than maxLength characters
        NoDigits,            // a sign or separator without a digit
        UnexpectedCharacter, // at position
        NoExponentDigits,    // an 'e' without digits after it (at position)
    };
    Status status = Status::Empty;
    qsizetype position = 0; // in the text given, where the problem is

    bool negative = false;
    std::string integerDigits;  // ASCII digits before the separator, as written
    std::string fractionDigits; // ASCII digits after it, as written
    bool exponentNegative = false;
    std::string exponentDigits; // empty: no exponent

    bool isNumber() const { return status == Status::Number; }
    // The number in C form for std::from_chars or QLocale::c(): "-12.5",
    // "0.5" for ".5", "5" for "5.", "1e-3"; signs and digits as written.
    std::string cText() const;
};

DecimalLexeme LexDecimal(QStringView text, const DecimalSyntax& syntax);

} // namespace tarvik
