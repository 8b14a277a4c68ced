#include "meterdataapp.h"

#include "meterdatadlg.h"
#include "terminationsignals.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>

CMeterDataApp theApp;

namespace
{
// How far a new window sits from the one it was asked from: enough to show
// the title bar and the left edge of the window below.
constexpr int kCascade = 32;
} // namespace

bool CMeterDataApp::InitInstance(const QStringList& files)
{
    // A logout or a kill ends every window as a close does, so what is
    // unsaved reaches the copies; a prompt open over a window closes with it.
    if (!m_pTermination) {
        // Owned by the application object, so it goes before Qt does.
        m_pTermination = new CTerminationSignals(qApp);
        QObject::connect(m_pTermination, &CTerminationSignals::Requested, [] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* dlg = qobject_cast<CMeterDataDlg*>(window); dlg && dlg->isVisible())
                    dlg->reject();
            QCoreApplication::exit(0);
        });
    }
    if (files.isEmpty()) {
        m_pMainWnd = OpenWindow();
        return true;
    }
    const CMeterDataDlg* previous = nullptr;
    for (const QString& file : files) {
        CMeterDataDlg* window = OpenWindow(previous);
        if (!m_pMainWnd)
            m_pMainWnd = window;
        window->OpenFile(QFileInfo(file).absoluteFilePath());
        previous = window;
    }
    return true;
}

CMeterDataDlg* CMeterDataApp::OpenWindow(const QWidget* beside)
{
    auto* window = new CMeterDataDlg;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SetUserPrompts(m_pPrompts);
    QObject::connect(window, &CMeterDataDlg::NewWindowRequested, window,
                     [this, window] { OpenWindow(window); });
    QObject::connect(window, &QObject::destroyed, window, [this, window] {
        if (m_pMainWnd == window)
            m_pMainWnd = nullptr;
    });
    if (beside) {
        // Placed by its inside, as the window beside is known by it even
        // before the window manager has framed that one: with the same frame
        // round both, the frames step as evenly as the insides.
        const QPoint step(kCascade, kCascade);
        const QRect frame = beside->frameGeometry().translated(step);
        QPoint inside = beside->geometry().topLeft() + step;
        // Back to the top left corner of the screen when the cascade runs off it.
        if (const QScreen* screen = beside->screen()) {
            const QRect area = screen->availableGeometry();
            if (!area.contains(frame))
                inside += area.topLeft() - frame.topLeft();
        }
        window->setGeometry(QRect(inside, window->size()));
    }
    window->show();
    return window;
}
