#pragma once

#include "meterdatadlg.h"

#include <QApplication>
#include <QTemporaryDir>

/**
 * What a benchmark of the window runs in: the offscreen platform, data and
 * settings folders of its own for the copies of unsaved work and the job
 * site (so no run leaves one in the user's), and the application. Made first thing in main.
 */
class BenchWindowApp
{
public:
    enum class Screen { Default, Desktop };
    BenchWindowApp(int& argc, char** argv, Screen screen = Screen::Default);

    /** A path in a folder that goes with the run. */
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

private:
    // Set before the application starts, which reads it.
    struct Environment {
        Environment(const QTemporaryDir& dir, Screen screen);
    };

    QTemporaryDir m_dir;
    Environment m_environment;
    QApplication m_app;
};

/** Messages and reports are counted, not shown, so no modal box stops a run. */
class QuietPrompts : public CUserPrompts
{
public:
    void MessageBox(QWidget*, const QString&) override { ++messages; }
    void Report(QWidget*, const QString&) override { ++messages; }
    int messages = 0;
};

/** A window that answers its own prompts quietly. */
struct BenchWindow {
    BenchWindow() { dlg.SetUserPrompts(&prompts); }
    /** Shows the window and waits until it is on the screen. */
    void Show();

    QuietPrompts prompts; // outlives the window that asks it
    CMeterDataDlg dlg;
};

/** What an editor does when it ends: the grid stores the text, the window commits it. */
void Edit(CMeterDataDlg& dlg, bool satellite, int row, const QString& text);
