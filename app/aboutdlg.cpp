#include "aboutdlg.h"

#include "appicon.h"
#include "resource.h"
#include "textfit.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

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
    setWindowTitle(tr("About Talvex"));
    setFixedSize(235 * kPixelsPerDialogUnit, 55 * kPixelsPerDialogUnit);

    auto* icon = new QLabel(this);
    icon->setGeometry(DialogRect(11, 17, 20, 20));
    icon->setPixmap(DrawAppIcon(32));

    // The text lines reach to the OK button, wide enough for the whole address.
    auto* version = new QLabel(tr("Talvek Version 1.0 (talvex.example.com)"), this);
    version->setObjectName(QStringLiteral("version"));
    version->setGeometry(DialogRect(40, 10, 136, 8));
    auto* purpose = new QLabel(tr("Satellite list editor for signal meters"), this);
    purpose->setObjectName(QStringLiteral("purpose"));
    purpose->setGeometry(DialogRect(40, 25, 136, 8));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(DialogRect(178, 7, 50, 14));
    ok->setDefault(true);

    // A translated line longer than its place widens the box, with the OK
    // button kept to the right of the lines.
    const int wider = std::max({0, TextFit::LabelWidthFor(*version) - version->width(),
                                TextFit::LabelWidthFor(*purpose) - purpose->width()});
    if (wider > 0) {
        setFixedSize(width() + wider, height());
        version->resize(version->width() + wider, version->height());
        purpose->resize(purpose->width() + wider, purpose->height());
        ok->move(ok->x() + wider, ok->y());
    }
    TextFit::FitButton(*ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
