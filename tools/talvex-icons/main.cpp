// Writes the application icon as PNG files of the sizes given, for the
// icon theme: talvex-icons OUTPUT_DIR SIZE...

#include "appicon.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    QDir output(arguments.at(1));
    for (const QString& size : arguments.mid(2)) {
        const QString path = output.filePath(QStringLiteral("talvex-%1.png").arg(size));
        if (!DrawAppIconImage(size.toInt()).save(path))
            return 1;
    }
    return 0;
}
