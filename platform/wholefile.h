// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

namespace tarvik {

// The largest input file the program reads, 1 GiB: far beyond any borehole
// log or project, small enough that reading one cannot exhaust the memory.
inline constexpr qint64 kMaxInputFileBytes = qint64(1) << 30;

// The system's words for an errno value ("No space left on device").
QString SystemErrorText(int error);

// Why a file of this type (a stat mode) is refused where a regular file is
// needed: "is a folder, not a file", "is a pipe (FIFO), not a regular file"...
// Always in English: for the six-layer window's file output, whose texts do
// not change with the language. ReadWholeFile and WholeFileWriter give the
// same reasons in the installed language.
QString NotRegularFileReason(unsigned mode);

// Reads a whole regular file. A folder, pipe, socket or device is refused
// without being opened for long, so nothing blocks on a FIFO with no writer; a
// file larger than limit is refused before it is read. A symbolic link is
// followed. On failure returns false and sets *reason (without the path).
bool ReadWholeFile(const QString& path, QByteArray* data, QString* reason,
                   qint64 limit = kMaxInputFileBytes);

// Reads a stream (standard input, a pipe) to its end, refusing it as soon as
// it holds more than limit bytes. On failure returns false and sets *reason.
bool ReadWholeDevice(QIODevice* device, QByteArray* data, QString* reason,
                     qint64 limit = kMaxInputFileBytes);

// Writes a file whole or not at all. The bytes go to a new file beside the
// target; commit() pushes it to the disk and renames it over the target, so
// that the target holds either the whole new text or, after any failure,
// exactly what it held before. A target that exists and is not a regular file
// (a folder, pipe, socket or device) is refused; a symbolic link to a regular
// file writes the file it points to, and stays a link.
//
// Every failure names the system's reason ("No space left on device", "File
// too large"); after one, every later call fails and the new file is removed.
// Destroying a writer that was not committed removes the new file.
class WholeFileWriter {
  public:
    explicit WholeFileWriter(const QString& path);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    bool open();
    bool write(QByteArrayView bytes);
    bool commit();
    void cancel();

    // Why the last call failed (without the path); empty when none did.
    const QString& errorString() const { return m_error; }

  private:
    bool fail(const QString& reason);

    QString m_path;      // as the caller named it
    QByteArray m_target; // the file that is replaced: m_path, or where its link points
    QByteArray m_temporary;
    int m_fd = -1;
    bool m_failed = false;
    QString m_error;
};

// WholeFileWriter in one call. On failure returns false and sets *reason.
bool WriteWholeFile(const QString& path, QByteArrayView data, QString* reason);

} // namespace tarvik
