#include "cellgridmodel.h"

#include <iterator>

CCellGridModel::CCellGridModel(QObject* parent) : QAbstractTableModel(parent) {}

int CCellGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int CCellGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant CCellGridModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole && index.isValid())
        return Text(index.row(), index.column());
    return {};
}

QVariant CCellGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < m_headers.size()) {
        if (role == Qt::DisplayRole)
            return m_headers[section];
        if (role == Qt::ToolTipRole && m_cutHeaders.contains(section))
            return m_headers[section];
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

Qt::ItemFlags CCellGridModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void CCellGridModel::SetHeaderCut(int column, bool cut)
{
    if (cut)
        m_cutHeaders.insert(column);
    else
        m_cutHeaders.remove(column);
}

void CCellGridModel::AddColumn(int column, const QString& header)
{
    // Columns are created before any row exists.
    beginInsertColumns({}, column, column);
    m_headers.insert(column, header);
    endInsertColumns();
}

QString CCellGridModel::Text(int row, int column) const
{
    const QString& text =
        m_cells[std::size_t(row) * std::size_t(m_headers.size()) + std::size_t(column)];
    if (text.isNull() && m_source)
        return m_source(row, column);
    return text;
}

void CCellGridModel::SetText(int row, int column, const QString& text)
{
    // A set text is never null, so it always wins over the source.
    static const QString kEmpty = QString::fromLatin1("", 0);
    SetRawText(row, column, text.isNull() ? kEmpty : text);
}

const QString& CCellGridModel::RawText(int row, int column) const
{
    return m_cells[std::size_t(row) * std::size_t(m_headers.size()) + std::size_t(column)];
}

void CCellGridModel::SetRawText(int row, int column, const QString& text)
{
    m_cells[std::size_t(row) * std::size_t(m_headers.size()) + std::size_t(column)] = text;
    ++m_version;
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void CCellGridModel::InsertRow(int row, const QString& firstText)
{
    ++m_version;
    const auto columns = std::ptrdiff_t(m_headers.size());
    beginInsertRows({}, row, row);
    const auto at = m_cells.begin() + row * columns;
    m_cells.insert(at, std::size_t(columns), QString());
    m_cells[std::size_t(row * columns)] = firstText;
    m_itemData.insert(m_itemData.begin() + row, nullptr);
    ++m_rows;
    endInsertRows();
}

void CCellGridModel::RemoveRow(int row)
{
    ++m_version;
    const auto columns = std::ptrdiff_t(m_headers.size());
    beginRemoveRows({}, row, row);
    const auto at = m_cells.begin() + row * columns;
    m_cells.erase(at, at + columns);
    m_itemData.erase(m_itemData.begin() + row);
    --m_rows;
    endRemoveRows();
}

void CCellGridModel::RemoveAll()
{
    ++m_version;
    beginResetModel();
    m_cells.clear();
    m_itemData.clear();
    m_source = nullptr;
    m_rows = 0;
    endResetModel();
}

void CCellGridModel::SetRowsFromSource(int count, TextSource source)
{
    ++m_version;
    beginResetModel();
    m_cells.assign(std::size_t(count) * std::size_t(m_headers.size()), QString());
    m_itemData.assign(std::size_t(count), nullptr);
    m_source = std::move(source);
    m_rows = count;
    endResetModel();
}

void CCellGridModel::AppendRows(std::vector<QString>&& cells, std::vector<ItemData>&& itemData)
{
    ++m_version;
    const auto columns = std::size_t(m_headers.size());
    const int added = columns ? int(cells.size() / columns) : 0;
    if (added == 0)
        return;
    itemData.resize(std::size_t(added));
    beginInsertRows({}, m_rows, m_rows + added - 1);
    if (m_cells.empty()) {
        m_cells = std::move(cells);
        m_itemData = std::move(itemData);
    } else {
        m_cells.insert(m_cells.end(), std::make_move_iterator(cells.begin()),
                       std::make_move_iterator(cells.end()));
        m_itemData.insert(m_itemData.end(), std::make_move_iterator(itemData.begin()),
                          std::make_move_iterator(itemData.end()));
    }
    m_rows += added;
    endInsertRows();
}

void CCellGridModel::SwapRows(int a, int b, int firstColumn)
{
    ++m_version;
    const int columns = int(m_headers.size());
    for (int column = firstColumn; column < columns; ++column) {
        std::swap(m_cells[std::size_t(a * columns + column)],
                  m_cells[std::size_t(b * columns + column)]);
    }
    std::swap(m_itemData[std::size_t(a)], m_itemData[std::size_t(b)]);
    emit dataChanged(index(std::min(a, b), 0), index(std::max(a, b), columns - 1));
}
