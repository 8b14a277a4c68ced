#pragma once

#include "satxmlcopy.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

/** How the window speaks of a downloaded copy: its date and age, when it was fetched. */
class CDownloadTexts
{
    Q_DECLARE_TR_FUNCTIONS(CDownloadWindow)

public:
    /** "data of 15 December 2026, 1 day old"; a date in the future is unknown. */
    static QString DataOf(const CopyRecord& record, const QDate& today = QDate::currentDate());
    /** "downloaded 16 December 2026 10:00", and when the server last confirmed it. */
    static QString Fetched(const CopyRecord& record);
    /** "OpenPLi, data of 15 December 2026, 1 day old": what Update and Add offer. */
    static QString Offer(const QUrl& url, const CopyRecord& record);
};
