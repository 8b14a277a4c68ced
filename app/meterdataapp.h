#pragma once

class CMeterDataDlg;

/** The application object: runs the main window modally, then the program ends. */
class CMeterDataApp
{
public:
    /** Runs the main window until it closes; returns false, so no event loop follows. */
    bool InitInstance();

    CMeterDataDlg* m_pMainWnd = nullptr;
};

extern CMeterDataApp theApp;
