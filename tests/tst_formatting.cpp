// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/checkedsingle.h"
#include "platform/formatting.h"

#include <QTest>

#include <cfloat>
#include <limits>

using namespace tarvik;

namespace {
// Two fixed locales so every expected string is pinned to a known decimal separator: kPoint
// expects a point ("1.75") and kComma a comma ("2,50").
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);
const QLocale kComma(QLocale::Portuguese, QLocale::Brazil);
} // namespace

class TestFormatting : public QObject {
    Q_OBJECT

  private slots:
    // The default locale is set once before any test runs, so results do not depend on the
    // machine's own locale wherever the default is used.
    void initTestCase() { QLocale::setDefault(kPoint); }

    void formatNumber_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");

        // In these rows, ties round half away from zero (2.5 to 3, -2.5 to -3). A negative value
        // that rounds to zero prints as plain "0", with no minus sign.
        QTest::newRow("whole: rounds down") << 49.19f << "####0" << kPoint << "49";
        QTest::newRow("whole: rounds up") << 365.71f << "####0" << kPoint << "366";
        QTest::newRow("whole: half away from zero") << 2.5f << "####0" << kPoint << "3";
        QTest::newRow("whole: negative half") << -2.5f << "####0" << kPoint << "-3";
        QTest::newRow("whole: negative") << -7.2f << "###0" << kPoint << "-7";
        QTest::newRow("whole: tiny negative is 0") << -0.4f << "####0" << kPoint << "0";
        QTest::newRow("whole: negative zero is 0") << -0.0f << "####0" << kPoint << "0";
        // The expected text has no thousands separator, even with an English locale.
        QTest::newRow("whole: no grouping") << 1234567.0f << "####0" << kPoint << "1234567";
        // FLT_MAX is expected as its full exact integer digits rather than in exponent form. The
        // same holds with two decimals below.
        QTest::newRow("whole: largest single")
            << FLT_MAX << "####0" << kPoint << "340282346638528859811704183484516925440";
        QTest::newRow("two decimals") << 1.75f << "#0.00" << kPoint << "1.75";
        QTest::newRow("two decimals: pads") << 3.5f << "#0.00" << kPoint << "3.50";
        QTest::newRow("two decimals: zero") << 0.0f << "#0.00" << kPoint << "0.00";
        QTest::newRow("two decimals: leading zero") << 0.05f << "#0.00" << kPoint << "0.05";
        // 0.125 is exactly representable as a single, so this is a true tie. Rounding half away
        // from zero gives 0.13, not 0.12.
        QTest::newRow("two decimals: exact half away") << 0.125f << "#0.00" << kPoint << "0.13";
        QTest::newRow("two decimals: negative") << -2.0f << "#0.00" << kPoint << "-2.00";
        // -0.001 rounds to a negative zero at two decimals and must print as "0.00", not "-0.00".
        QTest::newRow("two decimals: tiny negative") << -0.001f << "#0.00" << kPoint << "0.00";
        QTest::newRow("two decimals: comma") << 2.5f << "#0.00" << kComma << "2,50";
        QTest::newRow("two decimals: largest single")
            << FLT_MAX << "#0.00" << kPoint << "340282346638528859811704183484516925440.00";
    }

    void formatNumber()
    {
        QFETCH(float, value);
        QFETCH(QString, pattern);
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        // Each row runs independently with its own locale, so these cases never depend on the
        // default set in initTestCase.
        QCOMPARE(FormatNumber(value, pattern, locale), expected);
    }

    void shortestNumberText_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 32.0f << kPoint << "32";
        QTest::newRow("fraction") << 2.5f << kPoint << "2.5";
        QTest::newRow("comma") << 2.5f << kComma << "2,5";
        // Widened to a double, 0.1f would show as 0.100000001490116…. The expected "0.1" is the
        // shortest text that reads back as the same single.
        QTest::newRow("not the double digits") << 0.1f << kPoint << "0.1";
        QTest::newRow("negative") << -1.4f << kPoint << "-1.4";
        QTest::newRow("negative zero") << -0.0f << kPoint << "0";
        QTest::newRow("large: no exponent") << 100000.0f << kPoint << "100000";
        // The single nearest 1e20 is exactly 100000002004087734272. The text spells out those
        // digits instead of using an exponent.
        QTest::newRow("huge: exact digits, no exponent")
            << 1e20f << kPoint << "100000002004087734272";
        QTest::newRow("small: no exponent") << 0.0001f << kPoint << "0.0001";
    }

    void shortestNumberText()
    {
        QFETCH(float, value);
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        QCOMPARE(ShortestNumberText(value, locale), expected);
    }

    void checkedArithmeticRaises_data()
    {
        QTest::addColumn<float>("a");
        QTest::addColumn<char>("op");
        QTest::addColumn<float>("b");
        // Every row must throw PlatformError. Division by either zero fails, including 0/0 and
        // 1/-0. So does any result beyond the single range, e.g. FLT_MAX/0.5 = 2·FLT_MAX.
        QTest::newRow("division by zero") << 1.0f << '/' << 0.0f;
        QTest::newRow("zero by zero") << 0.0f << '/' << 0.0f;
        QTest::newRow("by negative zero") << 1.0f << '/' << -0.0f;
        QTest::newRow("product overflow") << FLT_MAX << '*' << 2.0f;
        QTest::newRow("quotient overflow") << FLT_MAX << '/' << 0.5f;
        QTest::newRow("sum overflow") << FLT_MAX << '+' << FLT_MAX;
        QTest::newRow("difference overflow") << -FLT_MAX << '-' << FLT_MAX;
    }

    void checkedArithmeticRaises()
    {
        QFETCH(float, a);
        QFETCH(char, op);
        QFETCH(float, b);
        // Each branch returns the CheckedSingle result by value. Any op other than '+', '-' or '*'
        // falls to division.
        auto apply = [&] {
            const CheckedSingle x(a), y(b);
            switch (op) {
            case '+':
                return x + y;
            case '-':
                return x - y;
            case '*':
                return x * y;
            default:
                return x / y;
            }
        };
        // The lambda is called inside the macro, so a throw from the operator itself is what
        // satisfies the check.
        QVERIFY_THROWS_EXCEPTION(PlatformError, apply());
    }

    // In double arithmetic the first sum would be 16777217, so equality shows the operator stays
    // in single precision.
    void checkedArithmeticIsSinglePrecision()
    {
        // 16777216 + 1 is not representable as a single and rounds back.
        QCOMPARE((CheckedSingle(16777216.0f) + 1.0f).value(), 16777216.0f);
        // Underflow is no error.
        QCOMPARE((CheckedSingle(FLT_MIN) / 1e30f).value(), 0.0f);
    }
};

// The tests run without a GUI application. The moc include that follows is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestFormatting)
#include "tst_formatting.moc"
