// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QMainWindow;

namespace tarvik {
class MessageService;
} // namespace tarvik

namespace tarvik::depth {

class DepthDocument;
struct PlanEvaluation;
struct PlanOutcome;
class DepthPrompts;

// A window's results written out: every borehole's results as CSV or as a
// workbook (.xlsx), and the
// design report as PDF, of the project or of the current borehole, in the
// language chosen. The file (and what the report shows) is asked through the
// prompts, written whole or not at all, and a failure told through the
// message service.
class ResultsExport : public QObject {
    Q_OBJECT

  public:
    ResultsExport(DepthDocument& document, MessageService& messages, DepthPrompts& prompts,
                  QMainWindow& window);

    // Each shows its own message on failure and returns false.
    bool exportCsv(const QString& path);
    // The results workbook (engine/files/resultsworkbook.h).
    bool exportXlsx(const QString& path);
    // The design report of every borehole, or of the current one, in
    // language (its words and numbers) when given, else in the document's
    // locale.
    bool exportPdf(const QString& path, bool allBoreholes = true,
                   const std::optional<QLocale>& language = std::nullopt);
    // The foundation plan's drawing (engine/files/plandxf.h) and workbook
    // (engine/files/planworkbook.h: the schedule, the totals and each
    // column's piles); refused with why when no plan can be made.
    bool exportPlanDxf(const QString& path);
    bool exportPlanXlsx(const QString& path);
    // Ask for the file, and for the report what it shows and its language,
    // then write it.
    void exportCsvAs();
    void exportXlsxAs();
    void exportPdfAs();
    void exportPlanDxfAs();
    void exportPlanXlsxAs();

  private:
    void showWritten(const QString& path);
    void showNotWritten(const QString& path, const QString& reason);
    // Asks for a file to write results to (the suffix added when none is
    // typed), named after the project's file, or untitled (else "results");
    // empty: cancelled.
    QString askResultsFile(const QString& caption, const QString& suffix, const QString& filter,
                           const QString& untitled = QString());
    // The plan to export, or nullptr when none can be made (its message shown).
    const PlanEvaluation* exportedPlan();
    std::shared_ptr<const PlanOutcome> m_exported;

    DepthDocument& m_document;
    MessageService& m_messages;
    DepthPrompts& m_prompts;
    QMainWindow& m_window;
};

} // namespace tarvik::depth
