// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/groupedheader.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

namespace tarvik::depth {

GroupedHeader::GroupedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
}

QString GroupedHeader::groupOf(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation(), kGroupRole).toString()
                   : QString();
}

int GroupedHeader::groupRowHeight() const
{
    // One row of section titles, as the style sizes it for this font.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.text = QStringLiteral("Xg");
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this).height();
}

QSize GroupedHeader::sizeHint() const
{
    // Always two rows: the group titles and the section titles.
    QSize size = QHeaderView::sizeHint();
    size.setHeight(2 * std::max(size.height(), groupRowHeight()));
    return size;
}

QFont GroupedHeader::groupFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

int GroupedHeader::groupTitleWidth(const QString& title) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.fontMetrics = QFontMetrics(groupFont());
    option.text = title;
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this).width();
}

QSize GroupedHeader::sectionSizeFromContents(int logicalIndex) const
{
    // Each shown section of a group takes its share of the group's title.
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    const QString group = groupOf(logicalIndex);
    if (group.isEmpty())
        return size;
    int shown = 0;
    for (int i = 0; i < count(); ++i)
        shown += !isSectionHidden(i) && groupOf(i) == group;
    if (shown > 0)
        size.setWidth(std::max(size.width(), (groupTitleWidth(group) + shown - 1) / shown));
    return size;
}

void GroupedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // A grouped section's title under its group's; another over both rows.
    if (groupOf(logicalIndex).isEmpty()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QRect lower = rect;
    lower.setTop(rect.top() + rect.height() / 2);
    QHeaderView::paintSection(painter, lower, logicalIndex);
}

void GroupedHeader::paintGroup(QPainter& painter, const QRect& rect, const QString& title) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.text = title;
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::Middle;
    option.state |= QStyle::State_Enabled | QStyle::State_Raised;
    option.fontMetrics = QFontMetrics(groupFont());
    painter.setFont(groupFont());
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
}

void GroupedHeader::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    QPainter painter(viewport());
    const int top = height() / 2;
    // Runs of neighbouring shown sections with one group title.
    for (int visual = 0; visual < count();) {
        const int first = logicalIndex(visual);
        const QString group = isSectionHidden(first) ? QString() : groupOf(first);
        int right = visual + 1;
        int width = sectionSize(first);
        while (right < count() &&
               (isSectionHidden(logicalIndex(right)) || groupOf(logicalIndex(right)) == group)) {
            width += sectionSize(logicalIndex(right));
            ++right;
        }
        if (!group.isEmpty())
            paintGroup(painter, QRect(sectionViewportPosition(first), 0, width, top), group);
        visual = right;
    }
}

} // namespace tarvik::depth
