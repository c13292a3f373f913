// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/reportlayout.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <map>

namespace tarvik::depth::reportlayout {
namespace {

// Turns the report's blocks into pages of placed pieces. m_y is the cursor down the current page,
// and m_pages grows as pieces are placed. paginate resets all of this state, so one Layout can
// paginate more than once.
class Layout {
  public:
    Layout(const Fonts& fonts, QPaintDevice* device, const QRectF& body)
        : m_fonts(fonts), m_device(device), m_body(body)
    {
    }

    // A Break adds a page only when something is already on the current one. Tables are split row
    // by row in placeTable. Any other block moves to a new page when it, with what it must keep,
    // overruns the bottom.
    std::vector<std::vector<Placed>> paginate(const std::vector<Block>& blocks)
    {
        // Starting with one empty page lets place() always append to m_pages.back(). With no
        // blocks, the result is a single empty page.
        m_pages.assign(1, {});
        // The cache is keyed by each Table's address. It is cleared because a later call's tables
        // may sit at the addresses of earlier ones.
        m_widths.clear(); // by the address of each table of blocks
        m_y = m_body.top();
        for (size_t i = 0; i < blocks.size(); ++i) {
            const Block& block = blocks[i];
            if (block.kind == Block::Break) {
                if (m_y > m_body.top())
                    newPage();
                continue;
            }
            if (block.kind == Block::TableBlock) {
                placeTable(block.table);
                continue;
            }
            // A heading is kept with the first piece of what follows it.
            const double need = keepHeight(blocks, i);
            // The m_y > top test means a block taller than the whole body is still placed on an
            // empty page and runs past the bottom. Without it, the block would request new pages
            // endlessly.
            if (m_y > m_body.top() && m_y + need > m_body.bottom())
                newPage();
            place(height(block), painterOf(block));
            m_y += gapAfter(block);
        }
        return m_pages;
    }

  private:
    static bool isHeading(const Block& b)
    {
        return b.kind == Block::Heading || b.kind == Block::Subheading;
    }

    // The height that must fit for block i to stay on this page: itself,
    // and for a heading the first piece of the next block.
    double keepHeight(const std::vector<Block>& blocks, size_t i)
    {
        const Block& block = blocks[i];
        double need = height(block);
        if (!isHeading(block) || i + 1 >= blocks.size())
            return need;
        need += gapAfter(block);
        const Block& next = blocks[i + 1];
        // A table needs only its header and first row to follow the heading, since placeTable can
        // split the rest onto later pages.
        if (next.kind == Block::TableBlock) {
            const Table& t = next.table;
            need += rowHeight(t, headerCells(t), m_fonts.tableHead);
            if (!t.rows.empty())
                need += rowHeight(t, t.rows.front(), m_fonts.table);
            return need;
        }
        // The recursion chains headings. A Heading followed by a Subheading and then a Paragraph
        // needs all three to fit. A heading that ends the blocks needs only itself.
        return need + keepHeight(blocks, i + 1);
    }

    void newPage()
    {
        m_pages.emplace_back();
        m_y = m_body.top();
    }

    // The piece spans the full body width at the cursor. The cursor then moves down by its height,
    // so pieces on a page never overlap.
    void place(double h, Painter paint)
    {
        m_pages.back().push_back({QRectF(m_body.left(), m_y, m_body.width(), h), std::move(paint)});
        m_y += h;
    }

    const QFont& fontOf(const Block& b) const
    {
        switch (b.kind) {
        case Block::Title:
            return m_fonts.title;
        case Block::Heading:
            return m_fonts.heading;
        case Block::Subheading:
            return m_fonts.subheading;
        case Block::Small:
            return m_fonts.small;
        default:
            return m_fonts.body;
        }
    }

    double textHeight(const QFont& font, double width, const QString& text) const
    {
        const QFontMetricsF fm(font, m_device);
        // The rectangle is the given width with a height of 1e6, which is effectively unbounded.
        // With word wrap, this yields the height of the wrapped text.
        return fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
    }

    double lineHeight(const QFont& font) const { return QFontMetricsF(font, m_device).height(); }

    double height(const Block& b) const
    {
        switch (b.kind) {
        case Block::Chart:
        case Block::Custom:
            return b.height;
        case Block::Heading:
        case Block::Subheading:
            // The 0.6-line space above a heading is part of its height. painterOf moves the text
            // down by the same pad, so the two must stay equal.
            return 0.6 * lineHeight(fontOf(b)) + textHeight(fontOf(b), m_body.width(), b.text);
        default:
            return textHeight(fontOf(b), m_body.width(), b.text);
        }
    }

    double gapAfter(const Block& b) const
    {
        const double line = lineHeight(m_fonts.body);
        switch (b.kind) {
        case Block::Heading:
        case Block::Subheading:
            return 0.3 * line;
        case Block::Title:
            return 0.8 * line;
        case Block::Line: // a line of a list
            return 0.15 * line;
        default:
            return 0.6 * line;
        }
    }

    Painter painterOf(const Block& b) const
    {
        // Charts and Custom blocks draw with their own painter. Text blocks get a lambda that
        // captures the font and text by value, so it does not depend on the Block once pagination
        // is done.
        if (b.kind == Block::Chart || b.kind == Block::Custom)
            return b.paint;
        const QFont font = fontOf(b);
        const QString text = b.text;
        const bool heading = isHeading(b);
        const double pad = heading ? 0.6 * lineHeight(font) : 0;
        return [font, text, pad](QPainter& p, const QRectF& r) {
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(r.adjusted(0, pad, 0, 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                       text);
        };
    }

    static QStringList headerCells(const Table& t)
    {
        QStringList cells;
        for (const Column& c : t.columns)
            cells << c.header;
        return cells;
    }

    // By weight, but no column narrower than the longest word of its header
    // (each language has its own): the columns whose cells leave room on one
    // line give it. Once per table.
    const std::vector<double>& columnWidths(const Table& t) const
    {
        // The widths are cached per table because rowHeight and rowPainter call this for every
        // row. The map is mutable so this const method can fill it.
        const auto known = m_widths.find(&t);
        if (known != m_widths.end())
            return known->second;
        double total = 0;
        for (const Column& c : t.columns)
            total += c.weight;
        const QFontMetricsF head(m_fonts.tableHead, m_device);
        const QFontMetricsF body(m_fonts.table, m_device);
        const double pad = 2 * cellPad(m_fonts.tableHead) + 1;
        std::vector<double> widths;
        std::vector<double> least;
        std::vector<double> room;
        double need = 0;
        double spare = 0;
        for (size_t i = 0; i < t.columns.size(); ++i) {
            const Column& c = t.columns[i];
            // The starting width is the column's weight share of the body. For example, weights 2,
            // 1 and 1 on a body 400 wide give 200, 100 and 100.
            widths.push_back(m_body.width() * c.weight / total);
            double word = 0;
            for (const QString& part : c.header.split(u' ', Qt::SkipEmptyParts))
                word = std::max(word, head.horizontalAdvance(part));
            // A column's least width is its longest header word in the bold head font, plus
            // padding on both sides and 1.
            least.push_back(word + pad);
            // line is the widest single-line cell. room is how much the column can shrink before
            // any of its cells would wrap.
            double line = least.back();
            for (const QStringList& row : t.rows)
                if (qsizetype(i) < row.size())
                    line = std::max(line, body.horizontalAdvance(row[qsizetype(i)]) + pad);
            // For a whole column, the least width grows to its widest cell measured in the bold
            // head font, so that its cells never wrap, even in a bold row.
            if (c.whole) // measured in bold: a row may be in bold
                for (const QStringList& row : t.rows)
                    if (qsizetype(i) < row.size())
                        least.back() =
                            std::max(least.back(), head.horizontalAdvance(row[qsizetype(i)]) + pad);
            room.push_back(std::max(0.0, widths.back() - line));
            need += std::max(0.0, least.back() - widths.back());
            spare += room.back();
        }
        // need is the total shortfall of columns narrower than their least width; spare is the
        // total room of the others. For example, with need 30 and spare 60 the share is 0.5: each
        // roomy column gives up half its room, and each short column (room 0) is raised to its
        // least width. If need exceeds spare, the share is 1 and each roomy column shrinks to its
        // widest line.
        if (need > 0 && spare > 0) {
            const double share = std::min(1.0, need / spare);
            for (size_t i = 0; i < widths.size(); ++i)
                widths[i] = std::max(least[i], widths[i] - room[i] * share);
        }
        return m_widths.emplace(&t, std::move(widths)).first->second;
    }

    double cellPad(const QFont& font) const { return 0.25 * lineHeight(font); }

    // A row's height is its tallest wrapped cell at the column width less the padding, at least
    // one line, plus the padding above and below. Cells beyond the columns are not measured.
    double rowHeight(const Table& t, const QStringList& cells, const QFont& font) const
    {
        const std::vector<double> widths = columnWidths(t);
        const double pad = cellPad(font);
        double h = lineHeight(font);
        for (qsizetype c = 0; c < cells.size() && size_t(c) < widths.size(); ++c)
            h = std::max(h, textHeight(font, widths[size_t(c)] - 2 * pad, cells[c]));
        return h + 2 * pad;
    }

    // Every column gets a border even when the row has fewer cells. The header row is shaded and
    // centred; other rows use each column's alignment.
    Painter rowPainter(const Table& t, const QStringList& cells, const QFont& font,
                       bool header) const
    {
        const std::vector<double> widths = columnWidths(t);
        std::vector<Qt::Alignment> aligns;
        for (const Column& c : t.columns)
            aligns.push_back(c.align);
        const double pad = cellPad(font);
        return [widths, aligns, cells, font, header, pad](QPainter& p, const QRectF& r) {
            if (header)
                p.fillRect(r, QColor(232, 236, 240));
            p.setFont(font);
            double x = r.left();
            for (size_t c = 0; c < widths.size(); ++c) {
                const QRectF cell(x, r.top(), widths[c], r.height());
                // A pen width of 0 draws a cosmetic hairline, whatever the device's resolution.
                p.setPen(QPen(QColor(150, 150, 150), 0));
                p.drawRect(cell);
                p.setPen(Qt::black);
                if (qsizetype(c) < cells.size())
                    p.drawText(cell.adjusted(pad, pad, -pad, -pad),
                               Qt::TextWordWrap | Qt::AlignTop |
                                   (header ? Qt::AlignHCenter : aligns[c]),
                               cells[qsizetype(c)]);
                x += widths[c];
            }
        };
    }

    // A table: its header, then its rows; a row that does not fit goes to
    // the next page under the header again; the header never ends a page.
    void placeTable(const Table& t)
    {
        const QStringList head = headerCells(t);
        const double headH = rowHeight(t, head, m_fonts.tableHead);
        QFont bold = m_fonts.table;
        bold.setBold(true);
        bool headerShown = false;
        for (size_t i = 0; i < t.rows.size(); ++i) {
            const bool strong = i < t.strong.size() && t.strong[i];
            const QFont& font = strong ? bold : m_fonts.table;
            const double h = rowHeight(t, t.rows[i], font);
            // The header is drawn before the first row, and again before any row that would
            // overrun the page.
            if (!headerShown || m_y + h > m_body.bottom()) {
                // On the first row, a new page is started only if the page already has content and
                // the header plus that row would not fit. This keeps a header from ending a page.
                // On later rows, reaching this point always means overflow, so a new page is
                // started. A row taller than the body is placed anyway.
                if (headerShown || (m_y > m_body.top() && m_y + headH + h > m_body.bottom()))
                    newPage();
                place(headH, rowPainter(t, head, m_fonts.tableHead, true));
                headerShown = true;
            }
            place(h, rowPainter(t, t.rows[i], font, false));
        }
        // A table with no rows still shows its header.
        if (!headerShown)
            place(headH, rowPainter(t, head, m_fonts.tableHead, true));
        // This gap matches the default gapAfter of 0.6 body line.
        m_y += 0.6 * lineHeight(m_fonts.body);
    }

    Fonts m_fonts;
    QPaintDevice* m_device;
    QRectF m_body;
    double m_y = 0;
    std::vector<std::vector<Placed>> m_pages;
    mutable std::map<const Table*, std::vector<double>> m_widths;
};

} // namespace

// The base font only hints sans-serif, so its family is whatever the machine gives. The table and
// small fonts are 7.5 pt, and the table header is the table font in bold.
Fonts ReportFonts()
{
    Fonts f;
    QFont base;
    base.setStyleHint(QFont::SansSerif);
    f.body = base;
    f.body.setPointSizeF(9);
    f.small = base;
    f.small.setPointSizeF(7.5);
    f.table = base;
    f.table.setPointSizeF(7.5);
    f.tableHead = f.table;
    f.tableHead.setBold(true);
    f.title = base;
    f.title.setPointSizeF(15);
    f.title.setBold(true);
    f.heading = base;
    f.heading.setPointSizeF(12.5);
    f.heading.setBold(true);
    f.subheading = base;
    f.subheading.setPointSizeF(10);
    f.subheading.setBold(true);
    return f;
}

std::vector<std::vector<Placed>> Paginate(const std::vector<Block>& blocks, const Fonts& fonts,
                                          QPaintDevice* device, const QRectF& body)
{
    // A fresh Layout per call means no cursor, pages or cached widths carry over between calls.
    return Layout(fonts, device, body).paginate(blocks);
}

} // namespace tarvik::depth::reportlayout
