#pragma once

#include <QCoreApplication>

class CListWindow;

/** Compare with File: what differs between a file the person picks and the list on screen. */
class CFileComparison
{
    // The texts belong with the window's own.
    Q_DECLARE_TR_FUNCTIONS(CMeterDataDlg)

public:
    explicit CFileComparison(CListWindow& window) : m_window(window) {}

    void CompareWithFile();

private:
    CListWindow& m_window;
};
