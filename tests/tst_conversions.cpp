// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/conversions.h"
#include "platform/errors.h"

#include <QTest>

#include <cfloat>
#include <cmath>

using namespace tarvik;

namespace {
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);
const QLocale kComma(QLocale::Portuguese, QLocale::Brazil);
} // namespace

class TestConversions : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QLocale::setDefault(kPoint); }
    void cleanup() { QLocale::setDefault(kPoint); }

    void textToSingle_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<float>("expected");

        QTest::newRow("point: plain") << kPoint << "80" << true << 80.0f;
        QTest::newRow("point: fraction") << kPoint << "2.5" << true << 2.5f;
        QTest::newRow("point: blanks and sign") << kPoint << "  -1.4\t" << true << -1.4f;
        QTest::newRow("point: plus sign") << kPoint << "+7" << true << 7.0f;
        QTest::newRow("point: leading separator") << kPoint << ".5" << true << 0.5f;
        QTest::newRow("point: trailing separator") << kPoint << "5." << true << 5.0f;
        QTest::newRow("point: largest single")
            << kPoint << "340282346638528859811704183484516925440" << true << FLT_MAX;
        QTest::newRow("point: tiny reads as zero")
            << kPoint << (QStringLiteral("0.") + QString(60, u'0') + u'1') << true << 0.0f;
        QTest::newRow("point: comma is an error") << kPoint << "2,5" << false << 0.0f;
        QTest::newRow("point: grouping is an error") << kPoint << "1,000" << false << 0.0f;
        QTest::newRow("comma: fraction") << kComma << "2,5" << true << 2.5f;
        QTest::newRow("comma: point is an error, not 25") << kComma << "2.5" << false << 0.0f;
        QTest::newRow("comma: grouping is an error, not 1000")
            << kComma << "1.000" << false << 0.0f;
        QTest::newRow("empty") << kPoint << "" << false << 0.0f;
        QTest::newRow("blank only") << kPoint << "   " << false << 0.0f;
        QTest::newRow("letters") << kPoint << "abc" << false << 0.0f;
        QTest::newRow("trailing letter") << kPoint << "12a" << false << 0.0f;
        QTest::newRow("sign only") << kPoint << "-" << false << 0.0f;
        QTest::newRow("separator only") << kPoint << "." << false << 0.0f;
        QTest::newRow("two separators") << kPoint << "1.2.3" << false << 0.0f;
        QTest::newRow("two signs") << kPoint << "--1" << false << 0.0f;
        QTest::newRow("blank inside") << kPoint << "1 000" << false << 0.0f;
        QTest::newRow("exponent") << kPoint << "1e5" << false << 0.0f;
        QTest::newRow("nan") << kPoint << "nan" << false << 0.0f;
        QTest::newRow("inf") << kPoint << "inf" << false << 0.0f;
        QTest::newRow("hex") << kPoint << "0x10" << false << 0.0f;
        QTest::newRow("beyond single")
            << kPoint << "340282366920938463463374607431768211456" << false << 0.0f;
        QTest::newRow("far beyond single") << kPoint << QString(400, u'9') << false << 0.0f;
        QTest::newRow("arabic-indic digits")
            << kPoint << QString::fromUtf8("\u0661\u0662") << false << 0.0f;
    }

    void textToSingle()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(float, expected);
        if (ok) {
            QCOMPARE(TextToSingle(text, locale), expected);
        } else {
            QVERIFY_THROWS_EXCEPTION(PlatformError, TextToSingle(text, locale));
        }
    }

    void negativeZeroKeepsItsSign()
    {
        QVERIFY(std::signbit(TextToSingle(QStringLiteral("-0"), kPoint)));
    }

    void textToInteger_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("expected");

        QTest::newRow("code") << kPoint << "300" << true << 300;
        QTest::newRow("zero") << kPoint << "0" << true << 0;
        QTest::newRow("negative") << kPoint << "-5" << true << -5;
        QTest::newRow("half to even, down") << kPoint << "2.5" << true << 2;
        QTest::newRow("half to even, up") << kPoint << "3.5" << true << 4;
        QTest::newRow("negative half to even") << kPoint << "-2.5" << true << -2;
        QTest::newRow("above a half") << kPoint << "2.5000001" << true << 3;
        QTest::newRow("below a half") << kPoint << "2.4999999999" << true << 2;
        QTest::newRow("comma locale half") << kComma << "300,5" << true << 300;
        QTest::newRow("comma locale: point is an error") << kComma << "300.5" << false << 0;
        QTest::newRow("lowest") << kPoint << "-32768" << true << -32768;
        QTest::newRow("highest") << kPoint << "32767" << true << 32767;
        QTest::newRow("highest plus a fraction") << kPoint << "32767.4" << true << 32767;
        QTest::newRow("rounds beyond highest") << kPoint << "32767.5" << false << 0;
        QTest::newRow("beyond highest") << kPoint << "32768" << false << 0;
        QTest::newRow("40000") << kPoint << "40000" << false << 0;
        QTest::newRow("below lowest") << kPoint << "-32769" << false << 0;
        QTest::newRow("leading zeros") << kPoint << "000000000300" << true << 300;
        QTest::newRow("empty") << kPoint << "" << false << 0;
        QTest::newRow("letters") << kPoint << "clay" << false << 0;
    }

    void textToInteger()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, expected);
        if (ok) {
            QCOMPARE(int(TextToInteger(text, locale)), expected);
        } else {
            QVERIFY_THROWS_EXCEPTION(PlatformError, TextToInteger(text, locale));
        }
    }

    // The user's regional settings (LANG/LC_ALL) decide the separator: the
    // suite runs under a comma and a point locale to exercise both.
    void systemLocaleSeparator()
    {
        const QLocale system = QLocale::system();
        const bool comma = system.decimalPoint() == QLatin1String(",");
        if (!comma && system.decimalPoint() != QLatin1String("."))
            QSKIP("the system locale uses neither a point nor a comma");
        const QString mine = comma ? QStringLiteral("2,5") : QStringLiteral("2.5");
        const QString other = comma ? QStringLiteral("2.5") : QStringLiteral("2,5");
        const QString grouped = comma ? QStringLiteral("1.000") : QStringLiteral("1,000");
        QCOMPARE(TextToSingle(mine, system), 2.5f);
        QVERIFY_THROWS_EXCEPTION(PlatformError, TextToSingle(other, system));
        QVERIFY_THROWS_EXCEPTION(PlatformError, TextToSingle(grouped, system));
        QVERIFY_THROWS_EXCEPTION(PlatformError, TextToInteger(grouped, system));
    }

    void followsTheDefaultLocale()
    {
        QLocale::setDefault(kComma);
        QCOMPARE(TextToSingle(QStringLiteral("2,5")), 2.5f);
        QVERIFY_THROWS_EXCEPTION(PlatformError, TextToSingle(QStringLiteral("2.5")));
        QLocale::setDefault(kPoint);
        QCOMPARE(TextToSingle(QStringLiteral("2.5")), 2.5f);
        QVERIFY_THROWS_EXCEPTION(PlatformError, TextToSingle(QStringLiteral("2,5")));
    }
};

QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
