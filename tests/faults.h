// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Real faults for the tests of file output: a file-size limit (ulimit -f), a
// tiny tmpfs, and device nodes and pipes made inside a temporary folder (never
// the system's own).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <optional>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace tarvik::testing {

// While it lives, no file of this process may grow beyond bytes: a write past
// that fails with EFBIG ("File too large"), as under `ulimit -f`. SIGXFSZ is
// ignored, as the programs do at start-up.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_ok = ::getrlimit(RLIMIT_FSIZE, &m_previous) == 0;
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        m_ok = m_ok && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isActive() const { return m_ok; }

  private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
    bool m_ok = false;
};

// A tmpfs of the given size mounted on a temporary folder, for a disk that
// fills up. Mounting needs the right to mount: where it is not allowed (a
// container, an unprivileged user), isMounted() is false and the test skips.
class TinyTmpfs {
  public:
    explicit TinyTmpfs(int kibibytes)
    {
        if (!m_dir.isValid())
            return;
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k";
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                            MS_NOSUID | MS_NODEV, options.constData()) == 0;
    }
    ~TinyTmpfs()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    TinyTmpfs(const TinyTmpfs&) = delete;
    TinyTmpfs& operator=(const TinyTmpfs&) = delete;

    bool isMounted() const { return m_mounted; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    QString path() const { return m_dir.path(); }

    // Fills what is left of the file system, but for about spare bytes.
    bool fill(qint64 spare = 0)
    {
        QFile filler(m_dir.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        if (spare > 0)
            filler.resize(qMax<qint64>(0, filler.size() - spare));
        return true;
    }

  private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// The entries of a folder, hidden ones included: a failed write leaves no
// temporary file behind.
inline QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Linux's memory devices (major number 1), by minor number: the null device
// swallows every write, the full device refuses every write with ENOSPC, the
// zero device reads as an endless stream of zero bytes.
enum class MemoryDevice : unsigned { Null = 3, Zero = 5, Full = 7 };

// The device a test's file name asks for: "...null-device" or "...full-device".
inline std::optional<MemoryDevice> memoryDeviceNamed(const QString& path)
{
    if (path.endsWith(u"null-device"))
        return MemoryDevice::Null;
    if (path.endsWith(u"full-device"))
        return MemoryDevice::Full;
    return std::nullopt;
}

// Makes a character device node at path, the same device as the system's null
// or full device file. Tests make them inside their own temporary folder and
// never point at the system's /dev. Returns 0, or mknod's errno: EPERM where
// making device nodes is not allowed (containers often withhold CAP_MKNOD).
inline int makeMemoryDevice(const QString& path, MemoryDevice device)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, unsigned(device))) == 0)
        return 0;
    return errno;
}

// Whether path is still that device node: not replaced, not turned into a file.
inline bool isMemoryDevice(const QString& path, MemoryDevice device)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode) &&
           st.st_rdev == makedev(1, unsigned(device));
}

inline bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
}

inline QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace tarvik::testing
