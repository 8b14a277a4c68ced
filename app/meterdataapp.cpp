#include "meterdataapp.h"

#include "meterdatadlg.h"

CMeterDataApp theApp;

bool CMeterDataApp::InitInstance()
{
    CMeterDataDlg dlg;
    m_pMainWnd = &dlg;
    dlg.exec();
    m_pMainWnd = nullptr;
    return false;
}
