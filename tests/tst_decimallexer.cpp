// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal lexer that the four number front-ends share: what each syntax
// accepts, the parts it gives and where it stops.
#include "platform/decimallexer.h"

#include <QTest>

using namespace tarvik;

Q_DECLARE_METATYPE(tarvik::DecimalSyntax)
Q_DECLARE_METATYPE(tarvik::DecimalLexeme::Status)

namespace {

DecimalSyntax plain()
{
    return DecimalSyntax{};
}

DecimalSyntax commaLocale()
{
    DecimalSyntax s;
    s.separator = QStringLiteral(",");
    s.minusSign = QString(QChar(0x2212));
    return s;
}

DecimalSyntax strict()
{
    DecimalSyntax s;
    s.blanks = DecimalSyntax::Blanks::None;
    s.signs = false;
    return s;
}

DecimalSyntax eitherSeparator()
{
    DecimalSyntax s;
    s.blanks = DecimalSyntax::Blanks::Whitespace;
    s.alternateSeparator = QStringLiteral(",");
    s.maxLength = 6;
    return s;
}

DecimalSyntax withExponent()
{
    DecimalSyntax s;
    s.exponent = true;
    return s;
}

} // namespace

class TestDecimalLexer : public QObject {
    Q_OBJECT

  private slots:
    void lexes_data()
    {
        QTest::addColumn<DecimalSyntax>("syntax");
        QTest::addColumn<QString>("text");
        QTest::addColumn<DecimalLexeme::Status>("status");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("cText"); // for a number

        using S = DecimalLexeme::Status;
        QTest::newRow("plain") << plain() << QStringLiteral("12.50") << S::Number << 0
                               << QStringLiteral("12.50");
        QTest::newRow("blanks, sign, lone fraction") << plain() << QStringLiteral(" \t-.5\u00A0")
                                                     << S::Number << 0 << QStringLiteral("-0.5");
        QTest::newRow("trailing separator")
            << plain() << QStringLiteral("+5.") << S::Number << 0 << QStringLiteral("5");
        QTest::newRow("empty") << plain() << QStringLiteral("  ") << S::Empty << 0 << QString();
        QTest::newRow("sign alone")
            << plain() << QStringLiteral("-") << S::NoDigits << 0 << QString();
        QTest::newRow("separator alone")
            << plain() << QStringLiteral(" .") << S::NoDigits << 1 << QString();
        QTest::newRow("second separator")
            << plain() << QStringLiteral("1.2.3") << S::UnexpectedCharacter << 3 << QString();
        QTest::newRow("inner blank")
            << plain() << QStringLiteral("1 2") << S::UnexpectedCharacter << 1 << QString();
        QTest::newRow("no exponent by default")
            << plain() << QStringLiteral("1e5") << S::UnexpectedCharacter << 1 << QString();
        QTest::newRow("newline is not a blank")
            << plain() << QStringLiteral("1\n") << S::UnexpectedCharacter << 1 << QString();

        QTest::newRow("comma locale") << commaLocale() << QStringLiteral("\u22122,5") << S::Number
                                      << 0 << QStringLiteral("-2.5");
        QTest::newRow("comma locale, point")
            << commaLocale() << QStringLiteral("2.5") << S::UnexpectedCharacter << 1 << QString();

        QTest::newRow("strict: sign")
            << strict() << QStringLiteral("-1") << S::UnexpectedCharacter << 0 << QString();
        QTest::newRow("strict: blank")
            << strict() << QStringLiteral(" 1") << S::UnexpectedCharacter << 0 << QString();

        QTest::newRow("either: comma") << eitherSeparator() << QStringLiteral("\n2,5 ") << S::Number
                                       << 0 << QStringLiteral("2.5");
        QTest::newRow("either: both") << eitherSeparator() << QStringLiteral("2,5.1")
                                      << S::UnexpectedCharacter << 3 << QString();
        QTest::newRow("either: too long")
            << eitherSeparator() << QStringLiteral(" 1234567 ") << S::TooLong << 1 << QString();

        QTest::newRow("exponent") << withExponent() << QStringLiteral("-1.5E-3") << S::Number << 0
                                  << QStringLiteral("-1.5e-3");
        QTest::newRow("exponent without digits")
            << withExponent() << QStringLiteral("2e+") << S::NoExponentDigits << 1 << QString();
        QTest::newRow("exponent without mantissa")
            << withExponent() << QStringLiteral("e5") << S::UnexpectedCharacter << 0 << QString();
        QTest::newRow("after the exponent")
            << withExponent() << QStringLiteral("2e5.") << S::UnexpectedCharacter << 3 << QString();
    }

    void lexes()
    {
        QFETCH(DecimalSyntax, syntax);
        QFETCH(QString, text);
        QFETCH(DecimalLexeme::Status, status);
        QFETCH(int, position);
        QFETCH(QString, cText);
        const DecimalLexeme lexeme = LexDecimal(text, syntax);
        QCOMPARE(lexeme.status, status);
        if (lexeme.isNumber())
            QCOMPARE(QString::fromStdString(lexeme.cText()), cText);
        else
            QCOMPARE(lexeme.position, qsizetype(position));
    }
};

QTEST_GUILESS_MAIN(TestDecimalLexer)
#include "tst_decimallexer.moc"
