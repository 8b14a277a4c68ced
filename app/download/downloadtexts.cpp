#include "downloadtexts.h"

#include "fetchsource.h"

#include <QLocale>

QString CDownloadTexts::DataOf(const CopyRecord& record, const QDate& today)
{
    const QDate date = SatXmlCopy::DataDate(record, today);
    if (!date.isValid())
        return tr("data of an unknown date");
    //: The date of the data, as "15 December 2026".
    const QString day = QLocale().toString(date, tr("d MMMM yyyy"));
    const qint64 days = date.daysTo(today);
    // The singular has a message of its own, so English reads right with no translator loaded.
    if (days == 0)
        //: %1 is a date, as "15 December 2026".
        return tr("data of %1, from today").arg(day);
    if (days == 1)
        //: %1 is a date, as "15 December 2026".
        return tr("data of %1, 1 day old").arg(day);
    //: %1 is a date, as "15 December 2026"; %n a number of days.
    return tr("data of %1, %n days old", nullptr, int(days)).arg(day);
}

QString CDownloadTexts::Fetched(const CopyRecord& record)
{
    if (!record.fetched.isValid())
        return {};
    const QLocale locale;
    //: %1 is a date and time.
    QString text = tr("downloaded %1")
                       .arg(locale.toString(record.fetched.toLocalTime(), QLocale::ShortFormat));
    if (record.checked.isValid())
        //: Follows "downloaded 16/12/2026 10:00"; %1 is a date and time.
        text += tr(", confirmed unchanged %1")
                    .arg(locale.toString(record.checked.toLocalTime(), QLocale::ShortFormat));
    return text;
}

QString CDownloadTexts::Offer(const QUrl& url, const CopyRecord& record)
{
    return FetchSource::Name(url) + QLatin1StringView(", ") + DataOf(record);
}
