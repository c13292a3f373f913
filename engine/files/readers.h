// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/borehole.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

namespace tarvik::depth {

// The limits of the CSV and AGS4 readers. A borehole file's lines are tens of
// bytes and an AGS4 group has a few dozen headings, so these leave room for
// any real file while bounding the work and memory that a damaged or hostile
// one can cost. A file beyond one is refused with a message naming the limit.
//  - kMaxLineBytes: the bytes of one line, its line end not counted;
//  - kMaxFields: the fields of one line (extra columns up to it are allowed).
inline constexpr qsizetype kMaxLineBytes = 64 * 1024;
inline constexpr qsizetype kMaxFields = 1000;

// What a reader refused: the file as the caller named it, the line (counted
// from 1; 0 when the error belongs to no one line), the borehole it refuses
// (empty when it refuses the file) and what was wrong.
struct ReadError {
    ReadError() = default;
    ReadError(QString file, qint64 line, QString message, QString borehole = {})
        : file(std::move(file)), line(line), message(std::move(message)),
          borehole(std::move(borehole))
    {
    }

    QString file;
    qint64 line = 0;
    QString message;
    QString borehole; // the borehole refused, as named in the file; empty: the whole file
    // Where in the file, when a line does not say it: a spreadsheet's cell
    // ("Sondagem!C14") or row ("Sondagem!14:14"); line is then the row.
    QString place;

    // "file:line: message", "file: place: message" (or "file: message").
    QString toString() const;
};

// Something a reader read, but not as the file wrote it (a control character
// in a name, replaced), or left out on purpose (a location without SPT
// tests): the file is read, and the user should know.
struct ReadWarning {
    QString file;
    qint64 line = 0; // counted from 1; 0 for no one line
    QString message;
    QString place = {}; // as ReadError's

    // "file:line: warning: message", "file: place: warning: message" (or
    // "file: warning: message").
    QString toString() const;
};

// The most errors a reader reports of one file; one more says that more
// were found.
inline constexpr std::size_t kMaxReadErrors = 100;

// What the files say of the project as a whole (AGS4 PROJ, a project file)
// and the report's title block; none of it enters the methods.
struct ProjectInfo {
    ProjectInfo() = default;
    ProjectInfo(QString name, QString client) : name(std::move(name)), client(std::move(client)) {}

    QString name;
    QString client;
    // The title block's other fields, as the user typed them (a project file
    // of version 4).
    QString jobNumber;
    QString siteAddress;
    QString engineer;
    QString checker;
    QString revision;
    QString date; // as it is to be printed; empty: the day the report is written
    // The engineer's registration with the regional council (CREA) and the
    // number of the technical responsibility note (ART) of the design (a
    // project file of version 6).
    QString creaRegistration;
    QString artNumber;

    bool isEmpty() const { return *this == ProjectInfo(); }
    bool operator==(const ProjectInfo&) const = default;
};

// A file's boreholes as read. A borehole with an error is refused alone: its
// errors are in errors, it is not in boreholes, and the others are read. An
// error that belongs to no borehole (a bad header) refuses the whole file.
// error is set when nothing is read: the whole file was refused, or every
// borehole was; it is then the first of errors.
struct ReadResult {
    std::vector<Borehole> boreholes;
    std::vector<ReadWarning> warnings;
    std::vector<ReadError> errors; // every error found, in line order, at most kMaxReadErrors
    bool moreErrors = false;       // errors stopped at kMaxReadErrors
    std::optional<ReadError> error;
    ProjectInfo project;
    // The soil texts that neither the mapping nor the rules read as a soil
    // (AssignSoil gave Unmapped), each once, in file order: what the user
    // may map before the file is read again.
    std::vector<QString> unmappedSoils;
    // A spreadsheet's: the sheet read, and every sheet of the workbook.
    QString sheet;
    QStringList sheets;
};

class SoilMap;

// Borehole CSV: a header naming borehole, depth, n and soil (or furo,
// profundidade, nspt, solo) in any order, ';' or ',' separated. Soil texts go
// through AssignSoil (soilmapping.h) with the map.
ReadResult ReadCsv(QByteArrayView data, const QString& fileName);
ReadResult ReadCsv(QByteArrayView data, const QString& fileName, const SoilMap& map);

// A block pasted into a borehole's table whose first line names its columns
// as a borehole CSV file's header does, by the same names ("Prof.;Descrição;N",
// "Depth,Description,N"): its separator (a tab, else ';', else ',') and the
// field of each column it names (-1: none). The depth is fixed by the row it
// goes to; a field named by none of the names is left out.
struct PastedHeader {
    QChar separator;
    int borehole = -1;
    int depth = -1;
    int soil = -1;
    int n = -1;
    int fields = 0; // how many fields the line has
};
// The header of a pasted block: nullopt when line names neither the soil nor
// the N column (the block is data), or names a column twice.
std::optional<PastedHeader> ReadPastedHeader(const QString& line);
// A line of a pasted block split at separator, as the CSV reader splits a
// line (a field may be quoted); blanks around a field are dropped.
QStringList SplitPastedLine(const QString& line, QChar separator);

// AGS4: groups LOCA, ISPT and GEOL, one borehole per LOCA_ID.
ReadResult ReadAgs(QByteArrayView data, const QString& fileName);
ReadResult ReadAgs(QByteArrayView data, const QString& fileName, const SoilMap& map);

// Control characters: C0 (U+0000 to U+001F, TAB and line ends included), DEL
// (U+007F) and C1 (U+0080 to U+009F). None of them belongs in a name, and
// written to a terminal some of them are commands (ESC starts an escape
// sequence).
constexpr bool IsControlCharacter(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The text with every control character replaced by U+FFFD, the replacement
// character; *first, when given, is set to the first one replaced (0 when
// none was). The readers pass every name through it, and so does every
// writer of text that a terminal or a spreadsheet shows.
QString WithoutControlCharacters(QStringView text, char16_t* first = nullptr);

} // namespace tarvik::depth
