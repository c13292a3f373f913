// SPDX-License-Identifier: GPL-3.0-or-later
#include "faults.h"
#include "fifowatchdog.h"
#include "platform/errors.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <optional>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

using namespace tarvik;
using namespace tarvik::testing;

namespace {
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Leaves a Unix-domain socket's file at path (shorter than sun_path).
bool makeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(fd);
    return bound == 0;
}

} // namespace

class TestTextFile : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        IgnoreFileSizeSignal();
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &m_savedLimit), 0);
    }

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
        QCOMPARE(readAll(path), QByteArray()); // composed in memory until Close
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

    void refusalsRaiseWithPathAndReason_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << m_dir.path() << "is a folder, not a file";
        QTest::newRow("missing folder") << m_dir.filePath(QStringLiteral("gone/report.txt"))
                                        << QString::fromLocal8Bit(std::strerror(ENOENT));
        QTest::newRow("empty path") << QString() << "no file name";
        QTest::newRow("a pipe") << m_dir.filePath(QStringLiteral("pipe"))
                                << "is a pipe (FIFO), not a regular file";
        QTest::newRow("a socket") << m_dir.filePath(QStringLiteral("socket"))
                                  << "is a socket, not a regular file";
        QTest::newRow("a null device")
            << m_dir.filePath(QStringLiteral("null-device")) << "is a device, not a regular file";
        QTest::newRow("a full device")
            << m_dir.filePath(QStringLiteral("full-device")) << "is a device, not a regular file";
        QTest::newRow("a read-only file") << m_dir.filePath(QStringLiteral("read-only.txt"))
                                          << QString::fromLocal8Bit(std::strerror(EACCES));
    }

    // Each refusal comes at once, without blocking, and changes nothing.
    void refusalsRaiseWithPathAndReason()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        const QByteArray name = QFile::encodeName(path);
        if (path.endsWith(u"pipe"))
            QVERIFY(::mkfifo(name.constData(), 0600) == 0);
        if (path.endsWith(u"socket")) {
            if (size_t(name.size()) >= sizeof(sockaddr_un::sun_path))
                QSKIP("the temporary folder's path is too long for a socket");
            QVERIFY(makeSocket(path));
        }
        const std::optional<MemoryDevice> device = memoryDeviceNamed(path);
        if (device) {
            const int error = makeMemoryDevice(path, *device);
            if (error == EPERM)
                QSKIP("device nodes cannot be made here (EPERM)");
            QVERIFY2(error == 0, std::strerror(error));
        }
        QByteArray earlier;
        if (path.endsWith(u"read-only.txt")) {
            if (::geteuid() == 0)
                QSKIP("root writes to read-only files");
            earlier = "earlier bytes\r\n";
            writeFile(path, earlier);
            m_readOnly = path;
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        }

        TextFile file;
        std::optional<PlatformError> error;
        QVERIFY2(returnsWithoutBlocking(
                     [&] {
                         try {
                             file.AppendTextFile(path);
                             file.PrintItems({QStringLiteral("x")});
                             file.Close();
                         } catch (const PlatformError& e) {
                             error = e;
                         }
                     },
                     path),
                 "opening the file blocked");
        QVERIFY(error);
        QCOMPARE(error->kind(), PlatformError::Kind::File);
        QCOMPARE(error->detail(), path + QStringLiteral(": ") + reason);
        QVERIFY(!file.isOpen());
        if (!earlier.isEmpty())
            QCOMPARE(readAll(path), earlier);
        if (device)
            QVERIFY(isMemoryDevice(path, *device));
    }

    // A short write: the file-size limit stops the write part-way (with
    // SIGXFSZ ignored the system says EFBIG); the file is cut back.
    void fileSizeLimitPutsTheFileBack()
    {
        const QString path = m_dir.filePath(QStringLiteral("limited.txt"));
        const QByteArray earlier("earlier report\r\nno line end");
        writeFile(path, earlier);
        TextFile file;
        file.AppendTextFile(path);
        for (int i = 0; i < 20; ++i)
            file.PrintItems({QStringLiteral("   Carga lateral: Pla="), WholeItem{i}});
        QString detail;
        QVERIFY(limitFileSize(earlier.size() + 40));
        try {
            file.Close();
        } catch (const PlatformError& e) {
            detail = e.detail();
        }
        restoreFileSizeLimit();
        QCOMPARE(detail, path + QStringLiteral(": ") +
                             QString::fromLocal8Bit(std::strerror(EFBIG)) +
                             QStringLiteral("\nNothing was added to the file."));
        QVERIFY(!file.isOpen());
        QCOMPARE(QFileInfo(path).size(), earlier.size());
        QCOMPARE(readAll(path), earlier);
    }

    // The file and its folder are removed between opening and closing: the
    // report went to a file nobody can reach, which is a failure, not success.
    void fileRemovedWhileWritten()
    {
        const QString folder = m_dir.filePath(QStringLiteral("site 7"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/report.txt");
        const QByteArray earlier("earlier bytes\r\n");
        writeFile(path, earlier);
        // A descriptor of our own shows what became of the removed file.
        const int witness = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(witness >= 0);
        const auto closeWitness = qScopeGuard([witness] { ::close(witness); });

        TextFile file;
        file.AppendTextFile(path);
        file.PrintItems({QStringLiteral("Programa Orvane")});
        QVERIFY(QDir(folder).removeRecursively());
        QString detail;
        try {
            file.Close();
        } catch (const PlatformError& e) {
            detail = e.detail();
        }
        QCOMPARE(detail,
                 path + QStringLiteral(": the file was removed while it was being written"));
        QVERIFY(!file.isOpen());

        struct stat st;
        QVERIFY(::fstat(witness, &st) == 0);
        QCOMPARE(st.st_nlink, nlink_t(0));
        QCOMPARE(qint64(st.st_size), qint64(earlier.size()));
        QByteArray bytes(earlier.size() + 16, '\0');
        QCOMPARE(::pread(witness, bytes.data(), bytes.size(), 0), ssize_t(earlier.size()));
        QCOMPARE(bytes.left(earlier.size()), earlier);
    }

    // A statement that cannot be encoded: what was composed before it is
    // never written either.
    void encodingFailureWritesNothing()
    {
        const QString path = m_dir.filePath(QStringLiteral("surrogate.txt"));
        const QByteArray earlier("earlier");
        writeFile(path, earlier);
        TextFile file;
        file.AppendTextFile(path);
        file.PrintItems({QStringLiteral("fine")});
        QVERIFY_THROWS_EXCEPTION(PlatformError, file.PrintItems({QString(QChar(0xd800))}));
        QVERIFY(!file.isOpen());
        QCOMPARE(readAll(path), earlier);
    }

    void cleanup()
    {
        restoreFileSizeLimit();
        if (!m_readOnly.isEmpty())
            QFile::setPermissions(m_readOnly, QFile::ReadOwner | QFile::WriteOwner);
        m_readOnly.clear();
    }

  private:
    bool limitFileSize(rlim_t bytes)
    {
        rlimit limit = m_savedLimit;
        limit.rlim_cur = bytes;
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    void restoreFileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_savedLimit); }

    QTemporaryDir m_dir;
    rlimit m_savedLimit{};
    QString m_readOnly; // a file made read-only, made writable again in cleanup()
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
