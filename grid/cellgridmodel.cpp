/*
 * Presents blocks of row texts to Qt's views as a flat table whose cells can be selected but not
 * edited through the model. A display request goes to Text, which takes the text stored in the
 * cell and falls back on the source when that text is null. Row changes are wrapped in Qt's begin
 * and end calls, while changed texts are announced afterwards through dataChanged. For both, the
 * version goes up before the signals, so a listener comparing versions already sees the new
 * number. Columns must be added before rows, since the storage lays its cells out by column count.
 */
#include "cellgridmodel.h"

CCellGridModel::CCellGridModel(QObject* parent) : QAbstractTableModel(parent) {}

int CCellGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.RowCount();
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
    m_rows.SetColumnCount(int(m_headers.size()));
    endInsertColumns();
}

QString CCellGridModel::Text(int row, int column) const
{
    const QString& text = m_rows.Text(row, column);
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
    return m_rows.Text(row, column);
}

void CCellGridModel::SetRawText(int row, int column, const QString& text)
{
    m_rows.SetText(row, column, text);
    ++m_version;
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void CCellGridModel::InsertRow(int row, const QString& firstText)
{
    ++m_version;
    beginInsertRows({}, row, row);
    m_rows.InsertRow(row);
    // Stored before endInsertRows, so views meet the new row with its text and need no
    // dataChanged. Without columns there is no cell to write to.
    if (columnCount() > 0)
        m_rows.SetText(row, 0, firstText);
    endInsertRows();
}

void CCellGridModel::RemoveRow(int row)
{
    ++m_version;
    beginRemoveRows({}, row, row);
    m_rows.RemoveRow(row);
    endRemoveRows();
}

void CCellGridModel::RemoveAll()
{
    ++m_version;
    beginResetModel();
    m_rows.RemoveAll();
    // The source goes with the rows; if it stayed, null cells of rows added later would take their
    // texts from it.
    m_source = nullptr;
    endResetModel();
}

void CCellGridModel::SetRowsFromSource(int count, TextSource source)
{
    ++m_version;
    beginResetModel();
    m_rows.ResetToEmptyRows(count);
    m_source = std::move(source);
    endResetModel();
}

void CCellGridModel::AppendRows(std::vector<QString>&& cells, std::vector<ItemData>&& itemData)
{
    ++m_version;
    const auto columns = std::size_t(m_headers.size());
    // Whole rows only: 7 cells in 3 columns give 2 rows, and the seventh cell is not taken over.
    const int added = columns ? int(cells.size() / columns) : 0;
    if (added == 0)
        return;
    // The row storage counts the new rows by their item data, so there must be one per row:
    // missing entries become null, surplus ones are dropped.
    itemData.resize(std::size_t(added));
    const int first = m_rows.RowCount();
    beginInsertRows({}, first, first + added - 1);
    m_rows.AppendRows(std::move(cells), std::move(itemData));
    endInsertRows();
}

void CCellGridModel::SwapRows(int a, int b, int firstColumn)
{
    ++m_version;
    m_rows.SwapRows(a, b, firstColumn);
    // The range must run from the upper row to the lower one, whichever way round the rows were
    // given: swapping 9 and 4 reports rows 4 to 9, including the unchanged ones between.
    emit dataChanged(index(std::min(a, b), 0), index(std::max(a, b), columnCount() - 1));
}

CCellGridRows CCellGridModel::Rows() const
{
    CCellGridRows rows = m_rows;
    if (!m_source)
        return rows;
    // The source may read what only this thread may touch: its texts are
    // taken here, so a copy never calls it.
    for (int row = 0; row < rows.RowCount(); ++row) {
        for (int column = 0; column < rows.ColumnCount(); ++column) {
            // Filling goes into the copy, so the model's own cells stay null and go on asking the
            // source. The first fill in a shared block gives the copy a block of its own.
            if (rows.Text(row, column).isNull())
                rows.SetText(row, column, m_source(row, column));
        }
    }
    return rows;
}
