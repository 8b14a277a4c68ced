/*
 * Serves a Qt table view with a grid's rows, taken from the model's own m_rows or, after ShowList,
 * from a CMeterList; reads go through Held() to reach the right one. A change to the model's own
 * rows raises m_version, and the view hears of it through Qt's begin and end calls or dataChanged.
 * With a list, the setters hand the change over and return, and the list's aboutToChange and
 * changed signals bring it back through BeginChange and EndChange, which notify the view. A cell
 * whose own text is null shows what m_source returns for it.
 */
#include "cellgridmodel.h"

CCellGridModel::CCellGridModel(QObject* parent) : QAbstractTableModel(parent) {}

int CCellGridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent asks for the children of a cell. A flat table has none, so the answer is 0.
    return parent.isValid() ? 0 : Held().RowCount();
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
        // Columns that are not marked fall through to an empty variant, so no tip appears over
        // them.
        if (role == Qt::ToolTipRole && m_cutHeaders.contains(section))
            return m_headers[section];
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

Qt::ItemFlags CCellGridModel::flags(const QModelIndex& index) const
{
    // Without ItemIsEditable, Qt's own delegate editing cannot start; the grid opens its in-place
    // editors itself.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void CCellGridModel::SetHeaderCut(int column, bool cut)
{
    if (cut)
        m_cutHeaders.insert(column);
    else
        m_cutHeaders.remove(column);
}

void CCellGridModel::ShowList(CMeterList& list)
{
    beginResetModel();
    // The list is kept as a plain pointer, so it must outlive its use here. The source is dropped
    // below because Text would otherwise ask it for any null text in the list.
    m_list = &list;
    m_rows.RemoveAll();
    m_source = nullptr;
    endResetModel();
    connect(&list, &CMeterList::aboutToChange, this, &CCellGridModel::BeginChange);
    connect(&list, &CMeterList::changed, this, &CCellGridModel::EndChange);
}

void CCellGridModel::BeginChange(const CMeterList::Change& change)
{
    // Qt needs the begin call before the rows change and the matching end call afterwards, so a
    // kind that begins something here must end it in EndChange. The last three kinds leave the row
    // count alone and need no begin.
    switch (change.kind) {
    case CMeterList::Change::RowsInserted:
        beginInsertRows({}, change.first, change.last);
        break;
    case CMeterList::Change::RowsRemoved:
        beginRemoveRows({}, change.first, change.last);
        break;
    case CMeterList::Change::Reset:
        beginResetModel();
        break;
    case CMeterList::Change::Texts:
    case CMeterList::Change::List:
    case CMeterList::Change::RowsSwapped:
        break;
    }
}

void CCellGridModel::EndChange(const CMeterList::Change& change)
{
    ++m_version;
    switch (change.kind) {
    case CMeterList::Change::RowsInserted:
        endInsertRows();
        break;
    case CMeterList::Change::RowsRemoved:
        endRemoveRows();
        break;
    case CMeterList::Change::Reset:
        endResetModel();
        break;
    case CMeterList::Change::Texts: {
        const QModelIndex cell = index(change.first, change.column);
        emit dataChanged(cell, cell, {Qt::DisplayRole});
        break;
    }
    case CMeterList::Change::RowsSwapped:
        // The two swapped rows may come in either order, but dataChanged needs the upper one
        // first: for rows 7 and 3 it reports 3 to 7, the rows between included.
        emit dataChanged(index(std::min(change.first, change.last), 0),
                         index(std::max(change.first, change.last), columnCount() - 1));
        break;
    case CMeterList::Change::List:
        break;
    }
}

void CCellGridModel::AddColumn(int column, const QString& header)
{
    // Columns are created before any row exists; a list's rows have all
    // their columns from the start.
    beginInsertColumns({}, column, column);
    m_headers.insert(column, header);
    if (!m_list)
        m_rows.SetColumnCount(int(m_headers.size()));
    endInsertColumns();
}

QString CCellGridModel::Text(int row, int column) const
{
    const QString& text = Held().Text(row, column);
    // The source is asked again on each call, with the cell's present row, and its answer is not
    // stored.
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
    // The reference points into the held rows, so copy the text before changing them.
    return Held().Text(row, column);
}

void CCellGridModel::SetData(int row, ItemData data)
{
    if (m_list)
        return m_list->SetList(row, std::move(data));
    ++m_version;
    m_rows.SetData(row, std::move(data));
}

void CCellGridModel::SetRawText(int row, int column, const QString& text)
{
    if (m_list)
        return m_list->SetText(row, column, text);
    // The text is stored before the signal goes out, because views read the cell again when
    // dataChanged reaches them.
    m_rows.SetText(row, column, text);
    ++m_version;
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void CCellGridModel::InsertRow(int row, const QString& firstText)
{
    if (m_list)
        return m_list->InsertRow(row, firstText);
    ++m_version;
    beginInsertRows({}, row, row);
    m_rows.InsertRow(row);
    // Filling the first cell before endInsertRows shows the view a finished row, with no
    // dataChanged needed. A grid without columns has no first cell.
    if (columnCount() > 0)
        m_rows.SetText(row, 0, firstText);
    endInsertRows();
}

void CCellGridModel::RemoveRow(int row)
{
    if (m_list)
        return m_list->RemoveRow(row);
    ++m_version;
    beginRemoveRows({}, row, row);
    m_rows.RemoveRow(row);
    endRemoveRows();
}

void CCellGridModel::RemoveAll()
{
    if (m_list)
        return m_list->RemoveAll();
    ++m_version;
    beginResetModel();
    m_rows.RemoveAll();
    // Rows inserted later must not pick up texts from the old source.
    m_source = nullptr;
    endResetModel();
}

void CCellGridModel::SetRowsFromSource(int count, TextSource source)
{
    // A list's rows have texts of their own.
    Q_ASSERT(!m_list);
    ++m_version;
    beginResetModel();
    m_rows.ResetToEmptyRows(count);
    m_source = std::move(source);
    endResetModel();
}

void CCellGridModel::AppendRows(std::vector<QString>&& cells, std::vector<ItemData>&& itemData)
{
    if (m_list) {
        ++m_version;
        return m_list->AppendRows(std::move(cells), std::move(itemData));
    }
    ++m_version;
    const auto columns = std::size_t(m_headers.size());
    // Whole rows are counted by integer division: 28 texts in 14 columns make 2 rows. Zero columns
    // would divide by zero, and zero rows would give beginInsertRows a range that ends before it
    // starts.
    const int added = columns ? int(cells.size() / columns) : 0;
    if (added == 0)
        return;
    itemData.resize(std::size_t(added));
    const int first = m_rows.RowCount();
    // The range includes its last row: 2 rows added to 10 are rows 10 to 11.
    beginInsertRows({}, first, first + added - 1);
    m_rows.AppendRows(std::move(cells), std::move(itemData));
    endInsertRows();
}

void CCellGridModel::SwapRows(int a, int b, int firstColumn)
{
    if (m_list)
        return m_list->SwapRows(a, b, firstColumn);
    ++m_version;
    m_rows.SwapRows(a, b, firstColumn);
    emit dataChanged(index(std::min(a, b), 0), index(std::max(a, b), columnCount() - 1));
}

CCellGridRows CCellGridModel::Rows() const
{
    CCellGridRows rows = Held();
    if (!m_source)
        return rows;
    // The source may read what only this thread may touch: its texts are
    // taken here, so a copy never calls it.
    for (int row = 0; row < rows.RowCount(); ++row) {
        for (int column = 0; column < rows.ColumnCount(); ++column) {
            if (rows.Text(row, column).isNull())
                rows.SetText(row, column, m_source(row, column));
        }
    }
    return rows;
}
