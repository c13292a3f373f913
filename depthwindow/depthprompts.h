// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/soilmapping.h"
#include "platform/language.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace tarvik::depth {

// What a file gave, shown before anything is imported: the boreholes read
// and those refused (to choose from), every error (each refusing a borehole)
// and warning, and the soil texts that need a mapping.
struct ImportSummary {
    QString fileName;
    QStringList boreholes;   // the names of the boreholes read
    QStringList refused;     // the names of the boreholes an error refuses
    QStringList errors;      // "file:line: message"
    bool moreErrors = false; // there were more errors than listed
    QStringList warnings;    // "file:line: warning: message"
    QStringList unmapped;    // soil texts that no rule nor the mapping reads
    bool choose = false;     // the user chooses which boreholes to import
    QStringList sheets;      // a spreadsheet's sheets, to choose another
    QString sheet;           // and the one read

    // The boreholes offered: those read, then those refused.
    QStringList offered() const { return boreholes + refused; }
    // Nothing to tell nor to choose: the file is imported without asking.
    bool isEmpty() const
    {
        return errors.isEmpty() && warnings.isEmpty() && unmapped.isEmpty() &&
               !(choose && offered().size() > 1);
    }
};

// What the user chose in the import summary: the mapping of the soil texts
// (maybe none), and the boreholes to import, by name (of those offered; one
// refused is imported if the mapping lets it be read).
struct ImportChoice {
    SoilMap soilMap;
    QStringList boreholes;
    QString sheet = {}; // a spreadsheet's sheet: another than the one read is read and reviewed
};

// The PDF report to write: every borehole of the project or the current one,
// and the language it is written in (English or PortugueseBrazil).
struct ReportChoice {
    bool allBoreholes = true;
    LanguageChoice language = LanguageChoice::English;
};

// The questions the capacity-by-depth window asks: whether to save changes,
// which file, what to import of a file. The desktop answers with dialogs;
// tests answer with a fake so that nothing blocks. A file dialog starts in
// the folder given (ProjectFiles::startFolder).
class DepthPrompts {
  public:
    enum class SaveAnswer { Save, Discard, Cancel };

    virtual ~DepthPrompts() = default;

    // The project has unsaved changes: save, discard them or cancel closing.
    virtual SaveAnswer askSaveChanges(QWidget* parent, const QString& projectName) = 0;
    // A file to open or import, the dialog starting in folder (empty:
    // cancelled).
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    // A file to write, suggested a full path, the dialog starting in its
    // folder (empty: cancelled).
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                 const QString& filter) = 0;
    // What the PDF report shows and its language: every borehole of the
    // project or the current one (asked only when the project has count > 1),
    // in language or the other; nullopt to write nothing. By default, every
    // borehole in language.
    virtual std::optional<ReportChoice> chooseReport(QWidget* parent, const QString& current,
                                                     int count, LanguageChoice language)
    {
        Q_UNUSED(parent);
        Q_UNUSED(current);
        Q_UNUSED(count);
        return ReportChoice{true, language};
    }
    // What a file gave, before it is imported (ImportSummary), in one
    // dialog: the warnings and errors, the soil texts to map and the
    // boreholes to import. nullopt to import nothing. By default, every
    // borehole offered, without a mapping.
    virtual std::optional<ImportChoice> reviewImport(QWidget* parent, const ImportSummary& summary)
    {
        Q_UNUSED(parent);
        return ImportChoice{SoilMap(), summary.offered()};
    }
};

// Message boxes and file dialogs.
class DesktopDepthPrompts : public DepthPrompts {
  public:
    SaveAnswer askSaveChanges(QWidget* parent, const QString& projectName) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                         const QString& filter) override;
    std::optional<ImportChoice> reviewImport(QWidget* parent,
                                             const ImportSummary& summary) override;
    std::optional<ReportChoice> chooseReport(QWidget* parent, const QString& current, int count,
                                             LanguageChoice language) override;
};

} // namespace tarvik::depth
