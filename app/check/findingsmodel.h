#pragma once

#include "listcheck.h"

#include <QAbstractListModel>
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
    std::vector<Group> groups;     // a finding about the whole list first, as satellite -1
    std::array<int, 3> counts{};   // by severity
    // What was checked, for a check that found nothing to say so.
    int satellites = 0;
    qint64 transponders = 0;
    QString site; // the job site's name or coordinates; empty without one

    /** Groups findings by satellite; satellites gives each one's cells. */
    static std::shared_ptr<const CheckedList> Of(std::vector<Finding> findings,
                                                 const std::vector<CheckedSatellite>& satellites,
                                                 const std::optional<JobSite>& site = {});
};

/**
 * The findings as one list: a row for each satellite with findings, then a
 * row for each of its findings, with its severity's icon. A check may find
 * millions, so rows are found from the groups, never made one by one, and
 * messages are put together only for the rows on screen.
 */
class CFindingsModel : public QAbstractListModel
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

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    /** The group a row is in, and the row's finding in it; -1 for the satellite's own row. */
    std::pair<int, int> Locate(int row) const;
    int GroupRow(int group) const;
    QIcon SeverityIcon(Severity severity) const;

    std::shared_ptr<const CheckedList> m_list;
};
