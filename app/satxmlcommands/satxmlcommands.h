#pragma once

#include <QCoreApplication>
#include <QString>

class CListWindow;
class QMimeData;
struct SatXmlFile;

/**
 * The list and satellites.xml, the file receivers use: updating the current
 * satellite's transponders from one, adding satellites picked from one (or
 * from one dropped on the window), and exporting the list as one, tuned
 * like the satellites.xml last read.
 */
class CSatXmlCommands
{
    // The texts belong with the window's own.
    Q_DECLARE_TR_FUNCTIONS(CMeterDataDlg)

public:
    explicit CSatXmlCommands(CListWindow& window) : m_window(window) {}

    /** Replaces the current satellite's transponders with what a satellites.xml offers it. */
    void UpdateFromFile();
    /** Adds satellites picked from a satellites.xml after the current one. */
    void AddFromFile(const QString& path = {});
    /** Writes the list as a satellites.xml. */
    void ExportToFile();
    /** The one local satellites.xml a drag carries, or an empty text. */
    static QString DroppedFile(const QMimeData* data);

private:
    bool LoadOrSay(const QString& path, SatXmlFile& file);
    /** The downloaded copy or a file the person picks, read; false when cancelled or failed. */
    bool ChooseAndLoad(SatXmlFile& file);

    CListWindow& m_window;
    QString m_strLastRead; // the satellites.xml last read, a reference for export
};
