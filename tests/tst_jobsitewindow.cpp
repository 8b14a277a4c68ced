// The job site in the window: its dialog and where it is kept, the Look
// Angles window following the list, Sort Satellites by Arc with its undo,
// and the job sheet printed and exported.

#include "dialogfixture.h"
#include "testfiles.h"

#include "gridcolumns.h"
#include "jobsheetpages.h"
#include "jobsitedlg.h"
#include "jobtimesettings.h"
#include "lookangleswindow.h"
#include "meterlayout.h"
#include "sitedeclination.h"
#include "skyview.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

using namespace GridColumns;

namespace
{

// The fields are name, coordinates, declination, and whether the sheet lists transponders.
// Coordinates and declination are kept as typed text, so each use of a site goes through the
// parser. The empty declination leaves it to the magnetic model.
const JobSiteSettings kLondon{QStringLiteral("Office"), QStringLiteral("51.50N 0.12W"), {}, false};
const JobSiteSettings kHelsinki{
    QStringLiteral("Harbour"), QStringLiteral("60.17, 24.94"), {}, false};

// Tenths of a degree as the file keeps them: West from 3600 down.
QByteArray SatelliteAt(const QByteArray& name, int position, int transponders = 1)
{
    // The number of transponders serves as a mark: a test can tell by it whether a satellite kept
    // its own records when rows moved.
    QList<QByteArray> records;
    // Frequencies go up by one from 10700, so the fifth record is 10704, which the printed sheet
    // is searched for.
    for (int i = 0; i < transponders; ++i)
        records.append(Record(10700u + std::uint32_t(i), 27500, 'H'));
    // The file counts eastwards through the full circle: -300 is stored as 3600 - 300 = 3300, and
    // 1800 stays as it is.
    return Block(HeaderBuilder().Name(name).Longitude(position < 0 ? 3600 + position : position),
                 records);
}

// From London: 28.2E, 19.2E, 7.0E and 30.0W are up; 97.0W and 180.0E are not.
QByteArray FiveSatellites()
{
    // Satellites carry 1 to 5 transponders in the order of the list. sortByArc adds two more with
    // 6 and 7 and depends on this numbering.
    return SatelliteAt("Astra 1", 192, 1) + SatelliteAt("Astra 2", 282, 2) +
           SatelliteAt("Hispasat", -300, 3) + SatelliteAt("Galaxy", -970, 4) +
           SatelliteAt("Eutelsat", 70, 5);
}

QStringList ColumnTexts(const CCellEditListCtrl& grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid.GetItemCount(); ++row)
        texts.append(grid.GetItemText(row, column));
    return texts;
}

QStringList TableColumn(const QTableWidget& table, int column)
{
    QStringList texts;
    // A cell that was never filled has no item at all. It becomes an empty text here, so the list
    // has one entry for each row and can be compared whole.
    for (int row = 0; row < table.rowCount(); ++row)
        texts.append(table.item(row, column) ? table.item(row, column)->text() : QString());
    return texts;
}

// Runs one command of the window's context menu. The choice is read from prompts.menuPick, so that
// has to be set before this call. It stays set afterwards, and a second call repeats the same
// command.
void ShowBackgroundMenu(CMeterDataDlg& window)
{
    const QPoint at(600, 660);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, window.mapToGlobal(at));
    // sendEvent delivers the event directly instead of queueing it, so the window has handled it
    // when this returns.
    QApplication::sendEvent(&window, &event);
}

// Feeds the PDF to pdftotext through its standard input and reads the text from its standard
// output, so no file is written. If the tool is not there, the reason comes back as the text: the
// caller's search then fails and can show it, and pages is left as it was.
QString PdfText(const QByteArray& pdf, int* pages = nullptr)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-"), QStringLiteral("-")});
    if (!text.waitForStarted())
        return QStringLiteral("pdftotext did not start (Debian's poppler-utils)");
    text.write(pdf);
    // Marks the end of the input. Without it pdftotext would go on waiting for more and
    // waitForFinished would run into its time limit.
    text.closeWriteChannel();
    text.waitForFinished();
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so counting them counts the pages.
    if (pages)
        *pages = int(out.count(QLatin1Char('\f')));
    return out;
}

// What a person does in the window before a sheet is made.
using Act = std::function<void(DialogFixture&)>;

} // namespace

// Lets a function be a column of a test table, next to texts and numbers. The macro has to stand
// outside the namespace above.
Q_DECLARE_METATYPE(Act)

class TestJobSiteWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, and init and cleanup around each test and each row of its
    // table. Every row therefore starts with a new window and no site.
    void initTestCase();
    void init();
    void cleanup();

    void backgroundMenuOffersTheJobSiteAfterCompare();
    void jobSiteIsKeptForTheNextWindow();
    void jobSiteDialogRefusesBadInputAndKeepsIt_data();
    void jobSiteDialogRefusesBadInputAndKeepsIt();
    void jobSiteEndsAnOpenEditBeforeItShows();
    void lookAnglesShowEachSatellite();
    void lookAnglesWithoutASite();
    void lookAnglesFollowTheListAndTheCurrentSatellite();
    void lookAnglesFollowTheSite();
    void jobSiteDialogShowsTheModelsDeclination_data();
    void jobSiteDialogShowsTheModelsDeclination();
    void lookAnglesSayWhereTheDeclinationComesFrom_data();
    void lookAnglesSayWhereTheDeclinationComesFrom();
    void sortByArc_data();
    void sortByArc();
    void sortByArcIsOneUndoStep();
    void sortByArcNeedsTwoSatellites();
    void printedSheet();
    void exportedSheet_data();
    void exportedSheet();
    void exportRefusesOtherSuffixesAndUnwritablePlaces();
    void sheetIsTheListAsSaved_data();
    void sheetIsTheListAsSaved();

private:
    // SetSite and OpenLookAngles go through the menu, as a person would, so they also test the way
    // from the menu to the command. Both overwrite prompts.menuPick, so a test sets its own pick
    // after calling them.
    void SetSite(const JobSiteSettings& settings);
    CLookAnglesWindow& OpenLookAngles();

    // Holds the settings folder for the whole run. It is deleted with this object, so it must not
    // become a local of initTestCase.
    QTemporaryDir m_settings;
    // Owns the window under test and the prepared answers to its prompts. It is empty between
    // cleanup and the next init.
    std::unique_ptr<DialogFixture> f;
};

void TestJobSiteWindow::initTestCase()
{
    // The site is kept in the user's settings: here, a folder of the test's own.
    QVERIFY(m_settings.isValid());
    // Only QSettings objects made after this call use the new folder, so it comes before the first
    // fixture. Without it the tests would clear and overwrite the settings of the person running
    // them.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestJobSiteWindow::init()
{
    // Has to come before the window is made, because a new window starts with the site found in
    // the settings. Left there, one test's site would turn up in the next.
    QSettings(QStringLiteral("talvex"), QStringLiteral("talvex")).clear();
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
}

void TestJobSiteWindow::cleanup()
{
    f.reset();
}

// The answer is put in place first, because the menu command asks for it before ShowBackgroundMenu
// returns.
void TestJobSiteWindow::SetSite(const JobSiteSettings& settings)
{
    f->prompts.jobSiteAnswer = settings;
    f->prompts.menuPick = QStringLiteral("Job &Site...");
    ShowBackgroundMenu(*f->dlg);
}

// The reference holds only while that window is open. After a close, call this again instead of
// using the old one.
CLookAnglesWindow& TestJobSiteWindow::OpenLookAngles()
{
    f->prompts.menuPick = QStringLiteral("Look An&gles...");
    ShowBackgroundMenu(*f->dlg);
    CLookAnglesWindow* window = f->dlg->JobSiteCommands().LookAngles();
    // QVERIFY leaves a function with a plain return, which cannot be used where a reference must
    // be returned. qFatal stops the whole run instead.
    if (!window)
        qFatal("no Look Angles window");
    return *window;
}

void TestJobSiteWindow::backgroundMenuOffersTheJobSiteAfterCompare()
{
    // With no pick the menu only records its texts and no command runs.
    f->prompts.menuPick.clear();
    ShowBackgroundMenu(*f->dlg);
    const QStringList& texts = f->prompts.menuTexts;
    const qsizetype compare = texts.indexOf(QStringLiteral("Co&mpare with File..."));
    // Checked before the index is used: with -1 the comparison below would start at an unrelated
    // entry. It skips Compare and the two entries after it and runs to the end of the menu, so it
    // also proves that nothing follows the job sheet items. The empty text is the separator.
    QVERIFY(compare >= 0);
    // The list's own tools come first, then the site's, apart.
    QCOMPARE(texts.mid(compare + 3), (QStringList{QString(), "Job &Site...", "Look An&gles...",
                                                  "&Print Job Sheet...", "E&xport Job Sheet..."}));
}

void TestJobSiteWindow::jobSiteIsKeptForTheNextWindow()
{
    // Every field is filled in, so a field lost on the way to the settings shows up below.
    const JobSiteSettings typed{QStringLiteral("Roof"),
                                QStringLiteral("51°30'26.6\"N 0°07'40.1\"W"),
                                QStringLiteral("1.5W"), true};
    SetSite(typed);
    std::optional<JobSite> site = f->dlg->JobSiteCommands().Site();
    QVERIFY(site);
    QCOMPARE(site->name, QStringLiteral("Roof"));
    QVERIFY(std::abs(site->latitude - 51.507389) < 1e-5);
    // The longitude is west and so negative; adding the expected amount must leave about zero.
    QVERIFY(std::abs(site->longitude + 0.127806) < 1e-5);
    // A declination that was not read would come out as 0 and fail here too.
    QCOMPARE(site->declination.value_or(0), -1.5);

    // Cancel leaves it.
    f->prompts.jobSiteAnswer.reset();
    f->prompts.menuPick = QStringLiteral("Job &Site...");
    ShowBackgroundMenu(*f->dlg);
    QCOMPARE(f->dlg->JobSiteCommands().Site()->name, QStringLiteral("Roof"));

    // The next window, as the next start of the program, starts from the same texts.
    f.reset();
    // The first fixture was destroyed just before. Assigning over it would build the second window
    // while the first was still alive, which is not what a restart does.
    f = std::make_unique<DialogFixture>();
    QVERIFY(f->Show());
    site = f->dlg->JobSiteCommands().Site();
    QVERIFY(site);
    // Typed in degrees, minutes and seconds, the site is printed in decimals. The checks below
    // show that the dialog still gets the text as it was typed and not this form.
    QCOMPARE(site->CoordinatesText(), QStringLiteral("51.5074N 0.1278W"));
    f->prompts.menuPick = QStringLiteral("Job &Site...");
    ShowBackgroundMenu(*f->dlg);
    QVERIFY(f->prompts.jobSiteShown);
    QCOMPARE(f->prompts.jobSiteShown->coordinates, typed.coordinates);
    QCOMPARE(f->prompts.jobSiteShown->declination, typed.declination);
    QCOMPARE(f->prompts.jobSiteShown->name, typed.name);
    QCOMPARE(f->prompts.jobSiteShown->sheetTransponders, true);
}

// An empty message marks input the dialog must accept. The other texts match the parser's own, so
// the dialog has to pass them on unchanged.
void TestJobSiteWindow::jobSiteDialogRefusesBadInputAndKeepsIt_data()
{
    QTest::addColumn<QString>("coordinates");
    QTest::addColumn<QString>("declination");
    QTest::addColumn<QString>("message");
    QTest::newRow("latitude 91") << "91, 0"
                                 << ""
                                 << "Latitude \"91\": past 90°.";
    QTest::newRow("letters") << "London"
                             << ""
                             << "\"London\" is not a latitude and a longitude, as 51.5074, "
                                "-0.1278 or 51.5074N 0.1278W.";
    QTest::newRow("empty") << ""
                           << ""
                           << "The latitude and longitude are missing.";
    QTest::newRow("declination north") << "51.5, 0"
                                       << "2N"
                                       << "Declination \"2N\": E or W only.";
    QTest::newRow("good") << "51.5, -0.12"
                          << "1.5W"
                          << "";
}

void TestJobSiteWindow::jobSiteDialogRefusesBadInputAndKeepsIt()
{
    QFETCH(QString, coordinates);
    QFETCH(QString, declination);
    QFETCH(QString, message);
    // Made directly, not through the menu, because the prompts in the fixture would answer in its
    // place. It starts from empty settings, so the fields hold just what is typed below.
    CJobSiteDlg dialog(f->dlg.get(), {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The fields are told apart by the order in which the dialog creates them. The count catches
    // an added field, but a swap of two would send the texts to the wrong ones.
    const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
    QCOMPARE(fields.size(), 3); // name, latitude and longitude, declination
    QTest::keyClicks(fields[0], QStringLiteral("Roof"));
    QTest::keyClicks(fields[1], coordinates);
    QTest::keyClicks(fields[2], declination);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // The same empty message stands for success three times: nothing said, dialog closed, result
    // Accepted.
    QCOMPARE(dialog.Message(), message);
    QCOMPARE(dialog.isVisible(), !message.isEmpty());
    // A dialog still open has the result 0, which is Rejected, so this holds for refused input
    // although nobody pressed Cancel.
    QCOMPARE(dialog.result(), message.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // Whatever was typed stays to be put right.
    QCOMPARE(dialog.Settings().coordinates, coordinates.trimmed());
    QCOMPARE(dialog.Settings().declination, declination);
    QCOMPARE(dialog.Settings().name, QStringLiteral("Roof"));
    if (!message.isEmpty()) {
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        // The text alone is not enough: a label counts as visible only if it and everything it
        // sits in are shown.
        const bool shown = std::any_of(labels.cbegin(), labels.cend(), [&message](const QLabel* l) {
            return l->isVisible() && l->text() == message;
        });
        QVERIFY2(shown, "the message is not on the dialog");
    }
}

// Opening the dialog has to finish the edit first. The order is watched from inside the prompt,
// since afterwards the edit would be closed in either case.
void TestJobSiteWindow::jobSiteEndsAnOpenEditBeforeItShows()
{
    f->Open(FiveSatellites());
    f->Click(f->Sat(), 1, kSatName);
    CCellEdit* edit = f->OpenEdit();
    QVERIFY(edit);
    edit->selectAll();
    edit->del();
    // Starts as true so that the test fails if the callback below is never run.
    bool editOpen = true;
    QStringList said;
    // Runs while the site prompt is up and notes whether the cell editor is still open and which
    // messages have been shown by then.
    f->prompts.whileJobSiteShows = [&] {
        editOpen = f->OpenEdit() != nullptr;
        said = f->prompts.messages;
    };
    SetSite(kLondon);
    QVERIFY(f->prompts.jobSiteShown);
    // The emptied name was refused before the dialog came, not over it.
    QVERIFY(!editOpen);
    QCOMPARE(said, QStringList{"Can not empty!"});
    // The same single message after the dialog as during it: ending the edit did not complain a
    // second time.
    QCOMPARE(f->prompts.messages, QStringList{"Can not empty!"});
    QCOMPARE(f->Sat().GetItemText(1, kSatName), QString("NewSat")); // the refill of an emptied name
    QCOMPARE(f->dlg->JobSiteCommands().Site()->name, QStringLiteral("Office"));
}

void TestJobSiteWindow::lookAnglesShowEachSatellite()
{
    SetSite(kHelsinki);
    f->Open(SatelliteAt("Hispasat", -300) + SatelliteAt("Galaxy", -970) +
            SatelliteAt("Low one", -450));
    CLookAnglesWindow& window = OpenLookAngles();
    QVERIFY(window.isVisible());
    // Not modal, because the list has to stay usable while the angles are open.
    QVERIFY(!window.isModal());
    const QTableWidget& table = window.Table();
    QCOMPARE(TableColumn(table, CLookAnglesWindow::kName),
             (QStringList{"Hispasat", "Galaxy", "Low one"}));
    QCOMPARE(TableColumn(table, CLookAnglesWindow::kPosition),
             (QStringList{"30.0W", "97.0W", "45.0W"}));
    // 30.0W from Helsinki: 7.99 up, 238.67 round, 25.14 skew.
    QCOMPARE(table.item(0, CLookAnglesWindow::kElevation)->text(), QStringLiteral("8.0"));
    QCOMPARE(table.item(0, CLookAnglesWindow::kAzimuth)->text(), QStringLiteral("238.7"));
    QCOMPARE(table.item(0, CLookAnglesWindow::kSkew)->text(), QStringLiteral("25.1"));
    // One satellite for each note: 8.0 up needs none, 97.0W is hidden, and 45.0W is up by about
    // one degree.
    QCOMPARE(TableColumn(table, CLookAnglesWindow::kNote),
             (QStringList{"", "below the horizon", "low"}));
    // No declination typed: the World Magnetic Model's for today.
    QVERIFY(!table.isColumnHidden(CLookAnglesWindow::kMagneticAzimuth));
    // Worked out at run time, because the model's declination changes with the day and no fixed
    // number would stay right. The day comes from the job time settings, which are at their
    // defaults here.
    const double declination =
        SiteDeclination::FromModel(60.17, 24.94, JobTimeSettings{}.Time().date).declination;
    QCOMPARE(
        table.item(0, CLookAnglesWindow::kMagneticAzimuth)->text(),
        AzimuthText(MagneticAzimuth(ComputeLookAngles(60.17, 24.94, -300).azimuth, declination)));
    // The sky has a dot for each, the hidden one under the horizon.
    const std::vector<SkyDot>& dots = window.Sky().Dots();
    QCOMPARE(dots.size(), std::size_t(3));
    // Dots keep the order of the list, so index 1 is Galaxy.
    QCOMPARE(dots[1].label, QStringLiteral("97.0W"));
    QVERIFY(!dots[1].angles.Visible());
    // Drawn, it is the picture and not the text of a window without a site.
    QImage image(window.Sky().size(), QImage::Format_RGB32);
    window.Sky().render(&image);
    // Takes one point in the upper middle of the picture. White there would mean that no sky was
    // painted.
    QVERIFY(image.pixelColor(image.width() / 2, image.height() / 4) != QColor(Qt::white));
}

// Without a site the satellites are still listed. Only what depends on a place is blank: five
// empty elevations, no dots, and a line that says why.
void TestJobSiteWindow::lookAnglesWithoutASite()
{
    f->Open(FiveSatellites());
    CLookAnglesWindow& window = OpenLookAngles();
    const QTableWidget& table = window.Table();
    QCOMPARE(table.rowCount(), 5);
    QCOMPARE(TableColumn(table, CLookAnglesWindow::kElevation), QStringList(5, QString()));
    QVERIFY(window.Sky().Dots().empty());
    QVERIFY(window.findChild<QLabel*>()->text().startsWith(QLatin1String("No job site")));
}

// Takes one open window through each change the list can make: another current satellite, an
// edited position, insert, delete, undo and a new file. The steps build on each other, so the row
// numbers below depend on the order.
void TestJobSiteWindow::lookAnglesFollowTheListAndTheCurrentSatellite()
{
    SetSite(kLondon);
    f->Open(FiveSatellites());
    CLookAnglesWindow& window = OpenLookAngles();
    const QTableWidget& table = window.Table();
    QCOMPARE(window.windowTitle(), QStringLiteral("Look Angles: Astra 1, 19.2E"));

    // Another satellite clicked: the table's row and the sky's dot follow.
    f->dlg->activateWindow();
    // The Look Angles window may have taken the focus when it opened, and the list's window has to
    // be active before it is clicked or typed into.
    QTRY_VERIFY(f->dlg->isActiveWindow());
    f->Click(f->Sat(), 1, kSatName);
    // The QTRY macros keep running the event loop until the value is right or the time is up. The
    // plain comparisons after one rely on that same refresh having filled the rest.
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Look Angles: Astra 2, 28.2E"));
    QCOMPARE(table.currentRow(), 1);
    // Both dots are checked, since a mark that was added but not taken from the old one would
    // leave two current satellites.
    QVERIFY(window.Sky().Dots()[1].current);
    QVERIFY(!window.Sky().Dots()[0].current);
    // London sees 28.2E at 25.37 degrees, 145.45 round, skew -20.67.
    QCOMPARE(table.item(1, CLookAnglesWindow::kElevation)->text(), QStringLiteral("25.4"));
    QCOMPARE(table.item(1, CLookAnglesWindow::kSkew)->text(), QStringLiteral("-20.7"));

    // Its position edited: its angles follow.
    // The list's window is the active one again, as a click on it makes it.
    f->dlg->activateWindow();
    QTRY_VERIFY(f->dlg->isActiveWindow());
    // The cell takes tenths of a degree, so 192 puts Astra 2 at 19.2E. The angles expected next
    // are London's for that position: 28.32, 155.87 and -14.74.
    f->TypeIntoCell(f->Sat(), 1, kSatLong, QStringLiteral("192"));
    QTRY_COMPARE(table.item(1, CLookAnglesWindow::kPosition)->text(), QStringLiteral("19.2E"));
    QCOMPARE(table.item(1, CLookAnglesWindow::kElevation)->text(), QStringLiteral("28.3"));
    QCOMPARE(table.item(1, CLookAnglesWindow::kAzimuth)->text(), QStringLiteral("155.9"));
    QCOMPARE(table.item(1, CLookAnglesWindow::kSkew)->text(), QStringLiteral("-14.7"));

    // A satellite inserted and one deleted.
    f->RightClick(f->Sat(), 0, QStringLiteral("&Insert"));
    QTRY_COMPARE(table.rowCount(), 6);
    QCOMPARE(table.item(0, CLookAnglesWindow::kName)->text(), QStringLiteral("NewSat"));
    // With NewSat inserted on top, row 3 is Hispasat, which is why it is missing from the names
    // below.
    f->RightClick(f->Sat(), 3, QStringLiteral("&Delete"));
    QTRY_COMPARE(table.rowCount(), 5);
    QCOMPARE(TableColumn(table, CLookAnglesWindow::kName),
             (QStringList{"NewSat", "Astra 1", "Astra 2", "Galaxy", "Eutelsat"}));

    // Undo brings the deleted one back; another file replaces the whole table.
    f->dlg->Undo().Undo();
    // One Undo takes back the delete only. The insert stays, so there are six rows and not five.
    QTRY_COMPARE(table.rowCount(), 6);
    f->Open(SatelliteAt("Only", 130));
    QTRY_COMPARE(TableColumn(table, CLookAnglesWindow::kName), QStringList{"Only"});

    // Closed, it opens again; the menu item raises the one that is open.
    window.close();
    // The window may go a little after close returns, so this waits until the command no longer
    // has one. From here on window and table refer to something that is gone and must not be used.
    QTRY_VERIFY(!f->dlg->JobSiteCommands().LookAngles());
    CLookAnglesWindow& again = OpenLookAngles();
    // Compares addresses: choosing the item again has to give the same window, not a second one.
    QCOMPARE(&OpenLookAngles(), &again);
    QCOMPARE(TableColumn(again.Table(), CLookAnglesWindow::kName), QStringList{"Only"});
}

// The window is opened first and the site set afterwards, so the angles have to appear without
// reopening it.
void TestJobSiteWindow::lookAnglesFollowTheSite()
{
    f->Open(FiveSatellites());
    CLookAnglesWindow& window = OpenLookAngles();
    JobSiteSettings withDeclination = kLondon;
    // Works on a copy, as kLondon is shared by many tests and has no declination.
    withDeclination.declination = QStringLiteral("2E");
    SetSite(withDeclination);
    const QTableWidget& table = window.Table();
    // No waiting is needed here: the table is up to date when SetSite returns.
    QCOMPARE(table.item(1, CLookAnglesWindow::kElevation)->text(), QStringLiteral("25.4"));
    QVERIFY(!table.isColumnHidden(CLookAnglesWindow::kMagneticAzimuth));
    // 19.2E: 155.87 true, 153.87 on the compass with 2 degrees east.
    QCOMPARE(table.item(0, CLookAnglesWindow::kMagneticAzimuth)->text(), QStringLiteral("153.9"));
    QVERIFY(window.findChild<QLabel*>()->text().contains(QLatin1String("51.5000N 0.1200W")));
}

// Each row fixes its own date, so the texts do not depend on the day the tests run. Together they
// cover a value in use, one overridden by typing, a date past the model's span, a place where a
// compass is no help, and a site that does not read.
void TestJobSiteWindow::jobSiteDialogShowsTheModelsDeclination_data()
{
    QTest::addColumn<QString>("coordinates");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown"); // %1 stands for the model's declination
    QTest::newRow("London, nothing typed")
        << "51.5074, -0.1278"
        << "" << QDate(2026, 6, 1)
        << "World Magnetic Model 2025 on 2026-06-01: %1°, used while this field is empty.";
    QTest::newRow("Sydney, typed") << "-33.87 151.21"
                                   << "12.5E" << QDate(2027, 1, 4)
                                   << "World Magnetic Model 2025 on 2027-01-04: %1°; the typed "
                                      "value is used.";
    QTest::newRow("New York, out of date")
        << "40.71, -74.01"
        << "" << QDate(2030, 1, 2)
        << "World Magnetic Model 2025 on 2030-01-02: %1°, used while this field is empty; the "
           "model is out of date for that day.";
    QTest::newRow("near the magnetic pole")
        << "85.8, 139.3"
        << "" << QDate(2025, 6, 1)
        << "Near a magnetic pole a compass does not point north: no magnetic azimuths unless a "
           "declination is typed.";
    QTest::newRow("no site yet") << "London"
                                 << "" << QDate(2026, 6, 1)
                                 << "The World Magnetic Model gives the declination once the "
                                    "latitude and longitude read.";
}

void TestJobSiteWindow::jobSiteDialogShowsTheModelsDeclination()
{
    QFETCH(QString, coordinates);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QFETCH(QString, shown);
    // Saved before the dialog is made, since that is where it finds the day to work out the
    // declination for.
    JobTimeSettings{date.toString(Qt::ISODate), {}}.Save();
    CJobSiteDlg dialog(f->dlg.get(), {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
    QCOMPARE(fields.size(), 3); // name, latitude and longitude, declination
    // Typed in: the line follows the fields as they change.
    QTest::keyClicks(fields[1], coordinates);
    QTest::keyClicks(fields[2], typed);
    const CoordinatesRead site = JobSiteParser::ReadCoordinates(coordinates);
    // If the coordinates do not read there is no declination to fill in. The row near the magnetic
    // pole reads but has no %1; there arg only logs a warning and leaves the text as it is.
    if (site.ok)
        shown = shown.arg(
            AngleText(SiteDeclination::FromModel(site.latitude, site.longitude, date).declination));
    // What the dialog reports and what its label shows are checked one after the other, so neither
    // can go stale behind the other.
    QCOMPARE(dialog.ModelText(), shown);
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [&shown](const QLabel* label) {
        return label->isVisible() && label->text() == shown;
    }));
    // Emptied again, the model's is the one used.
    if (!typed.isEmpty()) {
        // Only the Sydney row gets here. Its date is within the model's span, so the line ends
        // with these words and no remark on the date follows.
        fields[2]->clear();
        QVERIFY(dialog.ModelText().endsWith(QLatin1String("used while this field is empty.")));
    }
}

void TestJobSiteWindow::lookAnglesSayWhereTheDeclinationComesFrom_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("date");
    // NaN can stand for "ask the model" because it is not a declination, while 0 would be a real
    // one.
    QTest::addColumn<double>("declination"); // NaN: the model's at the site on the date
    QTest::addColumn<QString>("said");
    QTest::newRow("the model's") << ""
                                 << "2026-06-01" << qQNaN() << "from the World Magnetic Model 2025";
    QTest::newRow("the model's, out of date")
        << ""
        << "2031-03-01" << qQNaN()
        << "from the World Magnetic Model 2025, which is out of date for 2031-03-01";
    QTest::newRow("typed") << "2E"
                           << "2026-06-01" << 2.0 << "magnetic declination 2.0°, typed";
}

void TestJobSiteWindow::lookAnglesSayWhereTheDeclinationComesFrom()
{
    QFETCH(QString, typed);
    QFETCH(QString, date);
    QFETCH(double, declination);
    QFETCH(QString, said);
    JobTimeSettings{date, {}}.Save();
    // NaN is not equal to anything, itself included, so it takes std::isnan to find it.
    if (std::isnan(declination))
        declination = SiteDeclination::FromModel(51.5, -0.12, QDate::fromString(date, Qt::ISODate))
                          .declination;
    f->Open(FiveSatellites());
    CLookAnglesWindow& window = OpenLookAngles();
    JobSiteSettings settings = kLondon;
    settings.declination = typed;
    SetSite(settings);
    const QTableWidget& table = window.Table();
    QVERIFY(!table.isColumnHidden(CLookAnglesWindow::kMagneticAzimuth));
    const LookAngles angles = ComputeLookAngles(51.5, -0.12, 192);
    // The expected text is built with the same functions from the declination of this row. The
    // test is about which declination was used, not about the trigonometry.
    QCOMPARE(table.item(0, CLookAnglesWindow::kMagneticAzimuth)->text(),
             AzimuthText(MagneticAzimuth(angles.azimuth, declination)));
    const QString line = window.findChild<QLabel*>()->text();
    QVERIFY2(line.contains(said), qPrintable(line));
    QVERIFY2(line.contains(AngleText(declination) + QStringLiteral("°")), qPrintable(line));
    // The sheet says the same.
    const QString pdf = PdfText(JobSheetPages::PdfBytes(f->dlg->JobSiteCommands().SheetData()));
    // simplified turns line breaks and runs of blanks into single blanks, so the sentence is found
    // even where the page wraps it.
    QVERIFY2(pdf.simplified().contains(said), qPrintable(pdf.left(400)));
}

// With a site the horizon splits the list in two, so Pacific at 180.0E comes last from London.
// Without one, only the position counts and the same satellite is first.
void TestJobSiteWindow::sortByArc_data()
{
    QTest::addColumn<bool>("withSite");
    QTest::addColumn<QStringList>("names");
    // From London: east to west, then the two below the horizon, east to west.
    QTest::newRow("London") << true << QStringList{"Astra 2",  "Astra 1", "Eutelsat", "Hispasat",
                                                   "Intelsat", "Galaxy",  "Pacific"};
    // No site: from 180.0E down to 179.9W.
    QTest::newRow("no site") << false << QStringList{"Pacific",  "Astra 2",  "Astra 1", "Eutelsat",
                                                     "Hispasat", "Intelsat", "Galaxy"};
}

void TestJobSiteWindow::sortByArc()
{
    QFETCH(bool, withSite);
    QFETCH(QStringList, names);
    if (withSite)
        SetSite(kLondon);
    // Intelsat at 30.0W ties with Hispasat and keeps its place after it.
    f->Open(FiveSatellites() + SatelliteAt("Pacific", 1800, 6) + SatelliteAt("Intelsat", -300, 7));
    // Made current before sorting, so that the checks at the end can follow it to its new row.
    f->Click(f->Sat(), 4, kSatName); // Eutelsat is current
    f->RightClick(f->Sat(), 4, QStringLiteral("&Sort Satellites by Arc"));
    QCOMPARE(ColumnTexts(f->Sat(), kSatName), names);
    // The number belongs to the row and not to the satellite: after the sort it still runs from 1
    // to 7.
    QCOMPARE(ColumnTexts(f->Sat(), kSatNo), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    // Each takes its transponders along, and the current one stays current.
    for (int row = 0; row < f->Sat().GetItemCount(); ++row) {
        const QString name = f->Sat().GetItemText(row, kSatName);
        // The list here is the order in the file, where the nth satellite has n transponders:
        // Hispasat at index 2 must have 3. A sort that moved only the names would fail.
        const int expected = QStringList{"Astra 1",  "Astra 2", "Hispasat", "Galaxy",
                                         "Eutelsat", "Pacific", "Intelsat"}
                                 .indexOf(name) +
                             1;
        QCOMPARE(f->dlg->SatelliteList(row)->GetCount(), expected);
    }
    // Row 2 with the London site, row 3 without one. The window's selection, the grid's focus, the
    // transponder grid and the shown satellite must all agree on it.
    const int eutelsat = int(names.indexOf(QStringLiteral("Eutelsat")));
    QCOMPARE(f->dlg->m_nSatSel, eutelsat);
    QCOMPARE(f->Sat().GetFocusedRow(), eutelsat);
    QCOMPARE(f->Tp().GetItemCount(), 5);
    QCOMPARE(f->dlg->ShownSatellite(), eutelsat);
}

// The saved bytes are compared, not only the cells, so undo has to restore the transponders and
// the rest of the list as well.
void TestJobSiteWindow::sortByArcIsOneUndoStep()
{
    SetSite(kLondon);
    f->Open(FiveSatellites());
    const QByteArray before = f->Save();
    f->RightClick(f->Sat(), 0, QStringLiteral("&Sort Satellites by Arc"));
    const QByteArray sorted = f->Save();
    QVERIFY(sorted != before);
    f->dlg->Undo().Undo();
    QCOMPARE(f->Save(), before);
    QCOMPARE(ColumnTexts(f->Sat(), kSatName),
             (QStringList{"Astra 1", "Astra 2", "Hispasat", "Galaxy", "Eutelsat"}));
    // One undo emptied the history, which proves that the sort was recorded as a single step and
    // not as one for each row moved.
    QVERIFY(!f->dlg->Undo().CanUndo());
    f->dlg->Undo().Redo();
    QCOMPARE(f->Save(), sorted);
    // A list already in arc order is no step at all.
    f->RightClick(f->Sat(), 0, QStringLiteral("&Sort Satellites by Arc"));
    // If the second sort had been recorded, this undo would only take that back and the list would
    // still be sorted. Reaching the first state shows that it added nothing.
    f->dlg->Undo().Undo();
    QCOMPARE(f->Save(), before);
}

void TestJobSiteWindow::sortByArcNeedsTwoSatellites()
{
    f->Open(SatelliteAt("Only", 130));
    f->RightClick(f->Sat(), 0);
    // The fallback is the opposite of what is expected, here and below, so an item missing from
    // the menu fails the test instead of passing as disabled or enabled.
    QCOMPARE(f->prompts.menuItems.value(QStringLiteral("&Sort Satellites by Arc"), true), false);
    f->Open(FiveSatellites());
    f->RightClick(f->Sat(), 0);
    QCOMPARE(f->prompts.menuItems.value(QStringLiteral("&Sort Satellites by Arc"), false), true);
    // Not on the transponder grid's menu.
    f->RightClick(f->Tp(), 0);
    QVERIFY(!f->prompts.menuTexts.contains(QStringLiteral("&Sort Satellites by Arc")));
}

void TestJobSiteWindow::printedSheet()
{
    JobSiteSettings site = kLondon;
    // Asks for the transponders on the sheet. Without it there would be no reason to find "10704 H
    // 27500", Eutelsat's fifth record, in the text.
    site.sheetTransponders = true;
    SetSite(site);
    f->Open(FiveSatellites());
    f->prompts.menuPick = QStringLiteral("&Print Job Sheet...");
    ShowBackgroundMenu(*f->dlg);
    QVERIFY(f->prompts.printed.startsWith("%PDF"));
    int pages = 0;
    const QString text = PdfText(f->prompts.printed, &pages);
    // Five satellites with their 15 transponders still have to fit on one page.
    QCOMPARE(pages, 1);
    for (const char* expected : {"Astra 1", "Galaxy", "Eutelsat", "Office: 51.5000N 0.1200W",
                                 "below the horizon", "25.4", "-20.7", "10704 H 27500"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
}

// The suffix decides the format, in capitals or not. The start of the bytes shows which one was
// really written.
void TestJobSiteWindow::exportedSheet_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("pdf") << "job.pdf" << QByteArray("%PDF");
    QTest::newRow("PDF") << "JOB.PDF" << QByteArray("%PDF");
    QTest::newRow("csv") << "job.csv" << QByteArray("No,Name,Position,LNB type,LO low");
}

void TestJobSiteWindow::exportedSheet()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, start);
    SetSite(kLondon);
    // Opened from a named file, because the suggested name of the sheet and the source named on it
    // both come from there. The lambda is called on the spot: it writes the file and hands over
    // its path.
    f->OpenPath([this] {
        const QString path = f->FilePath(QStringLiteral("site list.SAT"));
        WriteFile(path, FiveSatellites());
        return path;
    }());
    f->prompts.sheetSavePath = f->FilePath(file);
    f->prompts.menuPick = QStringLiteral("E&xport Job Sheet...");
    ShowBackgroundMenu(*f->dlg);
    QCOMPARE(f->prompts.sheetSaveSuggested, QStringLiteral("site list.pdf"));
    QFile written(f->prompts.sheetSavePath);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY2(bytes.startsWith(start), bytes.left(80).constData());
    QVERIFY(f->prompts.messages.isEmpty());
    const QString text = start == "%PDF" ? PdfText(bytes) : QString::fromUtf8(bytes);
    // Only the PDF has to name the file the list came from; for the CSV this passes without
    // looking.
    QVERIFY2(text.contains(QLatin1String("site list.SAT")) || start != "%PDF", qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Hispasat")), qPrintable(text));
    // London's azimuth to 28.2E is 145.45, right on the edge between two decimals, so either
    // rounding is accepted.
    QVERIFY2(text.contains(QLatin1String("145.4")) || text.contains(QLatin1String("145.5")),
             qPrintable(text));
}

// No site is set, so this also shows that the export command can be used without one.
void TestJobSiteWindow::exportRefusesOtherSuffixesAndUnwritablePlaces()
{
    f->Open(FiveSatellites());
    f->prompts.sheetSavePath = f->FilePath(QStringLiteral("job.txt"));
    f->prompts.menuPick = QStringLiteral("E&xport Job Sheet...");
    ShowBackgroundMenu(*f->dlg);
    QCOMPARE(f->prompts.messages,
             QStringList{"A job sheet is written as a PDF (.pdf) or a CSV (.csv) file, not as "
                         "\"job.txt\"."});
    // The refusal has to come before anything is written, or an empty file would be left behind.
    QVERIFY(!QFile::exists(f->prompts.sheetSavePath));

    f->prompts.messages.clear();
    // The folder does not exist, so opening the file fails. The reason after the colon comes from
    // the system and can vary, so only the start of the message is compared.
    f->prompts.sheetSavePath = f->FilePath(QStringLiteral("no such folder/job.csv"));
    ShowBackgroundMenu(*f->dlg);
    QCOMPARE(f->prompts.messages.size(), 1);
    QVERIFY2(f->prompts.messages[0].startsWith(
                 QStringLiteral("The job sheet could not be written to \"%1\": ")
                     .arg(f->prompts.sheetSavePath)),
             qPrintable(f->prompts.messages[0]));
    // Cancel writes nothing and says nothing.
    f->prompts.messages.clear();
    // An empty path is what a cancelled file dialog gives.
    f->prompts.sheetSavePath.clear();
    ShowBackgroundMenu(*f->dlg);
    QVERIFY(f->prompts.messages.isEmpty());
}

// Each row sets up a case where what the cells show and what a Save writes could part ways. The
// expected text is a piece of the satellite's line in the CSV, from the LNB type to the switch
// input.
void TestJobSiteWindow::sheetIsTheListAsSaved_data()
{
    using namespace MeterLayout;
    // The list opened, what a person then does, and the CSV row both sheets must have.
    QTest::addColumn<QByteArray>("list");
    // A step is a function run on the open window. Its checks return only from the function
    // itself, so the test has to ask afterwards whether one failed.
    QTest::addColumn<Act>("act");
    QTest::addColumn<QString>("row");
    // Shared by the rows. The later ones change a copy of it, so each starts from the same header.
    const auto plain = HeaderBuilder().Name("Astra").Longitude(192).Byte(kPowerCode, 1);
    const QList<QByteArray> records{Record(10744, 22000, 'V')};
    QTest::newRow("a switch set in the window, saved and opened again")
        << Block(plain, records) << Act([](DialogFixture& f) {
               f.ChooseInCell(f.Sat(), 0, kSatSwitchType, "DiSEqC1.0");
               f.ChooseInCell(f.Sat(), 0, kSatSwitchInput, "Port 3");
               // Saves first and then opens the file just saved. The path is read after Save,
               // inside the lambda, so both steps use the same one.
               f.OpenPath([&f] {
                   f.Save();
                   return f.prompts.savePath;
               }());
               // After reopening the cell reads "None", yet the expected line has Port 3. A sheet
               // built from the cell texts would get this wrong.
               QCOMPARE(f.Sat().GetItemText(0, kSatSwitchInput), QString("None"));
           })
        << "Universal,9750,10600,AUTO,AUTO,DiSEqC1.0,Port 3,";
    QTest::newRow("clicks on Switch Type, then on a Switch Input it does not offer")
        << Block(HeaderBuilder(plain)
                     .Byte(kSwitchTypeCode, 1)
                     .Byte(kPortSelector, 2)
                     .Byte(kDiseqc10Port, 8)
                     .Byte(kDiseqc11Port, 2),
                 records)
        << Act([](DialogFixture& f) {
               QCOMPARE(f.Sat().GetItemText(0, kSatSwitchInput), QString("Port 2"));
               // Nothing is chosen here. Moving through the two cells and on to another grid is
               // enough to turn the Port 2 read from the file into None in what is saved.
               f.Click(f.Sat(), 0, kSatSwitchType);
               f.Click(f.Sat(), 0, kSatSwitchInput);
               f.Click(f.Tp(), 0, kTpFreq);
           })
        << "Universal,9750,10600,AUTO,AUTO,DiSEqC1.0,None,";
    QTest::newRow("a click on the LNB type of a single oscillator it does not offer")
        << Block(HeaderBuilder(plain).Lo(10000, 0).Byte(kToneCode, 0), records)
        << Act([](DialogFixture& f) {
               QCOMPARE(f.Sat().GetItemText(0, kSatLnbType), QString("10000"));
               // Again only clicks. The single oscillator of 10000 becomes Universal with 9750 and
               // 10600, and the sheet must say what would now be saved.
               f.Click(f.Sat(), 0, kSatLnbType);
               f.Click(f.Tp(), 0, kTpFreq);
           })
        << "Universal,9750,10600,AUTO,AUTO,None,None,";
}

void TestJobSiteWindow::sheetIsTheListAsSaved()
{
    // The sheet exported from the window is talvex-sat's sheet of a Save
    // made at that moment, whatever the cells show after the clicks.
    QFETCH(QByteArray, list);
    QFETCH(Act, act);
    QFETCH(QString, row);
    SetSite(kLondon);
    f->Open(list);
    act(*f);
    // Without this the test would go on after a failed step and report later differences that only
    // follow from it.
    if (QTest::currentTestFailed())
        return;
    f->prompts.sheetSavePath = f->FilePath(QStringLiteral("window.csv"));
    f->prompts.menuPick = QStringLiteral("E&xport Job Sheet...");
    ShowBackgroundMenu(*f->dlg);
    QVERIFY(f->prompts.messages.isEmpty());
    QFile written(f->prompts.sheetSavePath);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The window's sheet is made and read before the Save below. In the other order, Save could
    // settle an open edit first and hide a difference.
    const QByteArray window = written.readAll();

    f->Save();
    const QString cli = f->FilePath(QStringLiteral("cli.csv"));
    QProcess sheet;
    // The command-line tool works from the saved file alone and gets the site as the same text the
    // window was given. Its path comes from the build.
    sheet.start(QStringLiteral(TALVEX_SAT_PATH),
                {QStringLiteral("sheet"), f->prompts.savePath, QStringLiteral("-o"), cli,
                 QStringLiteral("--site"), kLondon.coordinates});
    // Also false if the tool could not be started at all.
    QVERIFY(sheet.waitForFinished());
    QVERIFY2(sheet.exitCode() == 0, sheet.readAllStandardError().constData());
    QFile fromFile(cli);
    QVERIFY(fromFile.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(window), QString::fromUtf8(fromFile.readAll()));
    const QStringList lines = QString::fromUtf8(window).split(QStringLiteral("\r\n"));
    QVERIFY2(lines.value(1).contains(row), qPrintable(lines.value(1)));
}

// These tests make real windows, so unlike the tests of the bare functions they need a full
// QApplication.
QTEST_MAIN(TestJobSiteWindow)
#include "tst_jobsitewindow.moc"
