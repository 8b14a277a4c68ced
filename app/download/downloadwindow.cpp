/*
 * Lets a person choose a source, fetches it through m_fetcher and shows the local copy, the
 * progress and the outcome. Download stores the chosen address in m_url, StartFetch locks the
 * controls, and the fetcher's signals lead to OnProgress and in the end to OnFinished, which
 * unlocks them. OnFinished may first ask a question, and then either starts another fetch or runs
 * once more on the updated result. Throughout, m_url names the source of the latest download, and
 * the steps after a fetch use it instead of the controls.
 */
#include "downloadwindow.h"

#include "downloadtexts.h"
#include "fetchsource.h"
#include "receivable.h"
#include "userprompts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// These are the row numbers of the combo box, so their order has to match the addItem calls in the
// constructor.
enum SourceRow { kOpenPliRow, kOeAllianceRow, kAddressRow };
constexpr int kAddressWidthChars = 48;

// The label is returned without a parent; the layouts built in the constructor hand it to the
// dialog, which then deletes it.
QLabel* PlainLabel(const QString& objectName)
{
    auto* label = new QLabel;
    // Server texts reach these labels: never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setObjectName(objectName);
    return label;
}

} // namespace

CDownloadWindow::CDownloadWindow(QWidget* owner, CUserPrompts& prompts)
    : QDialog(owner), m_prompts(prompts)
{
    setWindowTitle(tr("Download Current Transponder Data"));
    m_pSource = new QComboBox;
    m_pSource->setObjectName(QStringLiteral("source"));
    m_pSource->addItem(FetchSource::Name(FetchSource::OpenPli()));
    m_pSource->addItem(FetchSource::Name(FetchSource::OeAlliance()));
    m_pSource->addItem(tr("Another address (https://)"));
    m_pAddress = new QLineEdit;
    m_pAddress->setObjectName(QStringLiteral("address"));
    m_pAddress->setMinimumWidth(fontMetrics().averageCharWidth() * kAddressWidthChars);
    m_pCopy = PlainLabel(QStringLiteral("copy"));
    m_pFetched = PlainLabel(QStringLiteral("fetched"));
    m_pProgress = new QProgressBar;
    m_pProgress->setObjectName(QStringLiteral("progress"));
    // While no download runs the bar has just two states, empty at 0 and full at 1.
    m_pProgress->setRange(0, 1);
    m_pProgress->setValue(0);
    m_pProgress->setTextVisible(false);
    m_pOutcome = PlainLabel(QStringLiteral("outcome"));

    auto* buttons = new QDialogButtonBox;
    m_pDownload = buttons->addButton(tr("&Download"), QDialogButtonBox::ActionRole);
    m_pDownload->setObjectName(QStringLiteral("download"));
    m_pDownload->setDefault(true);
    m_pCancel = buttons->addButton(QDialogButtonBox::Cancel);
    m_pCancel->setObjectName(QStringLiteral("cancel"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("close"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Source:"), m_pSource);
    form->addRow(tr("&Address:"), m_pAddress);
    form->addRow(tr("Copy:"), m_pCopy);
    form->addRow(QString(), m_pFetched);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_pProgress);
    layout->addWidget(m_pOutcome);
    layout->addStretch();
    layout->addWidget(buttons);

    connect(m_pDownload, &QPushButton::clicked, this, &CDownloadWindow::Download);
    connect(m_pCancel, &QPushButton::clicked, this, &CDownloadWindow::Cancel);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The remembered source first, so that its copy is read once, below.
    ShowSource(FetchSource::Chosen());
    connect(m_pSource, &QComboBox::currentIndexChanged, this, &CDownloadWindow::OnSourceChosen);
    // textEdited answers to typing but not to setText, so the copy shown follows the address as
    // the person changes it.
    connect(m_pAddress, &QLineEdit::textEdited, this, &CDownloadWindow::ShowCopy);
    connect(&m_fetcher, &SatXmlFetcher::Progress, this, &CDownloadWindow::OnProgress);
    connect(&m_fetcher, &SatXmlFetcher::Finished, this, &CDownloadWindow::OnFinished);
    // Called by hand because row 0 is already current after the first addItem: choosing it again
    // sends no signal, wherever the connection is made.
    OnSourceChosen();
    SetRunning(false);
}

QString CDownloadWindow::Outcome() const
{
    return m_pOutcome->text();
}

void CDownloadWindow::ShowSource(const QUrl& url)
{
    // An address that is neither of the two built-in sources goes into the text field, so a
    // remembered one can be seen and edited.
    if (url == FetchSource::OpenPli()) {
        m_pSource->setCurrentIndex(kOpenPliRow);
    } else if (url == FetchSource::OeAlliance()) {
        m_pSource->setCurrentIndex(kOeAllianceRow);
    } else {
        m_pAddress->setText(url.toString());
        m_pSource->setCurrentIndex(kAddressRow);
    }
}

void CDownloadWindow::OnSourceChosen()
{
    m_pAddress->setEnabled(m_pSource->currentIndex() == kAddressRow);
    ShowCopy();
}

bool CDownloadWindow::SourceUrl(QUrl& url, QString& error) const
{
    // The two built-in rows cannot fail and leave error untouched; the address row has text to be
    // judged, and error then says why it was turned down.
    switch (m_pSource->currentIndex()) {
    case kOpenPliRow:
        url = FetchSource::OpenPli();
        return true;
    case kOeAllianceRow:
        url = FetchSource::OeAlliance();
        return true;
    default:
        return FetchSource::FromText(m_pAddress->text(), url, error);
    }
}

bool CDownloadWindow::SelectedSource(QUrl& url)
{
    // Differs from SourceUrl in that it shows the reason. ShowCopy calls SourceUrl directly, so a
    // half-typed address brings no complaint while the person is still typing.
    QString error;
    if (SourceUrl(url, error))
        return true;
    //: %1 says what a source may be.
    SetOutcome(tr("No download: %1.").arg(error));
    return false;
}

void CDownloadWindow::ShowCopy()
{
    QUrl url;
    QString error;
    if (!SourceUrl(url, error)) {
        m_pCopy->setText(tr("none yet"));
        m_pFetched->clear();
        return;
    }
    ShowCopyState(SatXmlCopy::Read(url));
}

void CDownloadWindow::ShowCopyState(const CopyState& copy)
{
    m_pCopy->setText(copy.present ? CDownloadTexts::DataOf(copy.record) : tr("none yet"));
    m_pFetched->setText(copy.present ? CDownloadTexts::Fetched(copy.record) : QString());
}

void CDownloadWindow::Download()
{
    // The order matters: while a fetch runs, the test stops before SelectedSource can overwrite
    // m_url, which OnFinished needs to find the copy that belongs to that fetch.
    if (m_fetcher.Running() || !SelectedSource(m_url))
        return;
    QString error;
    // Failing to remember the source is reported but does not stop the download, which starts
    // below in either case.
    if (!FetchSource::Choose(m_url, error))
        //: %1 is the system's reason.
        m_prompts.MessageBox(this, tr("The source could not be remembered: %1").arg(error));
    StartFetch({});
}

void CDownloadWindow::StartFetch(const FetchOptions& options)
{
    SetOutcome(tr("Downloading from %1...").arg(FetchSource::Name(m_url)));
    m_pProgress->setRange(0, 0); // busy until the size is known
    // The controls are switched before Start, so that a signal sent from within it would already
    // find the window in its running state.
    SetRunning(true);
    m_fetcher.Start(m_url, options);
}

void CDownloadWindow::Cancel()
{
    // No control changes here; the window stays in its running state until the Finished signal
    // reaches OnFinished.
    m_fetcher.Cancel();
}

void CDownloadWindow::OnProgress(qint64 received, qint64 total)
{
    // Without a known size the bar stays busy. For 5,000,000 bytes the range becomes 0 to 4883.
    // The added 1 keeps the maximum above 0 for files under 1 KB, since a range of 0 to 0 would
    // mean busy.
    if (total > 0) {
        // In KB, so that the bar's int holds any size.
        m_pProgress->setRange(0, int(total / 1024) + 1);
        m_pProgress->setValue(int(received / 1024));
    }
}

void CDownloadWindow::OnFinished(const FetchResult& finished)
{
    // Worked on as a copy, since the argument is const while the cancelled case replaces the
    // copy's state and KeepShrunk is handed the result too.
    FetchResult result = finished;
    // Cancelled early, the download may not have looked at the copy yet.
    if (result.outcome == FetchOutcome::Cancelled)
        result.copy = SatXmlCopy::Read(m_url);
    // Has to come before the bar's value is set: it brings the range back to 0 to 1, and only in
    // that range does 1 mean full.
    SetRunning(false);
    const bool current =
        result.outcome == FetchOutcome::Downloaded || result.outcome == FetchOutcome::Unchanged;
    m_pProgress->setValue(current ? 1 : 0);
    const QString copyDate = CDownloadTexts::DataOf(result.copy.record);
    const QString stays = result.copy.present
                              //: %1 is the copy's date and age, as "data of 15 December 2026,
                              //: 1 day old".
                              ? tr("The copy (%1) stays.").arg(copyDate)
                              : tr("There is no copy yet.");
    switch (result.outcome) {
    case FetchOutcome::Shrunk:
        //: %1 says what the downloaded file holds against the copy.
        if (m_prompts.Confirm(this, tr("The downloaded satellites.xml was held back: %1.\n\n"
                                       "Published files have lost whole satellites before. "
                                       "Keep it anyway?")
                                        .arg(result.reason))) {
            QString error;
            // Reached only after a yes. A no goes on to the "Not kept" text below, and the file
            // that was held back is not handed to KeepShrunk.
            if (!SatXmlFetcher::KeepShrunk(m_url, result, error)) {
                //: %1 is the system's reason.
                SetOutcome(tr("The file could not be kept: %1. %2").arg(error, stays));
                // Leaves by break so that ShowCopyState still runs at the end. The paths that
                // return can skip it, because the repeated call or the end of the new fetch does
                // it.
                break;
            }
            // Starts again from the top with the result as KeepShrunk leaves it, so the bar, the
            // texts and the copy shown are all worked out anew.
            OnFinished(result);
            return;
        }
        SetOutcome(tr("Not kept: %1. %2").arg(result.reason, stays));
        break;
    // The question is asked only when the result carries no reason. With a reason, or after a no,
    // the window just names the time and starts nothing.
    case FetchOutcome::Waiting: {
        const QString until =
            QLocale().toString(result.waitUntil.toLocalTime(), QLocale::ShortFormat);
        //: %1 is a date and time.
        if (result.reason.isEmpty() &&
            m_prompts.Confirm(this, tr("The source asked Talvex not to download again before "
                                       "%1. Download anyway?")
                                        .arg(until))) {
            FetchOptions options;
            options.ignoreWait = true;
            // Locks the controls again, which were released above, and fetches the same m_url; the
            // second outcome arrives here through the Finished signal like the first.
            StartFetch(options);
            return;
        }
        //: %1 is a date and time, %2 says whether a copy stays.
        SetOutcome(tr("The source asked to wait until %1. %2").arg(until, stays));
        break;
    }
    case FetchOutcome::Downloaded:
        //: %1 is a count, as "208 satellites"; %2 the date and age of the data.
        SetOutcome(tr("Downloaded: %1, %2.").arg(SatelliteCountText(result.satellites), copyDate));
        break;
    case FetchOutcome::Unchanged:
        //: %1 is the copy's date and age, as "data of 15 December 2026, 1 day old".
        SetOutcome(tr("Unchanged: the copy is current (%1).").arg(copyDate));
        break;
    case FetchOutcome::Unreachable:
        //: %1 is the reason, %2 says whether a copy stays.
        SetOutcome(tr("Could not reach the source: %1. %2").arg(result.reason, stays));
        break;
    case FetchOutcome::Refused:
        //: %1 is the reason, %2 says whether a copy stays.
        SetOutcome(tr("Refused: %1. %2").arg(result.reason, stays));
        break;
    case FetchOutcome::Cancelled:
        //: %1 says whether a copy stays.
        SetOutcome(tr("Cancelled. %1").arg(stays));
        break;
    }
    // Uses the state that came with the result, so the copy is not read again here; for a
    // cancelled fetch it was read afresh above.
    ShowCopyState(result.copy);
}

void CDownloadWindow::SetOutcome(const QString& text)
{
    m_pOutcome->setText(text);
}

void CDownloadWindow::SetRunning(bool running)
{
    // Both buttons are switched before the focus moves at the end, since setFocus does nothing on
    // a disabled button.
    m_pDownload->setEnabled(!running);
    m_pCancel->setEnabled(running);
    m_pSource->setEnabled(!running);
    // The row is tested as in OnSourceChosen; otherwise the end of a download would open the
    // address field for a built-in source as well.
    m_pAddress->setEnabled(!running && m_pSource->currentIndex() == kAddressRow);
    // While a fetch runs, the range belongs to StartFetch and OnProgress and is left alone here.
    if (!running)
        m_pProgress->setRange(0, 1);
    (running ? m_pCancel : m_pDownload)->setFocus();
}

// The Close button, Escape and the title bar's close all arrive here through reject, so a fetch
// still under way is cancelled before the dialog hides.
void CDownloadWindow::done(int result)
{
    m_fetcher.Cancel();
    QDialog::done(result);
}
