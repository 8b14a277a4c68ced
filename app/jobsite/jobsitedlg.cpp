/*
 * Lets the person type the job site as text and closes with OK only when that text can be read.
 * Each change to the coordinates or the declination refreshes a line that tells what the World
 * Magnetic Model gives for the job date and whether it will be used. OK reads the fields again
 * and, at the first one that fails, shows the reason and stays open. The caller takes the result
 * from Settings as trimmed text, not as parsed numbers.
 */
#include "jobsitedlg.h"

#include "jobtimesettings.h"
#include "lookangles.h"
#include "sitedeclination.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{
constexpr int kFieldWidthInCharacters = 36;

QLabel* Hint(const QString& text, QWidget* parent)
{
    // The parent owns the label and deletes it, so the pointer needs no other owner.
    auto* hint = new QLabel(text, parent);
    hint->setWordWrap(true);
    hint->setEnabled(false); // drawn greyed, as a hint
    return hint;
}
} // namespace

CJobSiteDlg::CJobSiteDlg(QWidget* parent, const JobSiteSettings& settings)
    : QDialog(parent), m_jobDate(JobTimeSettings::Load().Time().date)
{
    setWindowTitle(tr("Job Site"));
    m_pName = new QLineEdit(settings.name, this);
    m_pCoordinates = new QLineEdit(settings.coordinates, this);
    m_pDeclination = new QLineEdit(settings.declination, this);
    m_pTransponders = new QCheckBox(tr("List every &transponder on the job sheet"), this);
    m_pTransponders->setChecked(settings.sheetTransponders);
    m_pMessage = new QLabel(this);
    m_pMessage->setWordWrap(true);
    m_pMessage->setStyleSheet(QStringLiteral("color: #b00000"));
    // Hidden until accept refuses something; a hidden label takes no room in the layout.
    m_pMessage->hide();
    m_pCoordinates->setMinimumWidth(m_pCoordinates->fontMetrics().averageCharWidth() *
                                    kFieldWidthInCharacters);

    auto* form = new QFormLayout;
    form->addRow(tr("&Name:"), m_pName);
    form->addRow(tr("&Latitude, longitude:"), m_pCoordinates);
    form->addRow(QString(), Hint(tr("As 51.5074, -0.1278, as 51.5074N 0.1278W, or in degrees, "
                                    "minutes and seconds as map apps copy them."),
                                 this));
    form->addRow(tr("Magnetic &declination:"), m_pDeclination);
    m_pModel = new QLabel(this);
    m_pModel->setWordWrap(true);
    m_pModel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(QString(), m_pModel);
    form->addRow(QString(), Hint(tr("Degrees east, as 1.5 or 1.5E (west: -1.5 or 1.5W); leave "
                                    "it empty for the World Magnetic Model's."),
                                 this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Goes to this class's accept, which may keep the dialog open; Cancel closes it without any
    // check.
    connect(buttons, &QDialogButtonBox::accepted, this, &CJobSiteDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_pTransponders);
    layout->addWidget(m_pMessage);
    layout->addWidget(buttons);
    // Ties the dialog's size limits to the layout's, so it can grow when the message or a longer
    // model text needs more room.
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    connect(m_pCoordinates, &QLineEdit::textChanged, this, &CJobSiteDlg::ShowModelDeclination);
    connect(m_pDeclination, &QLineEdit::textChanged, this, &CJobSiteDlg::ShowModelDeclination);
    // The fields got their texts before the signals were connected, so the first model text has to
    // be asked for here.
    ShowModelDeclination();
}

void CJobSiteDlg::SetJobDate(const QDate& date)
{
    // Replaces the date loaded by the constructor for this dialog only; the stored job time is not
    // written.
    m_jobDate = date;
    ShowModelDeclination();
}

QString CJobSiteDlg::ModelText() const
{
    return m_pModel->text();
}

void CJobSiteDlg::ShowModelDeclination()
{
    const CoordinatesRead site = JobSiteParser::ReadCoordinates(m_pCoordinates->text());
    // The model needs a place, so while the coordinates cannot be read the line says what is
    // missing instead of keeping a value for an earlier place.
    if (!site.ok) {
        m_pModel->setText(tr("The World Magnetic Model gives the declination once the latitude "
                             "and longitude read."));
        return;
    }
    const ModelDeclination model =
        SiteDeclination::FromModel(site.latitude, site.longitude, m_jobDate);
    const QString degrees = AngleText(model.declination);
    const QString year = QString::number(model.modelYear);
    const QString date = m_jobDate.toString(Qt::ISODate);
    // Blanks alone count as empty, as they do in accept. A typed value is tested first, so its
    // text is shown even near a pole or when the model is out of date. Whether the value can be
    // read is left to accept.
    const bool typed = !m_pDeclination->text().trimmed().isEmpty();
    if (typed)
        //: %1 is the model's year, %2 the job's date, %3 degrees east positive.
        m_pModel->setText(tr("World Magnetic Model %1 on %2: %3°; the typed value is used.")
                              .arg(year, date, degrees));
    else if (model.status == DeclinationStatus::NearMagneticPole)
        m_pModel->setText(tr("Near a magnetic pole a compass does not point north: no magnetic "
                             "azimuths unless a declination is typed."));
    else if (model.status == DeclinationStatus::ModelOutOfDate)
        //: %1 is the model's year, %2 the job's date, %3 degrees east positive.
        m_pModel->setText(tr("World Magnetic Model %1 on %2: %3°, used while this field is "
                             "empty; the model is out of date for that day.")
                              .arg(year, date, degrees));
    else
        //: %1 is the model's year, %2 the job's date, %3 degrees east positive.
        m_pModel->setText(tr("World Magnetic Model %1 on %2: %3°, used while this field is empty.")
                              .arg(year, date, degrees));
}

JobSiteSettings CJobSiteDlg::Settings() const
{
    // The values are matched by position and the first three are all strings, so a changed order
    // would still compile and mix up the fields. Nothing is checked here; accept does that before
    // the dialog closes with OK.
    return {m_pName->text().trimmed(), m_pCoordinates->text().trimmed(),
            m_pDeclination->text().trimmed(), m_pTransponders->isChecked()};
}

QString CJobSiteDlg::Message() const
{
    return m_pMessage->text();
}

void CJobSiteDlg::accept()
{
    QString message;
    // Doubles as the verdict: null means that everything could be read. The declination is looked
    // at only once the coordinates pass, so with both wrong the first OK reports the coordinates
    // and the next one the declination. The name is not checked.
    QLineEdit* wrong = nullptr;
    const CoordinatesRead coordinates = JobSiteParser::ReadCoordinates(m_pCoordinates->text());
    if (!coordinates.ok) {
        message = coordinates.error;
        wrong = m_pCoordinates;
    } else if (!m_pDeclination->text().trimmed().isEmpty()) {
        const AngleRead declination = JobSiteParser::ReadDeclination(m_pDeclination->text());
        if (!declination.ok) {
            message = declination.error;
            wrong = m_pDeclination;
        }
    }
    if (wrong) {
        m_pMessage->setText(message);
        m_pMessage->show();
        // Focus and selection go to the field at fault, so typing replaces its text at once.
        wrong->setFocus(Qt::OtherFocusReason);
        wrong->selectAll();
        return;
    }
    m_pMessage->hide();
    // Clears the reason left by an earlier refused OK, which Message would otherwise still return.
    m_pMessage->clear();
    QDialog::accept();
}
