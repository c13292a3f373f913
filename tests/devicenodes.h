// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

#include <cerrno>
#include <optional>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace tarvik::testing {

// Linux's memory devices (major number 1), by minor number: the null device
// swallows every write, the full device refuses every write with ENOSPC.
enum class MemoryDevice : unsigned { Null = 3, Full = 7 };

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

} // namespace tarvik::testing
