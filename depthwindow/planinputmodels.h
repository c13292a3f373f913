// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/planinputs.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include <optional>
#include <vector>

namespace tarvik::depth {

class DepthDocument;
class DocumentPlan;

// The plan's columns or candidates as a table over the document: a cell
// typed or a block pasted goes to the document as one undoable edit, and
// the table follows the document's signals. Numbers are typed and shown in
// the document's locale and read with the project's lexer; a cell or block
// that does not read, or that the document refuses, changes nothing and
// refused() says why. Below the rows stands an empty one (its header "*"):
// what is typed or pasted there adds rows.
class PlanInputModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Tab-separated text pasted at (row, column): the block's cells go to the
    // cells from there, rows added at the bottom as needed; a first line
    // that names the columns as the files' header does (ReadPlanColumnsHeader)
    // puts each of its columns in the table's column of that name, from row
    // on, and leaves out the others. Lines with no text are skipped, as the
    // files skip them. One undoable edit, or nothing when a cell does not
    // read or the document refuses the rows.
    struct Pasted {
        bool done = false;
        QString message; // why nothing was pasted (every cell that does not
                         // read), or what was left out; empty: nothing to say
    };
    Pasted paste(const QString& text, int row, int column);
    // Undoable: the rows removed (any order, repeats ignored).
    void removeRows(QList<int> rows);
    // The headers and cells in the installed language.
    void retranslate();

  signals:
    // An edit that changed nothing, and why.
    void refused(const QString& why);

  protected:
    PlanInputModel(DepthDocument& document, int fields, QObject* parent);

    // The number of the text typed in field of row (empty: nullopt with
    // *why empty).
    std::optional<double> number(const QString& text, QString* why) const;
    QString numberText(double value) const;
    DocumentPlan& plan() const;
    DepthDocument& document() const { return m_document; }

    // What a model of rows of one kind does: its header and cells, and the
    // row a text sets a cell of (nullopt and *why when it does not read);
    // row count() is the empty row below the others.
    virtual QString heading(int field) const = 0;
    virtual bool editable(int field) const { return field < m_fields; }
    virtual int count() const = 0;
    virtual bool setCell(int row, int field, const QVariant& value, QString* why) = 0;
    // The rows of a pasted block: texts[line][field], nullopt for a field
    // the block does not give; the block goes from row first. false and
    // *problems set when a cell does not read.
    virtual bool pasteRows(int first, const std::vector<std::vector<std::optional<QString>>>& texts,
                           QStringList* problems) = 0;
    virtual QString removeText(int count) const = 0;
    virtual void removeAt(const QList<int>& descending) = 0;
    // Reads a pasted header line (nullopt: the line is data).
    virtual std::optional<std::vector<int>>
    pastedHeader(const QStringList& cells, QStringList* leftOut, QString* problem) const = 0;

    // The table follows the document's replacement of count rows from first
    // by inserted rows.
    void aboutToReplace(int first, int count, int inserted);
    void replaced(int first, int count, int inserted);

  private:
    DepthDocument& m_document;
    int m_fields;
};

// The building's columns: name, x, y, N, Mx, My, Hx, Hy, in the order of the
// columns file's fields.
class PlanColumnsModel : public PlanInputModel {
    Q_OBJECT

  public:
    enum Field {
        NameField,
        XField,
        YField,
        NField,
        MxField,
        MyField,
        HxField,
        HyField,
        FieldCount
    };

    explicit PlanColumnsModel(DepthDocument& document, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Undoable: a column added at the bottom, named by the columns' pattern
    // (nextColumnName), at x = y = 0 with no load; its row.
    int appendColumn();

  protected:
    QString heading(int field) const override;
    int count() const override;
    bool setCell(int row, int field, const QVariant& value, QString* why) override;
    bool pasteRows(int first, const std::vector<std::vector<std::optional<QString>>>& texts,
                   QStringList* problems) override;
    QString removeText(int count) const override;
    void removeAt(const QList<int>& descending) override;
    std::optional<std::vector<int>> pastedHeader(const QStringList& cells, QStringList* leftOut,
                                                 QString* problem) const override;

  private:
    // The column with a field read from text; false and *why when it does
    // not read.
    bool read(PlanColumn& column, int field, const QString& text, QString* why) const;
};

// The candidate piles: pile type, shape, size, structural working load and
// price per metre (the candidates file's fields), then the spacing of each
// (read only, from the plan's settings).
class PlanCandidatesModel : public PlanInputModel {
    Q_OBJECT

  public:
    enum Field {
        TypeField,
        ShapeField,
        SizeField,
        LoadField,
        PriceField,
        SpacingField,
        FieldCount
    };

    explicit PlanCandidatesModel(DepthDocument& document, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The words of a shape (circle or square).
    static QString shapeText(SectionShape shape);

    // Undoable: the pile panel's pile added as a candidate (a circle or a
    // square of a size, with its structural working load); false and why
    // (refused()) when it has none of those or is a candidate already.
    bool appendPanelPile();

  protected:
    QString heading(int field) const override;
    bool editable(int field) const override { return field < SpacingField; }
    int count() const override;
    bool setCell(int row, int field, const QVariant& value, QString* why) override;
    bool pasteRows(int first, const std::vector<std::vector<std::optional<QString>>>& texts,
                   QStringList* problems) override;
    QString removeText(int count) const override;
    void removeAt(const QList<int>& descending) override;
    std::optional<std::vector<int>> pastedHeader(const QStringList& cells, QStringList* leftOut,
                                                 QString* problem) const override;

  private:
    bool read(PlanCandidate& candidate, int field, const QVariant& value, QString* why) const;
};

// A combo box for the candidates' pile type and shape, the items those of
// the model's EditRole values (the enum's int).
class PlanChoiceDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

} // namespace tarvik::depth
