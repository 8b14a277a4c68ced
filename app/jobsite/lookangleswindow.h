#pragma once

#include "jobsite.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class CListWindow;
class CSkyView;
class QLabel;
class QTableWidget;

/**
 * Look Angles: where the dish points from the job site for each satellite
 * of the list, as a table and as a picture of the sky. A window of its own
 * beside the list's, redrawn once after whatever changes the list or the
 * current satellite.
 */
class CLookAnglesWindow : public QWidget
{
    Q_OBJECT

public:
    enum Column {
        kNo,
        kName,
        kPosition,
        kElevation,
        kAzimuth,
        kMagneticAzimuth,
        kSkew,
        kNote,
        kColumnCount
    };

    CLookAnglesWindow(CListWindow& window, std::optional<JobSite> site);

    void SetSite(std::optional<JobSite> site);
    /** Brings the table and the picture up to date now, rather than once the events are done. */
    void Refresh();

    QTableWidget& Table() const { return *m_pTable; }
    CSkyView& Sky() const { return *m_pSky; }

private:
    void ScheduleRefresh() { m_refresh.start(); }
    /** Each column as wide as its title and texts, the note's taking the rest. */
    void FitColumns();

    CListWindow& m_window;
    std::optional<JobSite> m_site;
    QLabel* m_pSite = nullptr;
    QTableWidget* m_pTable = nullptr;
    CSkyView* m_pSky = nullptr;
    QTimer m_refresh;
};
