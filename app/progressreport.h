#pragma once

#include <QtGlobal>

/**
 * Tells the person how far a long task has come. Update is called often and
 * returns false once the person asked to cancel.
 */
class CProgressReport
{
public:
    virtual ~CProgressReport() = default;
    virtual bool Update(qint64 done, qint64 total) = 0;
};
