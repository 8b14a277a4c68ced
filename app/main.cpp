#include "appicon.h"
#include "meterdataapp.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setWindowIcon(CreateAppIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Edits the satellite list of a satellite meter (*.SAT)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("Meter data files, each opened in a window."),
                                 QStringLiteral("[FILE...]"));
    parser.process(app);

    if (theApp.InitInstance(parser.positionalArguments()))
        return app.exec();
    return 0;
}
