// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/boreholemodel.h"

#include <algorithm>

#include "depthwindow/applycommand.h"
#include "engine/evaluation.h"
#include "engine/files/readers.h"
#include "engine/layerflags.h"
#include "engine/soils.h"
#include "report/depthtext.h"

#include <QApplication>
#include <QStyle>
#include <QUndoCommand>
#include <QUndoStack>

namespace tarvik::depth {
namespace {

// Every table edit is a before/after pair of the whole borehole: a hundred
// rows at most, and the model turns the pair into row-level signals.
using BoreholeCommand = ApplyCommand<BoreholeModel, BoreholeRows, &BoreholeModel::apply>;

// The words that mark a metre without a test, and a stratum that bears
// nothing, as the table shows them and as they may be typed or pasted back.
QString noTestText()
{
    // The table's no-test word, which isNoTestText also accepts back, so a copied no-test cell
    // pastes as no test again.
    return NoTestText();
}

QString noResistanceText()
{
    // The wording of a no-resistance soil choice (code 0), so the table and the soil choices show
    // the same words; noResistanceStratum reads it back in any case.
    return SoilChoiceText(SoilChoice{Treatment::NoResistance, 0});
}

// Accepts an em dash, a hyphen, the table's own word or the literal words "no test", all after
// trimming and without regard to case, so the English words read whatever language noTestText() is
// in.
bool isNoTestText(const QString& text)
{
    const QString t = text.trimmed();
    return t == u"—" || t == u"-" || t.compare(noTestText(), Qt::CaseInsensitive) == 0 ||
           t.compare(u"no test", Qt::CaseInsensitive) == 0;
}

// The stratum's text of "MADE GROUND – no resistance" (or of "no
// resistance" alone: empty); nullopt when the text does not end so.
std::optional<QString> noResistanceStratum(const QString& text)
{
    // Tries the table's word, then the literal English words. A text equal to one of them is a
    // bare no-resistance stratum; otherwise the word must follow an en dash or a hyphen with
    // spaces. For example, "MADE GROUND - No Resistance" ends with " - no resistance" and gives
    // "MADE GROUND".
    const QString t = text.trimmed();
    for (const QString& word : {noResistanceText(), QStringLiteral("no resistance")}) {
        if (t.compare(word, Qt::CaseInsensitive) == 0)
            return QString();
        for (const QString& dash : {QStringLiteral(" – "), QStringLiteral(" - ")}) {
            const QString tail = dash + word;
            // Because the text is trimmed, it is longer than the tail only when something stands
            // before the dash, and that part is the stratum's text.
            if (t.endsWith(tail, Qt::CaseInsensitive) && t.size() > tail.size())
                return t.left(t.size() - tail.size()).trimmed();
        }
    }
    return std::nullopt;
}

} // namespace

// m_locale starts as the default QLocale, and m_soilMap stays null until setSoilMap, so soilMap()
// reads as empty until then.
BoreholeModel::BoreholeModel(QUndoStack& undo, QObject* parent)
    : QAbstractTableModel(parent), m_undo(undo)
{
}

int BoreholeModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows, one for each metre of m_rows.
    return parent.isValid() ? 0 : int(m_rows.rows.size());
}

int BoreholeModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const SoilMap& BoreholeModel::soilMap() const
{
    // A function-local empty map, so callers always get a reference and AssignSoil reads texts
    // with no mapping until setSoilMap is called.
    static const SoilMap none;
    return m_soilMap ? *m_soilMap : none;
}

unsigned BoreholeModel::columnFlags(int column)
{
    // Depth and description have no flags, so they never get a note or an information icon.
    return column == SoilColumn ? kSoilFlags : column == NColumn ? kNFlags : 0u;
}

QString BoreholeModel::soilProblem(const QString& text) const
{
    // Reads the text again with the current mapping, so the reason follows mapping changes. Stop
    // names the stratum when there is one; otherwise it blames the mapping.
    const QString quoted = u'"' + text.trimmed() + u'"';
    const SoilAssignment assigned = AssignSoil(text, soilMap());
    switch (assigned.status) {
    case SoilAssignment::Status::Stop:
        return assigned.reading.stratum == OtherStratum::None
                   ? tr("The log stops above %1 (the soil mapping says so): the methods do not "
                        "apply in it")
                         .arg(quoted)
                   : tr("The log stops above %1 (%2): the methods do not apply in it")
                         .arg(quoted, OtherStratumName(assigned.reading.stratum));
    case SoilAssignment::Status::Unmapped:
        return SoilReadingText(assigned.reading, quoted);
    // A text that now reads as a soil or as inert reaches this point only when the cell still
    // holds it unread, which means the text was stored under an earlier mapping.
    case SoilAssignment::Status::Soil:
    case SoilAssignment::Status::Inert:
        break;
    }
    // The soil mapping has changed since the text was typed.
    return tr("%1 reads as a soil now: type it again").arg(quoted);
}

QString BoreholeModel::cellProblem(const LayerCell& cell, int column) const
{
    // A cell that reads has no problem. Each column checks only its own value, and an empty text
    // gets its own message before any parsing.
    if (column == SoilColumn && !cell.soilReads()) {
        if (cell.soilText.trimmed().isEmpty())
            return tr("No soil given");
        return soilProblem(cell.soilText);
    }
    if (column == NColumn && !cell.nReads()) {
        if (cell.nText.trimmed().isEmpty())
            return tr("No N given");
        QString why;
        // SetNFromBlowCount writes into the cell it is given, and this method is const, so it
        // works on a copy only to get the reason.
        LayerCell counted = cell;
        if (!SetNFromBlowCount(counted, cell.nText, &why) && !why.isEmpty())
            return why; // blows/penetration without a meaning ("30/45")
        // Parsed in the model's locale, as withNText does, so "1,5" passes or fails here in the
        // same way it was read.
        const std::optional<double> n = ParseLocaleDecimal(cell.nText, m_locale, &why);
        // withNText drops negative numbers and keeps their text; this is where the reason is
        // given.
        if (n && *n < 0)
            return tr("N must be 0 or more");
        return why.isEmpty() ? tr("\"%1\" is not a number").arg(cell.nText) : why;
    }
    return QString();
}

QString BoreholeModel::cellText(const LayerCell& cell, int column) const
{
    if (column == SoilColumn) {
        // A read soil shows its label, not the text it came from. A no-resistance stratum shows as
        // "stratum – word" (en dash), the form noResistanceStratum reads back. Anything else is
        // the unread text as typed.
        if (cell.soil)
            return SoilLabel(*cell.soil);
        if (cell.flags & NoResistance)
            return cell.soilText.isEmpty()
                       ? noResistanceText()
                       : QStringLiteral("%1 – %2").arg(cell.soilText, noResistanceText());
        return cell.soilText;
    }
    if (column == NColumn) {
        // N is formatted in the model's locale. An inert metre with no typed text shows the
        // no-test word when NoTest is set, else an em dash; isNoTestText accepts both back.
        if (cell.n)
            return DecimalText(*cell.n, m_locale);
        if (cell.isInert() && cell.nText.trimmed().isEmpty())
            return (cell.flags & NoTest) ? noTestText() : QStringLiteral("—");
        return cell.nText;
    }
    return QString();
}

// How a readable cell's value was obtained: its flags' sentences, the
// description its soil was read from and the line it was imported from.
QString BoreholeModel::cellNote(const LayerCell& cell, int column) const
{
    // Only the flags of this column count. The "Read from" line appears only when a soil was read
    // and its text kept, which withSoilText does only for descriptions and mappings. The import
    // line is added only when there is something else to say, and a line of 0 means none.
    QStringList lines = LayerFlagSentences(cell.flags & columnFlags(column));
    if (column == SoilColumn && cell.soil && !cell.soilText.isEmpty())
        lines.prepend(tr("Read from \"%1\"").arg(cell.soilText));
    if (!lines.isEmpty() && cell.line > 0)
        lines << tr("Line %1 of the imported file").arg(cell.line);
    return lines.join(u'\n');
}

QVariant BoreholeModel::data(const QModelIndex& index, int role) const
{
    // Also refuses a row that is past the end, e.g. an index held by a view while rows are being
    // removed.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const LayerCell& cell = m_rows.rows[size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (column == DepthColumn)
            return index.row() + 1;
        if (column == DescriptionColumn)
            return descriptionText(cell);
        return cellText(cell, column);
    case Qt::TextAlignmentRole:
        return column == SoilColumn || column == DescriptionColumn
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        // %1 is the bottom and %2 the top: row 2 reads "Layer 3 covers 2 to 3 m".
        if (column == DepthColumn)
            return tr("Layer %1 covers %2 to %1 m").arg(index.row() + 1).arg(index.row());
        if (column == DescriptionColumn) {
            const QString text = descriptionText(cell);
            return text.isEmpty() ? QVariant() : QVariant(text);
        }
        // A problem outranks the note, so an unreadable cell explains itself first. The accessible
        // description carries the same text for screen readers.
        const QString problem = cellProblem(cell, column);
        if (!problem.isEmpty())
            return problem;
        const QString note = cellNote(cell, column);
        return note.isEmpty() ? QVariant() : QVariant(note);
    }
    case Qt::DecorationRole:
        if (column == DepthColumn || column == DescriptionColumn)
            return {};
        // Warning before information, matching the tooltip order; the information icon appears
        // only when the column's flags give cellNote sentences.
        if (!cellProblem(cell, column).isEmpty())
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        if ((cell.flags & columnFlags(column)) != 0)
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
        return {};
    default:
        return {};
    }
}

QVariant BoreholeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only display text. Vertical sections are numbered from 1, like the depth column.
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case DepthColumn:
        return tr("Depth (m)");
    case SoilColumn:
        return tr("Soil");
    case NColumn:
        return tr("N (blows)");
    case DescriptionColumn:
        return tr("Description in the log");
    }
    return {};
}

// withSoilText keeps a read soil's text only for a soil read from a description or a mapping, so
// this column is empty for codes and names. An unread text already shows in the soil column, so it
// is left out here.
QString BoreholeModel::descriptionText(const LayerCell& cell)
{
    // The soil column shows a text that gave no soil itself.
    return cell.soil ? cell.soilText : QString();
}

Qt::ItemFlags BoreholeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Depth follows from the row, and the description follows from how the soil was read, so only
    // soil and N take input.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == SoilColumn || index.column() == NColumn)
        f |= Qt::ItemIsEditable;
    return f;
}

LayerCell BoreholeModel::withSoilText(LayerCell cell, const QString& text) const
{
    // The typed cell starts with no soil and none of the soil flags. The checks run from the most
    // exact to the loosest: a label or code, then a no-resistance ending, then the mapping and its
    // rules.
    const QString t = text.trimmed();
    LayerCell typed = cell;
    typed.flags &= ~kSoilFlags;
    typed.soil.reset();
    typed.soilText = t;
    if (const std::optional<int> code = SoilFromLabel(t)) {
        // A code or a label needs no source text, so the description column stays empty.
        typed.soil = code;
        typed.soilText.clear();
    } else if (const std::optional<QString> stratum = noResistanceStratum(t)) {
        // The stratum text may be empty (the bare word), and no soil is set; the NoResistance flag
        // alone marks the metre.
        typed.soilText = *stratum;
        typed.flags |= NoResistance;
    } else if (!t.isEmpty()) {
        // An empty text skips this, so clearing leaves no soil, no text and no soil flags.
        const SoilAssignment assigned = AssignSoil(t, soilMap());
        switch (assigned.status) {
        case SoilAssignment::Status::Soil:
            typed.soil = assigned.soilCode;
            typed.flags |= assigned.flags;
            // A code or a soil's name needs no note of where it came from.
            if ((assigned.flags & (SoilFromDescription | SoilMapped)) == 0)
                typed.soilText.clear();
            break;
        case SoilAssignment::Status::Inert:
            typed.flags |= assigned.flags;
            break;
        case SoilAssignment::Status::Stop:
        case SoilAssignment::Status::Unmapped:
            break; // kept as typed; cellProblem says why
        }
    }
    // The value the cell holds already: its flags still hold.
    const bool sameSoil =
        typed.soil ? typed.soil == cell.soil : !cell.soil && typed.soilText == cell.soilText;
    if (sameSoil && (typed.flags & NoResistance) == (cell.flags & NoResistance))
        return cell;
    return typed;
}

LayerCell BoreholeModel::withNText(LayerCell cell, const QString& text) const
{
    // The N flags are cleared first. The checks then run: no-test words, a blow count as the
    // borehole files write it, then a plain number.
    LayerCell typed = cell;
    typed.flags &= ~kNFlags;
    bool blowCount = false;
    if (isNoTestText(text)) {
        typed.n.reset();
        typed.nText.clear();
        typed.flags |= NoTest;
    } else if (SetNFromBlowCount(typed, text)) {
        blowCount = true; // "3/30", "30/15", "P": as the borehole files read them
    } else {
        // A parsed number replaces the text; an unparsable or negative one leaves the trimmed text
        // and no value, and cellProblem explains it.
        std::optional<double> n = ParseLocaleDecimal(text, m_locale);
        if (n && *n < 0)
            n.reset();
        typed.n = n;
        typed.nText = n ? QString() : text.trimmed();
    }
    // A blow count is the value the cell holds only with the same flags ("P"
    // is not the 0 typed before it).
    const unsigned compared = blowCount ? kNFlags : unsigned(NoTest);
    const bool sameN = typed.n == cell.n && typed.nText == cell.nText &&
                       (typed.flags & compared) == (cell.flags & compared);
    return sameN ? cell : typed;
}

bool BoreholeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Returns false only for requests this model does not take: other roles, an invalid index, the
    // depth or description column, or a row past the end.
    if (role != Qt::EditRole || !index.isValid() ||
        (index.column() != SoilColumn && index.column() != NColumn) || index.row() >= rowCount())
        return false;
    // The edit is built on a copy; m_rows changes only through the command pushed below.
    BoreholeRows after = m_rows;
    LayerCell& cell = after.rows[size_t(index.row())];
    // An Int value is turned into its decimal text and read like a typed code.
    if (value.typeId() == QMetaType::Int && index.column() == SoilColumn)
        cell = withSoilText(cell, QString::number(value.toInt()));
    else if (index.column() == SoilColumn)
        cell = withSoilText(cell, value.toString());
    else
        cell = withNText(cell, value.toString());
    // An edit that changes nothing is still accepted, but adds no undo entry.
    if (after == m_rows)
        return true;
    push(after, index.column() == SoilColumn ? tr("Edit soil of layer %1").arg(index.row() + 1)
                                             : tr("Edit N of layer %1").arg(index.row() + 1));
    return true;
}

void BoreholeModel::setLocale(const QLocale& locale)
{
    // Stored values do not change, but every N text and the way the next input parses depend on
    // the locale.
    m_locale = locale;
    refreshCells();
}

void BoreholeModel::refreshCells()
{
    // One signal covers the whole table; an empty table sends none, because index(-1, …) would be
    // invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void BoreholeModel::push(const BoreholeRows& after, const QString& text)
{
    // The command gets the rows as they are now (before) and after; the QUndoStack owns it from
    // here on.
    m_undo.push(new BoreholeCommand(*this, m_rows, after, text));
}

void BoreholeModel::setName(const QString& name)
{
    const QString trimmed = name.trimmed();
    // A name that differs only in surrounding spaces adds no undo entry.
    if (trimmed == m_rows.name)
        return;
    BoreholeRows after = m_rows;
    after.name = trimmed;
    push(after, tr("Rename borehole"));
}

void BoreholeModel::appendRows(int count)
{
    // The count is capped at the room left below kMaxLayers. For example, with one row of room, a
    // request for 5 adds 1, and a full table adds none. New rows are default cells.
    const int room = kMaxLayers - rowCount();
    count = std::min(count, room);
    if (count <= 0)
        return;
    BoreholeRows after = m_rows;
    after.rows.resize(after.rows.size() + size_t(count));
    push(after, count == 1 ? tr("Add layer") : tr("Add %1 layers").arg(count));
}

void BoreholeModel::removeLastRows(int count)
{
    // At most every row is removed; a count of zero or less does nothing.
    count = std::min(count, rowCount());
    if (count <= 0)
        return;
    BoreholeRows after = m_rows;
    after.rows.resize(after.rows.size() - size_t(count));
    push(after, count == 1 ? tr("Remove layer") : tr("Remove %1 layers").arg(count));
}

QStringList BoreholeModel::byHeader(const QStringList& lines, const PastedHeader& header,
                                    QStringList* problems)
{
    // Header names that are not used (and are not empty) are reported as left out. The depth
    // column is not copied: data lines go to rows in order.
    const QStringList names = SplitPastedLine(lines.first(), header.separator);
    QStringList leftOut;
    for (int i = 0; i < names.size(); ++i) {
        if (i != header.borehole && i != header.depth && i != header.soil && i != header.n &&
            !names[i].isEmpty())
            leftOut << names[i];
    }
    if (!leftOut.isEmpty())
        *problems << tr("the columns %1 were left out").arg(leftOut.join(QStringLiteral(", ")));
    // One borehole at a time: the rows of the first one named.
    QString borehole;
    QStringList others;
    QStringList out;
    for (qsizetype l = 1; l < lines.size(); ++l) {
        const QStringList fields = SplitPastedLine(lines[l], header.separator);
        // A negative index (a column the header does not name) or a line too short gives an empty
        // field. Tabs become spaces so a field stays one cell when rejoined with tabs below.
        const auto field = [&fields](int i) {
            return i >= 0 ? QString(fields.value(i)).replace(u'\t', u' ') : QString();
        };
        const QString name = field(header.borehole);
        // The first non-empty name sets the borehole. Unnamed rows go with it, and rows of other
        // boreholes are skipped, each name reported once.
        if (!name.isEmpty() && borehole.isEmpty())
            borehole = name;
        if (!name.isEmpty() && name != borehole) {
            if (!others.contains(name))
                others << name;
            continue;
        }
        // Soil then N, or only the one named, which matches the start column that paste sets from
        // the same header.
        QStringList cells;
        if (header.soil >= 0)
            cells << field(header.soil);
        if (header.n >= 0)
            cells << field(header.n);
        out << cells.join(u'\t');
    }
    if (!others.isEmpty())
        *problems << tr("the rows of %1 were left out: a paste fills one borehole (import a log "
                        "of several as a file)")
                         .arg(others.join(QStringLiteral(", ")));
    return out;
}

QStringList BoreholeModel::paste(const QString& text, int row, int column)
{
    QString body = text;
    // CRLF and lone CR become LF, and trailing newlines are dropped, so the final newline that
    // copy adds does not paste an empty row.
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    body.replace(u'\r', u'\n');
    while (body.endsWith(u'\n'))
        body.chop(1);
    QStringList problems;
    if (body.isEmpty())
        return problems;
    QStringList lines = body.split(u'\n');
    // A first line that names the columns (as a borehole file's header
    // does): its soil and N go to theirs, from the current row on.
    if (const std::optional<PastedHeader> header = ReadPastedHeader(lines.first())) {
        lines = byHeader(lines, *header, &problems);
        // The row stays the caller's; the column becomes soil, or N when the header names no soil.
        column = header->soil >= 0 ? SoilColumn : NColumn;
    }
    BoreholeRows after = m_rows;
    // A negative row starts at 0, and a column out of range goes to the nearest one.
    row = std::max(row, 0);
    column = std::clamp(column, 0, ColumnCount - 1);
    bool ignoredBeyond = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int r = row + int(i);
        // Rows from kMaxLayers on are reported once and pasting stops. Rows between the table's
        // end and r are filled with default cells.
        if (r >= kMaxLayers) {
            problems << tr("rows after layer %1 were left out: a borehole has at most %1 layers")
                            .arg(kMaxLayers);
            break;
        }
        if (size_t(r) >= after.rows.size())
            after.rows.resize(size_t(r) + 1);
        // Field j goes to column + j: a line "1\tClay\t12" pasted at the depth column skips the 1
        // and fills soil and N.
        const QStringList fields = lines[i].split(u'\t');
        for (qsizetype j = 0; j < fields.size(); ++j) {
            const int c = column + int(j);
            LayerCell& cell = after.rows[size_t(r)];
            if (c == DepthColumn)
                continue; // depths are fixed by the row
            if (c == SoilColumn) {
                cell = withSoilText(cell, fields[j]);
            } else if (c == NColumn) {
                cell = withNText(cell, fields[j]);
            } else {
                // Fields past N are dropped. Only a non-empty one is reported, and only once for
                // the whole paste.
                if (!fields[j].trimmed().isEmpty())
                    ignoredBeyond = true;
                continue;
            }
            // Each pasted soil or N is checked as it lands, as "layer 3, N: why" with a 1-based
            // layer.
            const QString problem = cellProblem(cell, c);
            if (!problem.isEmpty()) {
                problems << tr("layer %1, %2: %3")
                                .arg(r + 1)
                                .arg(c == SoilColumn ? tr("soil") : tr("N"), problem);
            }
        }
    }
    if (ignoredBeyond)
        problems << tr("columns to the right of N were left out");
    // The whole paste is one undo step. Problems are returned even when nothing changed.
    if (after != m_rows)
        push(after, tr("Paste"));
    return problems;
}

void BoreholeModel::rereadSoilTexts(const QString& undoText)
{
    BoreholeRows after = m_rows;
    for (LayerCell& cell : after.rows) {
        // Only unread, non-empty soil texts are read again with the current mapping; soils that
        // read are left alone here.
        if (!cell.soilReads() && !cell.soilText.trimmed().isEmpty())
            cell = withSoilText(cell, cell.soilText);
    }
    // A soil read from a description takes what the mapping says of it.
    MapSoils(after, soilMap());
    if (after != m_rows)
        push(after, undoText);
}

void BoreholeModel::clearCells(const QModelIndexList& cells)
{
    BoreholeRows after = m_rows;
    // Invalid or out-of-range indexes and the depth and description columns are skipped. Each cell
    // gets an empty text through the same routines as typing, so its value and its column's flags
    // go.
    for (const QModelIndex& index : cells) {
        if (!index.isValid() || size_t(index.row()) >= after.rows.size())
            continue;
        LayerCell& cell = after.rows[size_t(index.row())];
        if (index.column() == SoilColumn)
            cell = withSoilText(cell, QString());
        else if (index.column() == NColumn)
            cell = withNText(cell, QString());
    }
    if (after != m_rows)
        push(after, tr("Clear cells"));
}

QString BoreholeModel::copy(int top, int left, int bottom, int right) const
{
    QStringList lines;
    // The rectangle is cut to the table. The texts are the display texts (depth, soil label,
    // no-test word), which paste reads back. Every line ends with a newline, including the last.
    for (int r = top; r <= bottom && r < rowCount(); ++r) {
        QStringList fields;
        for (int c = left; c <= right && c < ColumnCount; ++c)
            fields << data(index(r, c), Qt::DisplayRole).toString();
        lines << fields.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

void BoreholeModel::reset(const BoreholeRows& rows)
{
    // The whole table is replaced, so views drop their selections. Nothing goes on the undo stack,
    // and both signals are sent even when the name did not change.
    beginResetModel();
    m_rows = rows;
    endResetModel();
    emit nameChanged(m_rows.name);
    emit contentChanged();
}

void BoreholeModel::apply(const BoreholeRows& rows)
{
    // Insert and remove signals bracket the assignment, as Qt requires. Then every row both
    // versions share is reported changed, since any of them may differ. Example: 5 rows to 3
    // removes rows 3–4 and refreshes rows 0–2.
    const int oldCount = rowCount();
    const int newCount = int(rows.rows.size());
    const bool renamed = rows.name != m_rows.name;
    // Rows are only ever added or removed at the bottom.
    if (newCount > oldCount)
        beginInsertRows(QModelIndex(), oldCount, newCount - 1);
    else if (newCount < oldCount)
        beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
    m_rows = rows;
    if (newCount > oldCount)
        endInsertRows();
    else if (newCount < oldCount)
        endRemoveRows();
    const int common = std::min(oldCount, newCount);
    if (common > 0)
        emit dataChanged(index(0, 0), index(common - 1, ColumnCount - 1));
    if (renamed)
        emit nameChanged(m_rows.name);
    emit contentChanged();
}

Borehole BoreholeModel::readableLayers(CellProblem* problem) const
{
    Borehole borehole;
    borehole.name = m_rows.name;
    borehole.site = m_rows.site;
    // No problem is written as the default CellProblem (row -1) before the scan.
    if (problem)
        *problem = CellProblem();
    for (size_t i = 0; i < m_rows.rows.size(); ++i) {
        const LayerCell& cell = m_rows.rows[i];
        for (int column : {int(SoilColumn), int(NColumn)}) {
            // Soil is checked before N in each row, and the scan stops at the first problem. For
            // example, an unreadable N in row 4 gives layers 0–3 and the problem {4, NColumn,
            // why}.
            const QString why = cellProblem(cell, column);
            if (!why.isEmpty()) {
                if (problem)
                    *problem = CellProblem{int(i), column, why};
                return borehole;
            }
        }
        // An inert metre has no soil or N and carries 0 for both; its flags say why.
        Layer layer{cell.soil.value_or(0), cell.n.value_or(0), cell.flags, cell.line};
        layer.soilText = cell.soilText;
        borehole.layers.push_back(std::move(layer));
    }
    return borehole;
}

void BoreholeModel::retranslate()
{
    // Every header and cell text, tooltip included, comes from tr, so all are reported changed;
    // std::max keeps the range valid.
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace tarvik::depth
