// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/planrun.h"

#include "cli/planoutput.h"
#include "cli/runsupport.h"
#include "engine/evaluation.h"
#include "engine/files/fileformats.h"
#include "engine/files/plandxf.h"
#include "engine/files/planinput.h"
#include "engine/files/planworkbook.h"
#include "engine/files/projectfile.h"
#include "engine/plan.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <optional>

namespace tarvik::cli {

namespace {

// The context of the run's messages in the catalogue (with cli/clirun.cpp).
struct Run {
    // Q_DECLARE_TR_FUNCTIONS gives Run a static tr() under the context tarvik::cli::Run, the same
    // context runsupport.cpp's Run declares, so both files' messages share one set of
    // translations.
    Q_DECLARE_TR_FUNCTIONS(tarvik::cli::Run)
};

// One input file as given, once read.
struct PlanInput {
    QString name;  // as given ("-" for standard input)
    QString label; // as messages name it
    QByteArray data;
    // Empty means the read succeeded; a PlanInput left default because no path was given also has
    // it empty, so readFiles passes it by.
    QString readError;
};

// "-" reads all of io.in and labels it StdinLabel(); any other name is read from that path and
// labelled by the name itself.
PlanInput ReadPlanInput(const QString& name, const CliStreams& io)
{
    PlanInput input{name, name == QLatin1String("-") ? StdinLabel() : name, {}, {}};
    const bool read = name == QLatin1String("-")
                          ? ReadWholeDevice(io.in, &input.data, &input.readError)
                          : ReadWholeFile(name, &input.data, &input.readError);
    // A failed read always leaves readError non-empty, because that is the one sign of failure
    // readFiles tests.
    if (!read && input.readError.isEmpty())
        input.readError = Run::tr("unknown error");
    return input;
}

// Whether a file is a spreadsheet: the readers tell one by its contents.
bool IsWorkbook(const PlanInput& input)
{
    // Only the bytes are consulted, never the name, so a workbook named .csv still counts as one.
    return depth::SniffFileFormat(input.data) == depth::FileFormat::Xlsx;
}

// The plan's settings the project holds: its plan's, or with no plan the
// engine's defaults and the project's hold depth.
depth::PlanSettings SavedSettings(const depth::Project& project)
{
    // A project with a plan keeps that plan's settings whole; only a project without one falls
    // back to default settings carrying its hold depth.
    if (!project.plan.isEmpty())
        return project.plan.settings;
    depth::PlanSettings settings;
    settings.holdDepth = project.holdDepth;
    return settings;
}

// "file: words" on the error stream.
void Note(const CliStreams& io, const QString& label, const QString& text)
{
    WriteLine(io.err, depth::ReadError{label, 0, text}.toString());
}

// Carries one plan run: run() calls the steps in order, each check returning an exit status to
// stop or nullopt to go on, and each read returning false after writing its messages; the members
// fill up as the steps go, so a later step may rely on an earlier one's results.
class PlanCommand {
  public:
    // options.plan is dereferenced, so it must hold a value; options and io are kept by reference
    // and must outlive the command.
    PlanCommand(const CliOptions& options, const CliStreams& io, const QLocale& reportLocale)
        : m_options(options), m_plan(*options.plan), m_io(io), m_reportLocale(reportLocale)
    {
    }
    int run();

  private:
    std::optional<int> checkOutputPath() const;
    std::optional<int> readFiles();
    std::optional<int> checkSheets() const;
    std::optional<int> checkPlanInputs() const;
    bool readProject();
    bool readColumns();
    bool readCandidates();
    std::optional<int> checkBoreholes() const;
    void writeNotes(const depth::PlanEvaluation& plan);
    int write(const depth::PlanEvaluation& plan);
    int writePdf(const depth::PlanEvaluation& plan);
    // true makes the hint name 'tarvik-cli plan --help' rather than the general help.
    int usage(const QString& error) const { return BadUsage(m_io, error, true); }
    // A file's own sheet option wins; without one, --sheet is used.
    QString sheetOf(const QString& own) const { return own.isEmpty() ? m_plan.sheet : own; }

    const CliOptions& m_options;
    const PlanOptions& m_plan;
    const CliStreams& m_io;
    QLocale m_reportLocale;
    depth::SoilMap m_soilMap; // --soil-map's
    // When columns or candidates come from the project, their labels are set to the project's, so
    // later messages about them name the project file.
    PlanInput m_projectFile, m_columnsFile, m_candidatesFile;
    depth::Project m_project;
    std::vector<depth::PlanColumn> m_columns;
    std::vector<depth::PlanCandidate> m_candidates;
    // writeNotes sets this to kExitRefused for a borehole left out or a column no candidate
    // carries; write returns it only after the output is written, so the plan is written yet the
    // exit status is 1.
    int m_status = kExitSuccess;
};

int PlanCommand::run()
{
    // Without QtGui, before anything is read.
    if (m_options.format == OutputFormat::Pdf && !m_io.writePlanPdf)
        return usage(Run::tr("this tarvik-cli was built without PDF output"));
    // The soil map is read first, so a bad map stops the run before any input file is read.
    if (!m_options.soilMapPath.isEmpty() &&
        !ReadSoilMapOption(m_options.soilMapPath, m_io, &m_soilMap)) {
        WriteLine(m_io.err, Said(Run::tr("the soil map %1 cannot be used; nothing was "
                                         "computed")
                                     .arg(m_options.soilMapPath)));
        return kExitUsage;
    }
    if (const std::optional<int> exit = checkOutputPath())
        return *exit;
    if (const std::optional<int> exit = readFiles())
        return *exit;
    // Every file is read, each error said, before any is refused.
    const bool project = readProject();
    const bool columns = readColumns();
    const bool candidates = readCandidates();
    if (!project || !columns || !candidates)
        return kExitRefused;
    // Empty columns or candidates are checked only after every read succeeded, so a file with
    // errors is reported as refused, not as usage.
    if (const std::optional<int> exit = checkPlanInputs())
        return *exit;
    if (const std::optional<int> exit = checkBoreholes())
        return *exit;

    // Options given on the command line replace the project's methods, point N, factors, N cap and
    // safety factor; the result is also what the output reports as the settings used.
    m_project.settings = ApplyOptions(m_project.settings, m_options);
    // An entry of --soil-map replaces the project's entry for the same text; the project's other
    // entries stay.
    m_project.soilMap = MergedSoilMap(m_project.soilMap, m_soilMap);
    QString error;
    const std::optional<depth::PlanSettings> settings =
        PlanSettingsOver(SavedSettings(m_project), m_options, &error);
    if (!settings)
        return usage(error);
    // What the engine refuses of the settings (an edge distance that leaves
    // a candidate's pile out of its cap) is usage.
    if (const QString bad = depth::CheckPlanSettings(*settings, m_candidates, QLocale::c());
        !bad.isEmpty())
        return usage(bad);
    // Only a warning: it is checked on the settings after the options, and the run goes on.
    const QString fs = depth::SafetyFactorWarning(m_project.settings.fs, QLocale::c());
    if (!fs.isEmpty())
        WriteLine(m_io.err, Warned(fs));
    // siteBoreholes was checked against the project by checkBoreholes, so every name reaching the
    // engine is a borehole the project holds.
    const depth::PlanOutcome outcome =
        depth::EvaluatePlan(m_project, m_columns, m_candidates, *settings, m_options.siteBoreholes);
    if (!outcome.ok()) {
        WriteLine(m_io.err, Said(Run::tr("no plan was made: %1").arg(outcome.message)));
        return kExitRefused;
    }
    // Notes come before writing because they set m_status, which write returns.
    writeNotes(outcome.plan);
    return write(outcome.plan);
}

// --output may replace none of the inputs.
std::optional<int> PlanCommand::checkOutputPath() const
{
    if (m_options.outputPath.isEmpty())
        return std::nullopt;
    // canonicalFilePath is empty when the output does not exist yet, and no existing input's path
    // is empty, so a new output never matches; symbolic links are resolved, so a link to an input
    // is caught.
    const QString output = QFileInfo(m_options.outputPath).canonicalFilePath();
    for (const QString& name :
         {m_plan.columnsPath, m_plan.candidatesPath, m_options.files.constFirst()}) {
        // "-" and paths that do not exist are skipped; a missing input is reported by readFiles
        // instead.
        if (!name.isEmpty() && name != QLatin1String("-") && QFileInfo(name).exists() &&
            QFileInfo(name).canonicalFilePath() == output)
            return usage(Run::tr("%1: --output would replace this input file").arg(name));
    }
    return std::nullopt;
}

// The files given, read whole; one that cannot be read is named, and
// nothing is computed.
std::optional<int> PlanCommand::readFiles()
{
    // The project is always read; columns and candidates only when their options were given, else
    // those inputs stay default and empty.
    m_projectFile = ReadPlanInput(m_options.files.constFirst(), m_io);
    if (!m_plan.columnsPath.isEmpty())
        m_columnsFile = ReadPlanInput(m_plan.columnsPath, m_io);
    if (!m_plan.candidatesPath.isEmpty())
        m_candidatesFile = ReadPlanInput(m_plan.candidatesPath, m_io);
    bool unread = false;
    // Every unreadable file is named before the run is refused, not just the first.
    for (const PlanInput* input : {&m_projectFile, &m_columnsFile, &m_candidatesFile}) {
        if (!input->readError.isEmpty()) {
            Note(m_io, input->label, CannotBeRead(input->readError));
            unread = true;
        }
    }
    if (unread)
        return kExitRefused;
    // Standard input has no name, so its format is chosen from its contents alone.
    const QString projectName =
        m_projectFile.name == QLatin1String("-") ? QString() : m_projectFile.name;
    // A file that is not a project is usage (status 2), not a refusal, since no plan could come
    // from it.
    if (depth::ChooseFileFormat(projectName, m_projectFile.data) != depth::FileFormat::Project)
        return usage(Run::tr("%1 is not a project file (.tarvik): the plan takes its "
                             "boreholes, methods and settings from one")
                         .arg(m_projectFile.label));
    return checkSheets();
}

// A sheet is chosen of a spreadsheet only.
std::optional<int> PlanCommand::checkSheets() const
{
    const bool columnsBook = IsWorkbook(m_columnsFile);
    const bool candidatesBook = IsWorkbook(m_candidatesFile);
    const auto notABook = [this](const QString& option, const PlanInput& input) {
        return usage(Run::tr("%1: --%2 chooses a sheet of a spreadsheet (.xlsx), and this "
                             "file is not one")
                         .arg(input.label, option));
    };
    if (!m_plan.columnsSheet.isEmpty() && !columnsBook)
        return notABook(QStringLiteral("columns-sheet"), m_columnsFile);
    if (!m_plan.candidatesSheet.isEmpty() && !candidatesBook)
        return notABook(QStringLiteral("candidates-sheet"), m_candidatesFile);
    // --sheet applies to those that are spreadsheets, and to one at least.
    if (m_plan.sheet.isEmpty() || (columnsBook && m_plan.columnsSheet.isEmpty()) ||
        (candidatesBook && m_plan.candidatesSheet.isEmpty()))
        return std::nullopt;
    // When only one file was given, that one is named as not being a spreadsheet.
    if (m_plan.columnsPath.isEmpty())
        return notABook(QStringLiteral("sheet"), m_candidatesFile);
    if (m_plan.candidatesPath.isEmpty())
        return notABook(QStringLiteral("sheet"), m_columnsFile);
    return usage(Run::tr("--sheet chooses a sheet of a spreadsheet (.xlsx), and neither "
                         "%1 nor %2 is one without a sheet of its own chosen")
                     .arg(m_columnsFile.label, m_candidatesFile.label));
}

bool PlanCommand::readProject()
{
    // Warnings are written even when the project is refused.
    depth::ProjectReadResult read = depth::ReadProject(m_projectFile.data, m_projectFile.label);
    for (const depth::ReadWarning& warning : read.warnings)
        WriteLine(m_io.err, warning.toString());
    if (read.error) {
        WriteLine(m_io.err, read.error->toString());
        return false;
    }
    m_project = std::move(read.project);
    // A project without boreholes gives the engine nothing to plan on, so it is refused like a
    // read error.
    if (m_project.boreholes.empty()) {
        Note(m_io, m_projectFile.label, Run::tr("holds no borehole"));
        return false;
    }
    return true;
}

// A reader's messages; false when it refused anything.
template <typename Read> bool WriteRead(const CliStreams& io, const QString& label, Read& read)
{
    // WriteReadMessages returns true when refused, the opposite sense of this function's result.
    bool refused = WriteReadMessages(io.err, label, read.warnings, read.errors, read.moreErrors);
    // A reader's single error about the whole file is written only when no line errors were given,
    // and it always refuses.
    if (read.error && read.errors.empty()) {
        WriteLine(io.err, read.error->toString());
        refused = true;
    }
    return !refused;
}

// The columns of the file given, else the project's.
bool PlanCommand::readColumns()
{
    if (m_plan.columnsPath.isEmpty()) {
        // The project's own plan is used, and its label is given so messages with column line
        // numbers name the project file.
        m_columns = m_project.plan.columns;
        m_columnsFile.label = m_projectFile.label;
        return true;
    }
    depth::PlanColumnsRead read = depth::ReadPlanColumns(
        m_columnsFile.data, m_columnsFile.label,
        IsWorkbook(m_columnsFile) ? sheetOf(m_plan.columnsSheet) : QString());
    // The columns are kept even when the read refused; run() stops on the false result before they
    // are used.
    m_columns = std::move(read.columns);
    return WriteRead(m_io, m_columnsFile.label, read);
}

// The candidates of the file given, else the project's.
bool PlanCommand::readCandidates()
{
    if (m_plan.candidatesPath.isEmpty()) {
        m_candidates = m_project.plan.candidates;
        m_candidatesFile.label = m_projectFile.label;
        return true;
    }
    depth::PlanCandidatesRead read = depth::ReadPlanCandidates(
        m_candidatesFile.data, m_candidatesFile.label,
        IsWorkbook(m_candidatesFile) ? sheetOf(m_plan.candidatesSheet) : QString());
    m_candidates = std::move(read.candidates);
    return WriteRead(m_io, m_candidatesFile.label, read);
}

// Columns and candidates to plan with: of the files, or the project's.
std::optional<int> PlanCommand::checkPlanInputs() const
{
    if (m_columns.empty())
        return usage(Run::tr("%1 holds no columns of a foundation plan: give them with --columns "
                             "FILE")
                         .arg(m_projectFile.label));
    if (m_candidates.empty())
        return usage(Run::tr("%1 holds no candidate piles of a foundation plan: give them with "
                             "--candidates FILE")
                         .arg(m_projectFile.label));
    return std::nullopt;
}

// --boreholes names boreholes of the project.
std::optional<int> PlanCommand::checkBoreholes() const
{
    // removeAll drops every copy of a held name, so what is left are only names the project does
    // not hold; for example --boreholes B1,B9 against a project with B1 and B2 leaves B9.
    QStringList missing = m_options.siteBoreholes;
    for (const depth::BoreholeRows& rows : m_project.boreholes)
        missing.removeAll(rows.name);
    if (missing.isEmpty())
        return std::nullopt;
    return usage(Run::tr("--boreholes names %1, which %2 does not hold")
                     .arg(missing.join(QStringLiteral(", ")), m_projectFile.label));
}

// What the plan left out, and why: boreholes and columns (status 1), and
// the candidates no chosen method computes for.
void PlanCommand::writeNotes(const depth::PlanEvaluation& plan)
{
    for (const depth::LeftOutBorehole& out : plan.leftOut) {
        Note(m_io, m_projectFile.label,
             Run::tr("borehole %1 is left out: %2")
                 .arg(out.name, depth::LeftOutText(out, m_project.pile, QLocale::c())));
        // Each borehole left out makes the exit status 1, though the plan is still written.
        m_status = kExitRefused;
    }
    for (const depth::PlanEvaluation::CandidateGap& gap : plan.candidateGaps) {
        // gap.candidate indexes plan.candidates, and at() throws rather than read past its end.
        const depth::PlanCandidate& candidate = plan.candidates.at(std::size_t(gap.candidate));
        const QString reason = depth::PlanCandidateGapText(plan, gap);
        // A candidate no method computes for is written as a warning at its own line in the
        // candidates' file and does not change the exit status.
        WriteLine(
            m_io.err,
            depth::ReadWarning{m_candidatesFile.label, candidate.line,
                               Run::tr("%1: no method chosen computes for "
                                       "it: %2")
                                   .arg(depth::PlanCandidateLabel(candidate, QLocale::c()), reason)}
                .toString());
    }
    for (const depth::PlanColumnResult& result : plan.results) {
        if (result.chosen)
            continue;
        // result.column indexes plan.columns; the message carries that column's line in the
        // columns' file.
        const depth::PlanColumn& column = plan.columns.at(std::size_t(result.column));
        WriteLine(m_io.err, depth::ReadError{m_columnsFile.label, column.line,
                                             Run::tr("column %1: no candidate carries it; "
                                                     "the plan is written without a group "
                                                     "for it")
                                                 .arg(column.name)}
                                .toString());
        m_status = kExitRefused;
    }
}

// The report: the project file's title block, the plan's section.
int PlanCommand::writePdf(const depth::PlanEvaluation& plan)
{
    QString error;
    // The writer gets the project label, the plan, the project's info, the settings after the
    // options and reportLocale for the report's language.
    if (!m_io.writePlanPdf(
            {m_projectFile.label, &plan, &m_project.info, m_project.settings, m_reportLocale},
            m_options.outputPath, &error)) {
        WriteLine(m_io.err, Said(error));
        return kExitRefused;
    }
    // After a written report the status is m_status, so notes of a left-out borehole or column
    // still give 1.
    return m_status;
}

int PlanCommand::write(const depth::PlanEvaluation& plan)
{
    // PDF, XLSX and DXF are written straight to --output; only text, CSV and JSON go through
    // PlanOutput, to --output or to standard output.
    if (m_options.format == OutputFormat::Pdf)
        return writePdf(plan);
    QString reason;
    if (m_options.format == OutputFormat::Xlsx) {
        if (!depth::WritePlanWorkbook(plan, m_project.info, m_options.outputPath, &reason)) {
            WriteLine(m_io.err, CannotWrite(m_options.outputPath, reason));
            return kExitRefused;
        }
        return m_status;
    }
    if (m_options.format == OutputFormat::Dxf) {
        if (!depth::WritePlanDxf(plan, m_options.outputPath, &reason)) {
            WriteLine(m_io.err, CannotWrite(m_options.outputPath, reason));
            return kExitRefused;
        }
        return m_status;
    }
    const QByteArray text =
        PlanOutput(m_options.format, {&plan, m_projectFile.label, m_columnsFile.label,
                                      m_candidatesFile.label, m_project.settings});
    if (!m_options.outputPath.isEmpty()) {
        if (!WriteWholeFile(m_options.outputPath, text, &reason)) {
            WriteLine(m_io.err, CannotWrite(m_options.outputPath, reason));
            return kExitRefused;
        }
    } else if (m_io.out->write(text) != text.size()) {
        WriteLine(m_io.err, CannotWriteResults(m_io.out->errorString()));
        return kExitRefused;
    }
    return m_status;
}

} // namespace

int RunPlan(const CliOptions& options, const CliStreams& io, const QLocale& reportLocale)
{
    return PlanCommand(options, io, reportLocale).run();
}

} // namespace tarvik::cli
