// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvik {
namespace {

// The context of this file's texts in the catalogue.
struct WholeFile {
    Q_DECLARE_TR_FUNCTIONS(tarvik::WholeFile)
};

// "1 GiB", "64 KiB", "100 bytes": the size as a limit is described.
QString sizeText(qint64 bytes)
{
    constexpr qint64 kKiB = 1024;
    if (bytes >= kKiB * kKiB * kKiB && bytes % (kKiB * kKiB * kKiB) == 0)
        return WholeFile::tr("%1 GiB").arg(QString::number(bytes / (kKiB * kKiB * kKiB)));
    if (bytes >= kKiB * kKiB && bytes % (kKiB * kKiB) == 0)
        return WholeFile::tr("%1 MiB").arg(QString::number(bytes / (kKiB * kKiB)));
    if (bytes >= kKiB && bytes % kKiB == 0)
        return WholeFile::tr("%1 KiB").arg(QString::number(bytes / kKiB));
    return WholeFile::tr("%1 bytes").arg(QString::number(bytes));
}

QString tooLarge(qint64 limit)
{
    return WholeFile::tr("the file is larger than %1, the largest file Tarvik reads")
        .arg(sizeText(limit));
}

int openRetrying(const char* name, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(name, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// The folder part and the name part of a path ("a/b/c" -> "a/b", "c").
void splitPath(const QByteArray& path, QByteArray* folder, QByteArray* name)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) {
        *folder = ".";
        *name = path;
    } else {
        *folder = slash == 0 ? QByteArray("/") : path.first(slash);
        *name = path.sliced(slash + 1);
    }
}

} // namespace

QString SystemErrorText(int error)
{
    return QString::fromLocal8Bit(std::generic_category().message(error));
}

namespace {

// Why a file of this type is refused, as its source text.
const char* notRegularText(unsigned mode)
{
    if (S_ISDIR(mode))
        return QT_TRANSLATE_NOOP("tarvik::WholeFile", "is a folder, not a file");
    if (S_ISFIFO(mode))
        return QT_TRANSLATE_NOOP("tarvik::WholeFile", "is a pipe (FIFO), not a regular file");
    if (S_ISSOCK(mode))
        return QT_TRANSLATE_NOOP("tarvik::WholeFile", "is a socket, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QT_TRANSLATE_NOOP("tarvik::WholeFile", "is a device, not a regular file");
    return QT_TRANSLATE_NOOP("tarvik::WholeFile", "is not a regular file");
}

// The same in the installed language.
QString notRegular(unsigned mode)
{
    return QCoreApplication::translate("tarvik::WholeFile", notRegularText(mode));
}

} // namespace

QString NotRegularFileReason(unsigned mode)
{
    return QString::fromLatin1(notRegularText(mode));
}

bool ReadWholeFile(const QString& path, QByteArray* data, QString* reason, qint64 limit)
{
    data->clear();
    const auto fail = [&](const QString& why) {
        data->clear();
        if (reason)
            *reason = why;
        return false;
    };
    if (path.isEmpty())
        return fail(WholeFile::tr("no file name"));
    const QByteArray name = QFile::encodeName(path);

    // Look before opening, so that a pipe, socket or device is never opened:
    // opening some devices has effects of its own, and reading a pipe with no
    // writer would wait for ever.
    struct stat st;
    if (::stat(name.constData(), &st) != 0)
        return fail(SystemErrorText(errno));
    if (!S_ISREG(st.st_mode))
        return fail(notRegular(st.st_mode));
    if (st.st_size > limit)
        return fail(tooLarge(limit));

    // O_NONBLOCK: if a pipe took the file's place meanwhile, opening it cannot
    // hang; what was opened is looked at again before it is read.
    const int fd = openRetrying(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(SystemErrorText(errno));
    const auto failClosing = [&](const QString& why) {
        ::close(fd);
        return fail(why);
    };
    if (::fstat(fd, &st) != 0)
        return failClosing(SystemErrorText(errno));
    if (!S_ISREG(st.st_mode))
        return failClosing(notRegular(st.st_mode));
    if (st.st_size > limit)
        return failClosing(tooLarge(limit));

    // The file may still grow while it is read: the limit holds for what is
    // read, not for what the size said.
    data->reserve(qsizetype(st.st_size));
    constexpr qsizetype kChunk = 1 << 16;
    while (true) {
        const qsizetype had = data->size();
        data->resize(had + kChunk);
        const ssize_t n = ::read(fd, data->data() + had, size_t(kChunk));
        if (n < 0 && errno == EINTR) {
            data->resize(had);
            continue;
        }
        if (n < 0)
            return failClosing(SystemErrorText(errno));
        data->resize(had + n);
        if (n == 0)
            break;
        if (data->size() > limit)
            return failClosing(tooLarge(limit));
    }
    ::close(fd); // read only: its result tells nothing more
    return true;
}

bool ReadWholeDevice(QIODevice* device, QByteArray* data, QString* reason, qint64 limit)
{
    data->clear();
    constexpr qsizetype kChunk = 1 << 16;
    while (true) {
        const qsizetype had = data->size();
        data->resize(had + kChunk);
        const qint64 n = device->read(data->data() + had, kChunk);
        if (n < 0) {
            data->clear();
            if (reason)
                *reason = device->errorString();
            return false;
        }
        data->resize(had + qsizetype(n));
        if (data->size() > limit) {
            data->clear();
            if (reason)
                *reason = tooLarge(limit);
            return false;
        }
        if (n == 0 && (device->isSequential() || device->atEnd()))
            break;
    }
    data->squeeze();
    return true;
}

WholeFileWriter::WholeFileWriter(const QString& path) : m_path(path) {}

WholeFileWriter::~WholeFileWriter()
{
    if (m_fd >= 0 || !m_temporary.isEmpty())
        cancel();
}

bool WholeFileWriter::fail(const QString& reason)
{
    m_error = reason;
    m_failed = true;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
    return false;
}

void WholeFileWriter::cancel()
{
    const QString kept = m_error;
    fail(QString());
    m_error = kept;
}

bool WholeFileWriter::open()
{
    if (m_failed || m_fd >= 0)
        return fail(WholeFile::tr("the file is already open"));
    if (m_path.isEmpty())
        return fail(WholeFile::tr("no file name"));
    m_target = QFile::encodeName(m_path);

    // What is there now decides what may be replaced.
    struct stat st;
    bool exists = true;
    if (::lstat(m_target.constData(), &st) != 0) {
        if (errno != ENOENT)
            return fail(SystemErrorText(errno));
        exists = false;
    } else if (S_ISLNK(st.st_mode)) {
        // A link is kept; the file it points to takes the new text.
        if (::stat(m_target.constData(), &st) != 0)
            return fail(errno == ENOENT
                            ? WholeFile::tr("is a symbolic link to a file that does not exist")
                            : SystemErrorText(errno));
        if (!S_ISREG(st.st_mode))
            return fail(notRegular(st.st_mode));
        char resolved[PATH_MAX];
        if (!::realpath(m_target.constData(), resolved))
            return fail(SystemErrorText(errno));
        m_target = QByteArray(resolved);
    } else if (!S_ISREG(st.st_mode)) {
        return fail(notRegular(st.st_mode));
    }

    // The new file is made beside the target, so that renaming it over the
    // target cannot cross file systems. The name is new (O_EXCL), hidden, and
    // short enough for any file system whatever the target's name.
    QByteArray folder, name;
    splitPath(m_target, &folder, &name);
    if (name.size() > 64)
        name.truncate(64);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = folder + "/." + name + ".tarvik-" +
                                     QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = openRetrying(candidate.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_temporary = candidate;
            break;
        }
        if (errno != EEXIST)
            return fail(SystemErrorText(errno));
    }
    if (m_fd < 0)
        return fail(SystemErrorText(EEXIST));

    // A file that is replaced keeps its permissions (and, where allowed, its
    // owner); a new one gets the usual ones less the umask.
    if (exists) {
        if (::fchmod(m_fd, st.st_mode & 07777) != 0)
            return fail(SystemErrorText(errno));
        if (::fchown(m_fd, st.st_uid, st.st_gid) != 0) {
            // Only the owner can be lost here, never data: go on.
        }
    }
    return true;
}

bool WholeFileWriter::write(QByteArrayView bytes)
{
    if (m_failed || m_fd < 0)
        return fail(m_error.isEmpty() ? WholeFile::tr("the file is not open") : m_error);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.data() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(SystemErrorText(errno));
        if (n == 0)
            return fail(WholeFile::tr("the system accepted no more data"));
        written += n;
    }
    return true;
}

bool WholeFileWriter::commit()
{
    if (m_failed || m_fd < 0)
        return fail(m_error.isEmpty() ? WholeFile::tr("the file is not open") : m_error);

    // On the disk before it takes the target's name: a late write error (a
    // full disk, a quota, a failing disk) shows up here, while the old file is
    // still in place.
    int result;
    do
        result = ::fsync(m_fd);
    while (result != 0 && errno == EINTR);
    if (result != 0 && errno != EINVAL) // EINVAL: the file system cannot sync
        return fail(SystemErrorText(errno));
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return fail(SystemErrorText(errno));

    // The target may have been replaced by something else since open().
    struct stat st;
    if (::lstat(m_target.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return fail(notRegular(st.st_mode));
    if (::rename(m_temporary.constData(), m_target.constData()) != 0)
        return fail(SystemErrorText(errno));
    m_temporary.clear();

    // The new name on the disk too.
    QByteArray folder, name;
    splitPath(m_target, &folder, &name);
    const int dir = openRetrying(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        do
            result = ::fsync(dir);
        while (result != 0 && errno == EINTR);
        const int syncError = errno;
        ::close(dir);
        if (result != 0 && syncError != EINVAL) {
            m_failed = true;
            m_error =
                WholeFile::tr("the file was written, but the folder could not be saved to the "
                              "disk (%1)")
                    .arg(SystemErrorText(syncError));
            return false;
        }
    }
    m_failed = true; // a writer writes once
    m_error.clear();
    return true;
}

bool WriteWholeFile(const QString& path, QByteArrayView data, QString* reason)
{
    WholeFileWriter writer(path);
    if (writer.open() && writer.write(data) && writer.commit())
        return true;
    if (reason)
        *reason = writer.errorString();
    return false;
}

} // namespace tarvik
