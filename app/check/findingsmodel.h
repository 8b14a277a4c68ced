#pragma once

#include "listcheck.h"

#include <QAbstractItemModel>
#include <QIcon>

#include <array>
#include <memory>
#include <vector>

/** The findings of one check of a window's list, grouped by satellite. */
struct CheckedList {
    struct Group {
        int satellite = 0;
        QString name;
        QString position;
        int first = 0; // its first finding
        int count = 0;
        Severity worst = Severity::Note;
    };
    std::vector<Finding> findings; // in list order
    std::vector<Group> groups;
    std::array<int, 3> counts{}; // by severity

    /** Groups findings by satellite; satellites gives each one's cells. */
    static std::shared_ptr<const CheckedList> Of(std::vector<Finding> findings,
                                                 const std::vector<CheckedSatellite>& satellites);
};

/**
 * The findings as a tree: a row for each satellite with findings, and under
 * it a row for each finding, with its severity's icon. Messages are put
 * together only for the rows on screen.
 */
class CFindingsModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit CFindingsModel(QObject* parent = nullptr);

    void SetList(std::shared_ptr<const CheckedList> list);
    const CheckedList& List() const { return *m_list; }

    /** The finding a row shows; null for a satellite's row. */
    const Finding* FindingAt(const QModelIndex& index) const;
    /** The satellite's row's group; null for a finding's row. */
    const CheckedList::Group* GroupAt(const QModelIndex& index) const;
    /** The findings a row stands for: its own, or a satellite's all. */
    std::vector<const Finding*> FindingsOf(const QModelIndex& index) const;
    /** The row of the finding (rule, satellite, transponder), else of the satellite; invalid for
     * none. */
    QModelIndex Find(int rule, int satellite, int transponder) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QIcon SeverityIcon(Severity severity) const;

    std::shared_ptr<const CheckedList> m_list;
};
