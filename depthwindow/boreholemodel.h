// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/borehole.h"
#include "engine/files/projectfile.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

class QUndoStack;

namespace tarvik::depth {

struct PastedHeader;

// The first cell of a borehole that cannot be read, and why.
struct CellProblem {
    int row = -1; // 0-based; -1: none
    int column = 0;
    QString reason;
};

// The borehole table: depth (read-only, 1..M m), soil and N. Every change goes
// through the undo stack; a cell that cannot be read keeps its text and says
// why in its tooltip. A cell whose value was not read as the file wrote it
// (layer flags: interpolated, read from a description ...) shows an icon and
// says how in its tooltip; an inert layer shows "no test" in its N cell or
// "no resistance" beside its stratum.
class BoreholeModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // The description is read only: the text a soil was read from (the
    // log's description), empty for a soil given as a code or a name.
    enum Column {
        DepthColumn = 0,
        SoilColumn = 1,
        NColumn = 2,
        DescriptionColumn = 3,
        ColumnCount = 4
    };

    BoreholeModel(QUndoStack& undo, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Pushes an undoable edit; returns false for the depth and description columns.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The locale numbers are read and shown in (the user's by default).
    void setLocale(const QLocale& locale);
    const QLocale& locale() const { return m_locale; }

    // The project's soil mapping, by which typed and pasted soil texts are
    // read (AssignSoil, engine/soilmapping.h); none when not set. The map
    // must outlive the model.
    void setSoilMap(const SoilMap* map) { m_soilMap = map; }
    // Tells the views that every cell's text, icon and tooltip may have
    // changed (the soil mapping has).
    void refreshCells();
    // The headers and cells in the installed language.
    void retranslate();
    const SoilMap& soilMap() const;

    const BoreholeRows& rows() const { return m_rows; }
    QString name() const { return m_rows.name; }

    // Undoable edits.
    void setName(const QString& name);
    void appendRows(int count);
    void removeLastRows(int count);
    // Pastes tab-separated text at (row, column), adding rows at the bottom
    // as needed (up to kMaxLayers). A first line that names the columns by
    // a borehole file's header names (ReadPastedHeader) is a header: the
    // soil and N are taken from the columns it names, from row on, whatever
    // column. Returns the cells that could not be read, as "layer 3, N: why"
    // texts; cells beyond the table and columns or rows left out are
    // reported too.
    QStringList paste(const QString& text, int row, int column);
    // Reads again, with the soil mapping as it is now, the soil texts that
    // did not read, and maps the soils read from descriptions that it names
    // (MapSoils; one undoable edit, when anything changes).
    void rereadSoilTexts(const QString& undoText);
    // Empties the soil and N cells given (one undoable edit).
    void clearCells(const QModelIndexList& cells);
    // Tab-separated text of the cells in the given rectangle.
    QString copy(int top, int left, int bottom, int right) const;

    // Not undoable: replaces everything (a loaded file).
    void reset(const BoreholeRows& rows);
    // Applied by the undo commands: the table becomes rows.
    void apply(const BoreholeRows& rows);

    // The layers above the first cell that cannot be read, and that cell.
    Borehole readableLayers(CellProblem* problem) const;
    static BoreholeRows fromBorehole(const Borehole& borehole) { return RowsOfBorehole(borehole); }

    // A cell from typed text. A new value clears the flags of the value it
    // replaces (an N typed over an interpolated one is no longer
    // interpolated); the value the cell holds already changes nothing.
    // Soil: a code, a name or a label; "no resistance" (alone or after a
    // stratum's text) for a stratum that bears nothing; else a description,
    // read by the soil mapping and the rules (flagged how), kept as text when
    // neither gives a soil. N: a number; a blow count as the borehole files
    // write it ("3/30", "30/15", "P"), read and flagged as they are read
    // (SetNFromBlowCount, engine/files/projectfile.h); or "no test" (or a dash) for a
    // metre without a test.
    LayerCell withSoilText(LayerCell cell, const QString& text) const;
    LayerCell withNText(LayerCell cell, const QString& text) const;

    QString cellProblem(const LayerCell& cell, int column) const;
    // The flags of a column: how its value was obtained.
    static unsigned columnFlags(int column);
    // The text of a cell as the table shows and copies it.
    QString cellText(const LayerCell& cell, int column) const;
    // The description column's text: the log's text a soil was read from.
    static QString descriptionText(const LayerCell& cell);

  signals:
    void nameChanged(const QString& name);
    void contentChanged();

  private:
    void push(const BoreholeRows& after, const QString& text);
    // The data lines of a block with a header, as "soil<TAB>N" (or the one
    // of them the header names) lines; columns and rows left out are added
    // to *problems.
    static QStringList byHeader(const QStringList& lines, const PastedHeader& header,
                                QStringList* problems);

    QString soilProblem(const QString& text) const;
    QString cellNote(const LayerCell& cell, int column) const;

    QUndoStack& m_undo;
    QLocale m_locale;
    BoreholeRows m_rows;
    const SoilMap* m_soilMap = nullptr;
};

} // namespace tarvik::depth
