// The window in every shipped language and in a pseudo-translation 40 %
// longer than English: no text cut off without its whole text as a tool tip,
// every text translated, and every translation file finished.

#include "aboutdlg.h"
#include "checklistwindow.h"
#include "comparisonwindow.h"
#include "dialogfixture.h"
#include "downloadwindow.h"
#include "gridcolumns.h"
#include "jobsitedlg.h"
#include "lookangleswindow.h"
#include "listcheck.h"
#include "pseudotranslator.h"
#include "satellitepickerdlg.h"
#include "satellitesxml.h"
#include "testfiles.h"
#include "textfit.h"
#include "translations.h"
#include "unsavedcopiesdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <QXmlStreamReader>

#include <memory>
#include <set>

using namespace GridColumns;

namespace
{
// Runs the real windows under a chosen translator and gathers every fault as a line of text, so
// one failed run lists them all instead of stopping at the first. LanguageScope installs the
// translator and takes it out again; each test that uses it makes it before the windows, so that
// texts fetched while a window is built come from that language. CutTexts and UnmarkedTexts walk a
// window's child widgets, the first measuring texts and the second looking for the
// pseudo-translation's marks. The translation sources themselves are read as XML and checked
// message by message through TranslationForms and FormProblems. Several tests are table-driven,
// with one row for each language or file.
const QString kPseudo = QStringLiteral("pseudo");

// Installs one language's translations for the life of the object.
class LanguageScope
{
public:
    // Needs the application object to exist, since the translators are installed on it. An empty
    // language stands for plain English: Loaded() is then not expected to hold, and callers that
    // pass one must allow for that.
    explicit LanguageScope(const QString& language)
    {
        if (language == kPseudo) {
            m_pseudo = std::make_unique<PseudoTranslator>();
            QCoreApplication::installTranslator(m_pseudo.get());
        } else {
            m_loaded = Translations::Install(*qApp, language, QStringLiteral(TALVEX_QM_FOLDER));
        }
    }
    // Takes down every QTranslator that is a child of the application, not just those this object
    // installed. Two scopes must therefore never overlap: the end of the inner one would strip the
    // outer one's language too.
    ~LanguageScope()
    {
        // The pseudo translator is made without a parent and owned by m_pseudo, so the search of
        // the application's children below does not cover it.
        if (m_pseudo)
            QCoreApplication::removeTranslator(m_pseudo.get());
        // One language can bring more than one translator, the program's own and Qt's.
        // findChildren returns a list of its own, so deleting the children inside the loop is
        // sound.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    bool Loaded() const { return m_pseudo || m_loaded; }

private:
    std::unique_ptr<PseudoTranslator> m_pseudo;
    bool m_loaded = false;
};

// Names a widget by class, object name and window title, so that a line in a long failure list can
// be traced to one control. The three texts go in with a single arg() call, so a "%1" inside a
// title is not filled in again.
QString Describe(const QWidget& widget)
{
    return QStringLiteral("%1 %2 in %3")
        .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName(),
             widget.window()->windowTitle());
}

// A text shown cut must carry its whole text as the control's tool tip.
void CheckCut(const QWidget& widget, const QString& shown, bool fits, QStringList& problems)
{
    // Overflow is tested first, and a tool tip does not excuse it. A text counts as cut on purpose
    // when it ends in the single character U+2026; three typed dots, as in "Co&mpare with
    // File...", do not count.
    if (!fits)
        problems << QStringLiteral("%1: \"%2\" does not fit (%3 px)")
                        .arg(Describe(widget), shown)
                        .arg(widget.width());
    else if (shown.endsWith(QChar(0x2026)) && widget.toolTip().isEmpty())
        problems
            << QStringLiteral("%1: \"%2\" is cut with no tool tip").arg(Describe(widget), shown);
}

// A header may be cut, with a tool tip, only where no translation was made to
// fit: a shipped language's headers show whole.
void CheckHeaders(const CCellEditListCtrl& grid, bool cutAllowed, QStringList& problems)
{
    const QHeaderView* header = grid.horizontalHeader();
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
        const int width = header->sectionSize(column);
        // A hidden column has section size 0 and shows no header, so it has nothing to measure.
        if (width == 0)
            continue;
        const QString text =
            grid.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        const QString tip =
            grid.model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
        // With cutAllowed, a header needing 120 px of 100 passes if its tool tip equals the whole
        // header text. Without it, the same header is reported whatever its tool tip says.
        if (grid.HeaderTextWidth(column) > width && (!cutAllowed || tip != text))
            problems << QStringLiteral("header \"%1\" needs %2 px of %3")
                            .arg(text)
                            .arg(grid.HeaderTextWidth(column))
                            .arg(width);
    }
}

// Every text of a window's controls against the room its control gives it.
QStringList CutTexts(QWidget& window, bool headersMayBeCut)
{
    // Handles buttons, non-empty labels, empty line edits with a placeholder, and the grids'
    // headers. Any other kind of child passes through unmeasured, so a new kind of control with
    // text needs a branch here. The window must be shown first, or its layout has not yet given
    // the controls their final sizes.
    QStringList problems;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the child would show along with the window, so only children
        // hidden on their own account, or inside a hidden parent, are left out.
        if (!widget->isVisibleTo(&window) || widget->width() == 0 || widget->height() == 0)
            continue;
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            CheckCut(*button, button->text(), TextFit::ButtonWidthFor(*button) <= button->width(),
                     problems);
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            // A label that names its field's key draws its text without the "&".
            const int mnemonic =
                label->buddy() ? label->fontMetrics().horizontalAdvance(QLatin1Char('&')) : 0;
            // A wrapping label grows downwards, so its height at the present width is compared. A
            // single-line label is compared by width: if LabelWidthFor gives 90 px and "&" takes
            // 8, a label 84 px wide still fits, since 82 <= 84.
            const bool fits =
                label->wordWrap()
                    ? label->heightForWidth(label->contentsRect().width()) <= label->height()
                    : TextFit::LabelWidthFor(*label) - mnemonic <= label->width();
            CheckCut(*label, label->text(), fits, problems);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget);
                   edit && edit->text().isEmpty() && !edit->placeholderText().isEmpty()) {
            // The box draws its placeholder in what its frame and clear button leave.
            const int room =
                edit->width() -
                2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) - 8 -
                edit->height();
            // For a box 200 px wide and 24 px high with a 2 px frame, room is 200 - 4 - 8 - 24 =
            // 164 px. A placeholder wider than that is reported.
            CheckCut(*edit, edit->placeholderText(),
                     edit->fontMetrics().horizontalAdvance(edit->placeholderText()) <= room,
                     problems);
        } else if (auto* grid = qobject_cast<CCellEditListCtrl*>(widget)) {
            CheckHeaders(*grid, headersMayBeCut, problems);
        }
    }
    return problems;
}

// Texts of a window's controls that no translation reached.
QStringList UnmarkedTexts(QWidget& window)
{
    // Makes sense only while the pseudo-translation is installed, as IsMarked looks for its marks.
    // Check boxes, grid headers, menus and window titles are not looked at here; the test checks
    // those itself.
    QStringList unmarked;
    const auto check = [&](const QString& text) {
        const QString whole = text;
        // Blank texts are let through, as they hold nothing to translate.
        if (!whole.trimmed().isEmpty() && !PseudoTranslator::IsMarked(whole))
            unmarked << whole;
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        // A cut text may have lost its closing mark, so where there is a tool tip, which carries
        // the whole text, that is checked instead. For a line edit only the placeholder counts,
        // because its content is data and not a text of the program.
        const QString tip = widget->toolTip();
        if (auto* button = qobject_cast<QPushButton*>(widget))
            check(tip.isEmpty() ? button->text() : tip);
        else if (auto* label = qobject_cast<QLabel*>(widget))
            check(tip.isEmpty() ? label->text() : tip);
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            check(edit->placeholderText());
    }
    return unmarked;
}

QString TestFile(const QString& name)
{
    return QStringLiteral(TALVEX_SOURCE_DIR "/translations/") + name;
}

QByteArray TwoSatellites()
{
    return PlainBlock("Alpha", 2) + PlainBlock("Bravo", 1);
}

SatXmlFile SomeSatellites()
{
    SatXmlFile file;
    for (int i = 0; i < 3; ++i) {
        SatXmlSatellite satellite;
        satellite.name = QStringLiteral("%1.0E Satellite %1").arg(10 + i);
        satellite.position = 100 + 10 * i;
        satellite.transponders.resize(std::size_t(i + 1));
        for (auto& transponder : satellite.transponders) {
            transponder.frequency = 11000000;
            transponder.symbolRate = 27500000;
        }
        file.satellites.push_back(satellite);
    }
    return file;
}

// The %-placeholders of a text, sorted: "%1 of %n" gives "%1 %n".
QStringList Placeholders(const QString& text)
{
    // The digits are matched greedily, so "%10" is one placeholder and not "%1" with a 0 behind
    // it. Repeats are kept: a source with "%1" twice needs a translation with "%1" twice.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found << match.next().captured(0);
    // Sorting lets a translation change the word order: "%1 of %2" and "%2 von %1" both give "%1
    // %2".
    found.sort();
    return found;
}

// Counts the "&" that mark a key. A doubled "&&" draws a plain ampersand, so it is removed first:
// "Save && E&xit" counts 1. The removal works on a copy, because remove() changes the string it is
// called on.
int Mnemonics(const QString& text)
{
    return int(QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}

// The text of a <translation>, or each of its plural forms.
QStringList TranslationForms(QXmlStreamReader& xml)
{
    // The reader must stand on the start of a translation element, and is left on its end, so the
    // caller's loop carries on with the next message. Broken XML ends the loop as Invalid, and the
    // caller reports it through hasError().
    QStringList forms;
    QString text;
    while (xml.readNext() != QXmlStreamReader::Invalid) {
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"numerusform") {
            // readElementText also consumes the form's end tag, so its characters never reach the
            // plain text above.
            forms << xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"translation") {
            break;
        }
    }
    // With plural forms, the text gathered is just the white space between them and is dropped. An
    // empty translation gives a list holding one empty string, not an empty list, so that
    // FormProblems still sees it and reports it.
    return forms.isEmpty() ? QStringList{text} : forms;
}

// Compares one translated form with its source and returns a line for each rule broken. A blank
// form returns at once, since the other checks would only repeat the same fault.
QStringList FormProblems(const QString& source, const QString& form)
{
    QStringList problems;
    if (form.trimmed().isEmpty())
        return {QStringLiteral("empty: %1").arg(source)};
    // A plural form may spell its number out ("one"), so %n may be missing.
    QStringList wanted = Placeholders(source);
    QStringList found = Placeholders(form);
    // %n is taken out of both lists, while the numbered placeholders must still match exactly. "%n
    // of %1 files" may become "one of %1 files", but losing %1 is reported.
    wanted.removeAll(QStringLiteral("%n"));
    found.removeAll(QStringLiteral("%n"));
    if (wanted != found)
        problems << QStringLiteral("placeholders differ: \"%1\" -> \"%2\"").arg(source, form);
    // Only the number of keys is compared, as the letter may well differ between languages.
    // Clashes between letters are found by menuKeysAreDistinct.
    if (Mnemonics(source) != Mnemonics(form))
        problems << QStringLiteral("mnemonic lost: \"%1\" -> \"%2\"").arg(source, form);
    // In a file filter, the part from "(*" on is read by the file dialog and not only by people.
    // For "Lists (*.SAT)", the translation must end in exactly "(*.SAT)", whatever stands before
    // it.
    const qsizetype pattern = source.indexOf(QStringLiteral("(*"));
    if (pattern >= 0 && !form.endsWith(source.mid(pattern)))
        problems << QStringLiteral("file pattern changed: \"%1\" -> \"%2\"").arg(source, form);
    // Leading and trailing blanks join texts together: a translation keeps them.
    if (source.startsWith(QLatin1Char(' ')) != form.startsWith(QLatin1Char(' ')))
        problems << QStringLiteral("leading blank differs: \"%1\" -> \"%2\"").arg(source, form);
    return problems;
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot named with "_data" first
// to fill the table for its namesake. A slot renamed without its partner loses its rows.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void languageFollowsTheDesktop_data();
    void languageFollowsTheDesktop();
    void everyLanguageIsBuilt();
    void translationFileIsFinished_data();
    void translationFileIsFinished();
    void noTextIsCutOff_data();
    void noTextIsCutOff();
    void menuKeysAreDistinct_data();
    void menuKeysAreDistinct();
    void everyWindowTextIsTranslated();
    void comparisonReportIsTranslated();
    void optionTextsStayAsTheMeterNamesThem();
};

void TestTranslations::languageFollowsTheDesktop_data()
{
    // The column names and types must match the QFETCH lines in the test, which looks them up by
    // name at run time.
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("chosen");
    const auto row = [](const char* name, const QStringList& wanted, const char* chosen) {
        QTest::newRow(name) << wanted << QString::fromLatin1(chosen);
    };
    row("German in Germany", {"de-DE", "de-Latn-DE", "de"}, "de");
    row("Austrian German falls back to German", {"de-AT", "de"}, "de");
    row("first wanted language that is shipped", {"pt-BR", "pt", "ru", "ru-RU"}, "ru");
    // An empty result means no translation. English wins here by standing first, although German
    // is shipped and is also on the list.
    row("English comes first: no translation", {"en-GB", "de", "de-DE"}, "");
    row("English in the US", {"en-US", "en"}, "");
    row("C locale", {"C"}, "");
    row("nothing shipped for the language", {"ja-JP", "ja"}, "");
    row("nothing asked", {}, "");
}

void TestTranslations::languageFollowsTheDesktop()
{
    QFETCH(QStringList, wanted);
    QFETCH(QString, chosen);
    // The list is fixed here, so the rows test the choice alone and do not depend on which
    // translations were built.
    const QStringList shipped{"de", "es", "fr", "it", "nl", "pl", "ru", "tr"};
    QCOMPARE(Translations::Choose(wanted, shipped), chosen);
}

void TestTranslations::everyLanguageIsBuilt()
{
    // Every translation source became a translation the program finds.
    QStringList sources;
    // "talvex_" has 7 characters and ".ts" has 3, hence the 10. "talvex_de.ts" is 12 long, so
    // mid(7, 2) gives "de".
    for (const QString& file :
         QDir(QStringLiteral(TALVEX_SOURCE_DIR "/translations")).entryList({"talvex_*.ts"}))
        sources << file.mid(7, file.size() - 10);
    const QStringList built = Translations::Available(QStringLiteral(TALVEX_QM_FOLDER));
    // The order counts too: entryList sorts by name, so Available must give the languages in that
    // same order.
    QCOMPARE(built, sources);
    // Two empty lists would compare equal, so a wrong folder is caught by this minimum.
    QVERIFY(built.size() >= 8);
    for (const QString& language : built) {
        // Made inside the loop, so each language is gone before the next is installed. Otherwise a
        // catalogue left over could answer for a missing one.
        LanguageScope scope(language);
        // A text that no installed translator knows comes back unchanged from translate(), which
        // is why the check below compares with the English word.
        QVERIFY2(scope.Loaded(), qPrintable(language));
        // Qt's own catalogue came too: the standard buttons speak the language.
        QVERIFY2(QCoreApplication::translate("QPlatformTheme", "Cancel") != u"Cancel",
                 qPrintable(language));
    }
}

void TestTranslations::translationFileIsFinished_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files =
        QDir(QStringLiteral(TALVEX_SOURCE_DIR "/translations")).entryList({"talvex_*.ts"});
    // A wrong folder would leave no rows, and so no file checked.
    QVERIFY(!files.isEmpty());
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << TestFile(file);
}

void TestTranslations::translationFileIsFinished()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList problems;
    QString source;
    int messages = 0;
    // atEnd() also turns true after an XML error, so leaving the loop does not mean the whole file
    // was read; hasError() is asked before the findings are judged.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            // In a message the source stands before its translation, so the last source read
            // belongs to the next translation met.
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            ++messages;
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            // A finished translation carries none of these types. Entries for texts that the
            // program no longer has count as faults too, so they must be removed from the file.
            if (type == u"unfinished" || type == u"obsolete" || type == u"vanished")
                problems << QStringLiteral("%1: %2").arg(type, source);
            for (const QString& form : TranslationForms(xml))
                problems << FormProblems(source, form);
        }
    }
    QVERIFY2(
        !xml.hasError(),
        qPrintable(QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString())));
    // A well-formed file without a single message would otherwise pass with nothing checked.
    QVERIFY(messages > 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestTranslations::noTextIsCutOff_data()
{
    QTest::addColumn<QString>("language");
    // The empty name installs no translation, so this row measures the English texts themselves.
    QTest::newRow("English") << QString();
    QTest::newRow("pseudo") << kPseudo;
    for (const QString& language : Translations::Available(QStringLiteral(TALVEX_QM_FOLDER)))
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::noTextIsCutOff()
{
    QFETCH(QString, language);
    // Declared before the fixture and so destroyed after it: the translators stay in place as long
    // as the windows live.
    const LanguageScope scope(language);
    QVERIFY(language.isEmpty() || scope.Loaded());
    QStringList problems;

    DialogFixture f;
    QVERIFY(f.Show());
    f.Open(TwoSatellites());
    // Only this window's headers may be cut, and only in the pseudo-translation. The windows below
    // pass false in every language.
    problems << CutTexts(*f.dlg, language == kPseudo);

    // show() is used rather than exec(), which would block the test in the dialog's own event
    // loop.
    CAboutDlg about(f.dlg.get());
    about.show();
    problems << CutTexts(about, false);

    CSatellitePickerDlg picker(SomeSatellites(), 64, f.dlg.get());
    picker.show();
    problems << CutTexts(picker, false);

    CUnsavedCopiesDlg copies(
        {QStringLiteral("list.SAT, 12 satellites, changed 2026-12-16 10:00:00")}, f.dlg.get());
    copies.show();
    problems << CutTexts(copies, false);

    auto report = std::make_shared<CReportLines>();
    report->Append(u"a");
    report->Append(u"b");
    CComparisonWindow comparison(f.dlg.get(), QStringLiteral("Compare"), report, f.prompts);
    comparison.show();
    problems << CutTexts(comparison, false);

    CJobSiteDlg site(f.dlg.get(), {});
    site.show();
    problems << CutTexts(site, false);
    // The look angles window is measured twice, without a job site and with one, since what it is
    // given may change what it shows.
    for (const std::optional<JobSite>& where :
         {std::optional<JobSite>(),
          std::optional<JobSite>(JobSite{QStringLiteral("Roof"), 51.5, -0.12, 1.5})}) {
        auto* angles = new CLookAnglesWindow(*f.dlg, where);
        angles->show();
        problems << CutTexts(*angles, false);
        angles->close();
    }
    CDownloadWindow download(f.dlg.get(), f.prompts);
    download.show();
    problems << CutTexts(download, false);
    f.dlg->ListCheck().Open();
    // The result of the check may come later than Open(), so the event loop runs until Current()
    // holds. Measuring before that could catch a window not yet filled.
    QVERIFY(QTest::qWaitFor([&f] { return f.dlg->ListCheck().Current(); }));
    problems << CutTexts(*f.dlg->ListCheck().Window(), false);

    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestTranslations::menuKeysAreDistinct_data()
{
    // Takes over the rows of the other test, so a newly shipped language is covered by both at
    // once.
    noTextIsCutOff_data();
}

void TestTranslations::menuKeysAreDistinct()
{
    QFETCH(QString, language);
    const LanguageScope scope(language);
    DialogFixture f;
    QVERIFY(f.Show());
    f.Open(TwoSatellites());
    // Each entry holds the texts shown together in one menu or window. Keys need to differ only
    // within an entry, so the same letter may serve in two menus.
    QList<QStringList> menus;
    f.RightClick(f.Sat(), 0);
    menus << f.prompts.menuTexts;
    f.RightClick(f.Tp(), 0);
    menus << f.prompts.menuTexts;
    // The event is sent straight to the dialog, so no grid under the point can take it first.
    // Position and global position must name the same spot, hence the mapping.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(600, 660),
                            f.dlg->mapToGlobal(QPoint(600, 660)));
    QApplication::sendEvent(f.dlg.get(), &event);
    menus << f.prompts.menuTexts;
    // The buttons of the list of unsaved copies, Qt's own Cancel aside.
    CUnsavedCopiesDlg copies({QStringLiteral("list.SAT")}, f.dlg.get());
    const QDialogButtonBox* box = copies.findChild<QDialogButtonBox*>();
    QVERIFY(box);
    QStringList buttons;
    // Cancel is left out by its role and not by its text, which differs from language to language.
    for (const QAbstractButton* button : box->buttons())
        if (box->buttonRole(const_cast<QAbstractButton*>(button)) != QDialogButtonBox::RejectRole)
            buttons << button->text();
    // The exact count shows that the search found the expected buttons. With an empty list, the
    // check for clashes would pass without testing anything.
    QCOMPARE(buttons.size(), 2);
    menus << buttons;
    // The Job Site dialog's fields and its box, Qt's OK and Cancel aside.
    CJobSiteDlg site(f.dlg.get(), {});
    QStringList fields;
    // Only a label with a buddy has a working key, which moves the focus to that buddy. Other
    // labels are plain text and need none.
    for (const QLabel* label : site.findChildren<QLabel*>())
        if (label->buddy())
            fields << label->text();
    for (const QCheckBox* box : site.findChildren<QCheckBox*>())
        fields << box->text();
    // A field added to the dialog or taken out changes this count, which must then be adjusted
    // along with it.
    QCOMPARE(fields.size(), 4);
    menus << fields;
    // The download window's labels and buttons, Qt's own among them.
    CDownloadWindow download(f.dlg.get(), f.prompts);
    QStringList keyed;
    for (const QLabel* label : download.findChildren<QLabel*>())
        if (label->buddy() && label->text().contains(QLatin1Char('&')))
            keyed << label->text();
    // Unlike in the lists above, buttons without a key are skipped here rather than reported, so
    // the count below is what notices a lost key.
    for (const QPushButton* button : download.findChildren<QPushButton*>())
        if (!QKeySequence::mnemonic(button->text()).isEmpty())
            keyed << button->text();
    // Source, Address and Download; Qt's Close has no key here.
    QVERIFY2(keyed.size() == 3, qPrintable(keyed.join(u'|')));
    menus << keyed;
    // Every item has a key, and one key one item: a clash makes the key only
    // move between the items.
    for (const QStringList& menu : menus) {
        QStringList keys;
        for (const QString& item : menu) {
            if (item.isEmpty())
                continue; // a separator
            // mnemonic() gives the key in upper case with Alt, so "Co&mpare" and "&Map" both
            // become "Alt+M" and clash.
            const QString key = QKeySequence::mnemonic(item).toString();
            QVERIFY2(!key.isEmpty(), qPrintable(QStringLiteral("no key: %1").arg(item)));
            QVERIFY2(!keys.contains(key),
                     qPrintable(QStringLiteral("%1 clashes in: %2").arg(key, menu.join(u'|'))));
            keys << key;
        }
    }
}

void TestTranslations::everyWindowTextIsTranslated()
{
    const LanguageScope scope(kPseudo);
    DialogFixture f;
    QVERIFY(f.Show());
    f.Open(TwoSatellites());
    QStringList unmarked = UnmarkedTexts(*f.dlg);
    // Headers are painted from the model and are not child widgets with a text, so UnmarkedTexts
    // cannot see them.
    for (int column = 0; column < f.Sat().GetColumnCount(); ++column) {
        const QString header =
            f.Sat().model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        if (f.Sat().horizontalHeader()->sectionSize(column) > 0 &&
            !PseudoTranslator::IsMarked(header))
            unmarked << header;
    }

    // Both grids' menus and the window's own.
    f.RightClick(f.Sat(), 0);
    QStringList menus = f.prompts.menuTexts;
    f.RightClick(f.Tp(), 0);
    menus << f.prompts.menuTexts;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(600, 660),
                            f.dlg->mapToGlobal(QPoint(600, 660)));
    QApplication::sendEvent(f.dlg.get(), &event);
    menus << f.prompts.menuTexts;
    for (const QString& item : menus)
        if (!item.isEmpty() && !PseudoTranslator::IsMarked(item))
            unmarked << item;

    CAboutDlg about(f.dlg.get());
    unmarked << UnmarkedTexts(about);
    CSatellitePickerDlg picker(SomeSatellites(), 64, f.dlg.get());
    unmarked << UnmarkedTexts(picker);
    if (!PseudoTranslator::IsMarked(picker.windowTitle()))
        unmarked << picker.windowTitle();
    // The name of a list is data and would be reported as untranslated. It is given with the marks
    // already on, so only the dialog's own texts can fail.
    CUnsavedCopiesDlg copies({QStringLiteral("[a list~]")}, f.dlg.get());
    unmarked << UnmarkedTexts(copies);
    CJobSiteDlg site(f.dlg.get(), {});
    unmarked << UnmarkedTexts(site);
    // A marked check box adds an empty string, which the removeAll below clears out again. Without
    // that step the list would never be empty and the test would fail each time.
    for (const QCheckBox* box : site.findChildren<QCheckBox*>())
        unmarked << (PseudoTranslator::IsMarked(box->text()) ? QString() : box->text());
    unmarked.removeAll(QString());
    auto* angles = new CLookAnglesWindow(*f.dlg, std::nullopt);
    unmarked << UnmarkedTexts(*angles);
    // A window's title belongs to the window itself, while UnmarkedTexts looks only at its
    // children.
    for (const QString& text : {site.windowTitle(), angles->windowTitle()})
        if (!PseudoTranslator::IsMarked(text))
            unmarked << text;
    for (int column = 0; column < angles->Table().columnCount(); ++column) {
        const QString header = angles->Table().horizontalHeaderItem(column)->text();
        if (!PseudoTranslator::IsMarked(header))
            unmarked << header;
    }
    angles->close();
    CDownloadWindow download(f.dlg.get(), f.prompts);
    unmarked << UnmarkedTexts(download);
    if (!PseudoTranslator::IsMarked(download.windowTitle()))
        unmarked << download.windowTitle();

    // A message: the empty name is refused.
    f.TypeIntoCell(f.Sat(), 0, kSatName, QString());
    // The exact count also shows that no earlier step brought up a message, so constFirst() is the
    // one for the empty name.
    QCOMPARE(f.prompts.messages.size(), 1);
    if (!PseudoTranslator::IsMarked(f.prompts.messages.constFirst()))
        unmarked << f.prompts.messages.constFirst();

    // Compare with File's own file dialog.
    f.dlg->SetUserPrompts(nullptr);
    // The fixture's prompts are detached just above, so every check that reads f.prompts has to
    // come before this point.
    const FileDialogSeen compare = SeeFileDialog([&f] { f.dlg->Comparison().CompareWithFile(); });
    for (const QString& text : {compare.title, compare.accept})
        if (!PseudoTranslator::IsMarked(text))
            unmarked << text;

    // Check List, its title and its findings; the rules keep their names.
    f.dlg->ListCheck().Open();
    QVERIFY(QTest::qWaitFor([&f] { return f.dlg->ListCheck().Current(); }));
    const CCheckListWindow& check = *f.dlg->ListCheck().Window();
    unmarked << UnmarkedTexts(*f.dlg->ListCheck().Window());
    if (!PseudoTranslator::IsMarked(check.windowTitle()))
        unmarked << check.windowTitle();
    const QAbstractItemModel& findings = *check.Findings().model();
    QVERIFY(findings.rowCount() > 0);
    // Row 0 is the satellite's heading and row 1 the first finding under it.
    const QModelIndex satellite = findings.index(0, 0);
    const QModelIndex finding = findings.index(1, 0);
    for (const QModelIndex& row : {satellite, finding}) {
        const QString text = row.data().toString().trimmed(); // findings are set in
        if (!PseudoTranslator::IsMarked(text))
            unmarked << text;
    }
    // The rule's name stands in square brackets at the very end: for a text ending in "[abc]", the
    // part after the last "[" is "abc]", and chopping one character leaves "abc". Taking the last
    // bracket matters because the pseudo-translation puts brackets of its own around the text
    // before it.
    const QString rule = finding.data().toString().section(QLatin1Char('['), -1).chopped(1);
    QVERIFY2(PseudoTranslator::IsMarked(finding.data(Qt::ToolTipRole).toString()),
             qPrintable(finding.data(Qt::ToolTipRole).toString()));
    // RuleIndex finds the rule only by its plain name, so this fails if the name was translated
    // along with the finding.
    QVERIFY2(RuleIndex(rule) >= 0, qPrintable(finding.data().toString()));

    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
}

void TestTranslations::comparisonReportIsTranslated()
{
    const LanguageScope scope(kPseudo);
    DialogFixture f;
    QVERIFY(f.Show());
    f.Open(PlainBlock("Alpha", 2) + PlainBlock("Bravo", 1));
    f.prompts.openPath = f.FilePath(QStringLiteral("other.SAT"));
    // The two lists are given different names for their first satellite, "Alfa" in the file and
    // "Alpha" in the open list. The report is expected to put the file's value on the left of the
    // arrow.
    QVERIFY(WriteFile(f.prompts.openPath, PlainBlock("Alfa", 2) + PlainBlock("Bravo", 1)));
    // The menu shows translated texts, so the pick must be the pseudo form of the whole English
    // text, its "&" and dots included. If the menu text changes, this one must follow.
    f.prompts.menuPick = PseudoTranslator::Pseudo(QStringLiteral("Co&mpare with File..."));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(600, 660),
                            f.dlg->mapToGlobal(QPoint(600, 660)));
    QApplication::sendEvent(f.dlg.get(), &event);
    // The comparison may finish after the menu has closed, so the count is tried again until it is
    // 1 or the time runs out.
    QTRY_COMPARE(f.prompts.comparisons.size(), 1);
    const QStringList lines = f.prompts.comparisons.constFirst().split(QLatin1Char('\n'));
    QVERIFY2(PseudoTranslator::IsMarked(lines.constFirst()), qPrintable(lines.constFirst()));
    // The changed setting by its name in the window's language, its values as they are.
    const QString setting = QStringLiteral("    ") +
                            PseudoTranslator::Pseudo(QStringLiteral("name")) +
                            QStringLiteral(": \"Alfa\" -> \"Alpha\"");
    QVERIFY2(lines.contains(setting), qPrintable(lines.join(QLatin1Char('\n'))));
}

void TestTranslations::optionTextsStayAsTheMeterNamesThem()
{
    const LanguageScope scope(kPseudo);
    DialogFixture f;
    QVERIFY(f.Show());
    f.Open(TwoSatellites());
    f.Click(f.Sat(), 0, kSatLnbType);
    CCellComboBox* dropDown = f.OpenDropDown();
    QVERIFY(dropDown);
    // Under the pseudo-translation a text passed through tr() would come out marked, so an exact
    // match shows that the option was left alone.
    QCOMPARE(dropDown->itemText(0), QStringLiteral("Universal"));
    // Any one of the three is enough, so the test does not depend on which setting the list
    // happens to hold.
    QVERIFY(f.RowTexts(f.Sat(), 0).contains(QStringLiteral("AUTO")) ||
            f.RowTexts(f.Sat(), 0).contains(QStringLiteral("OFF")) ||
            f.RowTexts(f.Sat(), 0).contains(QStringLiteral("ON")));
}

// Supplies main() and the application object that the translators and windows need. The .moc file
// is included after it because a class with Q_OBJECT declared in a .cpp file needs its generated
// code in the same file.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
