#include "checklistwindow.h"

#include "receivable.h"

#include "findingsmodel.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeView>
#include <QVBoxLayout>

#include <climits>

CCheckListWindow::CCheckListWindow(QWidget* owner) : QDialog(owner)
{
    m_pModel = new CFindingsModel(this);
    // One column as wide as the view: rows of one height, so millions of
    // findings cost no more to show than a screenful.
    m_pFindings = new QTreeView(this);
    m_pFindings->setModel(m_pModel);
    m_pFindings->setHeaderHidden(true);
    m_pFindings->setRootIsDecorated(false);
    m_pFindings->setUniformRowHeights(true);
    m_pFindings->setTextElideMode(Qt::ElideRight);
    m_pFindings->header()->setStretchLastSection(true);
    m_pFindings->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pFindings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_pFindings, &QTreeView::activated, this, [this](const QModelIndex& index) {
        if (const Finding* finding = m_pModel->FindingAt(index))
            emit GoToAsked(finding->satellite, finding->transponder);
        else if (const CheckedList::Group* group = m_pModel->GroupAt(index))
            emit GoToAsked(group->satellite, -1);
    });
    connect(m_pFindings->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CCheckListWindow::UpdateFix);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_pFix = buttons->addButton(tr("&Fix"), QDialogButtonBox::ActionRole);
    m_pFix->setToolTip(tr("Applies the fixes of the selected findings, as one step for Undo."));
    connect(m_pFix, &QPushButton::clicked, this, &CCheckListWindow::OnFix);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // Enter goes to a finding; no button takes it.
    for (QAbstractButton* button : buttons->buttons()) {
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setAutoDefault(false);
    }

    // The main window's undo and redo, from here too.
    const auto undo = [this] { emit UndoAsked(false); };
    const auto redo = [this] { emit UndoAsked(true); };
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this), &QShortcut::activated, this,
            undo);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), this), &QShortcut::activated, this,
            redo);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this),
            &QShortcut::activated, this, redo);

    // A check that finds nothing says what it looked at, rather than leave
    // a blank pane that could be a check still running or one gone wrong.
    m_pNoFindingsPane = new QWidget(this);
    auto* title = new QLabel(tr("No findings"), m_pNoFindingsPane);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    m_pNoFindings = new QLabel(m_pNoFindingsPane);
    m_pNoFindings->setTextFormat(Qt::PlainText); // a site's name is the person's words
    m_pNoFindings->setWordWrap(true);
    m_pNoFindings->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* noFindings = new QVBoxLayout(m_pNoFindingsPane);
    noFindings->addWidget(title);
    noFindings->addWidget(m_pNoFindings);
    noFindings->addStretch();
    m_pNoFindingsPane->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pFindings);
    layout->addWidget(m_pNoFindingsPane);
    layout->addWidget(buttons);
    resize(820, 420);
    UpdateTitle();
    UpdateFix();
    m_pFindings->setFocus();
}

void CCheckListWindow::ShowList(std::shared_ptr<const CheckedList> list)
{
    // The finding that was current stays current where it still is.
    int rule = -1;
    int satellite = -1;
    int transponder = -1;
    const QModelIndex current = m_pFindings->currentIndex();
    if (const Finding* finding = m_pModel->FindingAt(current)) {
        rule = finding->rule;
        satellite = finding->satellite;
        transponder = finding->transponder;
    } else if (const CheckedList::Group* group = m_pModel->GroupAt(current)) {
        satellite = group->satellite;
    }
    m_pModel->SetList(std::move(list));
    m_bChecked = true;
    m_bCurrent = true;
    const QModelIndex again = m_pModel->Find(rule, satellite, transponder);
    if (again.isValid())
        m_pFindings->setCurrentIndex(again);
    else if (m_pModel->rowCount() > 0)
        m_pFindings->setCurrentIndex(m_pModel->index(0, 0));
    UpdateTitle();
    UpdateNoFindings();
    UpdateFix();
}

void CCheckListWindow::SetCurrent(bool current)
{
    m_bCurrent = current;
    UpdateFix();
}

void CCheckListWindow::UpdateTitle()
{
    if (!m_bChecked) {
        setWindowTitle(tr("Check List \u2014 checking..."));
        return;
    }
    const std::array<int, 3>& counts = m_pModel->List().counts;
    // One has a text of its own, as without a translation %n just puts in the number and would
    // read "1 errors". Counts of 2, 1 and 0 give "2 errors, 1 warning".
    QStringList parts;
    if (counts[0] == 1)
        parts << tr("1 error");
    else if (counts[0] > 1)
        parts << tr("%n errors", nullptr, counts[0]);
    if (counts[1] == 1)
        parts << tr("1 warning");
    else if (counts[1] > 1)
        parts << tr("%n warnings", nullptr, counts[1]);
    if (counts[2] == 1)
        parts << tr("1 note");
    else if (counts[2] > 1)
        parts << tr("%n notes", nullptr, counts[2]);
    //: %1 lists how many errors, warnings and notes the check found, as "2 errors, 1 warning".
    setWindowTitle(tr("Check List \u2014 %1")
                       .arg(parts.isEmpty() ? tr("no findings")
                                            //: Joins the counts of errors, warnings and notes.
                                            : parts.join(tr(", "))));
}

void CCheckListWindow::UpdateNoFindings()
{
    const CheckedList& list = m_pModel->List();
    const bool none = list.findings.empty();
    if (none) {
        const QString satellites = SatelliteCountText(list.satellites);
        const QString entries = TransponderCountText(std::min<qint64>(list.transponders, INT_MAX));
        //: %1 how many satellites, %2 how many transponders, as "4 satellites", "120 transponders".
        QString text = tr("%1 and %2 checked against what the meter can do: the LNBs and their "
                          "22K, power, switches and ports, and the transponders.")
                           .arg(satellites, entries);
        if (!list.site.isEmpty())
            //: %1 the job site's name, or its coordinates where it has none.
            text +=
                QLatin1Char('\n') + tr("Elevations checked from the job site %1.").arg(list.site);
        m_pNoFindings->setText(text);
    }
    const bool wasHidden = m_pFindings->isHidden();
    m_pFindings->setVisible(!none);
    m_pNoFindingsPane->setVisible(none);
    if (!none && wasHidden)
        m_pFindings->setFocus(); // findings back, after an undo say: the keys work on them
}

// Fix is enabled when at least one selected row stands for a finding with a fix; a satellite's row
// stands for all of its findings. While the findings are outdated, the selection is not even
// looked at.
void CCheckListWindow::UpdateFix()
{
    bool fixable = false;
    if (m_bCurrent) {
        const QModelIndexList rows = m_pFindings->selectionModel()->selectedRows();
        for (const QModelIndex& row : rows) {
            for (const Finding* finding : m_pModel->FindingsOf(row))
                fixable = fixable || finding->fix != FixKind::None;
        }
    }
    m_pFix->setEnabled(fixable);
}

void CCheckListWindow::OnFix()
{
    if (!m_bCurrent)
        return;
    std::vector<Finding> chosen;
    for (const QModelIndex& row : m_pFindings->selectionModel()->selectedRows()) {
        for (const Finding* finding : m_pModel->FindingsOf(row))
            chosen.push_back(*finding);
    }
    emit FixAsked(chosen);
}
