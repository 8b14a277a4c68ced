/*
 * Lets the person pick entries of the file while a filter narrows the list, without losing picks
 * that the filter takes out of view. The picks live in m_picked as entry indexes; the list widget
 * only mirrors those that match. ApplyFilter rebuilds the rows from the file and selects them
 * again from m_picked, and TakePicks carries selection changes back into it. Both end in
 * UpdateRoom, which works out how many satellites the picks would make, describes that and decides
 * whether Add is enabled.
 */
#include "satellitepickerdlg.h"

#include "orbitalposition.h"
#include "receivable.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace
{
// Item data under this role is the entry's index in m_file.satellites. Row numbers cannot stand in
// for it, because filtered rows shift.
constexpr int kEntryRole = Qt::UserRole;
}

CSatellitePickerDlg::CSatellitePickerDlg(const SatXmlFile& file, int room, QWidget* parent)
    : QDialog(parent), m_file(file), m_nRoom(room)
{
    setWindowTitle(tr("Add Satellites from satellites.xml"));
    m_pFilter = new QLineEdit(this);
    m_pFilter->setPlaceholderText(tr("Filter by position or name, such as 19.2E or Astra"));
    m_pFilter->setClearButtonEnabled(true);
    // The whole hint shows, however long its translation: the box leaves
    // room for its frame, its margins and the clear button.
    const int frame = m_pFilter->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    m_pFilter->setMinimumWidth(
        m_pFilter->fontMetrics().horizontalAdvance(m_pFilter->placeholderText()) + 2 * frame + 8 +
        m_pFilter->sizeHint().height());
    m_pList = new QListWidget(this);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pRoom = new QLabel(this);
    m_pRoom->setWordWrap(true);
    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_pButtons->button(QDialogButtonBox::Ok)->setText(tr("Add"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pFilter);
    layout->addWidget(m_pList);
    layout->addWidget(m_pRoom);
    layout->addWidget(m_pButtons);
    resize(520, 560);

    connect(m_pFilter, &QLineEdit::textChanged, this, &CSatellitePickerDlg::ApplyFilter);
    connect(m_pList, &QListWidget::itemSelectionChanged, this, &CSatellitePickerDlg::TakePicks);
    // A double click bypasses the button, so it has to respect the same limit by asking whether
    // Add is enabled.
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_pButtons->button(QDialogButtonBox::Ok)->isEnabled())
            accept();
    });
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_pList->installEventFilter(this);
    // An empty filter fills the list for the first time and, through UpdateRoom, sets the label
    // and the button. The room label and the buttons must exist by now.
    ApplyFilter({});
    m_pFilter->setFocus();
}

bool CSatellitePickerDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The list's focus makes its first entry current without picking it;
    // Home and End pick the entry they go to even when it is already current.
    if (watched == m_pList && event->type() == QEvent::KeyPress && m_pList->count() > 0) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const int row = key->key() == Qt::Key_Home  ? 0
                        : key->key() == Qt::Key_End ? m_pList->count() - 1
                                                    : -1;
        // Example: after a filter run, row 0 is current but may not be picked, and Home would not
        // move from it. Here Home selects it and drops the other selected rows, which reaches
        // TakePicks through the selection signal. If another row is current, or a modifier is
        // held, the list handles the key itself.
        if (row >= 0 && key->modifiers() == Qt::NoModifier && m_pList->currentRow() == row) {
            m_pList->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString CSatellitePickerDlg::EntryText(int entry) const
{
    const SatXmlSatellite& satellite = m_file.satellites[std::size_t(entry)];
    const QString position = PositionText(RealPosition(satellite));
    QString name = satellite.name;
    // The position already stands in front of the tab, so a name that begins with it is shortened:
    // with position 19.2E, "19.2E Astra" becomes "Astra".
    if (name.startsWith(position))
        name = name.mid(position.size()).trimmed();
    // All three texts go into a single arg call, so a percent sign and digit inside a name are not
    // taken for a place marker.
    return QStringLiteral("%1\t%2 (%3)")
        .arg(position, name, TransponderCountText(qsizetype(satellite.transponders.size())));
}

void CSatellitePickerDlg::ApplyFilter(const QString& text)
{
    // Entries the filter hides leave the list, so that no key can reach them.
    const QString wanted = text.trimmed();
    {
        // Clearing and reselecting are not picks by the person. With signals on, TakePicks could
        // run on a half-filled list and change m_picked while this loop reads it.
        const QSignalBlocker blocker(m_pList);
        m_pList->clear();
        for (std::size_t i = 0; i < m_file.satellites.size(); ++i) {
            const QString entryText = EntryText(int(i));
            if (!wanted.isEmpty() && !entryText.contains(wanted, Qt::CaseInsensitive))
                continue;
            auto* item = new QListWidgetItem(entryText, m_pList);
            item->setData(kEntryRole, int(i));
            // Selecting works only once the item belongs to a list, which its constructor saw to.
            // This brings back a pick when its entry matches again.
            item->setSelected(m_picked.count(int(i)) > 0);
        }
        // Gives the keyboard a row to start from; NoUpdate leaves the selection, and so the picks,
        // as they are.
        if (m_pList->count() > 0)
            m_pList->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
    // The blocker kept TakePicks from running, so the text is refreshed here: the number of hidden
    // picks may have changed.
    UpdateRoom();
}

// Merges the rows on display into m_picked and leaves entries without a row alone. If entry 4 is
// picked, then filtered out, and entry 7 is picked, the loop meets 7 but not 4, and both stay
// picked.
void CSatellitePickerDlg::TakePicks()
{
    for (int row = 0; row < m_pList->count(); ++row) {
        const QListWidgetItem* item = m_pList->item(row);
        const int entry = item->data(kEntryRole).toInt();
        if (item->isSelected())
            m_picked.insert(entry);
        else
            m_picked.erase(entry);
    }
    UpdateRoom();
}

void CSatellitePickerDlg::UpdateRoom()
{
    const std::vector<int> picked = PickedEntries();
    // Room is measured in satellites, not entries: the plan for the picks may make none, one or
    // several, so its result is counted instead of the picks.
    const int satellites = int(PlanNewSatellites(m_file, picked, 0).added.size());
    int shown = 0;
    for (int row = 0; row < m_pList->count(); ++row)
        shown += m_pList->item(row)->isSelected() ? 1 : 0;
    // Without a translation loaded, tr puts the number in for %n but chooses no plural form, so
    // one has a text of its own, here and below.
    const QString fit = m_nRoom == 1 ? tr("1 more satellite fits in the list")
                                     : tr("%n more satellites fit in the list", nullptr, m_nRoom);
    QString text;
    if (picked.empty()) {
        text = fit + QLatin1Char('.');
    } else {
        // Selected rows are the picks in view; the rest of m_picked is hidden. Three picks with
        // one selected row give "(2 hidden by the filter)".
        const int hiddenCount = int(picked.size()) - shown;
        const QString hidden =
            hiddenCount > 0 ? tr(" (%n hidden by the filter)", nullptr, hiddenCount) : QString();
        QString make;
        if (picked.size() == 1)
            make = satellites == 0   ? tr("it makes no satellite")
                   : satellites == 1 ? tr("it makes 1 satellite")
                                     : tr("it makes %n satellites", nullptr, satellites);
        else
            make = satellites == 0   ? tr("they make no satellite")
                   : satellites == 1 ? tr("they make 1 satellite")
                                     : tr("they make %n satellites", nullptr, satellites);
        //: %1: how many the filter hides, %2: how many satellites the picks make, %3: the room
        //: left.
        text = picked.size() == 1
                   ? tr("1 entry picked in all%1; %2. %3.").arg(hidden, make, fit)
                   : tr("%n entries picked in all%1; %2. %3.", nullptr, int(picked.size()))
                         .arg(hidden, make, fit);
        if (satellites > m_nRoom)
            text += tr(" Pick fewer to add them.");
    }
    m_pRoom->setText(text);
    // Picks that make no satellite keep Add disabled, just as picks that make more than the room
    // do.
    m_pButtons->button(QDialogButtonBox::Ok)->setEnabled(satellites > 0 && satellites <= m_nRoom);
}

// Includes the picks the filter hides, so accepting the dialog adds them too.
std::vector<int> CSatellitePickerDlg::PickedEntries() const
{
    return {m_picked.begin(), m_picked.end()};
}
