// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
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

// A text file opened for appending. Statements are written straight through to
// the file (no buffering), so lines written before a failure stay in the file.
// Text is encoded in the user's locale encoding; lines end with CR LF.
// Every failure raises PlatformError(File) naming the path and the reason.
class TextFile {
  public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Opens path for appending, creating it when missing; never truncates.
    void AppendTextFile(const QString& path);
    // Writes one print statement: the items back to back, then CR LF unless
    // lineEnd is LineEnd::No (the statement ends with a semicolon).
    void PrintItems(std::initializer_list<PrintItem> items, LineEnd lineEnd = LineEnd::Yes);
    // Closes the file; an error here still leaves it closed.
    void Close();
    bool isOpen() const { return m_file.isOpen(); }

    void setLocale(const QLocale& locale) { m_locale = locale; }

  private:
    [[noreturn]] void fail(const QString& reason);

    QFile m_file;
    QLocale m_locale;
};

} // namespace tarvik
