#include "meterdataapp.h"

#include "meterdatadlg.h"
#include "terminationsignals.h"

#include <QCoreApplication>

CMeterDataApp theApp;

bool CMeterDataApp::InitInstance()
{
    CMeterDataDlg dlg;
    m_pMainWnd = &dlg;
    // A logout or a kill ends the window as a close does, so what is unsaved
    // reaches the copy; a prompt open over the window closes with it.
    CTerminationSignals termination;
    QObject::connect(&termination, &CTerminationSignals::Requested, &dlg, [&dlg] {
        dlg.reject();
        QCoreApplication::exit(0);
    });
    dlg.exec();
    m_pMainWnd = nullptr;
    return false;
}
