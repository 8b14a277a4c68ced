/*
 * Groups the findings of a check by satellite and serves them to a view as one flat list of rows.
 * CheckedList::Of builds the list once, and CFindingsModel then holds it as shared const data and
 * swaps it whole in SetList. No row is stored: Locate turns a row number into a group and a
 * finding by binary search, and FindingAt, GroupAt and data rest on it. This works only while
 * findings of one satellite are adjacent and groups ascend by satellite, the order the findings
 * must arrive in.
 */
#include "findingsmodel.h"

#include "gridcolumns.h"
#include "orbitalposition.h"

#include <QApplication>
#include <QFont>
#include <QStyle>

// One pass opens a new group whenever the satellite differs from the last group's. Findings of
// satellites -1, 2, 2, 5 give three groups with first 0, 1, 3 and count 1, 2, 1. Unsorted findings
// would give one satellite several groups, and Find could miss some.
std::shared_ptr<const CheckedList> CheckedList::Of(std::vector<Finding> findings,
                                                   const std::vector<CheckedSatellite>& satellites,
                                                   const std::optional<JobSite>& site)
{
    auto list = std::make_shared<CheckedList>();
    list->satellites = int(satellites.size());
    for (const CheckedSatellite& satellite : satellites)
        list->transponders += satellite.transponders ? satellite.transponders->GetCount() : 0;
    if (site)
        list->site =
            site->name.trimmed().isEmpty() ? site->CoordinatesText() : site->name.trimmed();
    const std::vector<CheckRule>& rules = CheckRules();
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const Finding& finding = findings[i];
        const Severity severity = rules[std::size_t(finding.rule)].severity;
        ++list->counts[std::size_t(severity)];
        if (list->groups.empty() || list->groups.back().satellite != finding.satellite) {
            // A finding about the whole list has no satellite to look up, so its name and position
            // stay empty; data gives that row its own text.
            if (finding.satellite == kListFinding) {
                list->groups.push_back({finding.satellite, {}, {}, int(i), 0, severity});
            } else {
                // The finding's satellite is an index into satellites, so both must come from the
                // same check.
                const SatelliteCells& cells = satellites[std::size_t(finding.satellite)].cells;
                list->groups.push_back({finding.satellite, cells[GridColumns::kSatName],
                                        RowPositionText(cells), int(i), 0, severity});
            }
        }
        CheckedList::Group& group = list->groups.back();
        ++group.count;
        // Severities run from worst to mildest, errors being 0, so the smallest value is the
        // worst.
        group.worst = std::min(group.worst, severity);
    }
    // Moved only after the loop, which still reads from findings. Groups hold indexes rather than
    // pointers, so the move leaves them valid.
    list->findings = std::move(findings);
    return list;
}

// Starts with an empty list rather than a null one, since the methods here use m_list without
// testing it.
CFindingsModel::CFindingsModel(QObject* parent)
    : QAbstractListModel(parent), m_list(std::make_shared<CheckedList>())
{
}

// The reset makes views drop their current row and selection, so a caller that wants to keep them
// must read them first and look them up again with Find. Pointers got from FindingAt or GroupAt
// may dangle once the old list is let go.
void CFindingsModel::SetList(std::shared_ptr<const CheckedList> list)
{
    beginResetModel();
    m_list = std::move(list);
    endResetModel();
}

// With groups of 2 and 3 findings, first is 0 and 2, so the groups' own rows are 0 and 2 + 1 = 3.
int CFindingsModel::GroupRow(int group) const
{
    // Each group's own row comes before its findings.
    return m_list->groups[std::size_t(group)].first + group;
}

// Looks for the last group whose own row is not after the given row. With groups of 2 and 3
// findings, row 5 gives {1, 5 - 3 - 1} = {1, 1}, and row 3 gives {1, -1}. The list must have at
// least one group; callers see to it by checking the row against rowCount.
std::pair<int, int> CFindingsModel::Locate(int row) const
{
    const std::vector<CheckedList::Group>& groups = m_list->groups;
    int low = 0;
    int high = int(groups.size()) - 1;
    while (low < high) {
        // Rounds up, so that low = middle always moves on; rounding down would loop forever at low
        // 0, high 1.
        const int middle = (low + high + 1) / 2;
        if (GroupRow(middle) <= row)
            low = middle;
        else
            high = middle - 1;
    }
    return {low, row - GroupRow(low) - 1};
}

const Finding* CFindingsModel::FindingAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return nullptr;
    const auto [group, finding] = Locate(index.row());
    if (finding < 0)
        return nullptr;
    return &m_list->findings[std::size_t(m_list->groups[std::size_t(group)].first + finding)];
}

const CheckedList::Group* CFindingsModel::GroupAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return nullptr;
    const auto [group, finding] = Locate(index.row());
    return finding < 0 ? &m_list->groups[std::size_t(group)] : nullptr;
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

// The binary search relies on groups ascending by satellite. A rule of -1 matches no finding, so
// it leads to the satellite's own row.
QModelIndex CFindingsModel::Find(int rule, int satellite, int transponder) const
{
    const auto group = std::lower_bound(
        m_list->groups.begin(), m_list->groups.end(), satellite,
        [](const CheckedList::Group& g, int wanted) { return g.satellite < wanted; });
    if (group == m_list->groups.end() || group->satellite != satellite)
        return {};
    const int groupRow = GroupRow(int(group - m_list->groups.begin()));
    for (int i = 0; i < group->count; ++i) {
        const Finding& finding = m_list->findings[std::size_t(group->first + i)];
        // The first match wins when two findings share rule and transponder.
        if (finding.rule == rule && finding.transponder == transponder)
            return index(groupRow + 1 + i);
    }
    return index(groupRow);
}

// A flat list has no rows below a row, hence 0 for a valid parent.
int CFindingsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_list->findings.size() + m_list->groups.size());
}

QIcon CFindingsModel::SeverityIcon(Severity severity) const
{
    // In the order of Severity's values, which index it.
    static constexpr std::array<QStyle::StandardPixmap, 3> kIcons{QStyle::SP_MessageBoxCritical,
                                                                  QStyle::SP_MessageBoxWarning,
                                                                  QStyle::SP_MessageBoxInformation};
    return QApplication::style()->standardIcon(kIcons[std::size_t(severity)]);
}

QVariant CFindingsModel::data(const QModelIndex& index, int role) const
{
    if (const CheckedList::Group* group = GroupAt(index)) {
        if (role == Qt::DisplayRole && group->satellite == kListFinding)
            //: The row of the findings about the list as a whole, not one satellite.
            return tr("The whole list");
        // One arg call fills in all three, so a "%3" within a satellite's name is left as it is.
        if (role == Qt::DisplayRole)
            //: A satellite's row: its number, its name and its position.
            return tr("Satellite %1 \"%2\", %3")
                .arg(QString::number(group->satellite + 1), group->name, group->position);
        if (role == Qt::DecorationRole)
            return SeverityIcon(group->worst);
        if (role == Qt::FontRole) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    }
    const Finding* finding = FindingAt(index);
    if (!finding)
        return {};
    // A finding's rule is its index in CheckRules(), as it is in CheckedList::Of.
    const CheckRule& rule = CheckRules()[std::size_t(finding->rule)];
    switch (role) {
    case Qt::DisplayRole: {
        const QString message = FindingMessage(*finding);
        const QString text =
            finding->transponder < 0
                ? message
                //: %1 the transponder's number, %2 what is wrong with it.
                : tr("Transponder %1: %2").arg(QString::number(finding->transponder + 1), message);
        // Set in under its satellite.
        return QStringLiteral("    %1 [%2]").arg(text, QLatin1StringView(rule.name));
    }
    case Qt::DecorationRole:
        return SeverityIcon(rule.severity);
    case Qt::ToolTipRole: {
        // The whole message, where the row is too narrow for it.
        static const std::array<const char*, 3> kSeverities{
            QT_TR_NOOP("Error: the meter cannot do this."),
            QT_TR_NOOP("Warning: most likely a mistake."), QT_TR_NOOP("Note: worth knowing.")};
        return QStringLiteral("%1\n%2").arg(FindingMessage(*finding),
                                            tr(kSeverities[std::size_t(rule.severity)]));
    }
    default:
        return {};
    }
}
