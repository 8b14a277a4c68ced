#pragma once

#include <QString>

/** The message for a meter data file that cannot be opened, for reading or writing. */
QString CouldNotOpenMessage(const QString& path);
