// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/capacity.h"
#include "engine/files/readers.h"
#include "engine/governing.h"
#include "engine/planinputs.h"
#include "engine/soilmapping.h"
#include "platform/language.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace tarvik::depth {

// One layer as the user left it: a soil code or the text that did not read
// as one, an N or the text that did not read as one, and how they were
// obtained.
//
// An inert layer (flags NoTest or NoResistance, borehole.h) adds nothing to
// the methods, so it needs neither value: a metre without a test keeps its
// soil (or none) with n unset and nText empty; a stratum that bears nothing
// (made ground) keeps soil unset and its description in soilText.
struct LayerCell {
    std::optional<int> soil; // a soil code of the 15 soils
    // When soil is not set: what was typed, or an inert stratum's description.
    // When it is: the description the soil was read from (a flag says how),
    // or empty.
    QString soilText;
    std::optional<double> n; // blows, >= 0
    QString nText;           // what was typed, when n is not set
    unsigned flags = 0;      // LayerFlag bits (borehole.h): how soil and N were obtained
    qint64 line = 0;         // the line of the file it was imported from (0: none); not saved

    bool isInert() const { return (flags & kInertLayer) != 0; }
    // Whether the soil / the N reads: set, or not needed by an inert layer
    // (whose N, when not set, must be blank).
    bool soilReads() const { return soil.has_value() || isInert(); }
    bool nReads() const { return n.has_value() || (isInert() && nText.trimmed().isEmpty()); }

    bool operator==(const LayerCell&) const = default;
};

// Reads text as an N written as a blow count, as the borehole files read it
// (CSV and AGS4): "3/30" is N = 3, "30/15" N = 60 (NExtrapolated), "P" or
// "0/45" N = 0 (SamplerSank), a contractor's "N=50 (8,8/50 for 290mm)" N =
// 51.7 (NExtrapolated), "0 (75 for 76mm/,,,)" no N (NoTest, SeatingRefusal).
// The cell then holds that N (or none), with the count's N flags in place of
// its own, and true is returned. Any other text leaves the
// cell as it is and returns false: with *why set when the text has the form
// but no meaning ("30/45": more than a test drive), empty when it has another
// form (a plain number, which each caller reads: the window in the user's
// locale). The window's N cells and pasted blocks and the project file's
// n_text read N through it.
bool SetNFromBlowCount(LayerCell& cell, QStringView text, QString* why = nullptr);

// A borehole as the user left it: work in progress may hold cells that do
// not read, or no layers at all.
struct BoreholeRows {
    QString name;
    std::vector<LayerCell> rows;
    BoreholeSite site;

    bool operator==(const BoreholeRows&) const = default;
};

// wanted (trimmed) when it is not blank and not taken; else a free name: the
// next free "BHn" after a blank or a "BHn", or "wanted (2)", "wanted (3)"...
QString FreeBoreholeName(const QString& wanted, const QSet<QString>& taken);

// The rows of a borehole whose every layer reads, with the layers' flags,
// lines and descriptions; an inert layer's soil code that is no soil is left
// unset.
BoreholeRows RowsOfBorehole(const Borehole& borehole);

// The borehole the engine can compute from rows: nullopt when a cell does not
// read or there are no layers, with *why set (English, for the command line:
// "layer 3: soil \"peat\" is none of the 15 soils").
std::optional<Borehole> ComputableBorehole(const BoreholeRows& rows, QString* why = nullptr);

// Everything a .tarvik project file holds.
struct Project {
    std::vector<BoreholeRows> boreholes;
    Pile pile;
    Settings settings;
    std::optional<double> targetLoad; // kN, > 0; nullopt: none shown (version 2)
    SoilMap soilMap;                  // the user's soil mapping (soilmapping.h; version 3)
    ProjectInfo info; // name and client, as a borehole file gave them (version 3); the
                      // title block's other fields (version 4)
    // The hold depth of the recommended length (governing.h), m, 0 or more
    // (version 4, as are the pile's structural load and the declared base
    // cleaning).
    int holdDepth = kDefaultHoldDepth;
    // The boreholes that form the site (engine/site.h), by name, in project
    // order (version 4); empty: every borehole.
    QStringList siteBoreholes;
    // The foundation plan's columns, candidates and settings (engine/plan.h);
    // empty: none (version 8).
    ProjectPlan plan;
};

// The project file's key of each ProjectInfo field, the version that added
// it and the word the title block names it by: the Project Properties dialog
// and the PDF report's title block both take it from here (translatable,
// context "tarvik::depth::TitleBlock"), in the dialog's order.
struct ProjectInfoKey {
    const char* key;
    QString ProjectInfo::*field;
    int version;
    const char* word;
};
inline constexpr ProjectInfoKey ProjectInfoKeys[] = {
    {"name", &ProjectInfo::name, 3, QT_TRANSLATE_NOOP("tarvik::depth::TitleBlock", "Project")},
    {"client", &ProjectInfo::client, 3, QT_TRANSLATE_NOOP("tarvik::depth::TitleBlock", "Client")},
    {"job_number", &ProjectInfo::jobNumber, 4,
     QT_TRANSLATE_NOOP("tarvik::depth::TitleBlock", "Job number")},
    {"site_address", &ProjectInfo::siteAddress, 4,
     QT_TRANSLATE_NOOP("tarvik::depth::TitleBlock", "Site address")},
    {"engineer", &ProjectInfo::engineer, 4,
     QT_TRANSLATE_NOOP("tarvik::depth::TitleBlock", "Engineer")},
    {"crea_registration", &ProjectInfo::creaRegistration, 6,
     QT_TRANSLATE_NOOP("tarvik::depth::TitleBlock", "CREA registration")},
    {"art_number", &ProjectInfo::artNumber, 6,
     QT_TRANSLATE_NOOP("tarvik::depth::TitleBlock", "ART number")},
    {"checker", &ProjectInfo::checker, 4,
     QT_TRANSLATE_NOOP("tarvik::depth::TitleBlock", "Checker")},
    {"revision", &ProjectInfo::revision, 4,
     QT_TRANSLATE_NOOP("tarvik::depth::TitleBlock", "Revision")},
    {"date", &ProjectInfo::date, 4, QT_TRANSLATE_NOOP("tarvik::depth::TitleBlock", "Date")},
};

// The title block's word for a field (ProjectInfoKeys), in the catalogue's
// language: "Job number", "OS/contrato".
QString TitleBlockWord(QString ProjectInfo::*field,
                       const Catalogue& catalogue = Catalogue::installed());

// The version a project needs: 1 unless it holds what version 2 added (a cell
// that does not read, a borehole without layers, a target load), 3 when it
// holds what version 3 added (layer flags, a soil with the description it was
// read from, a borehole's site, a soil mapping, the project's name or
// client), 4 when it holds what version 4 added (a structural working load,
// the base cleaning declared, a hold depth other than the default, a choice
// of the site's boreholes, a title-block field of version 4), 5 when a layer
// holds the flag version 5 added (SoilFromAbove), 6 when the title block holds
// a CREA registration or an ART number (the fields version 6 added), 7 when a
// layer holds the flag version 7 added (SeatingRefusal), 8 when it holds a
// foundation plan (a ProjectPlan that is not empty).
int ProjectVersionNeeded(const Project& project);
inline constexpr int kProjectFileVersion = 8; // the newest version this build reads and writes

struct ProjectReadResult {
    Project project;
    std::vector<ReadWarning> warnings; // empty when error is set
    std::optional<ReadError> error;
};

// Reads a project file's bytes (JSON with a format name and a version): every
// version up to kProjectFileVersion; a newer one is refused whole. Names are
// mended, not refused: a blank name gets a free "BHn", a repeated one a free
// "name (2)", each with a warning.
ProjectReadResult ReadProject(QByteArrayView data, const QString& fileName);

// The JSON text of a project.
QByteArray ProjectToJson(const Project& project);

// Writes the project whole (platform/wholefile.h): a failed save leaves the
// old file byte for byte as it was. A project that ReadProject would refuse
// or mend (a blank or repeated borehole name, say) is not written at all. On failure
// returns false and sets *errorText to the path and reason.
bool SaveProject(const Project& project, const QString& path, QString* errorText);

} // namespace tarvik::depth
