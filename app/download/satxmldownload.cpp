/*
 * Opens the download window on first use as a child of the main window, and later reuses it.
 */
#include "satxmldownload.h"

#include "downloadwindow.h"
#include "listwindow.h"

void CSatXmlDownload::Open()
{
    if (!m_pDownload)
        m_pDownload = new CDownloadWindow(&m_window.Window(), m_window.Prompts());
    m_pDownload->show();
    m_pDownload->raise();
    m_pDownload->activateWindow();
}

CDownloadWindow* CSatXmlDownload::Window() const
{
    return m_pDownload;
}
