#pragma once

#include "jobtime.h"

#include <QString>

/**
 * The job's date and time zone as the person last set them, kept with the
 * site in the user's settings. Empty texts stand for today and for the
 * computer's own zone, so a site kept for years is not stuck on an old day.
 */
struct JobTimeSettings {
    QString date; // YYYY-MM-DD; empty for today
    QString zone; // an IANA name or "UTC+02:00"; empty for the computer's

    /** The day and zone these texts make; a text that no longer reads counts as empty. */
    JobTime Time() const;

    static JobTimeSettings Load();
    void Save() const;
};
