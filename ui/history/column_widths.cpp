// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/column_widths.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace tumsvaldis::ui {

namespace {

// The table's typeface is monospaced and kerns nothing, so the sum of a text's letters' advances
// orders the texts as their layout does; a letter from a fallback font may be off by a little, so
// every text within this much of the widest is laid out.
constexpr qreal kNearWidest = 2.0;
// At most this many texts of a column are laid out: texts alike in width are alike in letters.
constexpr std::size_t kLaidOut = 8;

// The advances of the letters of one font, each looked up once.
class Advances {
public:
    explicit Advances(const QFont& font)
        : metrics_(font)
    { }

    qreal Of(const QString& text)
    {
        qreal width = 0;
        for (const QChar letter : text) {
            const auto [place, added] = known_.try_emplace(letter.unicode(), 0.0);
            if (added) {
                place->second = metrics_.horizontalAdvance(letter);
            }
            width += place->second;
        }
        return width;
    }

private:
    QFontMetricsF metrics_;
    std::unordered_map<char16_t, qreal> known_;
};

// A column's texts that may be its widest, by their advances: at most kLaidOut, each once.
class WidestTexts {
public:
    void Offer(qreal width, int row, const QString& text)
    {
        const bool narrowest = kept_.size() == kLaidOut && width <= kept_.back().width;
        if (width < widest_ - kNearWidest || narrowest
            || std::ranges::any_of(kept_, [&text](const Text& kept) { return kept.text == text; })) {
            return;
        }
        widest_ = std::max(widest_, width);
        kept_.insert(
            std::ranges::upper_bound(kept_, width, std::greater {}, &Text::width), {width, row, text});
        std::erase_if(kept_, [this](const Text& kept) { return kept.width < widest_ - kNearWidest; });
        kept_.resize(std::min(kept_.size(), kLaidOut));
    }

    std::vector<int> Rows() const
    {
        std::vector<int> rows;
        for (const Text& kept : kept_) {
            rows.push_back(kept.row);
        }
        return rows;
    }

private:
    struct Text {
        qreal width = 0;
        int row = 0;
        QString text;
    };

    qreal widest_ = 0;
    // Widest first.
    std::vector<Text> kept_;
};

std::vector<int> WidestRows(const QAbstractItemModel& model, int column, Advances& advances)
{
    WidestTexts widest;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString text = model.index(row, column).data().toString();
        widest.Offer(advances.Of(text), row, text);
    }
    return widest.Rows();
}

int ColumnWidth(const QTableView& table, int column, Advances& advances)
{
    const QHeaderView& header = *table.horizontalHeader();
    int width = header.sectionSizeHint(column);
    // As QTableView::sizeHintForColumn measures a cell: the grid line is part of it.
    const int grid = table.showGrid() ? 1 : 0;
    for (const int row : WidestRows(*table.model(), column, advances)) {
        width = std::max(width, table.sizeHintForIndex(table.model()->index(row, column)).width() + grid);
    }
    return std::clamp(width, header.minimumSectionSize(), header.maximumSectionSize());
}

} // namespace

void FitColumnsToTexts(QTableView& table)
{
    QHeaderView& header = *table.horizontalHeader();
    Advances advances(table.font());
    for (int column = 0; column + 1 < header.count(); ++column) {
        header.setSectionResizeMode(column, QHeaderView::Fixed);
        header.resizeSection(column, ColumnWidth(table, column, advances));
    }
}

} // namespace tumsvaldis::ui
