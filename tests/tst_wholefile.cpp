// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wholefile.h"

#include "platform/errors.h"
#include "platform/language.h"
#include "platform/textfile.h"

#include "faults.h"
#include "fifowatchdog.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tarvik;
using namespace tarvik::testing;

namespace {

const QByteArray kOld = "OLD";

QByteArray newText(qsizetype size)
{
    QByteArray text;
    text.reserve(size);
    for (qsizetype i = 0; text.size() < size; ++i)
        text += "line " + QByteArray::number(i) + '\n';
    text.truncate(size);
    return text;
}

mode_t modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

} // namespace

class TestWholeFile : public QObject {
    Q_OBJECT

  private slots:
    void replacesWholeAndKeepsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.csv"));
        QVERIFY(writeBytes(path, kOld));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QString reason;
        const QByteArray text = newText(300000);
        QVERIFY2(WriteWholeFile(path, text, &reason), qPrintable(reason));
        QCOMPARE(contentsOf(path), text);
        QCOMPARE(modeOf(path) & 0777, mode_t(0600));
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("out.csv")});

        // A new file in a folder that does not exist: the reason, nothing made.
        QVERIFY(!WriteWholeFile(dir.filePath(QStringLiteral("no/out.csv")), text, &reason));
        QCOMPARE(reason, SystemErrorText(ENOENT));
    }

    // A write past the file-size limit fails with the system's reason, and the
    // file that was there stays byte for byte as it was, with no temporary
    // file left beside it; so does a write that is given up.
    void fileSizeLimitKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project.tarvik"));
        QVERIFY(writeBytes(path, kOld));
        QString reason;
        {
            FileSizeLimit limit(2048);
            QVERIFY(limit.isActive());
            QVERIFY(!WriteWholeFile(path, newText(100000), &reason));
        }
        QCOMPARE(reason, SystemErrorText(EFBIG));
        QCOMPARE(contentsOf(path), kOld);
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("project.tarvik")});

        // Streamed: the first write fits, a later one does not; every call
        // after the failure fails with the same reason.
        {
            FileSizeLimit limit(2048);
            WholeFileWriter writer(path);
            QVERIFY(writer.open());
            QVERIFY(writer.write(newText(1000)));
            QVERIFY(!writer.write(newText(5000)));
            QVERIFY(!writer.write("x"));
            QVERIFY(!writer.commit());
            QCOMPARE(writer.errorString(), SystemErrorText(EFBIG));
        }
        QCOMPARE(contentsOf(path), kOld);
        {
            WholeFileWriter writer(path);
            QVERIFY(writer.open());
            QVERIFY(writer.write("half"));
        } // destroyed without commit
        QCOMPARE(contentsOf(path), kOld);
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("project.tarvik")});
    }

    void fullDiskKeepsOldFile()
    {
        TinyTmpfs disk(64);
        if (!disk.isMounted())
            QSKIP("mounting a tmpfs is not allowed here");
        const QString path = disk.filePath(QStringLiteral("out.csv"));
        QVERIFY(writeBytes(path, kOld));
        QVERIFY(disk.fill(8192));
        QString reason;
        QVERIFY(!WriteWholeFile(path, newText(50000), &reason));
        QCOMPARE(reason, SystemErrorText(ENOSPC));
        QCOMPARE(contentsOf(path), kOld);
        QCOMPARE(entriesOf(disk.path()),
                 (QStringList{QStringLiteral("filler"), QStringLiteral("out.csv")}));
        // A text that fits still replaces it.
        QVERIFY2(WriteWholeFile(path, "new", &reason), qPrintable(reason));
        QCOMPARE(contentsOf(path), QByteArray("new"));
    }

    // Only a regular file is replaced: anything else that is there now is
    // refused and left as it was.
    void refusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "fifo"
                              << "is a pipe (FIFO), not a regular file";
        QTest::newRow("null device") << "null"
                                     << "is a device, not a regular file";
        QTest::newRow("full device") << "full"
                                     << "is a device, not a regular file";
        QTest::newRow("folder") << "folder"
                                << "is a folder, not a file";
        QTest::newRow("socket") << "socket"
                                << "is a socket, not a regular file";
        QTest::newRow("link to a pipe") << "link-fifo"
                                        << "is a pipe (FIFO), not a regular file";
        QTest::newRow("dangling link") << "dangling"
                                       << "is a symbolic link to a file that does not exist";
    }
    void refusesWhatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("n"));
        const QByteArray name = QFile::encodeName(path);
        if (kind == u"fifo") {
            QVERIFY(makeFifo(path));
        } else if (kind == u"null" || kind == u"full") {
            if (makeMemoryDevice(path, kind == u"null" ? MemoryDevice::Null : MemoryDevice::Full) !=
                0)
                QSKIP("making device nodes is not allowed here");
        } else if (kind == u"folder") {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("n")));
        } else if (kind == u"socket") {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (name.size() >= qsizetype(sizeof address.sun_path))
                QSKIP("the temporary folder's path is too long for a socket");
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            QVERIFY(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
            ::close(fd);
        } else if (kind == u"link-fifo") {
            QVERIFY(makeFifo(dir.filePath(QStringLiteral("pipe"))));
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("pipe")), path));
        } else {
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("missing")), path));
        }
        const mode_t before = modeOf(path);

        QString why;
        QVERIFY(!WriteWholeFile(path, "results\n", &why));
        QCOMPARE(why, reason);
        QCOMPARE(modeOf(path), before);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing"))));
        const QStringList left = entriesOf(dir.path());
        QVERIFY2(left.filter(QStringLiteral(".tarvik-")).isEmpty(), qPrintable(left.join(u' ')));
    }

    // A link to a regular file writes that file and stays a link.
    void followsALinkToARegularFile()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
        const QString real = dir.filePath(QStringLiteral("real/site.tarvik"));
        const QString link = dir.filePath(QStringLiteral("site.tarvik"));
        QVERIFY(writeBytes(real, kOld));
        QVERIFY(QFile::link(real, link));
        QString reason;
        QVERIFY2(WriteWholeFile(link, "new", &reason), qPrintable(reason));
        QVERIFY(S_ISLNK(modeOf(link)));
        QCOMPARE(contentsOf(real), QByteArray("new"));
    }

    void readsOnlyRegularFilesWithinTheLimit()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("pipe.csv"));
        QVERIFY(makeFifo(fifo));
        QByteArray data;
        QString reason;
        // A pipe with no writer: refused at once, never waited on.
        bool read = true;
        QVERIFY(returnsWithoutBlocking([&] { read = ReadWholeFile(fifo, &data, &reason); }, fifo));
        QVERIFY(!read);
        QCOMPARE(reason, QStringLiteral("is a pipe (FIFO), not a regular file"));
        QVERIFY(!ReadWholeFile(dir.path(), &data, &reason));
        QCOMPARE(reason, QStringLiteral("is a folder, not a file"));
        const QString device = dir.filePath(QStringLiteral("zero"));
        if (makeMemoryDevice(device, MemoryDevice::Zero) == 0) { // an endless stream of zero bytes
            QVERIFY(!ReadWholeFile(device, &data, &reason));
            QCOMPARE(reason, QStringLiteral("is a device, not a regular file"));
        }
        QVERIFY(!ReadWholeFile(dir.filePath(QStringLiteral("missing.csv")), &data, &reason));
        QCOMPARE(reason, SystemErrorText(ENOENT));

        const QString file = dir.filePath(QStringLiteral("log.csv"));
        QVERIFY(writeBytes(file, newText(100000)));
        QVERIFY2(ReadWholeFile(file, &data, &reason), qPrintable(reason));
        QCOMPARE(data, newText(100000));
        QVERIFY(!ReadWholeFile(file, &data, &reason, 64 * 1024));
        QCOMPARE(reason,
                 QStringLiteral("the file is larger than 64 KiB, the largest file Tarvik reads"));
        QVERIFY(data.isEmpty());
    }

    // Standard input or a pipe: read to the end, refused past the limit
    // without taking more than the limit and a block.
    void readsAStreamWithinTheLimit()
    {
        QByteArray text = newText(200000);
        QBuffer in(&text);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray data;
        QString reason;
        QVERIFY(ReadWholeDevice(&in, &data, &reason));
        QCOMPARE(data, text);

        in.seek(0);
        QVERIFY(!ReadWholeDevice(&in, &data, &reason, 100000));
        QCOMPARE(reason,
                 QStringLiteral("the file is larger than 100000 bytes, the largest file Tarvik "
                                "reads"));
    }

    // A folder refused in the installed language, where the depth window and
    // tarvik-cli read and write; the six-layer window's file output gives the
    // same reason in English whatever the language.
    void reasonsInTheInstalledLanguage()
    {
        struct English {
            ~English() { InstallLanguage(QLocale(QLocale::English, QLocale::UnitedStates)); }
        } english;
        QVERIFY(InstallLanguage(QLocale(QLocale::Portuguese, QLocale::Brazil)));
        QTemporaryDir dir;
        QByteArray data;
        QString reason;
        QVERIFY(!ReadWholeFile(dir.path(), &data, &reason));
        QCOMPARE(reason, QStringLiteral("é uma pasta, não um arquivo"));
        QVERIFY(!WriteWholeFile(dir.path(), "x", &reason));
        QCOMPARE(reason, QStringLiteral("é uma pasta, não um arquivo"));
        try {
            TextFile out;
            out.AppendTextFile(dir.path());
            QFAIL("a folder was opened for appending");
        } catch (const PlatformError& e) {
            QCOMPARE(e.detail(), dir.path() + QStringLiteral(": is a folder, not a file"));
        }
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
