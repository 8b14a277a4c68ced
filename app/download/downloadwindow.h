#pragma once

#include "satxmlfetcher.h"

#include <QDialog>
#include <QUrl>

class CUserPrompts;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

/**
 * Download Current Transponder Data: the source, the date and age of its
 * copy, Download with its progress and Cancel, and the outcome in words.
 * The download runs beside the window, which goes on answering; closing the
 * window cancels it.
 */
class CDownloadWindow : public QDialog
{
    Q_OBJECT

public:
    /** prompts asks before downloading against a source's wish or keeping a shrunk file. */
    CDownloadWindow(QWidget* owner, CUserPrompts& prompts);

    void Download();
    void Cancel();
    bool Running() const { return m_fetcher.Running(); }
    /** The outcome last shown. */
    QString Outcome() const;

protected:
    void done(int result) override;

private:
    /** The chosen source's address; false with the reason for an address that is none. */
    bool SourceUrl(QUrl& url, QString& error) const;
    /** The same, saying the reason as the outcome. */
    bool SelectedSource(QUrl& url);
    void ShowSource(const QUrl& url);
    /** Reads the copy of the source the window names, and shows it. */
    void ShowCopy();
    void OnSourceChosen();
    void ShowCopyState(const CopyState& copy);
    void StartFetch(const FetchOptions& options);
    void OnProgress(qint64 received, qint64 total);
    void OnFinished(const FetchResult& result);
    void SetOutcome(const QString& text);
    void SetRunning(bool running);

    CUserPrompts& m_prompts;
    SatXmlFetcher m_fetcher;
    QUrl m_url; // of the download under way or last run
    QComboBox* m_pSource = nullptr;
    QLineEdit* m_pAddress = nullptr;
    QLabel* m_pCopy = nullptr;
    QLabel* m_pFetched = nullptr;
    QProgressBar* m_pProgress = nullptr;
    QLabel* m_pOutcome = nullptr;
    QPushButton* m_pDownload = nullptr;
    QPushButton* m_pCancel = nullptr;
};
