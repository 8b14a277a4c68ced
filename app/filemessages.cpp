#include "filemessages.h"

#include <QCoreApplication>

QString CouldNotOpenMessage(const QString& path)
{
    // The missing blank before "could" is the message as the meter's users know it.
    return QCoreApplication::translate("CMeterDataDlg", "The file '%1'could not be opened!")
        .arg(path);
}
