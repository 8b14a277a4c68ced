#pragma once

class QLabel;
class QPushButton;

/**
 * Fits the texts of controls placed at fixed sizes, which a translation may
 * make longer than the control. A control grows where the window leaves it
 * room; a text that still does not fit is shown cut with "...", and whole in
 * the control's tool tip.
 */
namespace TextFit
{

/** The width a button needs to show its text whole. */
int ButtonWidthFor(const QPushButton& button);

/** The width a single-line label needs to show its text whole. */
int LabelWidthFor(const QLabel& label);

/** Cuts a button's text to its width if it does not fit. */
void FitButton(QPushButton& button);

/** Widens a label up to maxWidth for its text, then cuts what still does not fit. */
void FitLabel(QLabel& label, int maxWidth);

} // namespace TextFit
