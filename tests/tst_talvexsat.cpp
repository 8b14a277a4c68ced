// talvex-sat, run as a person runs it: dump, build and check on real files.

#include "testfiles.h"

#include "headercells.h"
#include "meterreader.h"
#include "meterwriter.h"
#include "optiontables.h"
#include "orbitalposition.h"
#include "satjson.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>

using namespace GridColumns;

// Runs the built talvex-sat program as a child process and compares its exit code, both output
// streams and the files it writes with what the meter library gives for the same bytes. Inputs are
// built in memory with Block, HeaderBuilder and Record or with MeterEncoder, put into one
// temporary folder by Write(), and handed to Sat() or, as a pipe, to SatOnStream(). That folder
// lives as long as the test object, so files a _data slot writes are still there when its rows
// run, and a name used again replaces the earlier file. Across the commands 0 is success; 1 and 2
// separate kinds of failure and differ by command.
class TestTalvexSat : public QObject
{
    Q_OBJECT

private slots:
    void buildOfDumpIsWhatTheEditorSaves_data();
    void buildOfDumpIsWhatTheEditorSaves();
    void brokenFiles_data();
    void brokenFiles();
    void buildRefusesInvalidInput_data();
    void buildRefusesInvalidInput();
    void buildSaysWhatItWritesAsTheEditorDoes_data();
    void buildSaysWhatItWritesAsTheEditorDoes();
    void buildEndsANameAtAZero();
    void buildToAPathThatCannotBeWritten();
    void usageErrors_data();
    void usageErrors();
    void textDumpIsATable();
    void importUpdatesAndAdds();
    void importWritesNothingWhenAnythingIsWrong_data();
    void importWritesNothingWhenAnythingIsWrong();
    void exportThenImportGivesTheSameLists();
    void updatingNeverFailsOnTheCount();
    void addFindsPositionsOnTheCircle();
    void addGivesAnLnbThatReceives();
    void importReadsAPipe();
    void aSatellitesXmlPastTheBoundIsRefused_data();
    void aSatellitesXmlPastTheBoundIsRefused();
    void exportKeepsSharedPositionsApart();
    void exportLeavesOutZeroTransponders();
    void exportLikeAReference();
    void realFileRoundTripLosesNoTransponder_data();
    void realFileRoundTripLosesNoTransponder();
    void outputIsTheSameInEveryLanguage_data();
    void outputIsTheSameInEveryLanguage();
    void lintPrintsFindingsAsCompilersDo();
    void lintAsJson();
    void lintFilters_data();
    void lintFilters();
    void lintTrouble_data();
    void lintTrouble();
    void lintFromASite_data();
    void lintFromASite();
    void lintNamesTheSiteAndTheElevation();
    void lintEscapesControlCharactersInNames();
    void lintOfAnEmptyList();
    void importedTranspondersAreReceived_data();
    void importedTranspondersAreReceived();
    void streamsReadAsTheirBytes_data();
    void streamsReadAsTheirBytes();
    void devicesReadAsTheirBytes_data();
    void devicesReadAsTheirBytes();
    void pathsWithPlaceholders();

private:
    // The result of one finished process. exitCode is -1 after a crash, a value no test expects.
    struct Run {
        int exitCode;
        QByteArray out;
        QByteArray err;
    };
    // Each environment entry is NAME=value and is laid over the inherited environment. The program
    // can be replaced, which the tests use for an installed copy and for bash.
    Run Sat(const QStringList& arguments, const QStringList& environment = {},
            const QString& program = QStringLiteral(TALVEX_SAT_PATH));
    /** Runs arguments with IN replaced by a stream of the file's bytes (see kStreamScript). */
    Run SatOnStream(const QString& kind, const QString& file, const QStringList& arguments);
    // Returns the full path, so a call can stand directly inside an argument list.
    QString Write(const QString& name, const QByteArray& bytes);
    // Shared by the tests of this object. A file that some test requires to be absent must not
    // share its name with one that another test writes.
    QTemporaryDir m_dir;
};

// Starts the program directly, without a shell, so spaces, percent signs and quotes in arguments
// arrive unchanged. It waits up to 60 seconds, then collects both streams whole.
TestTalvexSat::Run TestTalvexSat::Sat(const QStringList& arguments, const QStringList& environment,
                                      const QString& program)
{
    QProcess process;
    // An empty list leaves the process with the environment of the test run itself.
    if (!environment.isEmpty()) {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        // Splits at the first equals sign: the second section runs to the end of the string, so a
        // value may contain more of them. "LANGUAGE=" sets the variable to an empty value instead
        // of removing it.
        for (const QString& variable : environment)
            variables.insert(variable.section(QLatin1Char('='), 0, 0),
                             variable.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(variables);
    }
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// Hands talvex-sat a file's bytes as a stream: each IN among the arguments
// becomes /dev/stdin of a pipe, a <(...) of bash, or a FIFO.
const char* const kStreamScript = R"(sat=$0; file=$1; kind=$2; fifo=$3; shift 3
run() { args=(); for a in "$@"; do [ "$a" = IN ] && a=$in; args+=("$a"); done; "$sat" "${args[@]}"; }
case $kind in
stdin) in=/dev/stdin; cat "$file" | run "$@";;
substitution) exec 3< <(cat "$file"); in=/dev/fd/3; run "$@";;
fifo) rm -f "$fifo"; mkfifo "$fifo"; cat "$file" > "$fifo" & in=$fifo; run "$@";;
esac)";

// With bash -c, the first word after the script becomes $0, so the program, the file, the kind and
// the FIFO path land in $0 to $3. The shift drops the latter three and leaves the program's own
// arguments. In the three cases the program is the last command, so the exit code of the shell is
// the program's. The FIFO's writer runs in the background because opening a FIFO blocks until the
// other end is open too.
TestTalvexSat::Run TestTalvexSat::SatOnStream(const QString& kind, const QString& file,
                                              const QStringList& arguments)
{
    QProcess shell;
    shell.start("bash", QStringList{"-c", kStreamScript, TALVEX_SAT_PATH, file, kind,
                                    m_dir.filePath("list.fifo")} +
                            arguments);
    shell.waitForFinished(60000);
    return {shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1,
            shell.readAllStandardOutput(), shell.readAllStandardError()};
}

// Ends the run with qFatal when the file cannot be written. QVERIFY is no choice here: it leaves
// with a plain return, which a function that returns a value cannot do. The QFile closes on
// return, so a process started afterwards finds all the bytes.
QString TestTalvexSat::Write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A file that cannot be opened yields a marker, not an empty array, so a missing output cannot
// pass for an empty one.
static QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What the editor writes after opening bytes and saving them unchanged.
static QByteArray EditorResave(const QByteArray& bytes)
{
    // The headers go through the text cells and back, so bytes the cells cannot express come out
    // as the editor would write them. That is why tests compare with this result and not with the
    // input.
    const MeterData data = DecodeMeterData(bytes);
    MeterEncoder encoder;
    for (const SatelliteBlock& block : data.satellites)
        encoder.AddSatellite(CellsFromHeader(block.header.data()), block.transponders);
    return encoder.Bytes();
}

// Makes one satellite for each LNB preset and cycles the other options by remainder, so that their
// lists of different lengths combine differently from row to row. At i = 2 the tone, power and
// switch type are option 2 of their tables, the longitude is 194, and there are two transponders:
// 10700 H and 10701 V. The names hold an accented letter, quotes and a backslash, which JSON has
// to escape and restore.
static QByteArray EveryOptionText()
{
    using namespace OptionTables;
    MeterEncoder encoder;
    for (std::size_t i = 0; i < kLnbPresets.size(); ++i) {
        SatelliteCells cells = NewSatelliteCells(int(i));
        cells[kSatName] = QStringLiteral("Sat \u00e9 \"%1\" \\").arg(i);
        cells[kSatLnbType] = QLatin1StringView(kLnbPresets[i].name);
        cells[kSatLoLow] = QLatin1StringView(kLnbPresets[i].loLow);
        cells[kSatLoHigh] = QLatin1StringView(kLnbPresets[i].loHigh);
        cells[kSatTone] = QLatin1StringView(kToneOptions[i % 3]);
        cells[kSatPower] = QLatin1StringView(kPowerOptions[i % 4]);
        cells[kSatSwitchType] = QLatin1StringView(kSwitchTypeOptions[i % 3]);
        cells[kSatPortSelector] = QString::number(i % 3);
        cells[kSatDiseqc10Port] = QLatin1StringView(kSwitchPortOptions[i % 5]);
        cells[kSatDiseqc11Port] = QLatin1StringView(kSwitchPortOptions[i % 17]);
        cells[kSatUserBandSlot] = QLatin1StringView(kUserBandSlotOptions[i % 8]);
        cells[kSatUserBandFrequency] = QLatin1StringView(kUserBandFrequencyOptions[i % 12]);
        cells[kSatKeptSetting] = QString::number(i * 13);
        cells[kSatLong] = QString::number(i * 97);
        cells[kSatDir] = QLatin1StringView(kDirectionOptions[i % 2]);
        CTransponderList list;
        for (int t = 0; t < int(i); ++t)
            list.AddTail({std::uint16_t(20000 + t), std::uint16_t(10700 + t), t % 2 ? 'V' : 'H'});
        encoder.AddSatellite(cells, list);
    }
    return encoder.Bytes();
}

void TestTalvexSat::buildOfDumpIsWhatTheEditorSaves_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("every option text") << EveryOptionText();
    // Sets the header bytes directly by offset, including a byte of 0xFF, so values are covered
    // that the editor's option lists might not produce.
    QTest::newRow("unicable rows")
        << Block(HeaderBuilder().Lnb(10).Byte(48, 2).Word(49, 1420).Byte(55, 10)) +
               Block(HeaderBuilder().Lnb(9).Byte(48, 0xFF)) +
               Block(HeaderBuilder().Lnb(12).Byte(48, 9).Word(49, 2096).Byte(55, 3));
    // Codes without an option text still need some text in the JSON, from which build must arrive
    // at the same byte as the editor.
    QTest::newRow("unknown codes") << Block(
        HeaderBuilder().Byte(41, 7).Byte(42, 200).Byte(39, 30).Byte(40, 17).Byte(37, 2).Lnb(77).Lo(
            12345, 5));
    // Polarity bytes other than H and V, among them zero and 0xFF. The expectation is the editor's
    // save, so the test does not ask for these bytes to come back unchanged.
    QTest::newRow("odd polarity bytes and reserved bytes") << Block(
        HeaderBuilder().Byte(43, 9).Byte(54, 1), {Record(70000, 27500, 'h'), Record(1, 2, '\0'),
                                                  Record(3, 4, char(0xFF)), Record(5, 6, 'V')});
    // The first name has 26 + 2 + 4 = 32 bytes and fills the field with no closing zero. Its
    // literal is split because \xff would otherwise take the digits after it into the escape. The
    // second name gives its length, 3, since a plain C string would end at the zero inside it. The
    // longitudes lie past 1800, at the full circle and at the largest 16-bit value.
    QTest::newRow("names and longitudes")
        << Block(HeaderBuilder()
                     .Name("ABCDEFGHIJKLMNOPQRSTUVWXYZ\xe9\xff"
                           "0123")
                     .Longitude(1801)) +
               Block(HeaderBuilder().Name(QByteArray("a\0b", 3)).Longitude(3600)) +
               Block(HeaderBuilder().Longitude(65535));
    // More than 255 records, so a transponder count kept in one byte would show.
    QTest::newRow("300 transponders") << PlainBlock("Many", 300);
}

// Takes the bytes through dump to JSON and through build back to bytes. Whatever the dump loses or
// build reads differently appears as a difference from the editor's own save.
void TestTalvexSat::buildOfDumpIsWhatTheEditorSaves()
{
    QFETCH(QByteArray, file);
    const QString input = Write("input.SAT", file);
    const Run dump = Sat({"dump", input});
    QCOMPARE(dump.exitCode, 0);
    const QString json = Write("dump.json", dump.out);
    const QString output = m_dir.filePath("built.SAT");
    const Run build = Sat({"build", json, "-o", output});
    QVERIFY2(build.exitCode == 0, build.err.constData());
    // Spaced hex keeps the failure message readable for bytes that do not print.
    QCOMPARE(ReadAll(output).toHex(' '), EditorResave(file).toHex(' '));
}

void TestTalvexSat::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("dumpedSatellites");
    QTest::addColumn<QString>("where");
    // A block is 58 header bytes plus 12 for each record: 58 + 12 = 70 and 58 + 24 = 82, together
    // 152. An extra byte is thus a third header at offset 152. With the last byte cut off, the
    // records of block 2 begin at 70 + 58 = 128 and have 23 of their 24 bytes.
    const QByteArray two = PlainBlock("A", 1) + PlainBlock("B", 2); // 70 + 82 bytes
    QTest::newRow("one byte too long")
        << two + 'x' << 2
        << "block 3: the satellite header at byte offset 152 needs 58 bytes, 1 left";
    // The second satellite is still dumped although its records are incomplete, since its header
    // is whole.
    QTest::newRow("records cut short")
        << two.chopped(1) << 2
        << "block 2: the transponder records at byte offset 128 need 24 bytes, 23 left";
}

// The two commands report the same damage in different places: check on standard output, where its
// verdict belongs, and dump on standard error, because its standard output carries the JSON. Both
// exit with 1.
void TestTalvexSat::brokenFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, dumpedSatellites);
    QFETCH(QString, where);
    const QString path = Write("broken.SAT", file);
    const Run check = Sat({"check", path});
    QCOMPARE(check.exitCode, 1);
    QVERIFY2(check.out.contains(where.toUtf8()), check.out.constData());

    const Run dump = Sat({"dump", path});
    QCOMPARE(dump.exitCode, 1);
    QVERIFY2(dump.err.contains(where.toUtf8()), dump.err.constData());
    // The quoted key appears once for each satellite object, so counting it counts the satellites
    // that were dumped.
    QCOMPARE(dump.out.count("\"name\""), dumpedSatellites);
    QVERIFY(QJsonDocument::fromJson(dump.out).isObject()); // still whole JSON

    const Run whole = Sat({"check", Write("whole.SAT", PlainBlock("A", 1) + PlainBlock("B", 2))});
    QCOMPARE(whole.exitCode, 0);
    QVERIFY2(whole.out.contains("2 satellites, 3 transponders, 152 bytes"), whole.out.constData());
    // One satellite with one transponder checks the singular words. The match runs to the end of
    // the output, so nothing may follow the summary.
    const Run one = Sat({"check", Write("one.SAT", PlainBlock("A", 1))});
    QVERIFY2(one.out.endsWith(": whole: 1 satellite, 1 transponder, 70 bytes\n"),
             one.out.constData());
}

void TestTalvexSat::buildRefusesInvalidInput_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    // A valid list that the rows damage in one place. QByteArray::replace changes its own array
    // and replaces all matches, so the rows work on a copy and use patterns found once: 9750
    // followed by a comma and "polarity" is the transponder's number, while the LO cells hold 9750
    // in quotes.
    const QByteArray good = QByteArray(R"({"satellites": [{"name": "A", "longitude": "0",
        "direction": "W", "lnbType": "Universal", "loLow": "9750", "loHigh": "10600",
        "tone": "AUTO", "power": "OFF", "switchType": "None", "portSelector": "0",
        "switchInput": "None", "keptSetting": "0", "customLoLow": "9750",
        "customLoHigh": "10600", "diseqc10Port": "None", "diseqc11Port": "None",
        "userBandSlot": "1", "userBandFrequency": "1210", "unicablePosition": "unicable_A1",
        "transponders": [{"frequency": 9750, "polarity": "H", "symbolRate": 10600}]}]})");
    // The fault is on the third line, which checks that the place is given as line and column, not
    // as a bare offset.
    QTest::newRow("not JSON") << QByteArray("{\n  \"satellites\": [\n    {,}") << "line 3, column";
    QTest::newRow("no satellites") << QByteArray("{}") << "satellites: missing";
    QTest::newRow("missing key") << QByteArray(good).replace(R"("tone": "AUTO",)", "")
                                 << "satellites[0].tone: missing";
    // The cells are texts in the JSON, so a number is refused even where its value would be right.
    QTest::newRow("wrong type") << QByteArray(good).replace(R"("longitude": "0")",
                                                            R"("longitude": 0)")
                                << "satellites[0].longitude: must be a string";
    QTest::newRow("frequency out of range")
        << QByteArray(good).replace("9750, \"polarity\"", "70000, \"polarity\"")
        << "satellites[0].transponders[0].frequency: must be a whole number from 0 to 65535";
    // Far beyond the integer types: the range has to be tested before the number is converted, as
    // converting such a double to an integer is undefined in C++.
    QTest::newRow("a number past every integer")
        << QByteArray(good).replace("9750, \"polarity\"", "6.81e+98, \"polarity\"")
        << "satellites[0].transponders[0].frequency: must be a whole number from 0 to 65535";
    QTest::newRow("a fraction") << QByteArray(good).replace("10600}", "10600.5}")
                                << "satellites[0].transponders[0].symbolRate: must be a whole";
    QTest::newRow("polarity missing") << QByteArray(good).replace(R"("polarity": "H", )", "")
                                      << "satellites[0].transponders[0].polarity: missing";
    // The name is the euro sign written as its UTF-8 bytes. An ordinary literal is used because a
    // raw one would keep the \x escapes as text.
    QTest::newRow("name the file cannot hold")
        << QByteArray(good).replace(R"("name": "A")", "\"name\": \"\xe2\x82\xac\"")
        << "satellites[0].name: holds a character the file cannot store";
    // Cells Save would write as another value than they show.
    QTest::newRow("LO past 16 bits")
        << QByteArray(good)
               .replace(R"("lnbType": "Universal")", R"("lnbType": "Customised")")
               .replace(R"("loLow": "9750")", R"("loLow": "70000")")
        << "satellites[0].loLow \"70000\" is not a whole number from 0 to 65535";
    // Type and LO contradict each other. The saved block would come back as type 5750, so the type
    // cell would not survive and the build is refused.
    QTest::newRow("Universal with LO 5750")
        << QByteArray(good).replace(R"("loLow": "9750")", R"("loLow": "5750")")
        << "satellites[0].lnbType \"Universal\" is saved as a value that reads back as \"5750\"";
    QTest::newRow("an LNB type naming nothing")
        << QByteArray(good).replace(R"("lnbType": "Universal")", R"("lnbType": "\u0001")")
        << "satellites[0].lnbType \"\x01\" is saved as a value that reads back as \"Universal\"";
    QTest::newRow("Long past 16 bits")
        << QByteArray(good).replace(R"("longitude": "0")", R"("longitude": "66666")")
        << "satellites[0].longitude \"66666\" is not a whole number from 0 to 65535";
    // 37 characters against a field of 32: the name is refused, not cut.
    QTest::newRow("a name past 32 characters")
        << QByteArray(good).replace(R"("name": "A")", "\"name\": \"" + QByteArray(37, 'N') + "\"")
        << "satellites[0].name \"" + QString(37, 'N') +
               "\" is longer than the 32 characters the file holds";
    // The slot has to fit a byte: 300 - 256 = 44. loLow changes along with it, because a Unicable
    // type carries its slot in that cell as well.
    QTest::newRow("a Unicable slot past a byte")
        << QByteArray(good)
               .replace(R"("lnbType": "Universal")", R"("lnbType": "unicable_A1")")
               .replace(R"("loLow": "9750")", R"("loLow": "300")")
               .replace(R"("userBandSlot": "1")", R"("userBandSlot": "300")")
        << "satellites[0].userBandSlot \"300\" is saved as a value that reads back as \"44\"";
}

// Pairs of a text in the good JSON and its replacement, with the note that build must print. These
// values are written as the editor would write them, unlike those in the rows for refused input.
void TestTalvexSat::buildSaysWhatItWritesAsTheEditorDoes_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("note");
    QTest::newRow("a tone code no option names")
        << QByteArray(R"("tone": "AUTO")") << QByteArray(R"("tone": "Code 7")")
        << "satellites[0].tone \"Code 7\" matches no option: Save writes code 0";
    // Option texts are matched with their case, so "off" is not OFF.
    QTest::newRow("a power text no option names")
        << QByteArray(R"("power": "OFF")") << QByteArray(R"("power": "off")")
        << "satellites[0].power \"off\" matches no option: Save writes code 0";
    // The text names a port, but one without a code for this kind of switch, so it falls back to 0
    // as an unknown text does.
    QTest::newRow("a DiSEqC 1.0 port Save drops")
        << QByteArray(R"("diseqc10Port": "None")") << QByteArray(R"("diseqc10Port": "Port 6")")
        << "satellites[0].diseqc10Port \"Port 6\" has no code for a DiSEqC 1.0 switch: Save "
           "writes code 0";
    QTest::newRow("a switch input Save does not keep")
        << QByteArray(R"("switchInput": "None")") << QByteArray(R"("switchInput": "Port 2")")
        << "satellites[0].switchInput \"Port 2\" is saved as a value that reads back as \"None\"";
    // 1900 tenths west is past the half circle: 3600 - 1900 = 1700 tenths east, the same point in
    // the sky.
    QTest::newRow("a longitude above 1800")
        << QByteArray(R"("longitude": "0")") << QByteArray(R"("longitude": "1900")")
        << "satellites[0].longitude \"1900 W\" is saved as a value that reads back as \"1700 E\"";
    QTest::newRow("a direction no option names")
        << QByteArray(R"("direction": "W")") << QByteArray(R"("direction": "w")")
        << "satellites[0].direction \"w\" is saved as a value that reads back as \"E\"";
    // The fallback code 86 is the letter V.
    QTest::newRow("a polarity no option names")
        << QByteArray(R"("polarity": "H")") << QByteArray(R"("polarity": "X")")
        << "satellites[0].transponders[0].polarity \"X\" matches no option: Save writes code 86";
    // The expected 210 fits a byte that holds the slot less one: -45 - 1 + 256 = 210. The row for
    // slot 300 agrees: 300 - 1 - 256 = 43, shown again as 44.
    QTest::newRow("a user band slot no option names")
        << QByteArray(R"("lnbType": "Universal", "loLow": "9750", "loHigh": "10600")")
        << QByteArray(R"("lnbType": "unicable_A2", "loLow": "-45", "loHigh": "1420")")
        << "satellites[0].userBandSlot \"-45\" matches no option: Save writes code 210";
    QTest::newRow("an emptied LNB type")
        << QByteArray(R"("lnbType": "Universal")") << QByteArray(R"("lnbType": "")")
        << "satellites[0].lnbType \"\" is saved as a value that reads back as \"Universal\"";
}

// Builds the expected bytes inside the test from the same JSON, through SatJson and MeterEncoder,
// then compares them with what the program wrote. The same input is run again with --strict, where
// the note turns into an error.
void TestTalvexSat::buildSaysWhatItWritesAsTheEditorDoes()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, note);
    QByteArray json = R"({"satellites": [{"name": "A", "longitude": "0",
        "direction": "W", "lnbType": "Universal", "loLow": "9750", "loHigh": "10600",
        "tone": "AUTO", "power": "OFF", "switchType": "None", "portSelector": "0",
        "switchInput": "None", "keptSetting": "0", "customLoLow": "9750",
        "customLoHigh": "10600", "diseqc10Port": "None", "diseqc11Port": "None",
        "userBandSlot": "1", "userBandFrequency": "1210", "unicablePosition": "unicable_A1",
        "transponders": [{"frequency": 9750, "polarity": "H", "symbolRate": 10600}]}]})";
    json.replace(from, to);
    // The Unicable row changes the LO cells, which in such a row carry the slot and the user band
    // frequency. The separate user band cells have to follow, or the two would disagree.
    if (QByteArray(to).contains("unicable_A2"))
        json.replace(R"("userBandSlot": "1", "userBandFrequency": "1210")",
                     R"("userBandSlot": "-45", "userBandFrequency": "1420")");
    const QString input = Write("noted.json", json);

    // Written as the editor saves the same cells, and said.
    std::vector<SatJson::ParsedSatellite> satellites;
    QString error;
    QVERIFY2(SatJson::Parse(json, satellites, error), qPrintable(error));
    MeterEncoder encoder;
    encoder.AddSatellite(satellites[0].cells, satellites[0].transponders);
    const QString output = m_dir.filePath("noted.SAT");
    const Run build = Sat({"build", input, "-o", output});
    QCOMPARE(build.exitCode, 0);
    // Compares the whole of standard error, so a second note or a stray warning also fails.
    QCOMPARE(build.err, "talvex-sat: " + input.toUtf8() + ": note: " + note.toUtf8() + "\n");
    QCOMPARE(ReadAll(output).toHex(' '), encoder.Bytes().toHex(' '));

    // --strict refuses it and writes nothing.
    const QString kept = Write("strict.SAT", "old content");
    // The output file exists beforehand with known content, which shows that a refusal neither
    // empties nor replaces it.
    const Run strict = Sat({"build", input, "-o", kept, "--strict"});
    QCOMPARE(strict.exitCode, 1);
    QCOMPARE(strict.err, "talvex-sat: " + input.toUtf8() + ": " + note.toUtf8() + "\n");
    QCOMPARE(ReadAll(kept), QByteArray("old content"));
}

// The output path already holds a file, so the last check covers more than absence: a refused
// build must leave the earlier content as it was.
void TestTalvexSat::buildRefusesInvalidInput()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    const QString output = Write("kept.SAT", "old content");
    const Run build = Sat({"build", Write("bad.json", json), "-o", output});
    QCOMPARE(build.exitCode, 1);
    QVERIFY2(build.err.contains(message.toUtf8()), build.err.constData());
    QCOMPARE(ReadAll(output), QByteArray("old content"));
}

void TestTalvexSat::buildEndsANameAtAZero()
{
    // As the file's name field ends at its first zero byte: nothing after it is kept unseen.
    const QByteArray json = R"({"satellites": [{"name": "Seen\u0000Hidden", "longitude": "0",
        "direction": "W", "lnbType": "Universal", "loLow": "9750", "loHigh": "10600",
        "tone": "AUTO", "power": "OFF", "switchType": "None", "portSelector": "0",
        "switchInput": "None", "keptSetting": "0", "customLoLow": "9750",
        "customLoHigh": "10600", "diseqc10Port": "None", "diseqc11Port": "None",
        "userBandSlot": "1", "userBandFrequency": "1210", "unicablePosition": "unicable_A1",
        "transponders": []}]})";
    const QString output = m_dir.filePath("zero.SAT");
    const Run build = Sat({"build", Write("zero.json", json), "-o", output});
    QCOMPARE(build.exitCode, 0);
    // Cutting the name at the zero is not announced, unlike the changes that earn a note.
    QCOMPARE(build.err, QByteArray());
    // The name field is the first 32 bytes of a block. The remainder after "Seen" must be zeros,
    // so the hidden part cannot linger in the padding.
    QCOMPARE(ReadAll(output).left(32), QByteArray("Seen").leftJustified(32, '\0'));
}

void TestTalvexSat::buildToAPathThatCannotBeWritten()
{
    const QString json = Write("empty.json", R"({"satellites": []})");
    // The folders are missing. Build has to report that and must not create them or the file.
    const Run missingFolder = Sat({"build", json, "-o", m_dir.filePath("no/such/file.SAT")});
    QCOMPARE(missingFolder.exitCode, 1);
    QVERIFY(!QFile::exists(m_dir.filePath("no/such/file.SAT")));
    // Here the output path is an existing folder, which must still be a folder after the failed
    // build.
    const Run folder = Sat({"build", json, "-o", m_dir.path()});
    QCOMPARE(folder.exitCode, 1);
    QVERIFY(QFileInfo(m_dir.path()).isDir());
}

namespace
{
// Declared ahead for importedTranspondersAreReceived. The definition stands in a later unnamed
// namespace, which within one source file is the same namespace.
int TransponderCount(const QByteArray& meterFile);

// The positions a satellites.xml's names begin with ("19.2E"), each once, in file order.
QStringList LeadingPositions(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    QStringList positions;
    // The loop also ends on malformed XML, since atEnd() is true after an error. The list is then
    // merely short, which the callers catch with their least number of positions.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == QLatin1StringView("sat")) {
            // Takes the text before the first space: "19.2E Astra 1N/1P" gives "19.2E". A name
            // without a leading position gives its first word, so a caller that needs a position
            // still has to parse the text.
            const QString position =
                reader.attributes().value("name").toString().section(' ', 0, 0);
            if (!positions.contains(position))
                positions << position;
        }
    }
    return positions;
}
} // namespace

// A list for lint: a Universal satellite at 19.2E whose 22K is OFF, with one
// high-band transponder, and a clean one at 13.0E whose LNB power is OFF.
static QByteArray LintList()
{
    MeterEncoder encoder;
    SatelliteCells astra = NewSatelliteCells(0);
    astra[kSatName] = QStringLiteral("ASTRA 1KR");
    astra[kSatLong] = QStringLiteral("192");
    astra[kSatDir] = QStringLiteral("E");
    // With the tone fixed to OFF a Universal LNB stays on its low oscillator. 12188 MHz lies above
    // the switching point of 11700, so this yields one warning for the satellite and one error for
    // its transponder.
    astra[kSatTone] = QStringLiteral("OFF");
    astra[kSatPower] = QStringLiteral("AUTO");
    CTransponderList astraList;
    // TransponderEntry takes the symbol rate first, then the frequency. Record() in the other
    // tests takes the frequency first.
    astraList.AddTail({27500, 12188, 'H'});
    encoder.AddSatellite(astra, astraList);
    // Power is not set here: the default of a new satellite is OFF, and the power-off finding
    // rests on that.
    SatelliteCells hotBird = NewSatelliteCells(1);
    hotBird[kSatName] = QStringLiteral("Hot Bird");
    hotBird[kSatLong] = QStringLiteral("130");
    hotBird[kSatDir] = QStringLiteral("E");
    CTransponderList hotBirdList;
    hotBirdList.AddTail({27500, 11000, 'V'});
    encoder.AddSatellite(hotBird, hotBirdList);
    return encoder.Bytes();
}

// Fixes the text form exactly, including the order: a satellite's own findings come before those
// of its transponders, and satellites follow the list. Scripts that read the output line by line
// depend on both.
void TestTalvexSat::lintPrintsFindingsAsCompilersDo()
{
    const QString path = Write("lint.SAT", LintList());
    const Run run = Sat({"lint", path});
    // Findings give exit code 1; trouble with the arguments or the file gives 2, as lintTrouble
    // checks.
    QCOMPARE(run.exitCode, 1);
    const QString expected =
        QStringLiteral(
            "%1: sat 1 \"ASTRA 1KR\": warning: 22K is OFF on a Universal LNB: nothing from "
            "11700 MHz up is received [tone-fixed]\n"
            "%1: sat 1 \"ASTRA 1KR\", tp 1: error: 12188 MHz needs LO HIGH 10600, but 22K is "
            "OFF [not-received]\n"
            "%1: sat 2 \"Hot Bird\": warning: LNB power is OFF: the LNB needs power from "
            "elsewhere [power-off]\n"
            "%1: 1 error, 2 warnings, 0 notes\n")
            .arg(path);
    QCOMPARE(QString::fromUtf8(run.out), expected);
}

// Satellites and transponders are numbered from 1 as in the text form, while the findings array is
// indexed from 0. So at(1) is the finding about satellite 1, transponder 1.
void TestTalvexSat::lintAsJson()
{
    const Run run = Sat({"lint", Write("lint.SAT", LintList()), "--format", "json"});
    QCOMPARE(run.exitCode, 1);
    QJsonParseError error;
    const QJsonObject report = QJsonDocument::fromJson(run.out, &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, run.out.constData());
    QCOMPARE(report.value("errors").toInt(), 1);
    QCOMPARE(report.value("warnings").toInt(), 2);
    QCOMPARE(report.value("notes").toInt(), 0);
    const QJsonArray findings = report.value("findings").toArray();
    QCOMPARE(findings.size(), 3);
    const QJsonObject notReceived = findings.at(1).toObject();
    QCOMPARE(notReceived.value("rule").toString(), QStringLiteral("not-received"));
    QCOMPARE(notReceived.value("severity").toString(), QStringLiteral("error"));
    QCOMPARE(notReceived.value("satellite").toInt(), 1);
    QCOMPARE(notReceived.value("transponder").toInt(), 1);
    QCOMPARE(notReceived.value("message").toString(),
             QStringLiteral("12188 MHz needs LO HIGH 10600, but 22K is OFF"));
    // A finding about a satellite as a whole keeps the key with a null value. Reading it with
    // toInt() would give 0 and hide the difference.
    QVERIFY(findings.at(2).toObject().value("transponder").isNull());
    QCOMPARE(findings.at(2).toObject().value("satellite").toInt(), 2);
}

void TestTalvexSat::lintFilters_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("errors only") << QStringList{"--severity", "error"}
                                 << QStringList{"not-received"} << 1;
    // The severity is a lower limit: warning lets errors through as well.
    QTest::newRow("warnings and errors")
        << QStringList{"--severity", "warning"}
        << QStringList{"tone-fixed", "not-received", "power-off"} << 1;
    QTest::newRow("ignored rules")
        << QStringList{"--ignore", "tone-fixed,power-off"} << QStringList{"not-received"} << 1;
    // A repeated --ignore adds to the first and does not replace it. With the three rules gone
    // nothing is printed, and the exit code falls to 0.
    QTest::newRow("ignored twice")
        << QStringList{"--ignore",     "tone-fixed,power-off", "--ignore",
                       "not-received", "--severity",           "warning"}
        << QStringList{} << 0;
}

// The exit code follows the findings left after filtering, not those the list has.
void TestTalvexSat::lintFilters()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, rules);
    QFETCH(int, exitCode);
    const Run run =
        Sat(QStringList{"lint", Write("lint.SAT", LintList()), "--format", "json"} + options);
    QCOMPARE(run.exitCode, exitCode);
    const QJsonObject report = QJsonDocument::fromJson(run.out).object();
    QStringList found;
    for (const QJsonValue finding : report.value("findings").toArray())
        found << finding.toObject().value("rule").toString();
    QCOMPARE(found, rules);
    // The counts are of what was printed.
    QCOMPARE(report.value("errors").toInt() + report.value("warnings").toInt() +
                 report.value("notes").toInt(),
             rules.size());
}

void TestTalvexSat::lintTrouble_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("says");
    // The list itself is readable, so in the rows that use it the option alone can be the cause of
    // the failure.
    const QString list = Write("lint.SAT", LintList());
    QTest::newRow("unknown rule") << QStringList{"lint", list, "--ignore", "tone-fixed,frob"}
                                  << QByteArray("no rule is called 'frob'");
    QTest::newRow("unknown severity") << QStringList{"lint", list, "--severity", "fatal"}
                                      << QByteArray("--severity is error, warning or note");
    QTest::newRow("unknown format")
        << QStringList{"lint", list, "--format", "xml"} << QByteArray("--format is text or json");
    QTest::newRow("no file") << QStringList{"lint"} << QByteArray("lint takes one FILE");
    QTest::newRow("a file that is not there")
        << QStringList{"lint", "/no/such.SAT"} << QByteArray("/no/such.SAT");
    // Three bytes less cut into the last record of the second satellite. A list that cannot be
    // read whole is not linted in part.
    QTest::newRow("a broken file")
        << QStringList{"lint", Write("broken.SAT", LintList().chopped(3))}
        << QByteArray("broken at block 2");
    // The degree sign is compared as UTF-8 bytes, as this source and the program's output hold it.
    QTest::newRow("a site at latitude 91") << QStringList{"lint", list, "--site", "91,0"}
                                           << QByteArray("--site: Latitude \"91\": past 90°.");
    QTest::newRow("a site in words")
        << QStringList{"lint", list, "--site", "London"}
        << QByteArray("--site: \"London\" is not a latitude and a longitude");
    QTest::newRow("a site without a value")
        << QStringList{"lint", list, "--site"} << QByteArray("Missing value after '--site'");
}

// The cases must exit with 2, which a script can tell from a list with findings, and must print
// nothing on standard output, where a partial report could be mistaken for a result.
void TestTalvexSat::lintTrouble()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, says);
    const Run run = Sat(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(says), run.err.constData());
    QVERIFY(run.out.isEmpty());
}

void TestTalvexSat::lintFromASite_data()
{
    // ASTRA 1KR is at 19.2E, Hot Bird at 13.0E.
    QTest::addColumn<QStringList>("site");
    QTest::addColumn<QStringList>("rules");
    const QStringList withoutSite{"tone-fixed", "not-received", "power-off"};
    QTest::newRow("no site") << QStringList{} << withoutSite;
    QTest::newRow("London sees both well")
        << QStringList{"--site", "51.5074,-0.1278"} << withoutSite;
    // The value starts with a minus sign, which an option parser could take for another option.
    // This row checks the separate form, the next one the form with an equals sign.
    QTest::newRow("a minus sign first: Sydney sees neither")
        << QStringList{"--site", "-33.87,151.21"}
        << QStringList{"tone-fixed", "not-visible", "not-received", "power-off", "not-visible"};
    QTest::newRow("with =") << QStringList{"--site=-33.87,151.21"}
                            << QStringList{"tone-fixed", "not-visible", "not-received", "power-off",
                                           "not-visible"};
    // Uses the other notation for a site, with letters and a space. At 90E the satellites at 19.2E
    // and 13.0E are 70.8 and 77.0 degrees of longitude away, one just above the horizon and one
    // just below.
    QTest::newRow("one low, one below the horizon")
        << QStringList{"--site", "51.5N 90E"}
        << QStringList{"tone-fixed", "low-elevation", "not-received", "power-off", "not-visible"};
}

// Checks the order of the rules as well as their presence: a finding about visibility stands after
// the satellite's settings and before its transponders.
void TestTalvexSat::lintFromASite()
{
    QFETCH(QStringList, site);
    QFETCH(QStringList, rules);
    const Run run =
        Sat(QStringList{"lint", Write("lint.SAT", LintList()), "--format", "json"} + site);
    QVERIFY2(run.exitCode == 1, run.err.constData());
    QStringList found;
    for (const QJsonValue finding :
         QJsonDocument::fromJson(run.out).object().value("findings").toArray())
        found << finding.toObject().value("rule").toString();
    QCOMPARE(found, rules);
}

void TestTalvexSat::lintNamesTheSiteAndTheElevation()
{
    const QString path = Write("lint.SAT", LintList());
    // Ignoring the three findings that do not depend on the site leaves the two that do. The
    // thresholds show in their texts: 3.1 degrees is under 5 and a warning, -0.7 is under 0 and an
    // error.
    const Run run =
        Sat({"lint", path, "--site", "51.5N 90E", "--ignore", "tone-fixed,not-received,power-off"});
    QCOMPARE(run.exitCode, 1);
    const QString expected =
        QStringLiteral("%1: sat 1 \"ASTRA 1KR\": warning: elevation 3.1° from 51.5000N 90.0000E, "
                       "under 5° [low-elevation]\n"
                       "%1: sat 2 \"Hot Bird\": error: below the horizon from 51.5000N 90.0000E: "
                       "elevation -0.7° [not-visible]\n"
                       "%1: 1 error, 1 warning, 0 notes\n")
            .arg(path);
    QCOMPARE(QString::fromUtf8(run.out), expected);
}

void TestTalvexSat::lintEscapesControlCharactersInNames()
{
    // A line feed in a name would forge a finding of its own for a script
    // that reads lint line by line: it shows as dump's table shows it.
    MeterEncoder encoder;
    SatelliteCells cells = NewSatelliteCells(0);
    cells[kSatName] = QStringLiteral("A\nB: error\t\\");
    CTransponderList list;
    list.AddTail({27500, 11000, 'V'});
    encoder.AddSatellite(cells, list);
    const QString path = Write("names.SAT", encoder.Bytes());
    const Run run = Sat({"lint", path});
    QCOMPARE(run.exitCode, 1);
    // The line feed becomes \x0A and the tab \x09, while a backslash is doubled, so a name that
    // really contains the characters \x0A cannot be confused with an escaped line feed.
    QCOMPARE(QString::fromUtf8(run.out),
             QStringLiteral("%1: sat 1 \"A\\x0AB: error\\x09\\\\\": warning: LNB power is OFF: "
                            "the LNB needs power from elsewhere [power-off]\n"
                            "%1: 0 errors, 1 warning, 0 notes\n")
                 .arg(path));
    // Dump's table has to use the same escapes, so a name found in one output can be searched for
    // in the other.
    const Run dump = Sat({"dump", path, "--format", "text"});
    QVERIFY2(dump.out.contains("A\\x0AB: error\\x09\\\\"), dump.out.constData());
}

void TestTalvexSat::lintOfAnEmptyList()
{
    // No satellites is no clean bill: a note about the list as a whole.
    const QString path = Write("empty.SAT", QByteArray());
    // An empty file is a valid list with no satellites, so this is a finding with exit code 1 and
    // not a file that cannot be read.
    const Run text = Sat({"lint", path});
    QCOMPARE(text.exitCode, 1);
    QCOMPARE(QString::fromUtf8(text.out),
             QStringLiteral("%1: note: the list has no satellites: the meter has nothing to tune "
                            "to [empty-list]\n"
                            "%1: 0 errors, 0 warnings, 1 note\n")
                 .arg(path));
    const Run json = Sat({"lint", path, "--format", "json"});
    QCOMPARE(json.exitCode, 1);
    const QJsonArray findings =
        QJsonDocument::fromJson(json.out).object().value("findings").toArray();
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings.at(0).toObject().value("rule").toString(), QStringLiteral("empty-list"));
    // With both numbers null the finding belongs to the list, in contrast to those about a
    // satellite, which leave out just the transponder.
    QVERIFY(findings.at(0).toObject().value("satellite").isNull());
    QVERIFY(findings.at(0).toObject().value("transponder").isNull());
    // The empty list has no other finding, so ignoring this one gives exit code 0.
    QCOMPARE(Sat({"lint", path, "--ignore", "empty-list"}).exitCode, 0);
}

// A satellites.xml cut from the published one, kept with the tests, and the
// published file itself where it lies beside the source tree; with the
// least each must hold, so that a file read as nearly empty fails.
namespace
{
// The first pair of numbers belongs to the cut file, the second to the published one. The tests
// ask for strictly more than these.
void AddRealFileRows(int cutPositions, int cutTransponders, int positions, int transponders)
{
    QTest::addColumn<QString>("real");
    QTest::addColumn<int>("leastPositions");
    QTest::addColumn<int>("leastTransponders");
    QTest::newRow("cut from the published file")
        << QStringLiteral(TALVEX_SOURCE_DIR "/tests/data/satellites-cut.xml") << cutPositions
        << cutTransponders;
    QTest::newRow("the published file")
        << QStringLiteral(TALVEX_SOURCE_DIR "/../shared/data/satellites.xml") << positions
        << transponders;
}
} // namespace

void TestTalvexSat::importedTranspondersAreReceived_data()
{
    AddRealFileRows(40, 120, 100, 1500);
}

void TestTalvexSat::importedTranspondersAreReceived()
{
    // A list of Universal satellites at every position of a real file,
    // updated from it: the check agrees with the import on what each LNB
    // receives.
    QFETCH(QString, real);
    QFETCH(int, leastPositions);
    QFETCH(int, leastTransponders);
    if (!QFile::exists(real))
        QSKIP("the published satellites.xml is not beside the source tree");
    // Where each entry really is, as the import takes it.
    QList<int> positions;
    // Different texts can mean one position, so duplicates are removed again after parsing. Texts
    // that are no position are left out.
    for (const QString& text : LeadingPositions(real)) {
        int position = 0;
        if (ParsePosition(text, position) && !positions.contains(position))
            positions << position;
    }
    // Without this and the check at the end, a file read as empty would pass, because the loop
    // would have nothing to compare.
    QVERIFY(positions.size() > leastPositions);
    int transponders = 0;
    // Splits the positions over several lists. 64 is the number of satellites beyond which import
    // refuses to add another.
    constexpr int kPositionsAList = 64;
    for (int first = 0; first < positions.size(); first += kPositionsAList) {
        MeterEncoder encoder;
        // Starts again for each list, as it numbers the new satellite within its own list.
        int row = 0;
        for (int position : positions.mid(first, kPositionsAList)) {
            SatelliteCells cells = NewSatelliteCells(row++);
            SetMeterPosition(cells, position);
            cells[kSatPower] = QStringLiteral("AUTO");
            // Added without transponders, so whatever the updated list holds came from the import.
            encoder.AddSatellite(cells, CTransponderList());
        }
        const QString list = Write("universal.SAT", encoder.Bytes());
        const QString updated = m_dir.filePath("updated.SAT");
        const Run imported = Sat({"import", list, "--from", real, "-o", updated});
        QVERIFY2(imported.exitCode == 0, imported.err.constData());
        const Run lint = Sat({"lint", updated, "--format", "json"});
        // Exit codes 0 and 1 are both accepted: other findings may occur in real data, and the
        // loop below looks for just the one rule.
        QVERIFY2(lint.exitCode != 2, lint.err.constData());
        const QJsonObject report = QJsonDocument::fromJson(lint.out).object();
        // Import skips what an LNB cannot receive and lint reports it. If the two drew the line
        // differently, a transponder that was imported would turn up here.
        for (const QJsonValue finding : report.value("findings").toArray())
            QVERIFY2(finding.toObject().value("rule").toString() != "not-received",
                     QJsonDocument(finding.toObject()).toJson().constData());
        transponders += TransponderCount(ReadAll(updated));
    }
    QVERIFY(transponders > leastTransponders);
}

void TestTalvexSat::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("no command") << QStringList{} << 2;
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2;
    QTest::newRow("dump without a file") << QStringList{"dump"} << 2;
    // The file does not exist, yet the code is 2 and not 1: the option is judged before the file
    // is opened.
    QTest::newRow("bad format") << QStringList{"dump", "x.SAT", "--format", "xml"} << 2;
    QTest::newRow("build without -o") << QStringList{"build", "x.json"} << 2;
    QTest::newRow("unknown option") << QStringList{"check", "--frob", "x.SAT"} << 2;
    QTest::newRow("help") << QStringList{"--help"} << 0;
    QTest::newRow("command help") << QStringList{"build", "--help"} << 0;
    QTest::newRow("version") << QStringList{"--version"} << 0;
    // For check a missing file is exit code 1. Lint answers the same trouble with 2, as its 1
    // means findings.
    QTest::newRow("a file that is not there") << QStringList{"check", "/no/such.SAT"} << 1;
}

void TestTalvexSat::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const Run run = Sat(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Usage trouble has to be explained on standard error. The rows for help and version expect 0
    // and are not held to this.
    if (exitCode == 2)
        QVERIFY(!run.err.isEmpty());
}

void TestTalvexSat::textDumpIsATable()
{
    // The polarity byte x is no option. The table shows it as V, as the editor reads it, and adds
    // the code 120 so that the odd byte is not lost from sight.
    const QString path = Write("table.SAT", Block(HeaderBuilder().Name("Astra").Longitude(192),
                                                  {Record(10700, 22000, 'x')}));
    const Run dump = Sat({"dump", path, "--format", "text"});
    QCOMPARE(dump.exitCode, 0);
    const QList<QByteArray> lines = dump.out.split('\n');
    QVERIFY(lines.at(0).startsWith("No  Name"));
    QVERIFY(lines.at(1).startsWith("1   Astra "));
    QVERIFY(lines.at(1).contains(" 192  E   Universal "));
    // simplified() folds runs of spaces, so the test does not depend on the column widths in the
    // transponder row.
    QCOMPARE(lines.at(2).simplified(), QByteArray("1 10700 V 22000 (polarity byte 120)"));
}

// Frequencies are in kHz and symbol rates in symbols per second, while the meter holds MHz and
// thousands: 10743750 becomes 10744 and 22000000 becomes 22000. The first satellite's transponders
// are out of frequency order, one has polarization 2, and a name holds an XML entity, so that
// sorting, polarity and decoding are covered.
static const QByteArray kSatellitesXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<satellites>
	<sat name="19.2E Astra 1N/1P" flags="1" position="192">
		<transponder frequency="11494000" symbol_rate="22000000" polarization="2" fec_inner="3" system="0" modulation="1" />
		<transponder frequency="10743750" symbol_rate="22000000" polarization="1" fec_inner="3" system="1" modulation="2" />
	</sat>
	<sat name="13.0E Hot Bird 13F/13G &amp; more" flags="1" position="130">
		<transponder frequency="10992000" symbol_rate="27500000" polarization="1" fec_inner="3" system="0" modulation="1" />
	</sat>
</satellites>
)";

// One satellite matches a position in the XML, one does not, and one is added. That covers the
// three lines a report can give here and the three things that can happen to a block.
void TestTalvexSat::importUpdatesAndAdds()
{
    const QByteArray list = Block(HeaderBuilder().Name("Astra").Lo(9750, 10600).Longitude(192),
                                  {Record(12000, 27500, 'H')}) +
                            Block(HeaderBuilder().Name("Eutelsat").Lo(9750, 10600).Longitude(70),
                                  {Record(11000, 27500, 'V')});
    const QString xml = Write("satellites.xml", kSatellitesXml);
    const QString out = m_dir.filePath("imported.SAT");
    const Run run =
        Sat({"import", Write("list.SAT", list), "--from", xml, "-o", out, "--add", "13.0e"});
    QCOMPARE(run.exitCode, 0);
    // The last, empty element stands for the line end after the summary.
    QCOMPARE(QString::fromUtf8(run.out).split('\n'),
             (QStringList{"Astra (19.2E): 2 transponders came in, none skipped.",
                          "Eutelsat (7.0E): unchanged, the file has no satellite at 7.0E.",
                          "Hot Bird 13F/13G & more (13.0E, Universal): added with 1 transponder, "
                          "none skipped.",
                          "1 of 2 satellites updated, 1 added.", ""}));
    const MeterData data = DecodeMeterData(ReadAll(out));
    QVERIFY(!data.error);
    QCOMPARE(data.satellites.size(), std::size_t(3));
    QCOMPARE(data.satellites[0].transponders.GetCount(), 2);
    // The old 12000 H is gone, so an update replaces the transponders and does not merge them. The
    // result is sorted by frequency, unlike the XML, and polarization 2 arrives as H.
    QCOMPARE(data.satellites[0].transponders.GetAt(0), (TransponderEntry{22000, 10744, 'V'}));
    QCOMPARE(data.satellites[0].transponders.GetAt(1), (TransponderEntry{22000, 11494, 'H'}));
    // The satellite without an entry at its position keeps its transponder.
    QCOMPARE(data.satellites[1].transponders.GetAt(0), (TransponderEntry{27500, 11000, 'V'}));
    const SatelliteCells added = CellsFromHeader(data.satellites[2].header.data());
    // The position in front of the name is dropped, as the longitude cells hold it, and the entity
    // is decoded.
    QCOMPARE(added[kSatName], QString("Hot Bird 13F/13G & more"));
    QCOMPARE(added[kSatLong], QString("130"));
    QCOMPARE(added[kSatLnbType], QString("Universal"));
    // An added satellite gets AUTO, whereas NewSatelliteCells by itself leaves the power OFF.
    QCOMPARE(added[kSatPower], QString("AUTO"));
    // The satellites it updates keep the power they have.
    QCOMPARE(CellsFromHeader(data.satellites[0].header.data())[kSatPower],
             CellsFromHeader(DecodeMeterData(list).satellites[0].header.data())[kSatPower]);
}

void TestTalvexSat::importWritesNothingWhenAnythingIsWrong_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");
    const QByteArray one = PlainBlock("One", 1);
    // The elements are never closed, so the parser fails at the end of the first line, and the
    // place must be in the message.
    QTest::newRow("malformed xml") << one << QByteArray("<satellites><sat position=\"1\">")
                                   << QStringList{} << 1 << "line 1, column ";
    QTest::newRow("a position the file lacks")
        << one << kSatellitesXml << QStringList{"--add", "28.2E"} << 1 << "28.2E";
    // A text that is no position is a mistake in the arguments and gives 2. A proper position that
    // the XML lacks gives 1, as in the row before.
    QTest::newRow("not a position")
        << one << kSatellitesXml << QStringList{"--add", "Astra"} << 2 << "--add";
    QTest::newRow("a broken list")
        << one.chopped(1) << kSatellitesXml << QStringList{} << 1 << "broken";
    // 64 satellites without transponders are a full list, so adding one more makes 65 and must be
    // refused.
    QByteArray full;
    for (int i = 0; i < 64; ++i)
        full += PlainBlock("Sat", 0);
    QTest::newRow("more than 64 satellites")
        << full << kSatellitesXml << QStringList{"--add", "19.2E"} << 1 << "64";
}

// Whatever the reason, the output path must stay empty: no partial list that could be copied to a
// meter. The file name is used just in tests that expect it to be absent.
void TestTalvexSat::importWritesNothingWhenAnythingIsWrong()
{
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, more);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    const QString out = m_dir.filePath("never.SAT");
    const Run run = Sat(
        QStringList{"import", Write("in.SAT", list), "--from", Write("in.xml", xml), "-o", out} +
        more);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(error.toUtf8()), run.err.constData());
    QVERIFY(!QFile::exists(out));
}

void TestTalvexSat::exportThenImportGivesTheSameLists()
{
    // Lists as an import makes them: sorted, each transponder once, all receivable.
    const QByteArray list =
        Block(HeaderBuilder().Name("Astra").Lo(9750, 10600).Longitude(192),
              {Record(10744, 22000, 'H'), Record(11494, 22000, 'V'), Record(12603, 22000, 'H')}) +
        Block(HeaderBuilder().Name("C-band").Lnb(0).Lo(5150, 0).Longitude(3600 - 300),
              {Record(3700, 27500, 'H'), Record(4150, 30000, 'V')});
    const QString path = Write("export.SAT", list);
    const QString xml = m_dir.filePath("exported.xml");
    QCOMPARE(Sat({"export", path, "-o", xml}).exitCode, 0);
    // West is negative in the XML: 3300 - 3600 = -300. The position also goes in front of the
    // name, where import looks for it.
    QVERIFY(ReadAll(xml).contains("<sat name=\"30.0W C-band\" flags=\"0\" position=\"-300\">"));
    const QString again = m_dir.filePath("again.SAT");
    const Run run = Sat({"import", path, "--from", xml, "-o", again});
    QCOMPARE(run.exitCode, 0);
    // Compares whole files, so an export that dropped a transponder, or an import that changed a
    // header, would show.
    QCOMPARE(ReadAll(again), EditorResave(list));
}

// The limit of 64 satellites concerns adding. A list that already has 65 must still be updated in
// full, as the update does not make it longer.
void TestTalvexSat::updatingNeverFailsOnTheCount()
{
    QByteArray list;
    for (int i = 0; i < 65; ++i)
        list += Block(HeaderBuilder().Name("Astra").Lo(9750, 10600).Longitude(192),
                      {Record(12000, 27500, 'H')});
    const QString out = m_dir.filePath("updated.SAT");
    const Run run = Sat({"import", Write("many.SAT", list), "--from",
                         Write("satellites.xml", kSatellitesXml), "-o", out});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY(run.out.contains("65 of 65 satellites updated, 0 added."));
    QCOMPARE(DecodeMeterData(ReadAll(out)).satellites.size(), std::size_t(65));
}

void TestTalvexSat::addFindsPositionsOnTheCircle()
{
    // Both entries need care with their position. The first has 1801 in the attribute but 180.0E
    // in its name, and 180W is the same point. The second has no position in its name, so the
    // attribute counts: 3590 - 3600 = -10, which is 1.0W.
    const QString xml = Write("far.xml", R"(<satellites>
	<sat name="180.0E C-band Intelsat 18" flags="1" position="1801">
		<transponder frequency="3753000" symbol_rate="3000000" polarization="0"/>
	</sat>
	<sat name="Thor" flags="1" position="3590">
		<transponder frequency="11216000" symbol_rate="24500000" polarization="0"/>
	</sat>
</satellites>)");
    const QString out = m_dir.filePath("far.SAT");
    // The added satellites stand in the order of the --add options, which the indexes below rely
    // on.
    const Run run = Sat({"import", Write("none.SAT", {}), "--from", xml, "-o", out, "--add", "180W",
                         "--add", "1.0W"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const MeterData data = DecodeMeterData(ReadAll(out));
    QCOMPARE(data.satellites.size(), std::size_t(2));
    QCOMPARE(CellsFromHeader(data.satellites[0].header.data())[kSatLong], QString("1800"));
    const SatelliteCells thor = CellsFromHeader(data.satellites[1].header.data());
    QCOMPARE(thor[kSatLong] + thor[kSatDir], QString("10W"));
    QCOMPARE(data.satellites[1].transponders.GetCount(), 1);
}

// Two entries share 102.9W by name although their attributes differ, and one --add has to bring in
// both. They need different LNBs, so they become two satellites and not one that receives half of
// them.
void TestTalvexSat::addGivesAnLnbThatReceives()
{
    const QString xml = Write("ka.xml", R"(<satellites>
	<sat name="102.9W C-band T12" flags="1" position="-1030">
		<transponder frequency="3930000" symbol_rate="27500000" polarization="0"/>
	</sat>
	<sat name="102.9W Ka-band T12" flags="1" position="-1031">
		<transponder frequency="18327000" symbol_rate="5000000" polarization="0"/>
		<transponder frequency="18648000" symbol_rate="5000000" polarization="1"/>
	</sat>
	<sat name="1.0W Nothing" flags="1" position="-10"></sat>
</satellites>)");
    const QString out = m_dir.filePath("ka.SAT");
    const Run run =
        Sat({"import", Write("none.SAT", {}), "--from", xml, "-o", out, "--add", "102.9W"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The Ka-band LO is chosen to suit the transponders: 18327 - 17250 = 1077 and 18648 - 17250 =
    // 1398 MHz. Three transponders stand at this position, and the 2 added and 1 skipped account
    // for them.
    QVERIFY2(run.out.contains("Ka-band T12 (102.9W, Customised 17250/0): added with 2 "
                              "transponders, 1 skipped"),
             run.out.constData());
    const MeterData data = DecodeMeterData(ReadAll(out));
    QCOMPARE(data.satellites.size(), std::size_t(2));
    for (const SatelliteBlock& block : data.satellites)
        QVERIFY(block.transponders.GetCount() > 0);

    // A position with nothing to receive is refused, and nothing written.
    const QString never = m_dir.filePath("never.SAT");
    // An entry that exists but is empty is refused like a position that is missing, so that no
    // satellite without transponders is added unnoticed.
    const Run refused =
        Sat({"import", Write("none.SAT", {}), "--from", xml, "-o", never, "--add", "1.0W"});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains("not added, the entry has no transponders"),
             refused.err.constData());
    QVERIFY(!QFile::exists(never));
}

void TestTalvexSat::importReadsAPipe()
{
    const QString xml = Write("satellites.xml", kSatellitesXml);
    const QString out = m_dir.filePath("piped.SAT");
    QProcess shell;
    // Process substitution passes the XML as a pipe, which has no size and cannot be read twice.
    // The paths go in as $0 to $3 and are quoted, so the script does not depend on what they
    // contain.
    shell.start("bash",
                {"-c", QStringLiteral("\"$0\" import \"$1\" --from <(cat \"$2\") -o \"$3\""),
                 TALVEX_SAT_PATH,
                 Write("list.SAT", Block(HeaderBuilder().Lo(9750, 10600).Longitude(192))), xml,
                 out});
    QVERIFY(shell.waitForFinished(60000));
    QVERIFY2(shell.exitCode() == 0, shell.readAllStandardError().constData());
    QCOMPARE(DecodeMeterData(ReadAll(out)).satellites[0].transponders.GetCount(), 2);
}

void TestTalvexSat::aSatellitesXmlPastTheBoundIsRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("pipe"); // else a sparse file of 1 GiB
    QTest::addColumn<QString>("why");
    // A file tells its size, so the message can name it: 1 GiB is 1024.0 MB. A pipe does not, so
    // the other message can say no more than that the data goes on past the bound.
    const QString tooLarge = "it is 1024.0 MB, more than the 16 MB a satellites.xml may hold";
    const QString goesOn = "it goes on past 16 MB, the most a satellites.xml may hold";
    QTest::newRow("import --from a file") << "import" << false << tooLarge;
    QTest::newRow("export --like a file") << "export" << false << tooLarge;
    QTest::newRow("import --from a pipe") << "import" << true << goesOn;
    QTest::newRow("export --like a pipe") << "export" << true << goesOn;
}

// Takes both commands that read a satellites.xml through both kinds of input. The size has to be
// refused with an exact message, and no output file may appear.
void TestTalvexSat::aSatellitesXmlPastTheBoundIsRefused()
{
    QFETCH(QString, command);
    QFETCH(bool, pipe);
    QFETCH(QString, why);
    const QString list = Write("list.SAT", Block(HeaderBuilder().Lo(9750, 10600).Longitude(192)));
    const QString out = m_dir.filePath("never");
    const QString xml = m_dir.filePath("huge.xml");
    // The file starts like a real satellites.xml, so its beginning is no reason to refuse it, and
    // being sparse it takes up little of the disk.
    QVERIFY(WriteSparseFile(xml, kSatellitesXml.left(200), qint64(1) << 30));
    const QStringList arguments = command == "import"
                                      ? QStringList{"import", list, "--from", xml, "-o", out}
                                      : QStringList{"export", list, "-o", out, "--like", xml};
    Run run;
    if (pipe) {
        // bash hands the pipe over as /dev/fd/N, as with --from <(curl -s URL).
        QString script = "\"$0\"";
        // Filled in three steps: the script text in the second place is empty for now, and the
        // program after it becomes $0.
        QStringList shellArguments{"-c", QString(), TALVEX_SAT_PATH};
        for (const QString& argument : arguments) {
            if (argument == xml) {
                script += " <(head -c 16777217 /dev/zero)"; // 16 MiB and one byte
                continue;
            }
            // Three entries stand before the first argument, so its number is 3 - 2 = 1. For
            // import the script becomes "$0" "$1" "$2" "$3", the substitution, then "$4" "$5": the
            // XML path gets no number, and -o and the output close up behind it.
            script += QString(" \"$%1\"").arg(shellArguments.size() - 2);
            shellArguments << argument;
        }
        shellArguments[1] = script;
        run = Sat(shellArguments, {}, "bash");
    } else {
        run = Sat(arguments);
    }
    QCOMPARE(run.exitCode, 1);
    const QString error = QString::fromUtf8(run.err);
    // Bash picks the number of the descriptor, so for a pipe just the folder part is compared. A
    // file has to be named in full.
    QVERIFY2(error.startsWith("talvex-sat: " + (pipe ? QString("/dev/fd/") : xml + ": ")),
             qPrintable(error));
    QVERIFY2(error.endsWith(": " + why + "\n"), qPrintable(error));
    QVERIFY(!QFile::exists(out));
}

namespace
{

// What a receiver reads: one <sat> a position attribute, the last one winning.
int TranspondersAReceiverKeeps(const QByteArray& xml)
{
    // Stands in for a receiver, to show what would be lost if two satellites of an export shared
    // one position value.
    QXmlStreamReader reader(xml);
    std::map<int, int> perPosition;
    int current = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1StringView("sat")) {
            // Brings positions onto 0 to 3599, since % keeps the sign in C++: -10 % 3600 + 3600 =
            // 3590.
            current = (reader.attributes().value("position").toInt() % 3600 + 3600) % 3600;
            // Assigning 0, not just inserting, forgets what an earlier satellite at the same
            // position had counted.
            perPosition[current] = 0;
        } else if (reader.name() == QLatin1StringView("transponder")) {
            ++perPosition[current];
        }
    }
    int kept = 0;
    for (const auto& [position, count] : perPosition)
        kept += count;
    return kept;
}

// Counts the transponders over all satellites of a meter file, the number that the receiver's
// count is held against.
int TransponderCount(const QByteArray& meterFile)
{
    int count = 0;
    for (const SatelliteBlock& block : DecodeMeterData(meterFile).satellites)
        count += block.transponders.GetCount();
    return count;
}

} // namespace

void TestTalvexSat::exportKeepsSharedPositionsApart()
{
    // A C-band and a Ku-band satellite at 4.8E, as import --add makes them.
    const QByteArray list =
        Block(HeaderBuilder().Name("C-band Astra 4A").Lnb(0).Lo(5150, 0).Longitude(48),
              {Record(3922, 30000, 'H'), Record(4097, 30000, 'V')}) +
        Block(HeaderBuilder().Name("Ku-band Astra 4A").Lo(9750, 10600).Longitude(48),
              {Record(11727, 27500, 'H'), Record(12418, 27500, 'V'), Record(12565, 27500, 'H')});
    const QString path = Write("shared.SAT", list);
    const QString xml = m_dir.filePath("shared.xml");
    const Run run = Sat({"export", path, "-o", xml});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QByteArray written = ReadAll(xml);
    // The two satellites may not share a position value, or a receiver would keep one of them. One
    // is written a tenth of a degree off, as 49, while the name in front still says 4.8E.
    QVERIFY(written.contains("<sat name=\"4.8E C-band Astra 4A\" flags=\"0\" position=\"49\">"));
    QVERIFY(written.contains("<sat name=\"4.8E Ku-band Astra 4A\" flags=\"0\" position=\"48\">"));
    // 2 + 3 transponders: with equal positions the first two would be gone.
    QCOMPARE(TranspondersAReceiverKeeps(written), 5);
    const QString again = m_dir.filePath("again.SAT");
    QCOMPARE(Sat({"import", path, "--from", xml, "-o", again}).exitCode, 0);
    // Import goes by the position in the name, so the shifted value does not move the satellite
    // and each band finds its own transponders again.
    QCOMPARE(ReadAll(again), EditorResave(list));
}

void TestTalvexSat::exportLeavesOutZeroTransponders()
{
    // The name contains a tab and the control character 0x01, which XML 1.0 does not allow even as
    // an escape, so export has to drop it. Of the three records, two have a zero: one as frequency
    // and one as symbol rate.
    const QString path =
        Write("zero.SAT",
              Block(HeaderBuilder().Name(QByteArray("Tab\there\x01", 10)).Longitude(192),
                    {Record(0, 27500, 'H'), Record(11494, 0, 'V'), Record(11494, 22000, 'H')}));
    const QString xml = m_dir.filePath("zero.xml");
    const Run run = Sat({"export", path, "-o", xml});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The transponders left out are counted in the report, so the loss does not go unseen.
    QVERIFY2(run.out.contains("Tabhere (19.2E): 2 transponders left out, with a frequency or "
                              "symbol rate of 0."),
             run.out.constData());
    QVERIFY(ReadAll(xml).contains("name=\"19.2E Tabhere\""));
    // Import reads what export wrote.
    const Run back = Sat({"import", path, "--from", xml, "-o", m_dir.filePath("back.SAT")});
    QVERIFY2(back.exitCode == 0, back.err.constData());
}

// The meter's list has no delivery system, modulation or error correction, and --like fills them
// in from a matching transponder of the reference.
void TestTalvexSat::exportLikeAReference()
{
    const QString path = Write(
        "like.SAT",
        Block(HeaderBuilder().Name("Astra").Lo(9750, 10600).Longitude(192),
              {Record(10744, 22000, 'V'), Record(11494, 22000, 'H'), Record(12000, 27500, 'H')}));
    const QString reference = Write("reference.xml", kSatellitesXml);
    const QString xml = m_dir.filePath("like.xml");
    const Run run = Sat({"export", path, "-o", xml, "--like", reference});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY2(run.out.contains("2 transponders tuned as in " + reference.toUtf8() +
                              "; 1 with no match there written as DVB-S"),
             run.out.constData());
    const QByteArray written = ReadAll(xml);
    // The reference has 10743750 kHz. It matches once rounded to the list's MHz, and the frequency
    // written is the list's own.
    QVERIFY(written.contains("frequency=\"10744000\" symbol_rate=\"22000000\" polarization=\"1\" "
                             "fec_inner=\"3\" system=\"1\" modulation=\"2\""));
    // Polarization 2 of the reference matches the H of the list, but the value written is 0: the
    // tuning is copied, the polarity comes from the list.
    QVERIFY(written.contains("frequency=\"11494000\" symbol_rate=\"22000000\" polarization=\"0\" "
                             "fec_inner=\"3\" system=\"0\" modulation=\"1\""));
    // Nothing at 12000 in the reference, so system, modulation and error correction are written as
    // 0.
    QVERIFY(written.contains("frequency=\"12000000\" symbol_rate=\"27500000\" polarization=\"0\" "
                             "fec_inner=\"0\" system=\"0\" modulation=\"0\""));
}

void TestTalvexSat::realFileRoundTripLosesNoTransponder_data()
{
    AddRealFileRows(40, 150, 100, 2000);
}

// Unlike importedTranspondersAreReceived this lets import choose the LNBs, so satellites of
// several bands at one position take part, which is where an export could lose transponders.
void TestTalvexSat::realFileRoundTripLosesNoTransponder()
{
    // Every position of a real file, added in lists a meter can hold,
    // exported and read back as a receiver reads it and as import reads it.
    QFETCH(QString, real);
    QFETCH(int, leastPositions);
    QFETCH(int, leastTransponders);
    if (!QFile::exists(real))
        QSKIP("the published satellites.xml is not beside the source tree");
    const QStringList positions = LeadingPositions(real);
    QVERIFY(positions.size() > leastPositions);
    const QString empty = Write("empty.SAT", {});
    // Fewer than 64, because one position can add more than one satellite and the list still has
    // to stay within the limit.
    constexpr int kPositionsAList = 25;
    int checked = 0;
    for (int first = 0; first < positions.size(); first += kPositionsAList) {
        QStringList arguments{"import", empty, "--from", real, "-o", m_dir.filePath("all.SAT")};
        for (const QString& position : positions.mid(first, kPositionsAList))
            arguments << "--add" << position;
        const Run added = Sat(arguments);
        QVERIFY2(added.exitCode == 0, added.err.constData());
        // Exit code 0 is not enough: a position that was passed over would shrink both sides of
        // the later comparisons alike.
        QVERIFY2(!added.out.contains("not added"), added.out.constData());
        const QByteArray list = ReadAll(m_dir.filePath("all.SAT"));
        const QString xml = m_dir.filePath("all.xml");
        const Run exported = Sat({"export", m_dir.filePath("all.SAT"), "-o", xml});
        QVERIFY2(exported.exitCode == 0, exported.err.constData());
        // Two satellites written at one position would make the receiver's number smaller than the
        // list's.
        QCOMPARE(TranspondersAReceiverKeeps(ReadAll(xml)), TransponderCount(list));
        const Run back = Sat(
            {"import", m_dir.filePath("all.SAT"), "--from", xml, "-o", m_dir.filePath("back.SAT")});
        QVERIFY2(back.exitCode == 0, back.err.constData());
        // Compared with the list itself and not with EditorResave(), since import wrote it and a
        // second pass must not change a byte.
        QCOMPARE(ReadAll(m_dir.filePath("back.SAT")), list);
        checked += TransponderCount(list);
    }
    QVERIFY(checked > leastTransponders);
}

// Covers what scripts may read: tables, JSON, reports, error messages and files. Two of the rows
// write to the same output path, and one expects no file there at all.
void TestTalvexSat::outputIsTheSameInEveryLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("written"); // a file the command writes, or empty
    const QString list = Write(
        "languages.SAT", Block(HeaderBuilder().Name("Astra").Lo(9750, 10600).Longitude(192),
                               {Record(10744, 22000, 'V'), Record(12000, 27500, 'H')}) +
                             Block(HeaderBuilder().Name("Eutelsat").Lo(9750, 10600).Longitude(70),
                                   {Record(11000, 27500, 'V')}));
    const QString xml = Write("languages.xml", kSatellitesXml);
    const QString out = m_dir.filePath("languages-out");
    QTest::newRow("dump") << QStringList{"dump", list} << QString();
    QTest::newRow("dump as a table") << QStringList{"dump", "--format", "text", list} << QString();
    QTest::newRow("import with a report")
        << QStringList{"import", list, "--from", xml, "-o", out, "--add", "13.0e"} << out;
    QTest::newRow("export with a report")
        << QStringList{"export", list, "-o", out, "--like", xml} << out;
    QTest::newRow("diff") << QStringList{"diff", list, Write("other.SAT", PlainBlock("Bravo", 2))}
                          << QString();
    QTest::newRow("lint") << QStringList{"lint", Write("lint.SAT", LintList())} << QString();
    QTest::newRow("lint as JSON") << QStringList{"lint", "--format", "json",
                                                 Write("lint.SAT", LintList())}
                                  << QString();
    QTest::newRow("a broken file")
        << QStringList{"dump", Write("broken.SAT", "\x01\x02")} << QString();
    QTest::newRow("a broken satellites.xml")
        << QStringList{"import", list, "--from", Write("broken.xml", "<satellites><sat"), "-o", out}
        << out;
    QTest::newRow("usage") << QStringList{"--help"} << QString();
}

// The program's output is meant to be parsed, so a translation or a local number format in it
// would break scripts. The test compares runs in three languages with one in the C locale, byte
// for byte.
void TestTalvexSat::outputIsTheSameInEveryLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, written);
    // The program beside the window's translations, as the package installs them.
    const QString folder = m_dir.filePath(QStringLiteral("installed"));
    const QString program = folder + QStringLiteral("/talvex-sat");
    // The folder outlives a row, so the copying is done by the first one and the later rows find
    // the program there.
    if (!QFile::exists(program)) {
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/translations")));
        QVERIFY(QFile::copy(QStringLiteral(TALVEX_SAT_PATH), program));
        const QDir built(QStringLiteral(TALVEX_QM_FOLDER));
        for (const QString& qm : built.entryList({QStringLiteral("talvex_*.qm")}))
            QVERIFY(
                QFile::copy(built.filePath(qm), folder + QStringLiteral("/translations/") + qm));
    }
    // Removes the file of the run before, so that a run that writes nothing cannot be judged by an
    // older result.
    const auto runIn = [&](const QStringList& environment, QByteArray& file) {
        QFile::remove(written);
        const Run run = Sat(arguments, environment, program);
        // Where the command fails to write, ReadAll() returns its marker, so the comparison also
        // shows that a file is absent in each language.
        file = written.isEmpty() ? QByteArray() : ReadAll(written);
        return run;
    };
    QByteArray englishFile;
    const Run english = runIn({"LANGUAGE=", "LC_ALL=C", "LANG=C"}, englishFile);
    // Two silent runs would compare equal, so the English one has to have said something.
    QVERIFY(!english.out.isEmpty() || !english.err.isEmpty());
    for (const QString language : {"de", "ru", "tr"}) {
        // "de" gives de_DE.UTF-8. LANGUAGE, LC_ALL and LANG are set together, so that none
        // inherited from the test run decides instead.
        const QString locale = QStringLiteral("%1_%2.UTF-8").arg(language, language.toUpper());
        QByteArray file;
        const Run translated =
            runIn({QStringLiteral("LANGUAGE=") + language, QStringLiteral("LC_ALL=") + locale,
                   QStringLiteral("LANG=") + locale},
                  file);
        QCOMPARE(translated.exitCode, english.exitCode);
        QCOMPARE(translated.out, english.out);
        QCOMPARE(translated.err, english.err);
        QCOMPARE(file, englishFile);
    }
}

// Whether a list comes from a file or a stream must make no difference. The rows cross three kinds
// of stream with the commands that take a list, and include a broken one, since error messages
// quote offsets and sizes.
void TestTalvexSat::streamsReadAsTheirBytes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    const QString xml = Write("satellites.xml", kSatellitesXml);
    const QString other = Write("other.SAT", PlainBlock("Other", 2));
    // Findings in two satellites; a list of 300 transponders, more than a
    // pipe's buffer holds at once; one broken off in its records.
    const QList<std::pair<const char*, QByteArray>> lists{
        {"findings", LintList()},
        {"large", PlainBlock("Many", 300) + LintList()},
        {"broken", LintList().chopped(5)}};
    for (const char* kind : {"stdin", "substitution", "fifo"}) {
        for (const auto& [name, bytes] : lists) {
            QTest::addRow("%s, %s: lint", kind, name)
                << kind << bytes << QStringList{"lint", "IN"} << QString();
        }
        // Adds two rows for a command, one with the large list and one with the broken one. With
        // nine such commands and the three of plain lint, a kind of stream has 3 + 9 * 2 = 21
        // rows.
        const auto add = [&](const char* name, const QStringList& arguments,
                             const QString& output) {
            QTest::addRow("%s: %s", kind, name) << kind << lists[1].second << arguments << output;
            QTest::addRow("%s, broken: %s", kind, name)
                << kind << lists[2].second << arguments << output;
        };
        add("lint --format json", {"lint", "IN", "--format", "json"}, {});
        add("check", {"check", "IN"}, {});
        add("dump", {"dump", "IN"}, {});
        add("dump --format text", {"dump", "IN", "--format", "text"}, {});
        // The stream is tried on either side of diff, as the two lists are separate inputs.
        add("diff A", {"diff", "IN", other}, {});
        add("diff B", {"diff", other, "IN"}, {});
        add("import -o", {"import", "IN", "--from", xml, "-o", "OUT"}, "OUT");
        add("export -o", {"export", "IN", "-o", "OUT"}, "OUT");
        add("sheet -o csv", {"sheet", "IN", "-o", "OUT.csv"}, "OUT.csv");
    }
}

// What a command did, with the names of its input and output put back to IN and OUT.
struct Outcome {
    int exitCode;
    QByteArray out;
    QByteArray err;
    QByteArray written;
};

// Makes two runs comparable that read the same bytes under different names. The written file is
// treated in the same way, as it may quote the input's name.
static Outcome Normalised(const QByteArray& out, const QByteArray& err, int exitCode,
                          const QString& input, const QString& output)
{
    const QByteArray in = input.toUtf8();
    // Takes its text by value, so replacing works on a copy and the caller's stays as it was.
    const auto clean = [&](QByteArray text) { return text.replace(in, "IN"); };
    QByteArray written;
    if (!output.isEmpty()) {
        QFile file(output);
        written = file.open(QIODevice::ReadOnly) ? clean(file.readAll()) : "<none>";
        // The next run uses the same output path. If the file stayed, a run that failed to write
        // would be credited with it.
        QFile::remove(output);
    }
    return {exitCode, clean(out), clean(err), written};
}

// With an empty input IN is left in place, for the stream script to replace it by the name it
// opens.
static QStringList WithPaths(QStringList arguments, const QString& input, const QString& output)
{
    // OUT is matched as a beginning, so "OUT.csv" keeps its ending, which sheet is given to choose
    // the format by. IN has to be the whole argument.
    for (QString& argument : arguments) {
        if (argument == "IN" && !input.isEmpty())
            argument = input;
        else if (argument.startsWith("OUT"))
            argument.replace("OUT", output);
    }
    return arguments;
}

// The run on a plain file is the expectation, so the test needs no fixed texts and holds for
// failing commands as well.
void TestTalvexSat::streamsReadAsTheirBytes()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, list);
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    const QString file = Write("list.SAT", list);
    const QString written = m_dir.filePath("written");
    // Has to be formed just as WithPaths() forms the argument, or the written file would be looked
    // for under another name.
    const QString out = output.isEmpty() ? QString() : QString(output).replace("OUT", written);

    const Run fromFile = Sat(WithPaths(arguments, file, written));
    const Outcome expected = Normalised(fromFile.out, fromFile.err, fromFile.exitCode, file, out);
    const Run fromStream = SatOnStream(kind, file, WithPaths(arguments, {}, written));
    // The name that the program saw and put into its messages. It must agree with what the script
    // sets for each kind.
    const QString stream = kind == "stdin"          ? "/dev/stdin"
                           : kind == "substitution" ? "/dev/fd/3"
                                                    : m_dir.filePath("list.fifo");
    const Outcome got =
        Normalised(fromStream.out, fromStream.err, fromStream.exitCode, stream, out);
    // Errors are compared first: when a run fails, they tell more than a differing exit code.
    QCOMPARE(got.err, expected.err);
    QCOMPARE(got.out, expected.out);
    QCOMPARE(got.exitCode, expected.exitCode);
    QCOMPARE(got.written, expected.written);
}

// Devices are neither files with a size nor pipes that end: one gives nothing and the other never
// stops. The exit status in the last column applies to /dev/zero.
void TestTalvexSat::devicesReadAsTheirBytes_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("failure"); // the command's exit status for a list it cannot read
    const QString xml = Write("satellites.xml", kSatellitesXml);
    const QString other = Write("other.SAT", PlainBlock("Other", 2));
    for (const char* device : {"/dev/null", "/dev/zero"}) {
        const auto add = [&](const char* name, const QStringList& arguments, const QString& output,
                             int failure) {
            QTest::addRow("%s: %s", device, name) << device << arguments << output << failure;
        };
        // Lint and diff use 2 for a list they cannot read, the other commands 1.
        add("lint", {"lint", "IN"}, {}, 2);
        add("check", {"check", "IN"}, {}, 1);
        add("dump", {"dump", "IN"}, {}, 1);
        add("diff", {"diff", "IN", other}, {}, 2);
        add("import -o", {"import", "IN", "--from", xml, "-o", "OUT"}, "OUT", 1);
        add("export -o", {"export", "IN", "-o", "OUT"}, "OUT", 1);
        add("sheet -o csv", {"sheet", "IN", "-o", "OUT.csv"}, "OUT.csv", 1);
    }
}

void TestTalvexSat::devicesReadAsTheirBytes()
{
    QFETCH(QString, device);
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(int, failure);
    const QString written = m_dir.filePath("written");
    const QString out = output.isEmpty() ? QString() : QString(output).replace("OUT", written);
    const Run run = Sat(WithPaths(arguments, device, written));
    // Both runs go through Normalised(), which removes the output in between, so the second run
    // starts as the first did.
    if (device == "/dev/null") {
        // Nothing comes: the empty list, as an empty file is.
        const Outcome got = Normalised(run.out, run.err, run.exitCode, device, out);
        const QString empty = Write("empty.SAT", {});
        const Run fromFile = Sat(WithPaths(arguments, empty, written));
        const Outcome expected =
            Normalised(fromFile.out, fromFile.err, fromFile.exitCode, empty, out);
        QCOMPARE(got.err, expected.err);
        QCOMPARE(got.out, expected.out);
        QCOMPARE(got.exitCode, expected.exitCode);
        QCOMPARE(got.written, expected.written);
        return;
    }
    // Zeros without end are read up to the bounds that Open sets, then refused.
    QCOMPARE(run.exitCode, failure);
    // The message names both bounds, whichever is reached. Without one the read would go on until
    // memory ran out.
    QVERIFY2(run.err.contains("talvex-sat: /dev/zero: it goes on past 65535 satellites or 1024 "
                              "MB, the most a list may hold"),
             run.err.constData());
    // The refusal has to come before the output is opened, so no empty file is left behind.
    if (!out.isEmpty())
        QVERIFY(!QFile::exists(out));
}

void TestTalvexSat::pathsWithPlaceholders()
{
    // A path is the person's words: "%2" in it is no placeholder.
    const QString path = Write("job%2%1.SAT", LintList());
    const Run lint = Sat({"lint", path});
    QCOMPARE(lint.exitCode, 1);
    QVERIFY2(lint.out.startsWith((path + ": sat 1 \"ASTRA 1KR\": warning: ").toUtf8()),
             lint.out.constData());
    QVERIFY2(lint.out.endsWith((path + ": 1 error, 2 warnings, 0 notes\n").toUtf8()),
             lint.out.constData());
    // The size is taken from the list and not written out, so the line stays right if LintList()
    // changes.
    const Run check = Sat({"check", path});
    QCOMPARE(check.out, (path + ": whole: 2 satellites, 2 transponders, " +
                         QString::number(LintList().size()) + " bytes\n")
                            .toUtf8());
    // The message for a broken list is put together separately from the one for a whole list, so
    // the placeholder is tried there too.
    const Run broken = Sat({"check", Write("job%2.SAT", LintList().chopped(1))});
    QVERIFY2(broken.out.startsWith((m_dir.filePath("job%2.SAT") + ": broken at block 2").toUtf8()),
             broken.out.constData());
}

QTEST_GUILESS_MAIN(TestTalvexSat)
#include "tst_talvexsat.moc"
