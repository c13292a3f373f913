// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The files the program reads and writes, one row a format, shared by the
// window and tarvik-cli: the key (--input-format), the name shown in file
// dialogs, the extensions, how the contents tell the format when the
// extension does not, the reader and the writer. A new format is a row in
// fileformats.cpp, an enumerator and its reader.

#include "engine/files/projectfile.h"
#include "engine/files/readers.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>
#include <vector>

namespace tarvik::depth {

enum class FileFormat { Csv, Ags, Project, Xlsx };

// What a reader gives, whatever the format: the boreholes, and the pile and
// settings of a format that holds them (else the defaults).
// A file as read: for a borehole file, its boreholes as rows, with
// everything ReadResult says of it.
struct FileReadResult {
    Project project;
    std::vector<ReadWarning> warnings;
    std::vector<ReadError> errors;      // every error: boreholes refused, or the file
    bool moreErrors = false;            // there were more than errors holds
    std::optional<ReadError> error;     // nothing was read: the first of errors
    std::vector<QString> unmappedSoils; // soil texts that need a mapping
    QString sheet;                      // a spreadsheet's: the sheet read
    QStringList sheets;                 // and every sheet of its workbook
};

struct FileFormatRow {
    FileFormat format;
    const char* key;        // "csv", as --input-format takes it
    const char* name;       // English name for file dialogs: "Borehole CSV"
    const char* extensions; // without the dot, blank-separated, the first the usual one
    bool holdsPile;         // the file holds a pile and settings (a project)
    // Whether the file's first bytes (after a byte order mark and blanks)
    // are this format's; nullptr for the format read when no other's are.
    bool (*sniff)(QByteArrayView start);
    FileReadResult (*read)(QByteArrayView data, const QString& fileName, const SoilMap& map);
    // A borehole file's boreholes as the engine computes them, for a batch
    // that needs no rows to edit (tarvik-cli); nullptr for a project.
    ReadResult (*readBoreholes)(QByteArrayView data, const QString& fileName, const SoilMap& map);
    // Writes a project whole; nullptr when the program does not write the
    // format. On failure false, with *errorText set to the path and reason.
    bool (*write)(const Project& project, const QString& path, QString* errorText);
};

// Every format, in FileFormat order.
std::span<const FileFormatRow> FileFormats();
const FileFormatRow& FileFormatInfo(FileFormat format);

// The format for a key ("csv", "ags", "tarvik"); nullopt for another text.
std::optional<FileFormat> FileFormatFromKey(QStringView key);
// The format for a file name's extension, any case; nullopt for others.
std::optional<FileFormat> FileFormatFromName(const QString& fileName);
// The format the contents look like: a project opens with '{', an AGS4 file
// with "GROUP", a spreadsheet with a zip's signature; anything else is read as CSV (whose reader
// refuses a file without its header).
FileFormat SniffFileFormat(QByteArrayView data);
// The format of a file: by its extension, else by its contents.
FileFormat ChooseFileFormat(const QString& fileName, QByteArrayView data);

// Reads data in a format; soil texts of a borehole file through the map
// (soilmapping.h).
FileReadResult ReadFile(FileFormat format, QByteArrayView data, const QString& fileName,
                        const SoilMap& map = SoilMap());
// Reads a spreadsheet's sheet named (ReadXlsx).
FileReadResult ReadSpreadsheet(QByteArrayView data, const QString& fileName, const SoilMap& map,
                               const QString& sheet);

// The name patterns of a format: "*.csv *.txt".
QString NamePatterns(FileFormat format);
// File dialog filters: first one for every format (under allLabel), then one
// for each format, first the one given, then the others in table order, then
// "All files (*)". Names translated.
QString FileDialogFilter(const QString& allLabel, FileFormat first);

} // namespace tarvik::depth
