// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/errors.h"
#include "platform/textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvik;

namespace {
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}
} // namespace

class TestTextFile : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void writesStatementsWithCrLf()
    {
        const QString path = m_dir.filePath(QStringLiteral("statements.txt"));
        TextFile file;
        file.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        file.AppendTextFile(path);
        file.PrintItems(
            {QStringLiteral("Área: Ap ="), QStringLiteral("400"), QStringLiteral("cm²")});
        file.PrintItems({});
        file.PrintItems({QStringLiteral("   Camada Nº"), WholeItem{1}});
        file.PrintItems({QStringLiteral("a"), WholeItem{-3}}, LineEnd::No);
        file.PrintItems({QStringLiteral("N ="), NumberItem{2.5f}, NumberItem{-1.0f}});
        file.Close();
        QCOMPARE(readAll(path), QByteArray("\xc3\x81rea: Ap =400cm\xc2\xb2\r\n"
                                           "\r\n"
                                           "   Camada N\xc2\xba 1 \r\n"
                                           "a-3 N = 2.5 -1 \r\n"));
    }

    void numberItemsUseTheLocaleSeparator()
    {
        const QString path = m_dir.filePath(QStringLiteral("comma.txt"));
        TextFile file;
        file.setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        file.AppendTextFile(path);
        file.PrintItems({NumberItem{2.5f}});
        file.Close();
        QCOMPARE(readAll(path), QByteArray(" 2,5 \r\n"));
    }

    void appendsAndCreatesButNeverTruncates()
    {
        const QString path = m_dir.filePath(QStringLiteral("existing.txt"));
        const QByteArray earlier("\xe9t\xe9 latin-1, no final line end", 29);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(earlier);
        }
        for (int i = 0; i < 2; ++i) {
            TextFile file;
            file.AppendTextFile(path);
            file.PrintItems({QStringLiteral("x")});
            file.Close();
        }
        QCOMPARE(readAll(path), earlier + "x\r\nx\r\n");

        const QString missing = m_dir.filePath(QStringLiteral("new file ção.txt"));
        TextFile file;
        file.AppendTextFile(missing);
        file.PrintItems({QStringLiteral("y")});
        file.Close();
        QCOMPARE(readAll(missing), QByteArray("y\r\n"));
    }

    void failuresRaiseWithPathAndReason_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("a folder") << m_dir.path();
        QTest::newRow("missing folder") << m_dir.filePath(QStringLiteral("gone/report.txt"));
        QTest::newRow("empty path") << QString();
    }

    void failuresRaiseWithPathAndReason()
    {
        QFETCH(QString, path);
        TextFile file;
        try {
            file.AppendTextFile(path);
            QFAIL("no error raised");
        } catch (const PlatformError& e) {
            QCOMPARE(e.kind(), PlatformError::Kind::File);
            QVERIFY2(e.detail().startsWith(path + u':'), qPrintable(e.detail()));
        }
        QVERIFY(!file.isOpen());
    }

    void diskFullRaisesAndCloses()
    {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        TextFile file;
        file.AppendTextFile(QStringLiteral("/dev/full"));
        QVERIFY_THROWS_EXCEPTION(PlatformError, file.PrintItems({QStringLiteral("data")}));
        QVERIFY(!file.isOpen());
    }

  private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
