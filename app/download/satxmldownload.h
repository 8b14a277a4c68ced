#pragma once

#include <QPointer>

class CDownloadWindow;
class CListWindow;

/**
 * Download Current Transponder Data: one download window a main window,
 * opened from its background menu, brought to the front when open already.
 */
class CSatXmlDownload
{
public:
    explicit CSatXmlDownload(CListWindow& window) : m_window(window) {}

    void Open();
    /** The window, when it was opened; null otherwise. */
    CDownloadWindow* Window() const;

private:
    CListWindow& m_window;
    QPointer<CDownloadWindow> m_pDownload; // a child of the main window
};
