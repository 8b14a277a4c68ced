#include "appicon.h"
#include "meterdataapp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setWindowIcon(CreateAppIcon());
    if (theApp.InitInstance())
        return app.exec();
    return 0;
}
