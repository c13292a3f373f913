// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clirun.h"

#include "cli/clioutput.h"
#include "depth/projectfile.h"
#include "depth/readers.h"
#include "depth/soils.h"
#include "platform/version.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cmath>
#include <vector>

namespace tarvik::cli {

namespace {

using depth::Borehole;
using depth::CapacityError;
using depth::FactorSet;
using depth::Pile;
using depth::PileType;
using depth::SectionShape;
using depth::Settings;

const QString kStdinLabel = QStringLiteral("<stdin>");

// One input file, read, with the pile and settings its boreholes get.
struct Input {
    QString name;  // as given on the command line ("-" for standard input)
    QString label; // as errors and results name it
    std::optional<InputFormat> format;
    std::vector<Borehole> boreholes;
    Pile pile;
    Settings settings;
    bool refused = false;
};

// One line of a message; whatever it quotes, without control characters, so
// that no file or argument can send commands to a terminal.
void WriteLine(QIODevice* device, const QString& text)
{
    device->write(depth::WithoutControlCharacters(text).toUtf8() + '\n');
}

// The format of standard input without --input-format: a project file opens
// with '{', an AGS4 file with "GROUP"; anything else is read as CSV.
InputFormat SniffFormat(const QByteArray& data)
{
    qsizetype i = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < data.size() &&
           (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    const QByteArrayView rest = QByteArrayView(data).sliced(i);
    if (rest.startsWith('{'))
        return InputFormat::Project;
    if (rest.startsWith("\"GROUP\""))
        return InputFormat::Ags;
    return InputFormat::Csv;
}

Settings ApplyOptions(Settings settings, const CliOptions& o)
{
    if (o.aokiVelloso)
        settings.aokiVelloso = *o.aokiVelloso;
    if (o.decourtQuaresma)
        settings.decourtQuaresma = *o.decourtQuaresma;
    if (o.pointN)
        settings.pointN = *o.pointN;
    if (o.factors)
        settings.factors = *o.factors;
    if (o.nCap)
        settings.nCap = *o.nCap;
    if (o.fs)
        settings.fs = *o.fs;
    return settings;
}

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
        m_err->write(QStringLiteral("\rtarvik-cli: %1 of %2 boreholes")
                         .arg(QString::number(done), QString::number(m_total))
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

} // namespace

std::optional<QString> CombinationProblem(const Pile& pile, const Settings& settings)
{
    const depth::PileSection& s = pile.section;
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    if (s.shape == SectionShape::Direct) {
        if (!positive(s.perimeter) || !positive(s.area))
            return QStringLiteral("the pile's perimeter and area must be above 0");
    } else if (!positive(s.size)) {
        return QStringLiteral("the pile's diameter or side must be above 0");
    }
    if (!positive(settings.fs))
        return QStringLiteral("the safety factor must be above 0");
    if (!settings.aokiVelloso && !settings.decourtQuaresma)
        return QStringLiteral("no method to compute");
    if (!settings.aokiVelloso)
        return std::nullopt; // the rest are Aoki-Velloso settings
    if (settings.nCap && !positive(*settings.nCap))
        return QStringLiteral("the N cap must be above 0");
    if (settings.factors == FactorSet::Aoki1975 && pile.type != PileType::Precast &&
        pile.type != PileType::Steel && pile.type != PileType::Franki)
        return QStringLiteral("the 1975 factors have no pair for %1 piles (only precast, steel "
                              "and franki): use --factors current")
            .arg(QString::fromLatin1(depth::PileTypeKey(pile.type)));
    if (settings.factors == FactorSet::Current && pile.type == PileType::Precast &&
        s.shape == SectionShape::Direct && !(s.size > 0))
        return QStringLiteral("precast piles with current factors need a diameter or side for "
                              "F1: add --diameter or --side to --perimeter and --area, or use "
                              "--factors 1975");
    return std::nullopt;
}

std::optional<QString> BoreholeProblem(const Borehole& borehole)
{
    if (borehole.layers.empty())
        return QCoreApplication::translate("tarvik::cli", "borehole %1 has no layers")
            .arg(borehole.name);
    if (borehole.layers.size() > std::size_t(depth::kMaxLayers))
        return QCoreApplication::translate("tarvik::cli", "borehole %1 has more than %2 layers")
            .arg(borehole.name, QString::number(depth::kMaxLayers));
    for (std::size_t i = 0; i < borehole.layers.size(); ++i) {
        const depth::Layer& layer = borehole.layers[i];
        if (!depth::IsSoilCode(layer.soilCode))
            return QCoreApplication::translate(
                       "tarvik::cli", "borehole %1, layer %2: %3 is none of the 15 soil codes")
                .arg(borehole.name, QString::number(i + 1), QString::number(layer.soilCode));
        if (!std::isfinite(layer.n) || layer.n < 0)
            return QCoreApplication::translate("tarvik::cli",
                                               "borehole %1, layer %2: N must be 0 or more")
                .arg(borehole.name, QString::number(i + 1));
    }
    return std::nullopt;
}

QString CapacityErrorText(const depth::CapacityResult& result)
{
    const QString layer = QString::number(result.errorLayer);
    const QString value = QString::fromLatin1(depth::ShortestNumber(result.errorValue));
    switch (result.error) {
    case CapacityError::None:
        return QString();
    case CapacityError::NoLayers:
        return QCoreApplication::translate("tarvik::cli", "no layers");
    case CapacityError::TooManyLayers:
        return QCoreApplication::translate("tarvik::cli", "more than %1 layers")
            .arg(QString::number(depth::kMaxLayers));
    case CapacityError::UnknownSoil:
        return QCoreApplication::translate("tarvik::cli", "layer %1: unknown soil code").arg(layer);
    case CapacityError::BadN:
        return QCoreApplication::translate("tarvik::cli", "layer %1: N must be 0 or more")
            .arg(layer);
    case CapacityError::BadSection:
        return QCoreApplication::translate("tarvik::cli",
                                           "the pile's size, perimeter and area must be above 0");
    case CapacityError::BadSafetyFactor:
        return QCoreApplication::translate("tarvik::cli", "the safety factor must be above 0");
    case CapacityError::BadNCap:
        return QCoreApplication::translate("tarvik::cli", "the N cap must be above 0");
    case CapacityError::FactorSetLacksType:
        return QCoreApplication::translate("tarvik::cli",
                                           "the 1975 factors have no pair for this pile type");
    case CapacityError::PrecastNeedsDiameter:
        return QCoreApplication::translate(
            "tarvik::cli", "precast piles with current factors need a diameter or side");
    case CapacityError::ResultOutOfRange:
        return QCoreApplication::translate(
            "tarvik::cli", "the pile is so large that the results leave the number range");
    case CapacityError::NOutOfRange:
        return QCoreApplication::translate(
                   "tarvik::cli", "layer %1: N %2 is too large: the results leave the number range")
            .arg(layer, value);
    case CapacityError::SafetyFactorOutOfRange:
        return QCoreApplication::translate("tarvik::cli",
                                           "the safety factor %1 is too small: the allowable "
                                           "loads leave the number range")
            .arg(value);
    }
    return QCoreApplication::translate("tarvik::cli", "cannot compute");
}

namespace {

// The report of the one borehole the inputs hold, as a PDF.
template <typename Usage>
int WritePdf(std::vector<Input>& inputs, const CliOptions& options, const CliStreams& io,
             qsizetype total, int status, const Usage& usage)
{
    if (!io.writePdf)
        return usage(QStringLiteral("this tarvik-cli was built without PDF output"));
    if (total != 1) {
        if (total == 0)
            return status == kExitSuccess ? kExitRefused : status;
        return usage(QStringLiteral("--format pdf writes the report of one borehole; the files "
                                    "hold %1")
                         .arg(total));
    }
    for (Input& input : inputs) {
        if (input.refused)
            continue;
        const Borehole& borehole = input.boreholes.front();
        const depth::CapacityResult result =
            depth::ComputeCapacity(borehole, input.pile, input.settings);
        if (result.error != CapacityError::None) {
            WriteLine(io.err, depth::ReadError{input.label, 0,
                                               QStringLiteral("borehole ") + borehole.name +
                                                   QStringLiteral(": ") + CapacityErrorText(result)}
                                  .toString());
            return kExitRefused;
        }
        QString error;
        if (!io.writePdf({input.label, &borehole, input.pile, input.settings, &result.rows},
                         options.outputPath, &error)) {
            WriteLine(io.err, QStringLiteral("tarvik-cli: ") + error);
            return kExitRefused;
        }
    }
    return status;
}

} // namespace

int RunCli(const QStringList& arguments, const CliStreams& io)
{
    // 1. Options.
    const ParsedArguments parsed = ParseArguments(arguments);
    const auto usage = [&io](const QString& error) {
        WriteLine(io.err, QStringLiteral("tarvik-cli: ") + error);
        WriteLine(io.err, QStringLiteral("Try 'tarvik-cli --help' for more information."));
        return kExitUsage;
    };
    switch (parsed.action) {
    case ParsedArguments::Action::Usage:
        return usage(parsed.error);
    case ParsedArguments::Action::Help:
        io.out->write(HelpText().toUtf8());
        return kExitSuccess;
    case ParsedArguments::Action::Version:
        io.out->write(QByteArray("tarvik-cli ") + kVersion + '\n');
        return kExitSuccess;
    case ParsedArguments::Action::Run:
        break;
    }
    const CliOptions& options = parsed.options;

    // The format of every file, and whether the options give the pile that
    // CSV and AGS4 boreholes need: all settled before any file is read.
    std::vector<Input> inputs;
    QByteArray stdinData;
    QString stdinError; // why standard input could not be read
    bool stdinRead = false;
    for (const QString& name : options.files) {
        Input input;
        input.name = name;
        input.label = name == QLatin1String("-") ? kStdinLabel : name;
        input.format = options.inputFormat;
        if (!input.format && name == QLatin1String("-")) {
            stdinRead = true;
            if (!ReadWholeDevice(io.in, &stdinData, &stdinError))
                stdinData.clear();
            input.format = SniffFormat(stdinData);
        }
        if (!input.format)
            input.format = FormatFromFileName(name);
        if (!input.format)
            return usage(QStringLiteral("%1: cannot tell the format from the name (.csv, .ags or "
                                        ".tarvik): give --input-format")
                             .arg(name));
        if (*input.format != InputFormat::Project && (!options.pileType || !options.section))
            return usage(QStringLiteral("%1: borehole files hold no pile: give --pile and "
                                        "--diameter, --side or --perimeter with --area")
                             .arg(name));
        if (!options.outputPath.isEmpty() && name != QLatin1String("-") &&
            QFileInfo(name).exists() &&
            QFileInfo(name).canonicalFilePath() ==
                QFileInfo(options.outputPath).canonicalFilePath())
            return usage(QStringLiteral("%1: --output would replace this input file").arg(name));
        inputs.push_back(std::move(input));
    }

    // 2. Read.
    int status = kExitSuccess;
    const auto refuse = [&](Input& input, const QString& message) {
        WriteLine(io.err, message);
        input.refused = true;
        status = kExitRefused;
    };
    for (Input& input : inputs) {
        QByteArray data;
        QString reason;
        if (input.name == QLatin1String("-")) {
            if (!stdinRead && !ReadWholeDevice(io.in, &stdinData, &stdinError))
                stdinData.clear();
            stdinRead = true;
            data = std::move(stdinData);
            stdinData = QByteArray();
            reason = stdinError;
        } else if (!ReadWholeFile(input.name, &data, &reason) && reason.isEmpty()) {
            reason = QStringLiteral("unknown error");
        }
        if (!reason.isEmpty()) {
            refuse(input,
                   depth::ReadError{input.label, 0, QStringLiteral("cannot be read: ") + reason}
                       .toString());
            continue;
        }
        std::optional<depth::ReadError> error;
        std::vector<depth::ReadWarning> warnings;
        if (*input.format == InputFormat::Project) {
            depth::ProjectReadResult read = depth::ReadProject(data, input.label);
            error = read.error;
            warnings = std::move(read.warnings);
            // Work in progress (a cell that does not read, a borehole of no
            // layers) is left out with its reason; the others are computed.
            for (const depth::BoreholeRows& rows : read.project.boreholes) {
                QString why;
                if (std::optional<Borehole> borehole = depth::ComputableBorehole(rows, &why)) {
                    input.boreholes.push_back(std::move(*borehole));
                } else {
                    WriteLine(io.err, depth::ReadError{input.label, 0,
                                                       QStringLiteral("borehole ") + rows.name +
                                                           QStringLiteral(" is left out: ") + why}
                                          .toString());
                    status = kExitRefused;
                }
            }
            input.pile = read.project.pile;
            input.settings = read.project.settings;
        } else {
            depth::ReadResult read = *input.format == InputFormat::Csv
                                         ? depth::ReadCsv(data, input.label)
                                         : depth::ReadAgs(data, input.label);
            error = read.error;
            warnings = std::move(read.warnings);
            input.boreholes = std::move(read.boreholes);
        }
        for (const depth::ReadWarning& warning : warnings)
            WriteLine(io.err, warning.toString());
        if (error) {
            refuse(input, error->toString());
            continue;
        }
        if (input.boreholes.empty()) {
            refuse(
                input,
                depth::ReadError{input.label, 0, QStringLiteral("holds no borehole")}.toString());
            continue;
        }
        for (const Borehole& borehole : input.boreholes) {
            if (const std::optional<QString> problem = BoreholeProblem(borehole)) {
                refuse(input, depth::ReadError{input.label, 0, *problem}.toString());
                break;
            }
        }
    }

    // 3. Pile and settings: the options over what a project file holds.
    const bool optionsShapePile = options.pileType || options.section || options.factors ||
                                  options.aokiVelloso || options.nCap || options.fs;
    qsizetype total = 0;
    for (Input& input : inputs) {
        if (input.refused)
            continue;
        if (options.pileType)
            input.pile.type = *options.pileType;
        if (options.section)
            input.pile.section = *options.section;
        input.settings = ApplyOptions(input.settings, options);
        if (const std::optional<QString> problem = CombinationProblem(input.pile, input.settings)) {
            if (*input.format != InputFormat::Project || optionsShapePile)
                return usage(input.label + QStringLiteral(": ") + *problem);
            refuse(input, depth::ReadError{input.label, 0, *problem}.toString());
            continue;
        }
        total += qsizetype(input.boreholes.size());
    }

    // 4. Compute and write.
    if (options.format == OutputFormat::Pdf)
        return WritePdf(inputs, options, io, total, status, usage);
    // With --output the results go to a new file that replaces the old one only
    // once it is whole; without, to standard output as they come.
    const bool toFile = !options.outputPath.isEmpty();
    WholeFileWriter file(options.outputPath);
    const auto cannotWrite = [&]() {
        WriteLine(io.err, QStringLiteral("tarvik-cli: cannot write %1: %2; any earlier file "
                                         "there is unchanged")
                              .arg(options.outputPath, file.errorString()));
        return kExitRefused;
    };
    if (toFile && !file.open())
        return cannotWrite();
    const auto flush = [&](QByteArray& buffer) {
        if (!toFile)
            return Flush(io.out, buffer);
        const bool ok = file.write(buffer);
        buffer.clear();
        return ok;
    };
    ResultFormatter formatter(options.format);
    QByteArray buffer;
    constexpr qsizetype kFlushBytes = 1 << 18;
    formatter.begin(buffer);
    bool written = true;
    Progress progress(io.err, io.progress, total);
    qsizetype done = 0;
    for (Input& input : inputs) {
        if (input.refused)
            continue;
        // A file is written whole or not at all: one borehole the engine
        // refuses keeps the file's other boreholes out of the results too.
        for (const Borehole& borehole : input.boreholes) {
            const depth::CapacityResult result =
                depth::ComputeCapacity(borehole, input.pile, input.settings);
            if (result.error != CapacityError::None) {
                refuse(input, depth::ReadError{input.label, 0,
                                               QStringLiteral("borehole ") + borehole.name +
                                                   QStringLiteral(": ") + CapacityErrorText(result)}
                                  .toString());
                break;
            }
        }
        if (input.refused) {
            input.boreholes = {};
            continue;
        }
        for (const Borehole& borehole : input.boreholes) {
            const depth::CapacityResult result =
                depth::ComputeCapacity(borehole, input.pile, input.settings);
            formatter.add({input.label, &borehole, input.pile, input.settings, &result.rows},
                          buffer);
            if (buffer.size() >= kFlushBytes)
                written = flush(buffer) && written;
            progress.update(++done);
        }
        input.boreholes = {};
    }
    formatter.end(buffer);
    written = flush(buffer) && written;
    progress.finish();

    if (toFile) {
        if (!written || !file.commit())
            return cannotWrite();
    } else if (!written) {
        WriteLine(io.err,
                  QStringLiteral("tarvik-cli: cannot write the results: ") + io.out->errorString());
        return kExitRefused;
    }
    return status;
}

} // namespace tarvik::cli
