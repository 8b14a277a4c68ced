/*
 * Sets up the Qt application, reads the command line and runs the event loop over the windows
 * theApp opens.
 */
#include "appicon.h"
#include "meterdataapp.h"
#include "translations.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setWindowIcon(CreateAppIcon());
    // Comes before the parser's texts, which translate() looks up at the call.
    Translations::InstallForDesktop(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Edits the satellite list of a satellite meter (*.SAT)."));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate("main", "Meter data files, each opened in a window."),
        QCoreApplication::translate("main", "[FILE...]"));
    // Ends the program itself after --help or an unknown option, before a window opens.
    parser.process(app);

    if (theApp.InitInstance(parser.positionalArguments()))
        return app.exec();
    return 0;
}
