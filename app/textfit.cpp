/*
 * Measures how wide a button or label must be for its text and, where the control is too narrow,
 * widens it or cuts the text. A needed width is the text's advance in the control's font plus the
 * room its frame and margins take. The fitting functions subtract that same room again to learn
 * how much text may stay.
 */
#include "textfit.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace TextFit
{

namespace
{
// The room a button's frame and margins take around its text.
int ButtonChrome(const QPushButton& button)
{
    // Asking the style for the size around empty contents leaves just the frame and margins.
    QStyleOptionButton option;
    option.initFrom(&button);
    const QSize chrome =
        button.style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), &button);
    return chrome.width();
}

QString WithoutMnemonic(QString text)
{
    // The doubled "&&" is parked as a control character while single marks are removed, then
    // becomes one '&': "&Save && Close" gives "Save & Close".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}
} // namespace

int ButtonWidthFor(const QPushButton& button)
{
    return button.fontMetrics().horizontalAdvance(WithoutMnemonic(button.text())) +
           ButtonChrome(button);
}

int LabelWidthFor(const QLabel& label)
{
    // contentsRect leaves out the frame but not margin(), which lies inside it on both sides:
    // width 100, contents 96 and margin 2 give 8.
    const int chrome = label.width() - label.contentsRect().width() + 2 * label.margin();
    // A label with a buddy draws its mnemonic's '&' as an underline, taking no room.
    const QString shown = label.buddy() ? WithoutMnemonic(label.text()) : label.text();
    return label.fontMetrics().horizontalAdvance(shown) + chrome;
}

void FitButton(QPushButton& button)
{
    if (ButtonWidthFor(button) <= button.width())
        return;
    const QString whole = WithoutMnemonic(button.text());
    const int room = button.width() - ButtonChrome(button);
    button.setToolTip(whole);
    button.setText(button.fontMetrics().elidedText(whole, Qt::ElideRight, room));
}

void FitLabel(QLabel& label, int maxWidth)
{
    const int needed = LabelWidthFor(label);
    if (needed <= label.width())
        return;
    if (needed <= maxWidth) {
        label.resize(needed, label.height());
        return;
    }
    label.resize(maxWidth, label.height());
    const QString whole = label.text();
    // Subtracting the text's advance from the needed width leaves the chrome: without a buddy,
    // needed 120 and text 112 leave 8, so a maxWidth of 100 has room for 92.
    const int room = maxWidth - (needed - label.fontMetrics().horizontalAdvance(whole));
    label.setToolTip(whole);
    label.setText(label.fontMetrics().elidedText(whole, Qt::ElideRight, room));
}

} // namespace TextFit
