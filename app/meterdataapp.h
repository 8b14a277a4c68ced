#pragma once

#include <QPointer>
#include <QStringList>

class CMeterDataDlg;
class CTerminationSignals;
class QWidget;

/**
 * The application object: opens the main window, or one window for each
 * file named on the command line, and more on request; the program ends
 * when the last window closes.
 */
class CMeterDataApp
{
public:
    /**
     * Opens an empty window, or a window for each file, opened as Open
     * would; returns true, so the event loop runs until the last closes.
     */
    bool InitInstance(const QStringList& files = {});

    /** A new empty window, beside the given one when there is one. */
    CMeterDataDlg* OpenWindow(const QWidget* beside = nullptr);

    CMeterDataDlg* m_pMainWnd = nullptr; // the first window

private:
    QPointer<CTerminationSignals> m_pTermination;
};

extern CMeterDataApp theApp;
