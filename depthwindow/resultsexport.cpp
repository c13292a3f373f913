// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/resultsexport.h"

#include "depthwindow/boreholemodel.h"
#include "depthwindow/depthdocument.h"
#include "depthwindow/depthprompts.h"
#include "depthwindow/documentplan.h"
#include "depthwindow/projectfiles.h"
#include "engine/files/plandxf.h"
#include "engine/files/planworkbook.h"
#include "engine/files/resultsworkbook.h"
#include "platform/language.h"
#include "platform/messageservice.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

namespace tarvik::depth {

ResultsExport::ResultsExport(DepthDocument& document, MessageService& messages,
                             DepthPrompts& prompts, QMainWindow& window)
    : QObject(&window), m_document(document), m_messages(messages), m_prompts(prompts),
      m_window(window)
{
}

void ResultsExport::showWritten(const QString& path)
{
    m_window.statusBar()->showMessage(tr("Wrote %1").arg(QDir::toNativeSeparators(path)), 3000);
}

void ResultsExport::showNotWritten(const QString& path, const QString& reason)
{
    m_messages.ShowMessage(tr("Could not write %1: %2\nAny earlier file there is unchanged.")
                               .arg(QDir::toNativeSeparators(path), reason),
                           MessageStyle::Critical);
}

bool ResultsExport::exportCsv(const QString& path)
{
    m_document.commitPendingEdits();
    int blocking = -1;
    QString problem;
    const std::optional<QString> text = m_document.resultsCsv(&blocking, &problem);
    if (!text) {
        if (blocking >= 0)
            m_document.setCurrentIndex(blocking);
        m_messages.ShowMessage(problem, MessageStyle::Critical);
        return false;
    }
    QString reason;
    if (!WriteWholeFile(path, text->toUtf8(), &reason)) {
        showNotWritten(path, reason);
        return false;
    }
    showWritten(path);
    return true;
}

bool ResultsExport::exportXlsx(const QString& path)
{
    m_document.commitPendingEdits();
    int blocking = -1;
    QString problem;
    if (!m_document.canExportResults(&blocking, &problem)) {
        if (blocking >= 0)
            m_document.setCurrentIndex(blocking);
        m_messages.ShowMessage(problem, MessageStyle::Critical);
        return false;
    }
    QString reason;
    if (!WriteResultsWorkbook(m_document.evaluation(), m_document.info(), path, &reason)) {
        showNotWritten(path, reason);
        return false;
    }
    showWritten(path);
    return true;
}

QString ResultsExport::askResultsFile(const QString& caption, const QString& suffix,
                                      const QString& filter, const QString& untitled)
{
    const QString file = m_document.filePath();
    const QString name = !file.isEmpty()      ? QFileInfo(file).completeBaseName()
                         : untitled.isEmpty() ? tr("results")
                                              : untitled;
    QString path = m_prompts.saveFileName(
        &m_window, caption,
        QDir(ProjectFiles::startFolder(m_document)).filePath(name + u'.' + suffix), filter);
    ProjectFiles::rememberFolder(path);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffix;
    return path;
}

bool ResultsExport::exportPdf(const QString& path, bool allBoreholes,
                              const std::optional<QLocale>& language)
{
    m_document.commitPendingEdits();
    ProjectReport pdf = m_document.report(ProjectFiles::projectName(m_document), allBoreholes);
    if (language)
        pdf.locale = *language;
    QString error;
    if (!WriteProjectReportPdf(pdf, path, &error)) {
        m_messages.ShowMessage(error, MessageStyle::Critical);
        return false;
    }
    showWritten(path);
    // A plan the project holds but that cannot be made is not left out
    // unsaid.
    const DocumentPlan& plan = m_document.plan();
    if (!pdf.plan && !plan.inputs().isEmpty())
        m_messages.ShowMessage(tr("The report was written without the foundation plan: %1")
                                   .arg(plan.outcome()->message),
                               MessageStyle::Information);
    return true;
}

const PlanEvaluation* ResultsExport::exportedPlan()
{
    m_document.commitPendingEdits();
    m_exported = m_document.plan().outcome();
    if (!m_exported->ok()) {
        m_messages.ShowMessage(
            tr("No plan to export: %1\nNothing was written.").arg(m_exported->message),
            MessageStyle::Critical);
        return nullptr;
    }
    return &m_exported->plan;
}

bool ResultsExport::exportPlanDxf(const QString& path)
{
    const PlanEvaluation* plan = exportedPlan();
    if (!plan)
        return false;
    QString reason;
    if (!WritePlanDxf(*plan, path, &reason)) {
        showNotWritten(path, reason);
        return false;
    }
    showWritten(path);
    return true;
}

bool ResultsExport::exportPlanXlsx(const QString& path)
{
    const PlanEvaluation* plan = exportedPlan();
    if (!plan)
        return false;
    QString reason;
    if (!WritePlanWorkbook(*plan, m_document.info(), path, &reason)) {
        showNotWritten(path, reason);
        return false;
    }
    showWritten(path);
    return true;
}

void ResultsExport::exportPlanXlsxAs()
{
    const QString path = askResultsFile(tr("Export Plan as Excel Workbook"), QStringLiteral("xlsx"),
                                        tr("Excel workbook (*.xlsx)"), tr("plan"));
    if (!path.isEmpty())
        exportPlanXlsx(path);
}

void ResultsExport::exportPlanDxfAs()
{
    const QString path = askResultsFile(tr("Export Plan as DXF"), QStringLiteral("dxf"),
                                        tr("DXF drawing (*.dxf)"), tr("plan"));
    if (!path.isEmpty())
        exportPlanDxf(path);
}

void ResultsExport::exportCsvAs()
{
    const QString path =
        askResultsFile(tr("Export Results as CSV"), QStringLiteral("csv"), tr("CSV (*.csv)"));
    if (!path.isEmpty())
        exportCsv(path);
}

void ResultsExport::exportXlsxAs()
{
    const QString path = askResultsFile(tr("Export Results as Excel Workbook"),
                                        QStringLiteral("xlsx"), tr("Excel workbook (*.xlsx)"));
    if (!path.isEmpty())
        exportXlsx(path);
}

void ResultsExport::exportPdfAs()
{
    const BoreholeModel* borehole = m_document.currentBorehole();
    const QString current = borehole ? borehole->name() : QString();
    m_document.commitPendingEdits();
    // The report's language: the window's by default, or the other.
    const std::optional<ReportChoice> chosen = m_prompts.chooseReport(
        &m_window, current, m_document.boreholeCount(), SpokenLanguage(LocaleFor(SavedLanguage())));
    if (!chosen)
        return;
    const bool all = chosen->allBoreholes;
    QString name = all ? ProjectFiles::projectName(m_document) : current;
    if (name.isEmpty())
        name = tr("report");
    name = QFileInfo(name).completeBaseName().isEmpty() ? name : QFileInfo(name).completeBaseName();
    QString path = m_prompts.saveFileName(
        &m_window, tr("Export PDF Report"),
        QDir(ProjectFiles::startFolder(m_document)).filePath(name + QStringLiteral(".pdf")),
        tr("PDF (*.pdf)"));
    ProjectFiles::rememberFolder(path);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    exportPdf(path, all, LocaleFor(chosen->language));
}

} // namespace tarvik::depth
