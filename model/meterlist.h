#pragma once

#include "cellgridrows.h"
#include "satelliterow.h"

#include <QObject>

#include <vector>

/**
 * The satellite list while the program runs: one row a satellite, each with
 * its cell texts (as the grid shows them) and its transponder list. Views
 * and capabilities read it here and change it through it; every change is
 * announced before it is made and said after, with what it touches, so a
 * view keeps its indexes right and a reader knows what to read again.
 *
 * The rows are held in blocks that copies share (CCellGridRows), so
 * Snapshot() costs a pointer per block of rows and another thread may read
 * it while the list goes on changing.
 */
class CMeterList : public QObject
{
    Q_OBJECT

public:
    /** What a change touches: rows first..last, and for Texts the one column. */
    struct Change {
        enum Kind {
            Texts,        // one cell's text
            List,         // a row was given another transponder list
            RowsInserted, // rows first..last are new
            RowsRemoved,  // rows first..last go
            RowsSwapped,  // rows first and last exchanged their cells from column on, and lists
            Reset,        // every row replaced
        };
        Kind kind = Texts;
        int first = 0;
        int last = 0;
        int column = -1;
    };

    explicit CMeterList(QObject* parent = nullptr);

    int SatelliteCount() const { return m_rows.RowCount(); }
    int ColumnCount() const { return m_rows.ColumnCount(); }
    const QString& Text(int row, int column) const { return m_rows.Text(row, column); }
    /** The row's transponders; null for a row without a list. */
    CTransponderList* List(int row) const { return m_rows.Data(row).get(); }
    const TransponderListHandle& ListHandle(int row) const { return m_rows.Data(row); }
    SatelliteRow Row(int row) const;
    /** The rows as they are now: a copy that another thread may read. */
    const CCellGridRows& Snapshot() const { return m_rows; }
    /** Counts every change of the rows, their texts or their lists. */
    quint64 Version() const { return m_version; }

    void SetText(int row, int column, const QString& text);
    void SetList(int row, TransponderListHandle list);
    /** Puts a row of null texts but firstText, and no list, in front of row. */
    void InsertRow(int row, const QString& firstText);
    void RemoveRow(int row);
    void RemoveAll();
    /** Appends rows of ColumnCount() texts each, one list a row (lists may be short). */
    void AppendRows(std::vector<QString>&& cells, std::vector<TransponderListHandle>&& lists);
    /** Exchanges the texts from firstColumn on, and the lists, of two rows. */
    void SwapRows(int a, int b, int firstColumn);

signals:
    /** Said before the change is made: a view begins its row changes here. */
    void aboutToChange(const CMeterList::Change& change);
    void changed(const CMeterList::Change& change);

private:
    void Announce(const Change& change);
    void Done(const Change& change);

    CCellGridRows m_rows;
    quint64 m_version = 0;
};
