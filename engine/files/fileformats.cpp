// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/fileformats.h"

#include "engine/files/xlsxreader.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>

namespace tarvik::depth {

namespace {

// Each Borehole is turned into rows with RowsOfBorehole, and the messages and sheet details are
// moved over. When the reader set only the single error, it is also copied into errors, so callers
// that check only errors still see the failure.
FileReadResult fromBoreholes(ReadResult read)
{
    FileReadResult result;
    result.project.boreholes.reserve(read.boreholes.size());
    for (const Borehole& borehole : read.boreholes)
        result.project.boreholes.push_back(RowsOfBorehole(borehole));
    result.warnings = std::move(read.warnings);
    result.errors = std::move(read.errors);
    result.moreErrors = read.moreErrors;
    result.error = std::move(read.error);
    if (result.error && result.errors.empty())
        result.errors.push_back(*result.error);
    result.unmappedSoils = std::move(read.unmappedSoils);
    result.sheet = std::move(read.sheet);
    result.sheets = std::move(read.sheets);
    result.project.info = std::move(read.project);
    return result;
}

FileReadResult readCsv(QByteArrayView data, const QString& fileName, const SoilMap& map)
{
    return fromBoreholes(ReadCsv(data, fileName, map));
}

FileReadResult readAgs(QByteArrayView data, const QString& fileName, const SoilMap& map)
{
    return fromBoreholes(ReadAgs(data, fileName, map));
}

// The first sheet of boreholes; tarvik-cli's --sheet and the import summary
// choose another through ReadXlsx.
ReadResult readXlsxBoreholes(QByteArrayView data, const QString& fileName, const SoilMap& map)
{
    return ReadXlsx(data, fileName, map);
}

FileReadResult readXlsx(QByteArrayView data, const QString& fileName, const SoilMap& map)
{
    return fromBoreholes(ReadXlsx(data, fileName, map));
}

// A project holds its own soil mapping; the map given does not apply.
FileReadResult readProject(QByteArrayView data, const QString& fileName, const SoilMap&)
{
    // A project read yields a finished project, so no borehole conversion is done. Any error is
    // always added to errors as well.
    ProjectReadResult read = ReadProject(data, fileName);
    FileReadResult result;
    result.project = std::move(read.project);
    result.warnings = std::move(read.warnings);
    result.error = std::move(read.error);
    if (result.error)
        result.errors.push_back(*result.error);
    return result;
}

bool looksLikeAgs(QByteArrayView start)
{
    // SniffFileFormat has already stripped any UTF-8 BOM and leading whitespace, so the quoted
    // GROUP must be the very first bytes.
    return start.startsWith("\"GROUP\"");
}

bool looksLikeProject(QByteArrayView start)
{
    return start.startsWith('{');
}

// Names for file dialogs, translated in the context "tarvik::depth::FileFormats".
const std::array kFormats{
    FileFormatRow{FileFormat::Csv, "csv",
                  QT_TRANSLATE_NOOP("tarvik::depth::FileFormats", "Borehole CSV"), "csv txt", false,
                  nullptr, readCsv, ReadCsv, nullptr},
    FileFormatRow{FileFormat::Ags, "ags", QT_TRANSLATE_NOOP("tarvik::depth::FileFormats", "AGS4"),
                  "ags", false, looksLikeAgs, readAgs, ReadAgs, nullptr},
    FileFormatRow{FileFormat::Project, "tarvik",
                  QT_TRANSLATE_NOOP("tarvik::depth::FileFormats", "Tarvik projects"), "tarvik",
                  true, looksLikeProject, readProject, nullptr, SaveProject},
    FileFormatRow{FileFormat::Xlsx, "xlsx",
                  QT_TRANSLATE_NOOP("tarvik::depth::FileFormats", "Spreadsheets"), "xlsx", false,
                  LooksLikeZip, readXlsx, readXlsxBoreholes, nullptr},
};

FileFormat valueOf(const FileFormatRow& row)
{
    return row.format;
}

QStringList extensions(const FileFormatRow& row)
{
    // The extensions are one space-separated string, so "csv txt" becomes {"csv", "txt"}. Empty
    // parts from doubled spaces are dropped.
    return QString::fromLatin1(row.extensions).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

std::span<const FileFormatRow> FileFormats()
{
    return kFormats;
}

const FileFormatRow& FileFormatInfo(FileFormat format)
{
    // An unknown format value never fails. It gets the first row (Csv), so ReadFile then uses the
    // CSV reader.
    for (const FileFormatRow& row : kFormats)
        if (valueOf(row) == format)
            return row;
    return kFormats.front();
}

std::optional<FileFormat> FileFormatFromKey(QStringView key)
{
    for (const FileFormatRow& row : kFormats)
        if (key == QLatin1StringView(row.key))
            return row.format;
    return std::nullopt;
}

std::optional<FileFormat> FileFormatFromName(const QString& fileName)
{
    // Only the text after the last dot counts, lowercased, so "site.B.CSV" gives "csv" and maps to
    // Csv.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix.isEmpty())
        return std::nullopt;
    for (const FileFormatRow& row : kFormats)
        if (extensions(row).contains(suffix))
            return row.format;
    return std::nullopt;
}

FileFormat SniffFileFormat(QByteArrayView data)
{
    // A UTF-8 byte-order mark is skipped first, then ASCII spaces, tabs and line breaks. For
    // example, BOM + "\n  {" leaves "{", which is a Project.
    qsizetype i = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < data.size() &&
           (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    const QByteArrayView start = data.sliced(i);
    const FileFormatRow* fallback = nullptr;
    for (const FileFormatRow& row : kFormats) {
        // A row without a sniff test cannot be recognised, so it becomes the fallback. If several
        // such rows exist, the last one wins. Rows with a test are tried in table order, and the
        // first match returns.
        if (!row.sniff)
            fallback = &row;
        else if (row.sniff(start))
            return row.format;
    }
    return fallback ? fallback->format : FileFormat::Csv;
}

FileFormat ChooseFileFormat(const QString& fileName, QByteArrayView data)
{
    // The file name wins whenever its suffix is known. SniffFileFormat is still evaluated every
    // time, because value_or takes its argument eagerly.
    return FileFormatFromName(fileName).value_or(SniffFileFormat(data));
}

FileReadResult ReadFile(FileFormat format, QByteArrayView data, const QString& fileName,
                        const SoilMap& map)
{
    return FileFormatInfo(format).read(data, fileName, map);
}

FileReadResult ReadSpreadsheet(QByteArrayView data, const QString& fileName, const SoilMap& map,
                               const QString& sheet)
{
    // Unlike the Xlsx row's reader, this passes a sheet name to ReadXlsx, so a sheet other than
    // the first can be read.
    return fromBoreholes(ReadXlsx(data, fileName, map, sheet));
}

QString NamePatterns(FileFormat format)
{
    QStringList patterns;
    // For Csv this gives "*.csv *.txt".
    for (const QString& extension : extensions(FileFormatInfo(format)))
        patterns.append(QStringLiteral("*.") + extension);
    return patterns.join(u' ');
}

QString FileDialogFilter(const QString& allLabel, FileFormat first)
{
    // The chosen format goes first, and the rest follow in table order without repeating it.
    std::vector<FileFormat> order{first};
    for (const FileFormatRow& row : kFormats)
        if (row.format != first)
            order.push_back(row.format);
    QStringList all;
    QStringList filters;
    for (const FileFormat format : order) {
        all.append(NamePatterns(format));
        filters.append(QStringLiteral("%1 (%2)").arg(
            QCoreApplication::translate("tarvik::depth::FileFormats", FileFormatInfo(format).name),
            NamePatterns(format)));
    }
    // The combined entry is put in front and the catch-all goes last, joined by ";;" as Qt file
    // dialogs expect. With first = Ags, this starts with "<allLabel> (*.ags *.csv *.txt *.tarvik
    // *.xlsx);;AGS4 (*.ags);;Borehole CSV (*.csv *.txt)".
    filters.prepend(QStringLiteral("%1 (%2)").arg(allLabel, all.join(u' ')));
    filters.append(QCoreApplication::translate("tarvik::depth::FileFormats", "All files (*)"));
    return filters.join(QStringLiteral(";;"));
}

} // namespace tarvik::depth
