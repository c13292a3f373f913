// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/workbookwriter.h"

#include "engine/files/readers.h"
#include "engine/files/resultscsv.h"
#include "platform/numericclocale.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>

namespace tarvik::depth {
namespace {

// The context of the workbooks' texts in the catalogue.
struct Workbook {
    Q_DECLARE_TR_FUNCTIONS(tarvik::depth::Workbook)
};

constexpr int kMaxSheetName = 31;
constexpr double kMaxColumnWidth = 60;

using workbook::Cell;
using workbook::Row;
using workbook::Sheet;
using workbook::Shown;

// The decimals a number is shown with, or -1: as it is.
int Decimals(Shown shown)
{
    switch (shown) {
    case Shown::General:
        return -1;
    case Shown::Load:
        return 1;
    case Shown::Cost:
        return 2;
    }
    return -1;
}

// A cell's width in characters, as shown.
int Width(const Cell& cell)
{
    if (const QString* text = std::get_if<QString>(&cell.value))
        return int(std::min<qsizetype>(text->size(), 255));
    if (const double* number = std::get_if<double>(&cell.value)) {
        const int decimals = Decimals(cell.shown);
        return int(decimals >= 0 ? QByteArray::number(*number, 'f', decimals).size()
                                 : std::min<qsizetype>(ShortestNumber(*number).size(), 12));
    }
    return 0;
}

// The formats of a workbook: bold, and each way of showing a number, with
// and without bold.
class Formats {
  public:
    explicit Formats(lxw_workbook* book)
    {
        for (int bold = 0; bold < 2; ++bold) {
            for (const Shown shown : {Shown::General, Shown::Load, Shown::Cost}) {
                lxw_format*& format = m_formats[bold][int(shown)];
                if (!bold && shown == Shown::General)
                    continue; // the default format
                format = workbook_add_format(book);
                if (bold)
                    format_set_bold(format);
                if (shown == Shown::Load)
                    format_set_num_format(format, "0.0");
                else if (shown == Shown::Cost)
                    format_set_num_format(format, "0.00");
            }
        }
    }

    lxw_format* of(const Cell& cell) const
    {
        const bool number = std::holds_alternative<double>(cell.value);
        return m_formats[cell.bold ? 1 : 0][int(number ? cell.shown : Shown::General)];
    }

  private:
    lxw_format* m_formats[2][3] = {};
};

lxw_error WriteRow(lxw_worksheet* ws, lxw_row_t r, const Row& row, const Formats& formats,
                   bool title, std::vector<int>& widths)
{
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t c = 0; c < row.size(); ++c) {
        const Cell& cell = row[c];
        lxw_format* format = formats.of(cell);
        lxw_error error = LXW_NO_ERROR;
        if (const QString* text = std::get_if<QString>(&cell.value))
            error = worksheet_write_string(ws, r, lxw_col_t(c),
                                           text->left(32767).toUtf8().constData(), format);
        else if (const double* number = std::get_if<double>(&cell.value))
            error = worksheet_write_number(ws, r, lxw_col_t(c), *number, format);
        if (error != LXW_NO_ERROR)
            return error;
        // A group title above several columns does not widen its own.
        if (!(title && std::holds_alternative<QString>(cell.value)))
            widths[c] = std::max(widths[c], Width(cell));
    }
    return LXW_NO_ERROR;
}

lxw_error WriteSheet(lxw_workbook* book, Sheet sheet, const Formats& formats)
{
    lxw_worksheet* ws = workbook_add_worksheet(book, sheet.name.toUtf8().constData());
    if (!ws)
        return LXW_ERROR_SHEETNAME_ALREADY_USED;
    std::vector<int> widths;
    lxw_row_t r = 0;
    for (; r < sheet.rows.size(); ++r) {
        const bool title = r + 1 < lxw_row_t(sheet.frozen);
        if (const lxw_error error = WriteRow(ws, r, sheet.rows[r], formats, title, widths))
            return error;
    }
    for (Row row; sheet.more && sheet.more(row); ++r)
        if (const lxw_error error = WriteRow(ws, r, row, formats, false, widths))
            return error;
    // An empty column (the gap between a log and its results) is narrow.
    for (std::size_t c = 0; c < widths.size(); ++c)
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c),
                             widths[c] > 0 ? std::min(kMaxColumnWidth, widths[c] + 2.0) : 3.0,
                             nullptr);
    worksheet_freeze_panes(ws, lxw_row_t(sheet.frozen), 0);
    return LXW_NO_ERROR;
}

QString LibraryError(lxw_error error)
{
    return Workbook::tr("the spreadsheet library failed: %1")
        .arg(QString::fromLocal8Bit(lxw_strerror(error)));
}

// Makes the workbook at file; on failure returns false and sets *reason.
bool MakeWorkbook(qsizetype count, const std::function<Sheet(qsizetype)>& make, const QString& file,
                  const QString& folder, QString* reason)
{
    const NumericCLocale numbers;
    if (!numbers.ok()) {
        *reason = Workbook::tr("the numbers' locale could not be set");
        return false;
    }
    QByteArray tmpdir = QFile::encodeName(folder);
    lxw_workbook_options options{};
    options.tmpdir = tmpdir.data();
    // Each row goes to a temporary file as it is written (a batch of
    // thousands of boreholes), texts inline.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(QFile::encodeName(file).constData(), &options);
    if (!book) {
        *reason = LibraryError(LXW_ERROR_MEMORY_MALLOC_FAILED);
        return false;
    }
    const Formats formats(book);
    lxw_error error = LXW_NO_ERROR;
    for (qsizetype i = 0; i < count; ++i) {
        error = WriteSheet(book, make(i), formats);
        if (error != LXW_NO_ERROR)
            break;
    }
    const int closeErrno = [&] {
        errno = 0;
        const lxw_error closed = workbook_close(book); // frees it, also after an error
        if (error == LXW_NO_ERROR)
            error = closed;
        return errno;
    }();
    if (error == LXW_NO_ERROR)
        return true;
    *reason = LibraryError(error);
    if (closeErrno != 0)
        *reason += QStringLiteral(" (") + SystemErrorText(closeErrno) + u')';
    return false;
}

} // namespace

QStringList WorkbookSheetNames(const QStringList& wanted)
{
    QStringList names;
    QSet<QString> taken;
    for (const QString& want : wanted) {
        QString base = want;
        for (QChar& c : base)
            if (QStringView(u"[]:*?/\\").contains(c) || c.category() == QChar::Other_Control)
                c = u'_';
        base = base.trimmed();
        while (base.startsWith(u'\''))
            base.remove(0, 1);
        if (base.isEmpty())
            base = QStringLiteral("Sheet");
        const auto cut = [](QString text, int length) {
            if (text.size() > length) {
                text.truncate(length);
                if (text.back().isHighSurrogate())
                    text.chop(1);
            }
            while (text.endsWith(u'\''))
                text.chop(1);
            return text;
        };
        QString name = cut(base, kMaxSheetName);
        for (int n = 2; taken.contains(name.toCaseFolded()); ++n) {
            const QString suffix = QStringLiteral(" (%1)").arg(n);
            name = cut(base, kMaxSheetName - int(suffix.size())) + suffix;
        }
        taken.insert(name.toCaseFolded());
        names << name;
    }
    return names;
}

namespace workbook {

Cell Text(const QString& text, bool bold)
{
    return {WithoutControlCharacters(text), bold};
}

Cell Number(double value, bool bold, Shown shown)
{
    return {value, bold, shown};
}

Row HeaderRow(const QStringList& titles)
{
    Row row;
    for (const QString& title : titles)
        row.push_back(Text(title, true));
    return row;
}

bool WriteWorkbook(qsizetype count, const std::function<Sheet(qsizetype)>& make,
                   const QString& fileName, const QString& path, QString* reason)
{
    // The library writes to a file only: a private folder holds it and the
    // library's own temporary files, and goes with them.
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("tarvik-xlsx-XXXXXX")));
    if (!folder.isValid()) {
        *reason = Workbook::tr("no temporary folder: %1").arg(folder.errorString());
        return false;
    }
    const QString file = folder.filePath(fileName);
    if (!MakeWorkbook(count, make, file, folder.path(), reason))
        return false;
    QByteArray bytes;
    if (!ReadWholeFile(file, &bytes, reason))
        return false;
    return WriteWholeFile(path, bytes, reason);
}

} // namespace workbook
} // namespace tarvik::depth
