#pragma once

#include "cellgridrows.h"
#include "meterlist.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QStringList>

#include <functional>

#include <memory>
#include <vector>

/**
 * Row texts of one grid, held in blocks of rows that copies share (see
 * CCellGridRows), plus one owned value per row (the item data) that moves
 * and dies with its row. Built for speed: a grid may hold 65,535 rows. Rows can also take their
 * texts from a source, asked only for the cells that are shown, until a text is set in the cell
 * itself.
 *
 * Shown a CMeterList, the model holds no rows of its own: it reads the
 * list's, hands every change to it, and follows every change it announces,
 * whoever made it.
 */
class CCellGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using ItemData = CCellGridRows::ItemData;
    using TextSource = std::function<QString(int row, int column)>;

    explicit CCellGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /** Only while there are no rows: from now on the rows are the list's. */
    void ShowList(CMeterList& list);
    void AddColumn(int column, const QString& header);
    /** Marks a header too wide for its column: its whole text becomes its tool tip. */
    void SetHeaderCut(int column, bool cut);

    QString Text(int row, int column) const;
    void SetText(int row, int column, const QString& text);
    /** The text set in a cell, or a null text where the cell shows its source. */
    const QString& RawText(int row, int column) const;
    /** Sets a cell as RawText gave it: a null text gives the cell back to its source. */
    void SetRawText(int row, int column, const QString& text);
    /** Counts every change of the rows or their texts. */
    quint64 Version() const { return m_version; }
    const ItemData& Data(int row) const { return Held().Data(row); }
    void SetData(int row, ItemData data);
    /**
     * The rows as they are now, with the source's texts filled in: a copy
     * that another thread may read. It costs a pointer per block of rows
     * when the texts have no source, and a pass over every cell otherwise.
     */
    CCellGridRows Rows() const;

    void InsertRow(int row, const QString& firstText);
    void RemoveRow(int row);
    void RemoveAll();
    /** Appends rows of columnCount() texts each; itemData may be empty. */
    void AppendRows(std::vector<QString>&& cells, std::vector<ItemData>&& itemData);
    /** Replaces all rows with count rows whose texts come from source. */
    void SetRowsFromSource(int count, TextSource source);
    /** Exchanges the texts from firstColumn on, and the item data, of two rows. */
    void SwapRows(int a, int b, int firstColumn);

private:
    const CCellGridRows& Held() const { return m_list ? m_list->Snapshot() : m_rows; }
    void BeginChange(const CMeterList::Change& change);
    void EndChange(const CMeterList::Change& change);

    QStringList m_headers;
    QSet<int> m_cutHeaders;
    CCellGridRows m_rows; // the rows, unless they are m_list's
    CMeterList* m_list = nullptr;
    TextSource m_source; // for cells whose text is null: never set since the rows came
    quint64 m_version = 0;
};
