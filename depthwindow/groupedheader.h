// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHeaderView>

namespace tarvik::depth {

// A horizontal header with a second row of group titles above the section
// titles: neighbouring sections whose model gives the same text for
// kGroupRole share one spanning title; a section without a group has its
// title over both rows. The row heights come from the header's own font.
class GroupedHeader : public QHeaderView {
    Q_OBJECT

  public:
    // The model's header role of a section's group title (empty: none).
    static constexpr int kGroupRole = Qt::UserRole + 1;

    explicit GroupedHeader(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The group title of a section; empty when it has none.
    QString groupOf(int logicalIndex) const;
    // The width a group's title needs (with the section's margins).
    int groupTitleWidth(const QString& title) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

  private:
    int groupRowHeight() const;
    QFont groupFont() const; // bold
    void paintGroup(QPainter& painter, const QRect& rect, const QString& title) const;
};

} // namespace tarvik::depth
