/*
 * Fills a list with one row per satellite of the file and lets the person pick several, up to the
 * room given. The filter hides rows instead of removing them, so the rows stay in file order
 * throughout. Selection changes lead to UpdateRoom, which rewrites the count and switches the Add
 * button. The list's own selection is the only record of the picks, and PickedEntries reads it
 * back as indexes into the file.
 */
#include "satellitepickerdlg.h"

#include "receivable.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Item data under this role is the entry's index in file.satellites, which PickedEntries returns.
constexpr int kEntryRole = Qt::UserRole;
}

CSatellitePickerDlg::CSatellitePickerDlg(const SatXmlFile& file, int room, QWidget* parent)
    : QDialog(parent), m_nRoom(room)
{
    setWindowTitle(QStringLiteral("Add Satellites from satellites.xml"));
    m_pFilter = new QLineEdit(this);
    m_pFilter->setPlaceholderText(
        QStringLiteral("Filter by position or name, such as 19.2E or Astra"));
    m_pFilter->setClearButtonEnabled(true);
    m_pList = new QListWidget(this);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (std::size_t i = 0; i < file.satellites.size(); ++i) {
        const SatXmlSatellite& satellite = file.satellites[i];
        const QString position = PositionText(RealPosition(satellite));
        QString name = satellite.name;
        // A name that repeats its position loses it, as the row shows the position in front: with
        // position 19.2E, "19.2E Astra" becomes "Astra".
        if (name.startsWith(position))
            name = name.mid(position.size()).trimmed();
        auto* item = new QListWidgetItem(QStringLiteral("%1\t%2 (%3 transponders)")
                                             .arg(position, name)
                                             .arg(satellite.transponders.size()),
                                         m_pList);
        item->setData(kEntryRole, int(i));
    }
    m_pRoom = new QLabel(this);
    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_pButtons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Add"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pFilter);
    layout->addWidget(m_pList);
    layout->addWidget(m_pRoom);
    layout->addWidget(m_pButtons);
    resize(520, 560);

    connect(m_pFilter, &QLineEdit::textChanged, this, &CSatellitePickerDlg::ApplyFilter);
    connect(m_pList, &QListWidget::itemSelectionChanged, this, &CSatellitePickerDlg::UpdateRoom);
    // A double click bypasses the button, so it has to ask whether Add is enabled, or it would
    // accept more picks than fit.
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_pButtons->button(QDialogButtonBox::Ok)->isEnabled())
            accept();
    });
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Nothing has been selected yet, so no signal has come; this call writes the first text and
    // disables Add.
    UpdateRoom();
    m_pFilter->setFocus();
}

void CSatellitePickerDlg::ApplyFilter(const QString& text)
{
    const QString wanted = text.trimmed();
    for (int row = 0; row < m_pList->count(); ++row) {
        QListWidgetItem* item = m_pList->item(row);
        // The match covers the whole row text, so the transponder count in brackets can match as
        // well as position and name.
        const bool shown = wanted.isEmpty() || item->text().contains(wanted, Qt::CaseInsensitive);
        // A hidden row also loses its selection, so nothing out of sight is added. Deselecting
        // emits itemSelectionChanged, which brings the count up to date. Clearing the filter shows
        // the row again but does not pick it again.
        item->setHidden(!shown);
        if (!shown)
            item->setSelected(false);
    }
}

void CSatellitePickerDlg::UpdateRoom()
{
    const int picked = int(m_pList->selectedItems().size());
    m_pRoom->setText(picked > m_nRoom
                         ? QStringLiteral("%1 picked, but only %2 more satellites fit in the list.")
                               .arg(picked)
                               .arg(m_nRoom)
                         : QStringLiteral("%1 more satellites fit in the list; %2 picked.")
                               .arg(m_nRoom)
                               .arg(picked));
    // With room for 3, one to three picks enable Add, while none or four disable it. With no room,
    // no number of picks does.
    m_pButtons->button(QDialogButtonBox::Ok)->setEnabled(picked > 0 && picked <= m_nRoom);
}

// Goes through the rows instead of using selectedItems, so the result comes in row order, which is
// file order.
std::vector<int> CSatellitePickerDlg::PickedEntries() const
{
    std::vector<int> entries;
    for (int row = 0; row < m_pList->count(); ++row) {
        const QListWidgetItem* item = m_pList->item(row);
        if (item->isSelected())
            entries.push_back(item->data(kEntryRole).toInt());
    }
    return entries;
}
