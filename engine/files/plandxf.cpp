// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/plandxf.h"

#include "engine/files/readers.h"
#include "platform/numericclocale.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dl_dxf.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvik::depth {
namespace {

// The context of the drawing's texts and of the reasons of its failures.
struct PlanDrawing {
    Q_DECLARE_TR_FUNCTIONS(tarvik::depth::PlanDrawing)
};

// The drawing's own sizes (m), chosen for legibility at the scale of a
// building's plan; no rule of foundations.
constexpr double kTextHeight = 0.15;
constexpr double kLineSpacing = 1.6 * kTextHeight; // baseline to baseline
constexpr double kTextGap = kTextHeight;           // from the cap or the marker to the texts
constexpr double kMarkerArm = 0.20;                // the column's cross: two lines 0.40 m long
// dxflib formats each number with 16 decimals into a buffer of 256
// characters: every number drawn is kept far within that, and within any
// building on Earth in any projected coordinates.
constexpr double kMaxCoordinate = 1e9; // m

constexpr const char* kColumnsLayer = "COLUMNS";
constexpr const char* kCapsLayer = "CAPS";
constexpr const char* kPilesLayer = "PILES";
constexpr const char* kTextLayer = "TEXT";
constexpr const char* kTextStyle = "Standard";

struct LayerRow {
    const char* name;
    int color; // AutoCAD colour index
};
constexpr LayerRow kLayers[] = {
    {"0", 7}, {kColumnsLayer, 1}, {kCapsLayer, 7}, {kPilesLayer, 4}, {kTextLayer, 3},
};

using Point = std::pair<double, double>;

// The corners of a w by h rectangle centred on (x, y), anticlockwise from
// the lower left.
std::vector<Point> Rectangle(double x, double y, double w, double h)
{
    return {{x - w / 2, y - h / 2},
            {x + w / 2, y - h / 2},
            {x + w / 2, y + h / 2},
            {x - w / 2, y + h / 2}};
}

// A text as an R2000 file carries it: control characters replaced (see
// WithoutControlCharacters), ASCII as it is, every other UTF-16 unit as
// \U+XXXX (the file declares the ANSI_1252 code page and holds ASCII only).
std::string DxfText(const QString& text)
{
    std::string out;
    for (const QChar c : WithoutControlCharacters(text)) {
        if (c.unicode() < 0x80)
            out += char(c.unicode());
        else
            out +=
                "\\U+" +
                QByteArray::number(c.unicode(), 16).toUpper().rightJustified(4, '0').toStdString();
    }
    return out;
}

// A drawing being written by dxflib to a file. Every step checks the
// stream: after a failure the later steps do nothing, and error() keeps the
// system's errno of the first one.
class Drawing {
  public:
    explicit Drawing(const QString& file)
    {
        errno = 0;
        m_writer.reset(m_dxf.out(QFile::encodeName(file).constData(), DL_Codes::AC1015));
        if (!m_writer) {
            m_failed = true;
            m_errno = errno;
        }
    }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    bool failed() const { return m_failed; }
    int error() const { return m_errno; }

    void begin(double textHeight)
    {
        if (m_failed)
            return;
        DL_WriterA& dw = *m_writer;
        m_dxf.writeHeader(dw);
        dw.dxfString(9, "$INSUNITS");
        dw.dxfInt(70, 6); // metres
        dw.dxfString(9, "$MEASUREMENT");
        dw.dxfInt(70, 1); // metric
        dw.dxfString(9, "$DWGCODEPAGE");
        dw.dxfString(3, "ANSI_1252");
        dw.sectionEnd();
        check();
        tables(textHeight);
        blocks();
        if (!m_failed)
            dw.sectionEntities();
        check();
    }

    void line(const char* layer, Point from, Point to)
    {
        if (!m_failed)
            m_dxf.writeLine(*m_writer,
                            DL_LineData(from.first, from.second, 0, to.first, to.second, 0),
                            Attributes(layer));
        check();
    }

    void circle(const char* layer, Point centre, double radius)
    {
        if (!m_failed)
            m_dxf.writeCircle(*m_writer, DL_CircleData(centre.first, centre.second, 0, radius),
                              Attributes(layer));
        check();
    }

    void closedPolyline(const char* layer, const std::vector<Point>& points)
    {
        if (m_failed)
            return;
        m_dxf.writePolyline(*m_writer, DL_PolylineData(int(points.size()), 0, 0, 1 /* closed */),
                            Attributes(layer));
        for (const auto& [x, y] : points)
            m_dxf.writeVertex(*m_writer, DL_VertexData(x, y));
        m_dxf.writePolylineEnd(*m_writer);
        check();
    }

    // A text of the given height, its baseline starting at at.
    void text(const char* layer, Point at, double height, const QString& text)
    {
        if (!m_failed)
            m_dxf.writeText(*m_writer,
                            DL_TextData(at.first, at.second, 0, at.first, at.second, 0, height, 1.0,
                                        0, 0, 0, DxfText(text), kTextStyle, 0.0),
                            Attributes(layer));
        check();
    }

    // Ends the entities and the file and closes it: true when every byte
    // reached it.
    bool end()
    {
        if (!m_failed) {
            DL_WriterA& dw = *m_writer;
            dw.sectionEnd();
            m_dxf.writeObjects(dw);
            m_dxf.writeObjectsEnd(dw);
            dw.dxfEOF();
            check();
        }
        if (m_writer) {
            errno = 0;
            m_writer->close();
            check(); // a failed close (its last write) fails the stream
        }
        return !m_failed;
    }

  private:
    static DL_Attributes Attributes(const char* layer)
    {
        return DL_Attributes(layer, 256 /* by layer */, -1 /* by layer */, "BYLAYER", 1.0);
    }

    void check()
    {
        if (m_failed || !m_writer->openFailed())
            return;
        m_failed = true;
        m_errno = errno;
    }

    void tables(double textHeight)
    {
        if (m_failed)
            return;
        DL_WriterA& dw = *m_writer;
        dw.sectionTables();
        m_dxf.writeVPort(dw);
        dw.tableLinetypes(3);
        m_dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
        m_dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
        m_dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
        dw.tableEnd();
        dw.tableLayers(int(std::size(kLayers)));
        for (const LayerRow& layer : kLayers)
            m_dxf.writeLayer(dw, DL_LayerData(layer.name, 0),
                             DL_Attributes("", layer.color, -3 /* default */, "CONTINUOUS", 1.0));
        dw.tableEnd();
        dw.tableStyle(1);
        m_dxf.writeStyle(dw, DL_StyleData(kTextStyle, 0, 0.0, 1.0, 0.0, 0, textHeight, "txt", ""));
        dw.tableEnd();
        m_dxf.writeView(dw);
        m_dxf.writeUcs(dw);
        dw.tableAppid(1);
        m_dxf.writeAppid(dw, "ACAD");
        dw.tableEnd();
        m_dxf.writeDimStyle(dw, textHeight, textHeight, textHeight, textHeight, textHeight);
        m_dxf.writeBlockRecord(dw);
        dw.tableEnd();
        dw.sectionEnd();
        check();
    }

    void blocks()
    {
        if (m_failed)
            return;
        DL_WriterA& dw = *m_writer;
        dw.sectionBlocks();
        for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
            m_dxf.writeBlock(dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
            m_dxf.writeEndBlock(dw, name);
        }
        dw.sectionEnd();
        check();
    }

    DL_Dxf m_dxf;
    std::unique_ptr<DL_WriterA> m_writer;
    bool m_failed = false;
    int m_errno = 0;
};

bool Drawable(double value)
{
    return std::isfinite(value) && std::abs(value) <= kMaxCoordinate;
}

// Why the plan cannot be drawn, empty when it can: every result's column and
// candidate are the plan's, each candidate is a circle or a square, and each
// position and size is a finite number within kMaxCoordinate.
QString Undrawable(const PlanEvaluation& plan)
{
    for (const PlanColumnResult& result : plan.results) {
        if (result.column < 0 || std::size_t(result.column) >= plan.columns.size())
            return PlanDrawing::tr("the plan has a result for a column it does not hold");
        const PlanColumn& column = plan.columns[std::size_t(result.column)];
        std::vector<double> numbers{column.x, column.y};
        if (const std::optional<PlanGroup>& group = result.chosen) {
            if (group->candidate < 0 || std::size_t(group->candidate) >= plan.candidates.size())
                return PlanDrawing::tr("the group of column %1 is of a pile the plan does not hold")
                    .arg(column.name);
            const PlanCandidate& candidate = plan.candidates[std::size_t(group->candidate)];
            if (candidate.shape != SectionShape::Circle && candidate.shape != SectionShape::Square)
                return PlanDrawing::tr("the piles of column %1 are neither circles nor squares")
                    .arg(column.name);
            numbers.insert(numbers.end(), {group->capX, group->capY, candidate.size});
            for (const PlanPile& pile : group->piles)
                numbers.insert(numbers.end(), {pile.x, pile.y});
        }
        if (!std::all_of(numbers.begin(), numbers.end(), Drawable))
            return PlanDrawing::tr("column %1 has a position or size that is not a number of at "
                                   "most %2 m")
                .arg(column.name, QLocale().toString(kMaxCoordinate, 'f', 0));
    }
    return {};
}

// "3 x Precast concrete, circle 0.30 m".
QString GroupText(const PlanGroup& group, const PlanCandidate& candidate,
                  const Catalogue& catalogue)
{
    return catalogue.translate("tarvik::depth::PlanDrawing", "%1 x %2")
        .arg(catalogue.locale().toString(qsizetype(group.piles.size())),
             PlanCandidateLabel(candidate, catalogue.locale(), catalogue));
}

// One column: its cross, its cap and piles, and its texts to the right of
// them, from the name down.
void DrawColumn(Drawing& drawing, const PlanEvaluation& plan, const PlanColumnResult& result,
                const Catalogue& catalogue)
{
    const PlanColumn& column = plan.columns[std::size_t(result.column)];
    const double x = column.x, y = column.y;
    drawing.line(kColumnsLayer, {x - kMarkerArm, y}, {x + kMarkerArm, y});
    drawing.line(kColumnsLayer, {x, y - kMarkerArm}, {x, y + kMarkerArm});
    QStringList texts{column.name};
    double textX = x + kMarkerArm + kTextGap;
    if (const std::optional<PlanGroup>& group = result.chosen) {
        const PlanCandidate& candidate = plan.candidates[std::size_t(group->candidate)];
        drawing.closedPolyline(kCapsLayer, Rectangle(x, y, group->capX, group->capY));
        for (const PlanPile& pile : group->piles) {
            const Point at{x + pile.x, y + pile.y};
            if (candidate.shape == SectionShape::Circle)
                drawing.circle(kPilesLayer, at, candidate.size / 2);
            else
                drawing.closedPolyline(
                    kPilesLayer, Rectangle(at.first, at.second, candidate.size, candidate.size));
        }
        textX = std::max(textX, x + group->capX / 2 + kTextGap);
        texts << GroupText(*group, candidate, catalogue);
        if (group->tipDepth)
            texts << catalogue.translate("tarvik::depth::PlanDrawing", "tip at %1 m")
                         .arg(catalogue.locale().toString(*group->tipDepth));
    } else {
        texts << catalogue.translate("tarvik::depth::PlanDrawing",
                                     "no pile group carries this column");
    }
    for (qsizetype i = 0; i < texts.size(); ++i)
        if (!texts[i].isEmpty())
            drawing.text(kTextLayer, {textX, y + kLineSpacing * double(1 - i)}, kTextHeight,
                         texts[i]);
}

// Makes the drawing at file; on failure returns false and sets *reason.
bool MakeDrawing(const PlanEvaluation& plan, const Catalogue& catalogue, const QString& file,
                 QString* reason)
{
    const NumericCLocale numbers;
    if (!numbers.ok()) {
        *reason = PlanDrawing::tr("the numbers' locale could not be set");
        return false;
    }
    Drawing drawing(file);
    drawing.begin(kTextHeight);
    for (const PlanColumnResult& result : plan.results) {
        if (drawing.failed())
            break;
        DrawColumn(drawing, plan, result, catalogue);
    }
    if (drawing.end())
        return true;
    *reason = drawing.error() != 0 ? PlanDrawing::tr("the drawing could not be written: %1")
                                         .arg(SystemErrorText(drawing.error()))
                                   : PlanDrawing::tr("the drawing could not be written");
    return false;
}

} // namespace

std::optional<QByteArray> PlanDxfBytes(const PlanEvaluation& plan, QString* reason,
                                       const Catalogue& catalogue)
{
    if (const QString why = Undrawable(plan); !why.isEmpty()) {
        *reason = why;
        return std::nullopt;
    }
    // dxflib writes to a file only: a private folder holds it, and goes with it.
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("tarvik-dxf-XXXXXX")));
    if (!folder.isValid()) {
        *reason = PlanDrawing::tr("no temporary folder: %1").arg(folder.errorString());
        return std::nullopt;
    }
    const QString file = folder.filePath(QStringLiteral("plan.dxf"));
    QByteArray bytes;
    if (!MakeDrawing(plan, catalogue, file, reason) || !ReadWholeFile(file, &bytes, reason))
        return std::nullopt;
    return bytes;
}

bool WritePlanDxf(const PlanEvaluation& plan, const QString& path, QString* reason,
                  const Catalogue& catalogue)
{
    const std::optional<QByteArray> bytes = PlanDxfBytes(plan, reason, catalogue);
    return bytes && WriteWholeFile(path, *bytes, reason);
}

} // namespace tarvik::depth
