// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <initializer_list>
#include <variant>

namespace tarvik {

// One item of a print statement.
struct WholeItem { // written as " 12 " / "-12 ": sign place, digits, a blank
    long long value;
};
struct NumberItem { // written as " 2.5 ": sign place, shortest form, a blank
    float value;
};
using PrintItem = std::variant<QString, WholeItem, NumberItem>;

enum class LineEnd { Yes, No };

// A text file opened for appending, all or nothing. Print statements are
// composed in memory; Close() appends them to the file in one go. If any part
// of that fails, the file is cut back to the length it had when it was opened,
// so it ends up either with the whole text appended or exactly as it was.
// Bytes that were in the file before are never touched.
//
// Only regular files are written: a folder, pipe (FIFO), socket or device is
// refused when opening, without blocking. Text is encoded as UTF-8 whatever
// the locale; lines end with CR LF. Every failure raises PlatformError(File)
// naming the path and the reason, and leaves the object closed.
class TextFile {
  public:
    TextFile() = default;
    ~TextFile(); // closes without writing what was composed
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Opens path for appending, creating it when missing; never truncates.
    // Records the file's length for putting it back after a failure.
    void AppendTextFile(const QString& path);
    // Composes one print statement: the items back to back, then CR LF unless
    // lineEnd is LineEnd::No (the statement ends with a semicolon).
    void PrintItems(std::initializer_list<PrintItem> items, LineEnd lineEnd = LineEnd::Yes);
    // Appends everything composed since opening, pushes it to the disk and
    // closes the file. A failure of any of these steps, or a file that lost its
    // last name (it or its folder was removed) while open, puts the file back
    // to its earlier length and raises; the error says whether that worked.
    void Close();
    bool isOpen() const { return m_fd >= 0; }

    void setLocale(const QLocale& locale) { m_locale = locale; }

  private:
    [[noreturn]] void fail(const QString& reason);
    [[noreturn]] void failAndPutBack(const QString& reason);
    void closeQuietly();

    int m_fd = -1;
    QString m_path;
    long long m_lengthBefore = 0; // the file's length when opened
    QByteArray m_pending;         // composed, not yet written
    QLocale m_locale;
};

// Makes a write past the file-size limit (ulimit -f) fail with an error
// instead of killing the program with SIGXFSZ. Called once at start-up.
void IgnoreFileSizeSignal();

} // namespace tarvik
