#include "undohistory.h"

void CUndoHistory::Clear()
{
    m_steps.clear();
    m_position = 0;
    m_saved = 0;
}

void CUndoHistory::Push(UndoStep step)
{
    // A new step drops what could have been redone, and a saved point among it.
    m_steps.erase(m_steps.begin() + std::ptrdiff_t(m_position), m_steps.end());
    if (m_saved && *m_saved > m_position)
        m_saved.reset();
    m_steps.push_back(std::move(step));
    ++m_position;
}

UndoStep& CUndoHistory::TakeUndo()
{
    return m_steps[--m_position];
}

UndoStep& CUndoHistory::TakeRedo()
{
    return m_steps[m_position++];
}
