#include "findingsmodel.h"

#include "gridcolumns.h"
#include "orbitalposition.h"

#include <QApplication>
#include <QStyle>

namespace
{
// Satellites' rows have 0 as their internal id, findings' rows their group's index + 1.
constexpr quintptr kSatelliteRow = 0;
} // namespace

std::shared_ptr<const CheckedList> CheckedList::Of(std::vector<Finding> findings,
                                                   const std::vector<CheckedSatellite>& satellites)
{
    auto list = std::make_shared<CheckedList>();
    const std::vector<CheckRule>& rules = CheckRules();
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const Finding& finding = findings[i];
        const Severity severity = rules[std::size_t(finding.rule)].severity;
        ++list->counts[std::size_t(severity)];
        if (list->groups.empty() || list->groups.back().satellite != finding.satellite) {
            const SatelliteCells& cells = satellites[std::size_t(finding.satellite)].cells;
            list->groups.push_back({finding.satellite, cells[GridColumns::kSatName],
                                    RowPositionText(cells), int(i), 0, severity});
        }
        CheckedList::Group& group = list->groups.back();
        ++group.count;
        group.worst = std::min(group.worst, severity);
    }
    list->findings = std::move(findings);
    return list;
}

CFindingsModel::CFindingsModel(QObject* parent)
    : QAbstractItemModel(parent), m_list(std::make_shared<CheckedList>())
{
}

void CFindingsModel::SetList(std::shared_ptr<const CheckedList> list)
{
    beginResetModel();
    m_list = std::move(list);
    endResetModel();
}

const Finding* CFindingsModel::FindingAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.internalId() == kSatelliteRow)
        return nullptr;
    const CheckedList::Group& group = m_list->groups[std::size_t(index.internalId() - 1)];
    return &m_list->findings[std::size_t(group.first + index.row())];
}

const CheckedList::Group* CFindingsModel::GroupAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.internalId() != kSatelliteRow)
        return nullptr;
    return &m_list->groups[std::size_t(index.row())];
}

std::vector<const Finding*> CFindingsModel::FindingsOf(const QModelIndex& index) const
{
    if (const Finding* finding = FindingAt(index))
        return {finding};
    std::vector<const Finding*> findings;
    if (const CheckedList::Group* group = GroupAt(index)) {
        for (int i = 0; i < group->count; ++i)
            findings.push_back(&m_list->findings[std::size_t(group->first + i)]);
    }
    return findings;
}

QModelIndex CFindingsModel::Find(int rule, int satellite, int transponder) const
{
    const auto group = std::lower_bound(
        m_list->groups.begin(), m_list->groups.end(), satellite,
        [](const CheckedList::Group& g, int wanted) { return g.satellite < wanted; });
    if (group == m_list->groups.end() || group->satellite != satellite)
        return {};
    const int groupRow = int(group - m_list->groups.begin());
    for (int i = 0; i < group->count; ++i) {
        const Finding& finding = m_list->findings[std::size_t(group->first + i)];
        if (finding.rule == rule && finding.transponder == transponder)
            return createIndex(i, 0, quintptr(groupRow + 1));
    }
    return createIndex(groupRow, 0, kSatelliteRow);
}

QModelIndex CFindingsModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row < int(m_list->groups.size()) ? createIndex(row, 0, kSatelliteRow)
                                                : QModelIndex();
    if (parent.internalId() != kSatelliteRow ||
        row >= m_list->groups[std::size_t(parent.row())].count)
        return {};
    return createIndex(row, 0, quintptr(parent.row() + 1));
}

QModelIndex CFindingsModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == kSatelliteRow)
        return {};
    return createIndex(int(child.internalId() - 1), 0, kSatelliteRow);
}

int CFindingsModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return int(m_list->groups.size());
    if (parent.internalId() == kSatelliteRow)
        return m_list->groups[std::size_t(parent.row())].count;
    return 0;
}

int CFindingsModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QIcon CFindingsModel::SeverityIcon(Severity severity) const
{
    static constexpr std::array<QStyle::StandardPixmap, 3> kIcons{QStyle::SP_MessageBoxCritical,
                                                                  QStyle::SP_MessageBoxWarning,
                                                                  QStyle::SP_MessageBoxInformation};
    return QApplication::style()->standardIcon(kIcons[std::size_t(severity)]);
}

QVariant CFindingsModel::data(const QModelIndex& index, int role) const
{
    if (const CheckedList::Group* group = GroupAt(index)) {
        if (role == Qt::DisplayRole)
            //: A satellite's row: its number, its name and its position.
            return tr("Satellite %1 \"%2\", %3")
                .arg(group->satellite + 1)
                .arg(group->name, group->position);
        if (role == Qt::DecorationRole)
            return SeverityIcon(group->worst);
        return {};
    }
    const Finding* finding = FindingAt(index);
    if (!finding)
        return {};
    const CheckRule& rule = CheckRules()[std::size_t(finding->rule)];
    switch (role) {
    case Qt::DisplayRole: {
        const QString message = FindingMessage(*finding);
        const QString text =
            finding->transponder < 0
                ? message
                //: %1 the transponder's number, %2 what is wrong with it.
                : tr("Transponder %1: %2").arg(finding->transponder + 1).arg(message);
        return QStringLiteral("%1 [%2]").arg(text, QLatin1StringView(rule.name));
    }
    case Qt::DecorationRole:
        return SeverityIcon(rule.severity);
    case Qt::ToolTipRole: {
        static const std::array<const char*, 3> kSeverities{
            QT_TR_NOOP("Error: the meter cannot do this."),
            QT_TR_NOOP("Warning: most likely a mistake."), QT_TR_NOOP("Note: worth knowing.")};
        return tr(kSeverities[std::size_t(rule.severity)]);
    }
    default:
        return {};
    }
}
