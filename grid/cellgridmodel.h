#pragma once

#include <QAbstractTableModel>
#include <QSet>
#include <QStringList>

#include <functional>

#include <memory>
#include <vector>

/**
 * Row texts of one grid, held flat, plus one owned value per row (the item
 * data) that moves and dies with its row. Built for speed: a grid may hold
 * 65,535 rows. Rows can also take their texts from a source, asked only for
 * the cells that are shown, until a text is set in the cell itself.
 */
class CCellGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using ItemData = std::shared_ptr<void>;
    using TextSource = std::function<QString(int row, int column)>;

    explicit CCellGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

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
    const ItemData& Data(int row) const { return m_itemData[std::size_t(row)]; }
    void SetData(int row, ItemData data)
    {
        ++m_version;
        m_itemData[std::size_t(row)] = std::move(data);
    }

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
    QStringList m_headers;
    QSet<int> m_cutHeaders;
    int m_rows = 0;
    std::vector<QString> m_cells; // row-major, m_headers.size() per row
    std::vector<ItemData> m_itemData;
    TextSource m_source; // for cells whose text is null: never set since the rows came
    quint64 m_version = 0;
};
