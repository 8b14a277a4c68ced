#pragma once

#include "satelliterow.h"

#include <QString>

#include <memory>
#include <vector>

/**
 * The texts and item data (a satellite row's transponders) of a grid's rows, held in blocks of
 * consecutive rows. Copies share their blocks until one of them changes a block, so a copy of
 * 65,535 rows costs a pointer per block: another thread may read a copy while the original goes on
 * changing, since a change to a shared block first takes a block of its own.
 */
class CCellGridRows
{
public:
    using ItemData = TransponderListHandle;
    // A power of two, so finding a row's block costs a shift; small enough
    // that taking a shared block of its own is quick.
    static constexpr int kBlockRows = 256;

    int RowCount() const { return m_rowCount; }
    int ColumnCount() const { return m_columns; }
    /** Only while there are no rows: each row holds a text per column. */
    void SetColumnCount(int columns) { m_columns = columns; }

    const QString& Text(int row, int column) const
    {
        return BlockOf(row).cells[CellIndex(row, column)];
    }
    void SetText(int row, int column, const QString& text);
    const ItemData& Data(int row) const { return BlockOf(row).data[RowInBlock(row)]; }
    /**
     * Whether row's block of kBlockRows rows is one both copies share: then
     * no row in it has changed in either since they shared all their blocks.
     */
    bool SharesBlockWith(const CCellGridRows& other, int row) const;
    void SetData(int row, ItemData data);

    /** Puts a row of null texts and no item data in front of row. */
    void InsertRow(int row);
    void RemoveRow(int row);
    void RemoveAll();
    /** Appends rows of ColumnCount() texts each, with one item data per row. */
    void AppendRows(std::vector<QString>&& cells, std::vector<ItemData>&& data);
    /** Replaces all rows with count rows of null texts and no item data. */
    void ResetToEmptyRows(int count);
    /** Exchanges the texts from firstColumn on, and the item data, of two rows. */
    void SwapRows(int a, int b, int firstColumn);

private:
    struct Block {
        std::vector<QString> cells; // row-major, m_columns per row
        std::vector<ItemData> data;
        std::size_t Rows() const { return data.size(); }
    };

    const Block& BlockOf(int row) const
    {
        return *m_blocks[std::size_t(row) / std::size_t(kBlockRows)];
    }
    static std::size_t RowInBlock(int row) { return std::size_t(row) % std::size_t(kBlockRows); }
    std::size_t CellIndex(int row, int column) const
    {
        return RowInBlock(row) * std::size_t(m_columns) + std::size_t(column);
    }
    /** The block, made this copy's own first if another copy shares it. */
    Block& Own(std::size_t block);
    /** Moves the last row of block from to the front of the block after it. */
    void PassLastRowOn(std::size_t from);
    /** Moves the first row of the block after to the end of block to. */
    void TakeFirstRowBack(std::size_t to);

    // Every block but the last holds kBlockRows rows; the last holds at least one.
    std::vector<std::shared_ptr<Block>> m_blocks;
    int m_rowCount = 0;
    int m_columns = 0;
};
