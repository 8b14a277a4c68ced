#pragma once

#include "jobsitesettings.h"

#include <QDate>
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

/**
 * Job Site: the site's name, latitude and longitude (as typed or as a map
 * app copies them) and an optional magnetic declination, beside it what the
 * World Magnetic Model gives for the site on the job's date, which is used
 * while none is typed. OK takes only what reads; otherwise a message says
 * why and the typed texts stay.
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

    /** The day the model's declination is for: the job's date, kept with the site. */
    void SetJobDate(const QDate& date);
    /** What the line under the declination says of the model's. */
    QString ModelText() const;

    void accept() override;

private:
    void ShowModelDeclination();

    QDate m_jobDate;
    QLabel* m_pModel = nullptr;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pCoordinates = nullptr;
    QLineEdit* m_pDeclination = nullptr;
    QCheckBox* m_pTransponders = nullptr;
    QLabel* m_pMessage = nullptr;
};
