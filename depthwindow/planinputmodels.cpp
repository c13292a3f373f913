// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/planinputmodels.h"

#include "depthwindow/depthdocument.h"
#include "depthwindow/documentplan.h"
#include "engine/boreholenames.h"
#include "engine/files/planinput.h"
#include "engine/files/readers.h"
#include "report/depthtext.h"

#include <QComboBox>
#include <QUndoStack>

#include <algorithm>
#include <array>

namespace tarvik::depth {
namespace {

// At most this many unreadable cells are named in a message.
constexpr qsizetype kCellsTold = 10;

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

} // namespace

// --- the rows of either table ----------------------------------------------

PlanInputModel::PlanInputModel(DepthDocument& document, int fields, QObject* parent)
    : QAbstractTableModel(parent), m_document(document), m_fields(fields)
{
    DocumentPlan& plan = document.plan();
    connect(&plan, &DocumentPlan::aboutToBeReset, this, &PlanInputModel::beginResetModel);
    connect(&plan, &DocumentPlan::wasReset, this, &PlanInputModel::endResetModel);
}

DocumentPlan& PlanInputModel::plan() const
{
    return m_document.plan();
}

int PlanInputModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count() + 1; // and the empty row
}

Qt::ItemFlags PlanInputModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant PlanInputModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section < count() ? QVariant(section + 1) : QVariant(QStringLiteral("*"));
    return heading(section);
}

bool PlanInputModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() > count() ||
        !editable(index.column()))
        return false;
    QString why;
    if (setCell(index.row(), index.column(), value, &why))
        return true;
    emit refused(why);
    return false;
}

std::optional<double> PlanInputModel::number(const QString& text, QString* why) const
{
    why->clear();
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return ParseLocaleDecimal(text, m_document.locale(), why);
}

QString PlanInputModel::numberText(double value) const
{
    return DecimalText(value, m_document.locale());
}

void PlanInputModel::aboutToReplace(int first, int count, int inserted)
{
    const int common = std::min(count, inserted);
    if (inserted > count)
        beginInsertRows(QModelIndex(), first + common, first + inserted - 1);
    else if (count > inserted)
        beginRemoveRows(QModelIndex(), first + common, first + count - 1);
}

void PlanInputModel::replaced(int first, int count, int inserted)
{
    if (inserted > count)
        endInsertRows();
    else if (count > inserted)
        endRemoveRows();
    const int common = std::min(count, inserted);
    if (common > 0)
        emit dataChanged(index(first, 0), index(first + common - 1, columnCount() - 1));
}

PlanInputModel::Pasted PlanInputModel::paste(const QString& text, int row, int column)
{
    QString body = text;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    body.replace(u'\r', u'\n');
    QStringList lines = body.split(u'\n');
    // Lines with no text are no rows, as in the files.
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    if (lines.isEmpty())
        return {};
    Pasted pasted;
    // Which cell of a line gives each field.
    std::vector<int> cellOf(static_cast<std::size_t>(m_fields), -1);
    QStringList leftOut;
    QString problem;
    if (std::optional<std::vector<int>> header =
            pastedHeader(lines.first().split(u'\t'), &leftOut, &problem)) {
        cellOf = std::move(*header);
        lines.removeFirst();
    } else if (!problem.isEmpty()) {
        pasted.message = tr("Nothing was pasted: %1.").arg(problem);
        return pasted;
    } else {
        column = std::clamp(column, 0, m_fields);
        for (int f = column; f < m_fields; ++f)
            cellOf[std::size_t(f)] = f - column;
    }
    const int width = int(*std::max_element(cellOf.begin(), cellOf.end())) + 1;
    std::vector<std::vector<std::optional<QString>>> texts;
    for (const QString& line : std::as_const(lines)) {
        const QStringList cells = line.split(u'\t');
        // A positional block wider than the table from its column: which
        // column is which is not known.
        if (leftOut.isEmpty() && cells.size() > width &&
            std::any_of(cells.begin() + width, cells.end(),
                        [](const QString& c) { return !c.trimmed().isEmpty(); })) {
            pasted.message = tr("Nothing was pasted: the block has more columns than the table "
                                "from the cell chosen. Click the cell of its first column, or "
                                "copy a header line with it.");
            return pasted;
        }
        std::vector<std::optional<QString>> byField(static_cast<std::size_t>(m_fields));
        for (int f = 0; f < m_fields; ++f) {
            const int c = cellOf[std::size_t(f)];
            if (c >= 0 && c < cells.size())
                byField[std::size_t(f)] = cells[c];
        }
        texts.push_back(std::move(byField));
    }
    if (texts.empty())
        return pasted;
    QStringList problems;
    if (!pasteRows(std::clamp(row, 0, count()), texts, &problems)) {
        const qsizetype more = problems.size() - kCellsTold;
        problems = problems.mid(0, kCellsTold);
        if (more > 0)
            problems << tr("and %n more", nullptr, int(more));
        pasted.message = tr("Nothing was pasted:\n%1").arg(problems.join(u'\n'));
        return pasted;
    }
    pasted.done = true;
    if (!leftOut.isEmpty())
        pasted.message = tr("The columns %1 were left out: the table has none of that name.")
                             .arg(leftOut.join(QStringLiteral(", ")));
    return pasted;
}

void PlanInputModel::removeRows(QList<int> rows)
{
    rows.removeIf([this](int r) { return r < 0 || r >= count(); });
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return;
    removeAt(rows);
}

void PlanInputModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

namespace {

// Removes the rows (highest first) as runs of consecutive rows, one undo step.
template <typename Replace>
void RemoveRuns(QUndoStack& undo, const QList<int>& descending, const QString& text,
                Replace replace)
{
    undo.beginMacro(text);
    for (qsizetype i = 0; i < descending.size();) {
        qsizetype j = i + 1;
        while (j < descending.size() && descending[j] == descending[j - 1] - 1)
            ++j;
        const int first = descending[j - 1];
        replace(first, int(j - i));
        i = j;
    }
    undo.endMacro();
}

// The members the number fields go to, in the fields' order from XField.
constexpr std::array<double PlanColumn::*, 7> kColumnNumbers{
    &PlanColumn::x,  &PlanColumn::y,  &PlanColumn::N, &PlanColumn::Mx,
    &PlanColumn::My, &PlanColumn::Hx, &PlanColumn::Hy};

} // namespace

// --- columns ------------------------------------------------------------------

PlanColumnsModel::PlanColumnsModel(DepthDocument& document, QObject* parent)
    : PlanInputModel(document, FieldCount, parent)
{
    DocumentPlan& plan = document.plan();
    connect(&plan, &DocumentPlan::columnsAboutToBeReplaced, this,
            &PlanColumnsModel::aboutToReplace);
    connect(&plan, &DocumentPlan::columnsReplaced, this, &PlanColumnsModel::replaced);
}

int PlanColumnsModel::count() const
{
    return int(plan().columns().size());
}

int PlanColumnsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FieldCount;
}

QString PlanColumnsModel::heading(int field) const
{
    switch (Field(field)) {
    case NameField:
        return tr("Column");
    case XField:
        return tr("x (m)");
    case YField:
        return tr("y (m)");
    case NField:
        return tr("N (kN)");
    case MxField:
        return tr("Mx (kN·m)");
    case MyField:
        return tr("My (kN·m)");
    case HxField:
        return tr("Hx (kN)");
    case HyField:
        return tr("Hy (kN)");
    case FieldCount:
        break;
    }
    return QString();
}

QVariant PlanColumnsModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && index.row() == count() && role == Qt::ToolTipRole)
        return tr("Type or paste here to add columns");
    if (!index.isValid() || index.row() >= count())
        return {};
    const PlanColumn& column = plan().columns()[std::size_t(index.row())];
    const int field = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (field == NameField)
            return column.name;
        return numberText(column.*kColumnNumbers[std::size_t(field - XField)]);
    case Qt::TextAlignmentRole:
        return field == NameField ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                  : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool PlanColumnsModel::read(PlanColumn& column, int field, const QString& text, QString* why) const
{
    if (field == NameField) {
        const QString name = WithoutControlCharacters(text.trimmed());
        if (name.isEmpty()) {
            *why = tr("every column needs a name");
            return false;
        }
        column.name = name;
        return true;
    }
    const std::optional<double> value = number(text, why);
    if (!value && !why->isEmpty())
        return false;
    // x, y and N are every column's; the moments and horizontal loads may be
    // left empty for none, as in the columns file.
    if (!value && field <= NField) {
        *why = tr("it is empty: give every column its %1").arg(heading(field));
        return false;
    }
    column.*kColumnNumbers[std::size_t(field - XField)] = value.value_or(0);
    return true;
}

bool PlanColumnsModel::setCell(int row, int field, const QVariant& value, QString* why)
{
    // A cell of the empty row adds a column, named by the columns' pattern
    // unless its name is what is typed.
    const bool added = row == count();
    PlanColumn column;
    if (added)
        column.name = plan().nextColumnName();
    else
        column = plan().columns()[std::size_t(row)];
    const QString name = column.name;
    if (!read(column, field, value.toString(), why)) {
        *why = tr("Column %1, %2: %3.").arg(name, heading(field), *why);
        return false;
    }
    *why = plan().replaceColumns(row, added ? 0 : 1, {column},
                                 added ? tr("Add column") : tr("Edit column %1").arg(name));
    return why->isEmpty();
}

bool PlanColumnsModel::pasteRows(int first,
                                 const std::vector<std::vector<std::optional<QString>>>& texts,
                                 QStringList* problems)
{
    std::vector<PlanColumn> rows;
    QStringList names;
    for (const PlanColumn& column : plan().columns())
        names << column.name;
    std::vector<std::size_t> unnamed; // new rows the block gives no name
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int r = first + int(i);
        PlanColumn column = r < count() ? plan().columns()[std::size_t(r)] : PlanColumn();
        for (int f = 0; f < FieldCount; ++f) {
            QString why;
            if (texts[i][std::size_t(f)] && !read(column, f, *texts[i][std::size_t(f)], &why))
                *problems << tr("row %1, %2: %3").arg(r + 1).arg(heading(f), why);
        }
        if (r >= count() && !texts[i][NameField])
            unnamed.push_back(i);
        else
            names << column.name;
        rows.push_back(std::move(column));
    }
    if (!problems->isEmpty())
        return false;
    for (const std::size_t i : unnamed) {
        rows[i].name = names.isEmpty() ? QStringLiteral("P1") : NextBoreholeName(names);
        names << rows[i].name;
    }
    const int replaced = std::min(int(rows.size()), count() - first);
    const QString why =
        plan().replaceColumns(first, replaced, std::move(rows), tr("Paste columns"));
    if (!why.isEmpty())
        *problems << why;
    return why.isEmpty();
}

int PlanColumnsModel::appendColumn()
{
    PlanColumn column;
    column.name = plan().nextColumnName();
    const int row = count();
    const QString why = plan().replaceColumns(row, 0, {column}, tr("Add column"));
    if (!why.isEmpty()) {
        emit refused(why);
        return -1;
    }
    return row;
}

QString PlanColumnsModel::removeText(int count) const
{
    return tr("Remove %n column(s)", nullptr, count);
}

void PlanColumnsModel::removeAt(const QList<int>& descending)
{
    RemoveRuns(document().undoStack(), descending, removeText(int(descending.size())),
               [this](int first, int count) {
                   plan().replaceColumns(first, count, {}, removeText(count));
               });
}

std::optional<std::vector<int>> PlanColumnsModel::pastedHeader(const QStringList& cells,
                                                               QStringList* leftOut,
                                                               QString* problem) const
{
    std::optional<PlanPastedHeader> header = ReadPlanColumnsHeader(cells, problem);
    if (!header)
        return std::nullopt;
    *leftOut = header->leftOut;
    return header->cellOf;
}

// --- candidates -------------------------------------------------------------

PlanCandidatesModel::PlanCandidatesModel(DepthDocument& document, QObject* parent)
    : PlanInputModel(document, SpacingField, parent)
{
    DocumentPlan& plan = document.plan();
    connect(&plan, &DocumentPlan::candidatesAboutToBeReplaced, this,
            &PlanCandidatesModel::aboutToReplace);
    connect(&plan, &DocumentPlan::candidatesReplaced, this, &PlanCandidatesModel::replaced);
    // The spacing follows the settings' factors.
    connect(&plan, &DocumentPlan::settingsChanged, this, [this] {
        if (count() > 0)
            emit dataChanged(index(0, SpacingField), index(count() - 1, SpacingField));
    });
}

int PlanCandidatesModel::count() const
{
    return int(plan().candidates().size());
}

int PlanCandidatesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FieldCount;
}

QString PlanCandidatesModel::shapeText(SectionShape shape)
{
    return shape == SectionShape::Square ? tr("square") : tr("circle");
}

QString PlanCandidatesModel::heading(int field) const
{
    switch (Field(field)) {
    case TypeField:
        return tr("Pile type");
    case ShapeField:
        return tr("Shape");
    case SizeField:
        return tr("Size (m)");
    case LoadField:
        return tr("Structural load (kN)");
    case PriceField:
        return tr("Price per m");
    case SpacingField:
        return tr("Spacing (m)");
    case FieldCount:
        break;
    }
    return QString();
}

QVariant PlanCandidatesModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && index.row() == count() && role == Qt::ToolTipRole)
        return tr("Paste candidates here, each row whole, to add them");
    if (!index.isValid() || index.row() >= count())
        return {};
    const PlanCandidate& candidate = plan().candidates()[std::size_t(index.row())];
    const int field = index.column();
    if (role == Qt::TextAlignmentRole)
        return field <= ShapeField ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && field == SpacingField)
        return tr("%1 × the size, at least %2 m (the settings' spacing factor of the type)")
            .arg(DecimalText(plan().settings().spacingFactors[std::size_t(candidate.type)],
                             document().locale()),
                 DecimalText(kMinimumSpacing, document().locale()));
    if (role == Qt::ToolTipRole && field == PriceField && !candidate.pricePerMetre)
        return tr("Not priced");
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (Field(field)) {
    case TypeField:
        return role == Qt::EditRole ? QVariant(int(candidate.type))
                                    : QVariant(PileTypeName(candidate.type));
    case ShapeField:
        return role == Qt::EditRole ? QVariant(int(candidate.shape))
                                    : QVariant(shapeText(candidate.shape));
    case SizeField:
        return numberText(candidate.size);
    case LoadField:
        return numberText(candidate.structuralLoad);
    case PriceField:
        return candidate.pricePerMetre ? numberText(*candidate.pricePerMetre) : QString();
    case SpacingField:
        return document().locale().toString(PlanSpacing(plan().settings(), candidate), 'f', 2);
    case FieldCount:
        break;
    }
    return {};
}

bool PlanCandidatesModel::read(PlanCandidate& candidate, int field, const QVariant& value,
                               QString* why) const
{
    const QString text = value.toString();
    // The combo boxes give the enum's value; a typed or pasted text, a name.
    const bool chosen = value.typeId() == QMetaType::Int;
    switch (Field(field)) {
    case TypeField: {
        const std::optional<PileType> type =
            chosen ? std::optional(PileType(value.toInt())) : PlanPileTypeFromText(text);
        if (!type || std::size_t(*type) >= PileCatalogue.size()) {
            *why = tr("%1 is no pile type").arg(Quoted(text.trimmed()));
            return false;
        }
        candidate.type = *type;
        return true;
    }
    case ShapeField: {
        const std::optional<SectionShape> shape =
            chosen ? std::optional(SectionShape(value.toInt())) : PlanShapeFromText(text);
        if (!shape || (*shape != SectionShape::Circle && *shape != SectionShape::Square)) {
            *why = tr("%1 is no shape: give circle or square").arg(Quoted(text.trimmed()));
            return false;
        }
        candidate.shape = *shape;
        return true;
    }
    case SizeField:
    case LoadField:
    case PriceField:
        break;
    case SpacingField:
    case FieldCount:
        return false;
    }
    const std::optional<double> read = number(text, why);
    if (!read && !why->isEmpty())
        return false;
    if (field == PriceField) {
        candidate.pricePerMetre = read; // empty: not priced
        return true;
    }
    if (!read) {
        *why = tr("it is empty: give every candidate its %1").arg(heading(field));
        return false;
    }
    (field == SizeField ? candidate.size : candidate.structuralLoad) = *read;
    return true;
}

bool PlanCandidatesModel::setCell(int row, int field, const QVariant& value, QString* why)
{
    if (row == count()) {
        *why = tr("A candidate is added whole: paste its row (pile type, shape, size, "
                  "structural load and price per metre) from a spreadsheet, or add the pile "
                  "panel's pile.");
        return false;
    }
    PlanCandidate candidate = plan().candidates()[std::size_t(row)];
    const QString label = PlanCandidateLabel(candidate, document().locale());
    if (!read(candidate, field, value, why)) {
        *why = tr("%1, %2: %3.").arg(label, heading(field), *why);
        return false;
    }
    *why = plan().replaceCandidates(row, 1, {candidate}, tr("Edit candidate %1").arg(label));
    return why->isEmpty();
}

bool PlanCandidatesModel::pasteRows(int first,
                                    const std::vector<std::vector<std::optional<QString>>>& texts,
                                    QStringList* problems)
{
    std::vector<PlanCandidate> rows;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int r = first + int(i);
        const bool added = r >= count();
        PlanCandidate candidate = added ? PlanCandidate() : plan().candidates()[std::size_t(r)];
        for (int f = 0; f < SpacingField; ++f) {
            const std::optional<QString>& text = texts[i][std::size_t(f)];
            QString why;
            // A new candidate is given whole: nothing is assumed of it.
            if (added && f != PriceField && (!text || text->trimmed().isEmpty()))
                *problems << tr("row %1, %2: a new candidate needs its pile type, shape, size "
                                "and structural load")
                                 .arg(r + 1)
                                 .arg(heading(f));
            else if (text && !read(candidate, f, *text, &why))
                *problems << tr("row %1, %2: %3").arg(r + 1).arg(heading(f), why);
        }
        rows.push_back(candidate);
    }
    if (!problems->isEmpty())
        return false;
    const int replaced = std::min(int(rows.size()), count() - first);
    const QString why =
        plan().replaceCandidates(first, replaced, std::move(rows), tr("Paste candidates"));
    if (!why.isEmpty())
        *problems << why;
    return why.isEmpty();
}

bool PlanCandidatesModel::appendPanelPile()
{
    const Pile& pile = document().pile();
    const bool section = (pile.section.shape == SectionShape::Circle ||
                          pile.section.shape == SectionShape::Square) &&
                         pile.section.size > 0;
    if (!section || !pile.structuralLoad) {
        emit refused(tr("The pile panel's pile is added as a candidate when its section is a "
                        "circle or a square of a size and its structural working load is "
                        "given."));
        return false;
    }
    PlanCandidate candidate;
    candidate.type = pile.type;
    candidate.shape = pile.section.shape;
    candidate.size = pile.section.size;
    candidate.structuralLoad = *pile.structuralLoad;
    const QString why = plan().replaceCandidates(count(), 0, {candidate}, tr("Add candidate"));
    if (!why.isEmpty())
        emit refused(why);
    return why.isEmpty();
}

QString PlanCandidatesModel::removeText(int count) const
{
    return tr("Remove %n candidate(s)", nullptr, count);
}

void PlanCandidatesModel::removeAt(const QList<int>& descending)
{
    RemoveRuns(document().undoStack(), descending, removeText(int(descending.size())),
               [this](int first, int count) {
                   plan().replaceCandidates(first, count, {}, removeText(count));
               });
}

std::optional<std::vector<int>> PlanCandidatesModel::pastedHeader(const QStringList& cells,
                                                                  QStringList* leftOut,
                                                                  QString* problem) const
{
    std::optional<PlanPastedHeader> header = ReadPlanCandidatesHeader(cells, problem);
    if (!header)
        return std::nullopt;
    *leftOut = header->leftOut;
    return header->cellOf;
}

// --- the combo boxes ----------------------------------------------------------

QWidget* PlanChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const
{
    auto* combo = new QComboBox(parent);
    if (index.column() == PlanCandidatesModel::TypeField) {
        for (const PileTypeRow& row : PileCatalogue)
            combo->addItem(PileTypeName(row.type), int(row.type));
    } else {
        for (const SectionShape shape : {SectionShape::Circle, SectionShape::Square})
            combo->addItem(PlanCandidatesModel::shapeText(shape), int(shape));
    }
    return combo;
}

void PlanChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole)));
}

void PlanChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const
{
    const auto* combo = static_cast<QComboBox*>(editor);
    model->setData(index, combo->currentData(), Qt::EditRole);
}

} // namespace tarvik::depth
