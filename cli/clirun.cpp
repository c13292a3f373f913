// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clirun.h"

#include "cli/clioutput.h"
#include "cli/planrun.h"
#include "cli/runsupport.h"
#include "cli/siteoutput.h"
#include "engine/capacitytext.h"
#include "engine/evaluation.h"
#include "engine/files/fileformats.h"
#include "engine/files/readers.h"
#include "engine/files/resultsworkbook.h"
#include "engine/files/soilmapfile.h"
#include "engine/files/xlsxreader.h"
#include "engine/site.h"
#include "platform/version.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace tarvik::cli {

namespace {

using depth::Borehole;
using depth::CapacityCheck;
using depth::Pile;
using depth::Settings;

// The context of the run's messages in the catalogue.
struct Run {
    Q_DECLARE_TR_FUNCTIONS(tarvik::cli::Run)
};

// The language of a PDF report or a workbook: --report-lang, else that of
// the messages.
QLocale ReportLocale(const ParsedArguments& parsed)
{
    return LocaleFor(
        parsed.options.reportLanguage.value_or(parsed.language.value_or(LanguageChoice::System)));
}

// One input file, read, with the pile and settings its boreholes get.
struct Input {
    QString name;  // as given on the command line ("-" for standard input)
    QString label; // as errors and results name it
    std::optional<InputFormat> format;
    QByteArray data;   // the contents, once read
    QString readError; // why the file could not be read, once tried
    bool read = false; // whether data and readError are set
    std::vector<Borehole> boreholes;           // a borehole file's, as read
    std::vector<depth::BoreholeRows> projectRows; // a project file's, as the user left them
    QStringList siteBoreholes;                 // a project's choice for the site; empty: all
    depth::SoilMap soilMap;                    // a project's own, with the user's over it
    depth::ProjectInfo project;                // what the file says of the project
    Pile pile;
    Settings settings;
    std::optional<double> target;             // a project file's target load
    int holdDepth = depth::kDefaultHoldDepth; // a project file's, or the default
    bool refused = false;

    qsizetype boreholeCount() const
    {
        return qsizetype(boreholes.size() + projectRows.size());
    }
};

// Writes and empties the buffer; false when the device refused it.
bool Flush(QIODevice* device, QByteArray& buffer)
{
    if (buffer.isEmpty())
        return true;
    const bool ok = device->write(buffer) == buffer.size();
    buffer.clear();
    return ok;
}

class Progress {
  public:
    Progress(QIODevice* err, bool enabled, qsizetype total)
        : m_err(err), m_enabled(enabled), m_total(total)
    {
        m_timer.start();
    }

    void update(qsizetype done)
    {
        // Only a batch that takes a while shows it, five times a second.
        if (!m_enabled || m_timer.elapsed() < 500 || m_timer.elapsed() - m_last < 200)
            return;
        m_last = m_timer.elapsed();
        m_shown = true;
        m_err->write(
            u'\r' +
            Said(Run::tr("%1 of %2 boreholes").arg(QString::number(done), QString::number(m_total)))
                .toUtf8());
    }

    void finish()
    {
        if (m_shown)
            m_err->write("\r\x1b[K");
    }

  private:
    QIODevice* m_err;
    bool m_enabled;
    qsizetype m_total;
    QElapsedTimer m_timer;
    qint64 m_last = 0;
    bool m_shown = false;
};

// "file: borehole B: words" for what the engine refused of a borehole.
QString BoreholeRefusal(const QString& label, const Borehole& borehole, const Pile& pile,
                        const CapacityCheck& check)
{
    return depth::ReadError{
        label, 0,
        Run::tr("borehole %1: %2")
            .arg(borehole.name, depth::CapacityErrorText(check, pile, QLocale::c()))}
        .toString();
}

// Reads an input's file (or standard input) once; later calls keep the first
// reading.
void ReadInput(Input& input, const CliStreams& io)
{
    if (input.read)
        return;
    input.read = true;
    if (input.name == QLatin1String("-")) {
        if (!ReadWholeDevice(io.in, &input.data, &input.readError))
            input.data.clear();
    } else if (!ReadWholeFile(input.name, &input.data, &input.readError) &&
               input.readError.isEmpty()) {
        input.readError = Run::tr("unknown error");
    }
}

// What the methods are asked for an input's boreholes: its pile and settings,
// its soil mapping and the target (--target, else a project file's).
depth::EvaluationSetup InputSetup(const Input& input, const CliOptions& options)
{
    return {input.pile, input.settings, input.soilMap,
            options.target ? options.target : input.target, input.holdDepth};
}

// Every borehole of an input evaluated once (the site too, when asked for);
// the boreholes of a borehole file are handed over.
depth::ProjectEvaluation EvaluateInput(Input& input, const CliOptions& options, bool withSite)
{
    const depth::EvaluationSetup setup = InputSetup(input, options);
    if (!input.projectRows.empty())
        return depth::EvaluateProject(input.projectRows, setup, input.siteBoreholes, withSite);
    return depth::EvaluateBoreholes(std::exchange(input.boreholes, {}), setup, {}, withSite);
}

// "file: words" on the error stream.
void Note(const Input& input, const CliStreams& io, const QString& text)
{
    WriteLine(io.err, depth::ReadError{input.label, 0, text}.toString());
}

// The chosen methods that give no row for an input's pile, and why: once.
void WritePileNotes(const Input& input, const std::vector<depth::MethodGap>& pileGaps,
                    const CliStreams& io)
{
    for (const QString& text : depth::MethodGapTexts(pileGaps, input.pile.type))
        Note(input, io, text);
}

// What the evaluation of one borehole did not compute, and why, on the error
// stream: left out, stopped short, the log's end, tips without a row. True
// when it was left out or stops above a cell that does not read.
bool WriteBoreholeNotes(const Input& input, const depth::BoreholeEvaluation& borehole,
                        const CliStreams& io)
{
    const Pile& pile = input.pile;
    if (const std::optional<depth::LeftOutBorehole> out = borehole.leftOut()) {
        Note(input, io,
             Run::tr("borehole %1 is left out: %2")
                 .arg(borehole.name, depth::LeftOutText(*out, pile, QLocale::c())));
        return true;
    }
    if (borehole.stoppedAt)
        Note(input, io,
             Run::tr("borehole %1: the results stop above %2")
                 .arg(borehole.name, depth::CellIssueText(*borehole.stoppedAt)));
    if (borehole.logStop) {
        const QString text = borehole.logStop->text;
        const QString where = QString::number(borehole.logStop->layer);
        WriteLine(io.err,
                  depth::ReadWarning{
                      input.label, 0,
                      input.soilMap.find(text)
                          ? Run::tr("borehole %1: the log stops above layer %2, \"%3\" "
                                    "(the soil map says stop)")
                                .arg(borehole.name, where, text)
                          : Run::tr("borehole %1: the log stops above layer %2, \"%3\"")
                                .arg(borehole.name, where, text)}
                      .toString());
    }
    std::vector<depth::MethodGap> soilGaps;
    std::copy_if(borehole.result.gaps.begin(), borehole.result.gaps.end(),
                 std::back_inserter(soilGaps),
                 [](const depth::MethodGap& gap) { return !depth::IsPileGap(gap.reason); });
    for (const QString& text : depth::MethodGapTexts(soilGaps, pile.type))
        Note(input, io, Run::tr("borehole %1: %2").arg(borehole.name, text));
    return borehole.stoppedAt.has_value();
}

// The notes of a whole input's evaluation (WritePileNotes, then each
// borehole's); true when a borehole was left out or stops short.
bool WriteEvaluationNotes(const Input& input, const depth::ProjectEvaluation& evaluation,
                          const CliStreams& io)
{
    WritePileNotes(input, evaluation.pileGaps, io);
    bool refused = false;
    for (const depth::BoreholeEvaluation& borehole : evaluation.boreholes)
        refused = WriteBoreholeNotes(input, borehole, io) || refused;
    return refused;
}

// Evaluates an input's boreholes one at a time, in file order, handing each
// to use and letting it go: a batch holds one borehole's results at a time.
template <typename Use>
void EvaluateEach(Input& input, const CliOptions& options, const Use& use)
{
    const depth::EvaluationSetup setup = InputSetup(input, options);
    for (const depth::BoreholeRows& rows : input.projectRows)
        use(depth::EvaluateBorehole(rows, setup));
    for (Borehole& borehole : input.boreholes)
        use(depth::EvaluateBorehole(std::move(borehole), setup));
    input.projectRows = {};
    input.boreholes = {};
}

// A borehole file's boreholes, by the reader its format's row names.
depth::ReadResult ReadWithLibrary(InputFormat format, QByteArrayView data, const QString& fileName,
                                  const depth::SoilMap& map)
{
    const auto read = depth::FileFormatInfo(format).readBoreholes;
    return read ? read(data, fileName, map) : depth::ReadResult{};
}

// The report (PDF) or the workbook (xlsx) of the one file the inputs name:
// every borehole of it and the site.
int WriteDocument(std::vector<Input>& inputs, const CliOptions& options, const QLocale& locale,
                  const CliStreams& io, qsizetype total, int status)
{
    const bool pdf = options.format == OutputFormat::Pdf;
    if (pdf && !io.writePdf)
        return BadUsage(io, Run::tr("this tarvik-cli was built without PDF output"));
    if (inputs.size() != 1)
        return BadUsage(io, Run::tr("--format %1 writes the results of one file; %2 are given")
                                .arg(pdf ? QStringLiteral("pdf") : QStringLiteral("xlsx"))
                                .arg(inputs.size()));
    if (total == 0)
        return status == kExitSuccess ? kExitRefused : status;
    Input& input = inputs.front();
    if (input.refused)
        return status;
    const depth::ProjectEvaluation evaluation = EvaluateInput(input, options, true);
    if (WriteEvaluationNotes(input, evaluation, io))
        status = kExitRefused;
    if (pdf) {
        QString error;
        if (!io.writePdf({input.label, &evaluation, &input.project, locale}, options.outputPath,
                         &error)) {
            WriteLine(io.err, Said(error));
            return kExitRefused;
        }
        return status;
    }
    QString reason;
    if (!depth::WriteResultsWorkbook(evaluation, input.project, options.outputPath, &reason)) {
        WriteLine(io.err, CannotWrite(options.outputPath, reason));
        return kExitRefused;
    }
    return status;
}

// Whether two inputs give their boreholes the same pile and settings.
bool SameSetup(const Input& a, const Input& b)
{
    return a.pile == b.pile && a.settings == b.settings;
}

// --site: the characteristic values over the boreholes of every input (or
// those --boreholes names), written whole.
int WriteSite(std::vector<Input>& inputs, const CliOptions& options, const CliStreams& io,
              int status)
{
    const Input* first = nullptr;
    QStringList missing = options.siteBoreholes;
    for (const Input& input : inputs) {
        if (input.refused)
            continue;
        if (first && !SameSetup(*first, input))
            return BadUsage(io, Run::tr("--site needs one pile and one set of settings for "
                                        "every borehole; %1 and %2 differ (give them as "
                                        "options)")
                                    .arg(first->label, input.label));
        // The per-borehole output takes a project file's hold depth; the
        // site has one.
        if (first && options.target && first->holdDepth != input.holdDepth)
            return BadUsage(io, Run::tr("--site with --%1 needs one hold depth; %2 and %3 "
                                        "differ (give --%4)")
                                    .arg(depth::kTargetKey.option, first->label, input.label,
                                         depth::kHoldDepthKey.option));
        if (!first)
            first = &input;
        for (const Borehole& borehole : input.boreholes)
            missing.removeAll(borehole.name);
        for (const depth::BoreholeRows& rows : input.projectRows)
            missing.removeAll(rows.name);
    }
    if (!missing.isEmpty())
        return BadUsage(io, Run::tr("--boreholes names %1, which no input holds")
                                .arg(missing.join(QStringLiteral(", "))));
    if (!first)
        return status == kExitSuccess ? kExitRefused : status;

    // The boreholes --boreholes names, else those each project chose (every
    // one of a borehole file).
    std::vector<depth::ProjectEvaluation> evaluations;
    evaluations.reserve(inputs.size());
    std::vector<const depth::BoreholeEvaluation*> chosen;
    for (Input& input : inputs) {
        if (input.refused)
            continue;
        evaluations.push_back(EvaluateInput(input, options, false));
        if (WriteEvaluationNotes(input, evaluations.back(), io))
            status = kExitRefused;
    }
    for (const depth::ProjectEvaluation& evaluation : evaluations) {
        for (std::size_t i = 0; i < evaluation.boreholes.size(); ++i) {
            const depth::BoreholeEvaluation& borehole = evaluation.boreholes[i];
            if (options.siteBoreholes.isEmpty() ? evaluation.inSite[i]
                                                : options.siteBoreholes.contains(borehole.name))
                chosen.push_back(&borehole);
        }
    }
    const depth::SiteEvaluation evaluated = depth::EvaluateSite(chosen, InputSetup(*first, options));
    for (const depth::LeftOutBorehole& out : evaluated.leftOut)
        if (out.reason == depth::LeftOutReason::CellDoesNotRead &&
            std::any_of(chosen.begin(), chosen.end(), [&out](const depth::BoreholeEvaluation* b) {
                return b->name == out.name && b->computed();
            }))
            WriteLine(io.err, Warned(Run::tr("borehole %1 is left out of the site: its results "
                                             "stop above a cell that does not read")
                                         .arg(out.name)));
    if (evaluated.boreholes.isEmpty())
        return kExitRefused;
    const depth::SiteResult& site = evaluated.result;
    const QStringList& names = evaluated.boreholes;
    std::optional<SiteTarget> target;
    if (options.target)
        target = SiteTarget{*options.target, first->holdDepth};
    const QByteArray text = SiteOutput(options.format, site, names, first->settings, target);
    if (!options.outputPath.isEmpty()) {
        QString reason;
        if (!WriteWholeFile(options.outputPath, text, &reason)) {
            WriteLine(io.err, CannotWrite(options.outputPath, reason));
            return kExitRefused;
        }
    } else if (io.out->write(text) != text.size()) {
        WriteLine(io.err, CannotWriteResults(io.out->errorString()));
        return kExitRefused;
    }
    return status;
}

// --help, --version and bad usage: their answer; nullopt for a run.
std::optional<int> AnswerWithoutRun(const ParsedArguments& parsed, const CliStreams& io)
{
    const bool plan = parsed.options.plan.has_value();
    switch (parsed.action) {
    case ParsedArguments::Action::Usage:
        return BadUsage(io, parsed.error, plan);
    case ParsedArguments::Action::Help:
        io.out->write((plan ? PlanHelpText() : HelpText()).toUtf8());
        return kExitSuccess;
    case ParsedArguments::Action::Version:
        io.out->write(QByteArray("tarvik-cli ") + kVersion + '\n');
        return kExitSuccess;
    case ParsedArguments::Action::Run:
        break;
    }
    return std::nullopt;
}

// The per-borehole output (the results, or the layers of --show-log): to
// standard output as it comes or, with --output, to a new file that replaces
// the old one only once it is whole.
class TableOutput {
  public:
    TableOutput(const CliOptions& options, const CliStreams& io, qsizetype total)
        : m_io(io), m_path(options.outputPath), m_file(options.outputPath),
          m_formatter(options.format), m_progress(io.err, io.progress, total)
    {
    }

    // Opens the file and begins the output; false, with the error written,
    // when the file cannot be opened.
    bool open()
    {
        if (toFile() && !m_file.open()) {
            cannotWrite();
            return false;
        }
        m_formatter.begin(m_buffer);
        return true;
    }
    void add(const BoreholeResults& results)
    {
        m_formatter.add(results, m_buffer);
        flushWhenLarge();
    }
    void addLog(const BoreholeResults& results)
    {
        m_formatter.addLog(results, m_buffer);
        flushWhenLarge();
    }
    // One more borehole evaluated.
    void countDone() { m_progress.update(++m_done); }
    // Ends the output: the run's status, or exit 1, with the error written,
    // when the results are not all written.
    int finish(int status)
    {
        m_formatter.end(m_buffer);
        m_written = flush() && m_written;
        m_progress.finish();
        if (toFile()) {
            if (!m_written || !m_file.commit()) {
                cannotWrite();
                return kExitRefused;
            }
        } else if (!m_written) {
            WriteLine(m_io.err, CannotWriteResults(m_io.out->errorString()));
            return kExitRefused;
        }
        return status;
    }

  private:
    static constexpr qsizetype kFlushBytes = 1 << 18;

    bool toFile() const { return !m_path.isEmpty(); }
    void cannotWrite() { WriteLine(m_io.err, CannotWrite(m_path, m_file.errorString())); }
    void flushWhenLarge()
    {
        if (m_buffer.size() >= kFlushBytes)
            m_written = flush() && m_written;
    }
    // Writes and empties the buffer; false when it was refused.
    bool flush()
    {
        if (!toFile())
            return Flush(m_io.out, m_buffer);
        const bool ok = m_file.write(m_buffer);
        m_buffer.clear();
        return ok;
    }

    const CliStreams& m_io;
    QString m_path;
    WholeFileWriter m_file;
    ResultFormatter m_formatter;
    QByteArray m_buffer;
    bool m_written = true;
    Progress m_progress;
    qsizetype m_done = 0;
};

// One run of parsed options, in the four steps of cli/clirun.h. A step that
// returns an exit status ends the run there.
class CliRun {
  public:
    CliRun(const ParsedArguments& parsed, const CliStreams& io)
        : m_parsed(parsed), m_options(parsed.options), m_io(io),
          m_readBoreholes(io.readBoreholes ? io.readBoreholes : ReadWithLibrary)
    {
    }
    int run();

  private:
    std::optional<int> readSoilMap();
    std::optional<int> listInputs();
    void readInputs();
    void readBoreholeFile(Input& input, const QByteArray& data);
    void readProjectFile(Input& input, const QByteArray& data);
    std::optional<int> setUpPiles();
    int computeAndWrite();
    int writeTable();
    void writeLogs(Input& input, TableOutput& output);
    void writeResults(Input& input, TableOutput& output);
    void refuse(Input& input, const QString& message);
    int usage(const QString& error) const { return BadUsage(m_io, error); }

    const ParsedArguments& m_parsed;
    const CliOptions& m_options;
    const CliStreams& m_io;
    const BoreholeReader m_readBoreholes;
    depth::SoilMap m_soilMap; // --soil-map's
    std::vector<Input> m_inputs;
    int m_status = kExitSuccess;
    qsizetype m_total = 0; // the boreholes to evaluate
};

int CliRun::run()
{
    // 1. Options.
    if (const std::optional<int> exit = readSoilMap())
        return *exit;
    if (const std::optional<int> exit = listInputs())
        return *exit;
    // 2. Read, and check each borehole as the engine will.
    readInputs();
    // 3. Pile and settings: the options over what a project file holds.
    if (const std::optional<int> exit = setUpPiles())
        return *exit;
    // 4. Compute and write.
    return computeAndWrite();
}

// The soil map, before any input is read: one with an error is bad usage (an
// entry left out could leave a stratum to a default that the user meant to
// change).
std::optional<int> CliRun::readSoilMap()
{
    if (m_options.soilMapPath.isEmpty() ||
        ReadSoilMapOption(m_options.soilMapPath, m_io, &m_soilMap))
        return std::nullopt;
    WriteLine(m_io.err, Said(Run::tr("the soil map %1 cannot be used; nothing was computed")
                                 .arg(m_options.soilMapPath)));
    return kExitUsage;
}

// The format of every file, and whether the options give the pile that CSV
// and AGS4 boreholes need: settled before any file is read whose extension
// tells its format. Standard input and a file with another extension are
// read first and told by their contents.
std::optional<int> CliRun::listInputs()
{
    for (const QString& name : m_options.files) {
        Input input;
        input.name = name;
        input.label = name == QLatin1String("-") ? StdinLabel() : name;
        input.format = m_options.inputFormat;
        if (!input.format && name != QLatin1String("-"))
            input.format = FormatFromFileName(name);
        if (!input.format) {
            ReadInput(input, m_io);
            input.format = depth::SniffFileFormat(input.data);
        }
        if (!m_options.sheet.isEmpty() && *input.format != InputFormat::Xlsx)
            return usage(Run::tr("%1: --sheet chooses a sheet of a spreadsheet (.xlsx), and this "
                                 "file is not one")
                             .arg(name));
        if (!depth::FileFormatInfo(*input.format).holdsPile && !m_options.showLog &&
            (!m_options.pileType || !m_options.section))
            return usage(Run::tr("%1: borehole files hold no pile: give --pile and "
                                 "--diameter, --side or --perimeter with --area")
                             .arg(name));
        if (!m_options.outputPath.isEmpty() && name != QLatin1String("-") &&
            QFileInfo(name).exists() &&
            QFileInfo(name).canonicalFilePath() ==
                QFileInfo(m_options.outputPath).canonicalFilePath())
            return usage(Run::tr("%1: --output would replace this input file").arg(name));
        m_inputs.push_back(std::move(input));
    }
    return std::nullopt;
}

void CliRun::readInputs()
{
    for (Input& input : m_inputs) {
        ReadInput(input, m_io);
        const QByteArray data = std::exchange(input.data, QByteArray());
        if (!input.readError.isEmpty())
            refuse(input,
                   depth::ReadError{input.label, 0, CannotBeRead(input.readError)}.toString());
        else if (*input.format != InputFormat::Project)
            readBoreholeFile(input, data);
        else
            readProjectFile(input, data);
    }
}

// A CSV or AGS4 file: every error and warning; the boreholes read go on
// without those refused, each checked as the engine will.
void CliRun::readBoreholeFile(Input& input, const QByteArray& data)
{
    depth::ReadResult read = *input.format == InputFormat::Xlsx && !m_options.sheet.isEmpty()
                                 ? depth::ReadXlsx(data, input.label, m_soilMap, m_options.sheet)
                                 : m_readBoreholes(*input.format, data, input.label, m_soilMap);
    bool refusedAny =
        WriteReadMessages(m_io.err, input.label, read.warnings, read.errors, read.moreErrors);
    if (read.error && read.errors.empty()) {
        WriteLine(m_io.err, read.error->toString());
        refusedAny = true;
    }
    if (refusedAny)
        m_status = kExitRefused;
    input.boreholes = std::move(read.boreholes);
    input.project = std::move(read.project);
    if (input.boreholes.empty()) {
        if (refusedAny)
            input.refused = true;
        else
            refuse(input,
                   depth::ReadError{input.label, 0, Run::tr("holds no borehole")}.toString());
        return;
    }
    for (const Borehole& borehole : input.boreholes) {
        if (const CapacityCheck check = depth::CheckBorehole(borehole); !check.ok()) {
            refuse(input, BoreholeRefusal(input.label, borehole, input.pile, check));
            break;
        }
    }
}

// A project file: its pile, settings and target, its soil mapping with the
// user's over it, and the boreholes as the user left them, work in progress
// too (the evaluation says what it leaves out, and why).
void CliRun::readProjectFile(Input& input, const QByteArray& data)
{
    depth::ProjectReadResult read = depth::ReadProject(data, input.label);
    for (const depth::ReadWarning& warning : read.warnings)
        WriteLine(m_io.err, warning.toString());
    if (read.error) {
        refuse(input, read.error->toString());
        return;
    }
    input.project = read.project.info;
    input.soilMap = MergedSoilMap(read.project.soilMap, m_soilMap);
    input.projectRows = std::move(read.project.boreholes);
    input.siteBoreholes = read.project.siteBoreholes;
    input.pile = read.project.pile;
    input.settings = read.project.settings;
    input.target = read.project.targetLoad;
    input.holdDepth = read.project.holdDepth;
    if (input.projectRows.empty())
        refuse(input, depth::ReadError{input.label, 0, Run::tr("holds no borehole")}.toString());
}

// Each input's pile and settings, the options over its own, checked by the
// engine: bad usage when the options are to blame, else the input refused.
std::optional<int> CliRun::setUpPiles()
{
    const CliOptions& options = m_options;
    const bool optionsShapePile = options.pileType || options.section || options.factors ||
                                  options.methods || options.nCap || options.fs ||
                                  options.structuralLoad;
    for (Input& input : m_inputs) {
        if (input.refused)
            continue;
        m_total += input.boreholeCount();
        if (options.showLog)
            continue; // nothing is computed
        if (options.pileType)
            input.pile.type = *options.pileType;
        if (options.section)
            input.pile.section = *options.section;
        if (options.structuralLoad)
            input.pile.structuralLoad = *options.structuralLoad;
        if (options.holdDepth)
            input.holdDepth = *options.holdDepth;
        input.settings = ApplyOptions(input.settings, options);
        if (const CapacityCheck check = depth::CheckPile(input.pile, input.settings); !check.ok()) {
            const QString problem = depth::CapacityErrorText(check, input.pile, QLocale::c());
            if (!depth::FileFormatInfo(*input.format).holdsPile || optionsShapePile)
                return usage(Run::tr("%1: %2").arg(input.label, problem));
            refuse(input, depth::ReadError{input.label, 0, problem}.toString());
            m_total -= input.boreholeCount();
        }
    }
    return std::nullopt;
}

int CliRun::computeAndWrite()
{
    if (!m_options.showLog) {
        for (const Input& input : m_inputs) {
            const QString fs = depth::SafetyFactorWarning(input.settings.fs, QLocale::c());
            if (!input.refused && !fs.isEmpty()) {
                WriteLine(m_io.err, Warned(fs));
                break;
            }
        }
    }
    if (m_options.format == OutputFormat::Pdf || m_options.format == OutputFormat::Xlsx) {
        return WriteDocument(m_inputs, m_options, ReportLocale(m_parsed), m_io, m_total, m_status);
    }
    if (m_options.site)
        return WriteSite(m_inputs, m_options, m_io, m_status);
    return writeTable();
}

// The results of every borehole (or its layers, --show-log), one at a time.
int CliRun::writeTable()
{
    TableOutput output(m_options, m_io, m_total);
    if (!output.open())
        return kExitRefused;
    for (Input& input : m_inputs) {
        if (input.refused)
            continue;
        if (m_options.showLog)
            writeLogs(input, output);
        else
            writeResults(input, output);
    }
    return output.finish(m_status);
}

// The layers as evaluated: a project's soil mapping applied, down to the
// first cell that does not read.
void CliRun::writeLogs(Input& input, TableOutput& output)
{
    EvaluateEach(input, m_options, [&](const depth::BoreholeEvaluation& borehole) {
        output.addLog(
            {input.label, &borehole.borehole, input.pile, input.settings, nullptr, &input.project});
        output.countDone();
    });
}

// The rows of each borehole of an input, after what was not computed and why.
void CliRun::writeResults(Input& input, TableOutput& output)
{
    WritePileNotes(input, depth::PileGaps(input.pile, input.settings), m_io);
    const std::optional<double> target = InputSetup(input, m_options).target;
    EvaluateEach(input, m_options, [&](const depth::BoreholeEvaluation& borehole) {
        output.countDone();
        if (WriteBoreholeNotes(input, borehole, m_io))
            m_status = kExitRefused;
        if (!borehole.computed())
            return;
        BoreholeResults results{input.label,    &borehole.borehole,    input.pile,
                                input.settings, &borehole.result.rows, &input.project};
        results.gaps = &borehole.result.gaps;
        results.target = target;
        results.holdDepth = input.holdDepth;
        output.add(results);
    });
}

void CliRun::refuse(Input& input, const QString& message)
{
    WriteLine(m_io.err, message);
    input.refused = true;
    m_status = kExitRefused;
}

} // namespace

int RunCli(const QStringList& arguments, const CliStreams& io)
{
    return RunCli(ParseArguments(arguments), io);
}

int RunCli(const ParsedArguments& parsed, const CliStreams& io)
{
    if (const std::optional<int> answer = AnswerWithoutRun(parsed, io))
        return *answer;
    if (parsed.options.plan)
        return RunPlan(parsed.options, io, ReportLocale(parsed));
    return CliRun(parsed, io).run();
}

} // namespace tarvik::cli
