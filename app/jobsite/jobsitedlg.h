#pragma once

#include "jobsitesettings.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

/**
 * Job Site: the site's name, latitude and longitude (as typed or as a map
 * app copies them) and an optional magnetic declination. OK takes only what
 * reads; otherwise a message says why and the typed texts stay.
 */
class CJobSiteDlg : public QDialog
{
    Q_OBJECT

public:
    CJobSiteDlg(QWidget* parent, const JobSiteSettings& settings);

    /** What the dialog holds now. */
    JobSiteSettings Settings() const;
    /** The message of the last OK that was refused; empty for none. */
    QString Message() const;

    void accept() override;

private:
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pCoordinates = nullptr;
    QLineEdit* m_pDeclination = nullptr;
    QCheckBox* m_pTransponders = nullptr;
    QLabel* m_pMessage = nullptr;
};
