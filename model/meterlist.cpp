#include "meterlist.h"

#include "gridcolumns.h"

CMeterList::CMeterList(QObject* parent) : QObject(parent)
{
    m_rows.SetColumnCount(GridColumns::kSatelliteColumnCount);
}

SatelliteRow CMeterList::Row(int row) const
{
    SatelliteRow satellite;
    for (int column = 0; column < ColumnCount(); ++column)
        satellite.cells[std::size_t(column)] = Text(row, column);
    satellite.transponders = ListHandle(row);
    return satellite;
}

void CMeterList::Announce(const Change& change)
{
    emit aboutToChange(change);
}

void CMeterList::Done(const Change& change)
{
    ++m_version;
    emit changed(change);
}

void CMeterList::SetText(int row, int column, const QString& text)
{
    const Change change{Change::Texts, row, row, column};
    Announce(change);
    m_rows.SetText(row, column, text);
    Done(change);
}

void CMeterList::SetList(int row, TransponderListHandle list)
{
    const Change change{Change::List, row, row};
    Announce(change);
    m_rows.SetData(row, std::move(list));
    Done(change);
}

void CMeterList::InsertRow(int row, const QString& firstText)
{
    const Change change{Change::RowsInserted, row, row};
    Announce(change);
    m_rows.InsertRow(row);
    m_rows.SetText(row, 0, firstText);
    Done(change);
}

void CMeterList::RemoveRow(int row)
{
    const Change change{Change::RowsRemoved, row, row};
    Announce(change);
    m_rows.RemoveRow(row);
    Done(change);
}

void CMeterList::RemoveAll()
{
    const Change change{Change::Reset, 0, -1};
    Announce(change);
    m_rows.RemoveAll();
    Done(change);
}

void CMeterList::AppendRows(std::vector<QString>&& cells,
                            std::vector<TransponderListHandle>&& lists)
{
    const auto columns = std::size_t(ColumnCount());
    const int added = int(cells.size() / columns);
    if (added == 0)
        return;
    lists.resize(std::size_t(added));
    const int first = SatelliteCount();
    const Change change{Change::RowsInserted, first, first + added - 1};
    Announce(change);
    m_rows.AppendRows(std::move(cells), std::move(lists));
    Done(change);
}

void CMeterList::SwapRows(int a, int b, int firstColumn)
{
    const Change change{Change::RowsSwapped, a, b, firstColumn};
    Announce(change);
    m_rows.SwapRows(a, b, firstColumn);
    Done(change);
}
