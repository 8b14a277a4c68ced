#include "aboutdlg.h"

#include "appicon.h"
#include "resource.h"

#include <QLabel>
#include <QPushButton>

namespace
{
QRect DialogRect(int x, int y, int w, int h)
{
    constexpr int k = kPixelsPerDialogUnit;
    return QRect(x * k, y * k, w * k, h * k);
}
} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Talvex"));
    setFixedSize(235 * kPixelsPerDialogUnit, 55 * kPixelsPerDialogUnit);

    auto* icon = new QLabel(this);
    icon->setGeometry(DialogRect(11, 17, 20, 20));
    icon->setPixmap(DrawAppIcon(32));

    // The text lines reach to the OK button, wide enough for the whole address.
    auto* version = new QLabel(QStringLiteral("Talvek Version 1.0 (talvex.example.com)"), this);
    version->setObjectName(QStringLiteral("version"));
    version->setGeometry(DialogRect(40, 10, 136, 8));
    auto* purpose = new QLabel(QStringLiteral("Satellite list editor for signal meters"), this);
    purpose->setObjectName(QStringLiteral("purpose"));
    purpose->setGeometry(DialogRect(40, 25, 136, 8));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(DialogRect(178, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
