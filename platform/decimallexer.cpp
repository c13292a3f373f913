// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/decimallexer.h"

namespace tarvik {

namespace {

bool isBlank(QChar c, DecimalSyntax::Blanks blanks)
{
    switch (blanks) {
    case DecimalSyntax::Blanks::None:
        return false;
    case DecimalSyntax::Blanks::Blank:
        return c == u' ' || c == u'\t' || c == QChar(0x00A0);
    case DecimalSyntax::Blanks::Whitespace:
        return c.isSpace();
    }
    return false;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Whether text at pos starts with token (never an empty one); moves pos past it.
bool take(QStringView text, qsizetype& pos, const QString& token)
{
    if (token.isEmpty())
        return false;
    if (token.size() == 1 ? text[pos] != token.front() : !text.mid(pos).startsWith(token))
        return false;
    pos += token.size();
    return true;
}

// Appends the run of digits at pos to digits; moves pos past it.
void takeDigits(QStringView text, qsizetype& pos, std::string& digits)
{
    const qsizetype start = pos;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    digits.reserve(digits.size() + std::size_t(pos - start));
    for (qsizetype i = start; i < pos; ++i)
        digits.push_back(char(text[i].unicode()));
}

} // namespace

std::string DecimalLexeme::cText() const
{
    std::string text;
    text.reserve(integerDigits.size() + fractionDigits.size() + exponentDigits.size() + 5);
    if (negative)
        text += '-';
    if (integerDigits.empty())
        text += '0';
    text += integerDigits;
    if (!fractionDigits.empty()) {
        text += '.';
        text += fractionDigits;
    }
    if (!exponentDigits.empty()) {
        text += exponentNegative ? "e-" : "e";
        text += exponentDigits;
    }
    return text;
}

DecimalLexeme LexDecimal(QStringView text, const DecimalSyntax& syntax)
{
    DecimalLexeme lexeme;
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin], syntax.blanks))
        ++begin;
    while (end > begin && isBlank(text[end - 1], syntax.blanks))
        --end;
    const auto fail = [&lexeme](DecimalLexeme::Status status, qsizetype position) {
        lexeme.status = status;
        lexeme.position = position;
        return lexeme;
    };
    if (begin == end)
        return fail(DecimalLexeme::Status::Empty, 0);
    if (syntax.maxLength > 0 && end - begin > syntax.maxLength)
        return fail(DecimalLexeme::Status::TooLong, begin);

    const QStringView body = text.first(end);
    qsizetype pos = begin;
    if (syntax.signs && body[pos] == u'-') {
        lexeme.negative = true;
        ++pos;
    } else if (syntax.signs && body[pos] == u'+') {
        ++pos;
    } else if (take(body, pos, syntax.minusSign)) {
        lexeme.negative = true;
    } else {
        take(body, pos, syntax.plusSign);
    }

    bool separator = false;
    while (pos < end) {
        const QChar c = body[pos];
        if (isDigit(c)) {
            takeDigits(body, pos, separator ? lexeme.fractionDigits : lexeme.integerDigits);
        } else if (!separator && (take(body, pos, syntax.separator) ||
                                  take(body, pos, syntax.alternateSeparator))) {
            separator = true;
        } else if (syntax.exponent && (c == u'e' || c == u'E') &&
                   !(lexeme.integerDigits.empty() && lexeme.fractionDigits.empty())) {
            const qsizetype at = pos++;
            if (pos < end && (body[pos] == u'+' || body[pos] == u'-'))
                lexeme.exponentNegative = body[pos++] == u'-';
            takeDigits(body, pos, lexeme.exponentDigits);
            if (lexeme.exponentDigits.empty())
                return fail(DecimalLexeme::Status::NoExponentDigits, at);
            if (pos < end)
                return fail(DecimalLexeme::Status::UnexpectedCharacter, pos);
        } else {
            return fail(DecimalLexeme::Status::UnexpectedCharacter, pos);
        }
    }
    if (lexeme.integerDigits.empty() && lexeme.fractionDigits.empty())
        return fail(DecimalLexeme::Status::NoDigits, begin);
    lexeme.status = DecimalLexeme::Status::Number;
    return lexeme;
}

} // namespace tarvik
