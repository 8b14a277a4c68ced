#include "cellgridrows.h"

#include <algorithm>
#include <atomic>
#include <iterator>

namespace
{
constexpr auto kRowsPerBlock = std::size_t(CCellGridRows::kBlockRows);
} // namespace

void CCellGridRows::SetText(int row, int column, const QString& text)
{
    Own(std::size_t(row) / kRowsPerBlock).cells[CellIndex(row, column)] = text;
}

void CCellGridRows::SetData(int row, ItemData data)
{
    Own(std::size_t(row) / kRowsPerBlock).data[RowInBlock(row)] = std::move(data);
}

bool CCellGridRows::SharesBlockWith(const CCellGridRows& other, int row) const
{
    const std::size_t block = std::size_t(row) / kRowsPerBlock;
    return block < m_blocks.size() && block < other.m_blocks.size() &&
           m_blocks[block] == other.m_blocks[block];
}

void CCellGridRows::InsertRow(int row)
{
    const auto columns = std::ptrdiff_t(m_columns);
    std::size_t block = std::size_t(row) / kRowsPerBlock;
    if (block == m_blocks.size())
        m_blocks.push_back(std::make_shared<Block>());
    Block& into = Own(block);
    const auto at = std::ptrdiff_t(RowInBlock(row));
    into.cells.insert(into.cells.begin() + at * columns, std::size_t(columns), QString());
    into.data.insert(into.data.begin() + at, nullptr);
    for (; m_blocks[block]->Rows() > kRowsPerBlock; ++block)
        PassLastRowOn(block);
    ++m_rowCount;
}

void CCellGridRows::RemoveRow(int row)
{
    const auto columns = std::ptrdiff_t(m_columns);
    std::size_t block = std::size_t(row) / kRowsPerBlock;
    Block& from = Own(block);
    const auto at = std::ptrdiff_t(RowInBlock(row));
    from.cells.erase(from.cells.begin() + at * columns, from.cells.begin() + (at + 1) * columns);
    from.data.erase(from.data.begin() + at);
    for (; block + 1 < m_blocks.size(); ++block)
        TakeFirstRowBack(block);
    if (m_blocks.back()->Rows() == 0)
        m_blocks.pop_back();
    --m_rowCount;
}

void CCellGridRows::RemoveAll()
{
    m_blocks.clear();
    m_rowCount = 0;
}

void CCellGridRows::AppendRows(std::vector<QString>&& cells, std::vector<ItemData>&& data)
{
    const std::size_t columns = std::size_t(m_columns);
    const std::size_t added = data.size();
    for (std::size_t next = 0; next < added;) {
        if (m_blocks.empty() || m_blocks.back()->Rows() == kRowsPerBlock)
            m_blocks.push_back(std::make_shared<Block>());
        Block& last = Own(m_blocks.size() - 1);
        const std::size_t taken = std::min(kRowsPerBlock - last.Rows(), added - next);
        const auto firstCell = cells.begin() + std::ptrdiff_t(next * columns);
        last.cells.insert(last.cells.end(), std::make_move_iterator(firstCell),
                          std::make_move_iterator(firstCell + std::ptrdiff_t(taken * columns)));
        const auto firstData = data.begin() + std::ptrdiff_t(next);
        last.data.insert(last.data.end(), std::make_move_iterator(firstData),
                         std::make_move_iterator(firstData + std::ptrdiff_t(taken)));
        next += taken;
    }
    m_rowCount += int(added);
}

void CCellGridRows::ResetToEmptyRows(int count)
{
    // Every full block starts as one block that they all share: a grid of
    // 65,535 rows fills in a few allocations, and a row set later takes a
    // block of its own as in any shared block.
    const auto emptyBlock = [this](std::size_t rows) {
        auto block = std::make_shared<Block>();
        block->cells.resize(rows * std::size_t(m_columns));
        block->data.resize(rows);
        return block;
    };
    m_blocks.clear();
    if (const std::size_t full = std::size_t(count) / kRowsPerBlock)
        m_blocks.assign(full, emptyBlock(kRowsPerBlock));
    if (const std::size_t rest = std::size_t(count) % kRowsPerBlock)
        m_blocks.push_back(emptyBlock(rest));
    m_rowCount = count;
}

void CCellGridRows::SwapRows(int a, int b, int firstColumn)
{
    Block& first = Own(std::size_t(a) / kRowsPerBlock);
    Block& second = Own(std::size_t(b) / kRowsPerBlock);
    for (int column = firstColumn; column < m_columns; ++column)
        std::swap(first.cells[CellIndex(a, column)], second.cells[CellIndex(b, column)]);
    std::swap(first.data[RowInBlock(a)], second.data[RowInBlock(b)]);
}

CCellGridRows::Block& CCellGridRows::Own(std::size_t block)
{
    std::shared_ptr<Block>& held = m_blocks[block];
    if (held.use_count() > 1)
        held = std::make_shared<Block>(*held);
    else
        // The last other copy may have let go on another thread: its reads
        // happen before this copy writes.
        std::atomic_thread_fence(std::memory_order_acquire);
    return *held;
}

void CCellGridRows::PassLastRowOn(std::size_t from)
{
    if (from + 1 == m_blocks.size())
        m_blocks.push_back(std::make_shared<Block>());
    Block& source = Own(from);
    Block& target = Own(from + 1);
    const auto lastRow = source.cells.end() - std::ptrdiff_t(m_columns);
    target.cells.insert(target.cells.begin(), std::make_move_iterator(lastRow),
                        std::make_move_iterator(source.cells.end()));
    source.cells.erase(lastRow, source.cells.end());
    target.data.insert(target.data.begin(), std::move(source.data.back()));
    source.data.pop_back();
}

void CCellGridRows::TakeFirstRowBack(std::size_t to)
{
    Block& target = Own(to);
    Block& source = Own(to + 1);
    const auto firstRowEnd = source.cells.begin() + std::ptrdiff_t(m_columns);
    target.cells.insert(target.cells.end(), std::make_move_iterator(source.cells.begin()),
                        std::make_move_iterator(firstRowEnd));
    source.cells.erase(source.cells.begin(), firstRowEnd);
    target.data.push_back(std::move(source.data.front()));
    source.data.erase(source.data.begin());
}
