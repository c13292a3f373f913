// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One check for the writers that go through a temporary file and the
// whole-file writer (the workbook, the drawing): under each real fault the
// call fails with the system's reason, the earlier file is as it was, and
// nothing is left beside it or on the full disk.

#include "faults.h"

#include <QTest>

#include <cstring>
#include <functional>

namespace tarvik::testing {

// The faults, as rows of a _data function: "missing folder" (ENOENT),
// "folder is a file" (ENOTDIR), "file size limit" (EFBIG), "full disk there"
// and "full temporary disk" (ENOSPC).
inline void AddWriterFaultRows()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("error");
    QTest::newRow("missing folder") << QStringLiteral("missing folder") << ENOENT;
    QTest::newRow("folder is a file") << QStringLiteral("folder is a file") << ENOTDIR;
    QTest::newRow("file size limit") << QStringLiteral("file size limit") << EFBIG;
    QTest::newRow("full disk there") << QStringLiteral("full disk there") << ENOSPC;
    QTest::newRow("full temporary disk") << QStringLiteral("full temporary disk") << ENOSPC;
}

// write(path, &why) under the fault; sizeLimit: a file-size limit smaller
// than what is written. Call it from a test whose _data calls
// AddWriterFaultRows.
using Writer = std::function<bool(const QString& path, QString* why)>;
inline void CheckWriterFault(const QString& fileName, rlim_t sizeLimit, const Writer& write)
{
    QFETCH(QString, fault);
    QFETCH(int, error);
    // The system's words for the error, in the locale the tests run in.
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TinyTmpfs disk(64);
    const bool needsDisk = fault.startsWith(u"full");
    if (needsDisk && !disk.isMounted())
        QSKIP("mounting a tmpfs is not allowed here");
    const QString folder = fault == u"full disk there" ? disk.path() : dir.path();
    QString path = QDir(folder).filePath(fileName);
    QVERIFY(writeBytes(path, "earlier"));
    if (fault == u"missing folder")
        path = QDir(folder).filePath(QStringLiteral("missing/") + fileName);
    if (fault == u"folder is a file")
        path += QStringLiteral("/inside");
    if (needsDisk)
        QVERIFY(disk.fill());
    const QStringList before = entriesOf(folder);
    const QStringList diskBefore = entriesOf(disk.path());
    const QByteArray savedTmp = qgetenv("TMPDIR");
    if (fault == u"full temporary disk")
        qputenv("TMPDIR", QFile::encodeName(disk.path()));
    QString why;
    bool written = false;
    {
        std::optional<FileSizeLimit> limit;
        if (fault == u"file size limit") {
            limit.emplace(sizeLimit);
            QVERIFY(limit->isActive());
        }
        written = write(path, &why);
    }
    if (savedTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTmp);
    QVERIFY(!written);
    QVERIFY2(!why.isEmpty() && why.contains(reason), qPrintable(why));
    QCOMPARE(contentsOf(QDir(folder).filePath(fileName)), QByteArray("earlier"));
    QCOMPARE(entriesOf(folder), before);
    QCOMPARE(entriesOf(disk.path()), diskBefore);
}

} // namespace tarvik::testing
