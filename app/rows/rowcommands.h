#pragma once

#include "rowclipboard.h"

#include <QCoreApplication>

#include <vector>

class CListWindow;
class CTransponderList;
class QKeyEvent;
class QObject;

/**
 * Cut, copy and paste of rows, within a list and between lists and
 * programs, and sorting the transponders on display or dropping their
 * repeats. Acts on the grid the window's commands act on, each command one
 * step of the undo history.
 */
class CRowCommands
{
    // The texts belong with the window's own.
    Q_DECLARE_TR_FUNCTIONS(CMeterDataDlg)

public:
    explicit CRowCommands(CListWindow& window) : m_window(window) {}

    void Cut();
    void Copy();
    void Paste();
    void SortByFrequency();
    void RemoveDuplicates();

    bool CanCopy() const;
    bool CanPaste(const CRowClipboard::Content& content) const;
    /** Ctrl+C/X/V and their Insert and Delete forms on a grid; true when taken. */
    bool HandleKey(const QObject* watched, const QKeyEvent* event);

private:
    /** Says so and returns true when count more rows would take rows past its limit. */
    bool RefusedPastTheLimit(int rows, int count, bool satellites);
    bool PasteSatellites(std::vector<SatJson::ParsedSatellite>& satellites);
    bool PasteTransponders(const CTransponderList& transponders);
    void TidyTransponders(bool sort);
    void ReplaceDisplayedList(CTransponderList list, int insertedAt, int inserted);

    CListWindow& m_window;
};
