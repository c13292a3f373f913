// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The report's pieces and their layout on pages (projectreport.cpp and the
// plan's section, planreport.cpp): blocks of text, tables and drawings in
// their order, placed page by page so that a heading stays with what follows
// it, a table's header repeats on each page it runs onto and no row or
// drawing is cut.

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace tarvik::depth::reportlayout {

struct Column {
    QString header;
    double weight; // share of the page width
    Qt::Alignment align = Qt::AlignRight;
    bool whole = false; // its cells are never wrapped (a criterion's name)
};

struct Table {
    std::vector<Column> columns;
    std::vector<QStringList> rows;
    std::vector<bool> strong; // rows in bold, when set
};

using Painter = std::function<void(QPainter&, const QRectF&)>;

struct Block {
    enum Kind {
        Title,
        Heading,
        Subheading,
        Paragraph,
        Line,
        Small,
        TableBlock,
        Chart,
        Custom,
        Break
    };
    Kind kind = Paragraph;
    QString text;
    Table table;
    Painter paint;
    double height = 0; // Chart and Custom: their height
};

struct Fonts {
    QFont title, heading, subheading, body, small, tableHead, table;
};

// A piece placed on a page.
struct Placed {
    QRectF rect;
    Painter paint;
};

// The report's fonts: whatever family the machine gives by default; only the
// sizes are set.
Fonts ReportFonts();

// The blocks placed on pages of body's size: each page's pieces in order.
// A Break starts a new page unless the page is empty.
std::vector<std::vector<Placed>> Paginate(const std::vector<Block>& blocks, const Fonts& fonts,
                                          QPaintDevice* device, const QRectF& body);

} // namespace tarvik::depth::reportlayout
