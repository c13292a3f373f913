// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/wholefile.h"

#include <QIODevice>

#include <cerrno>

#include <unistd.h>

namespace tarvik::cli {

// Standard output or standard error as a QIODevice that writes straight to
// the descriptor, so that a failed write (a full disk, ulimit -f, a closed
// pipe) reports the system's reason.
class DescriptorOutput : public QIODevice {
  public:
    explicit DescriptorOutput(int fd) : m_fd(fd) { open(QIODevice::WriteOnly | Unbuffered); }

    bool isSequential() const override { return true; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        qint64 written = 0;
        while (written < size) {
            const ssize_t n = ::write(m_fd, data + written, size_t(size - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                setErrorString(n < 0 ? SystemErrorText(errno)
                                     : QStringLiteral("the system accepted no more data"));
                return -1;
            }
            written += n;
        }
        return written;
    }

  private:
    int m_fd;
};

} // namespace tarvik::cli
