#pragma once

#include <QString>

/**
 * Which cells of a satellite row are the person's to set, by the row's own
 * texts: the colours grey the others, a click gives them no editor, and the
 * job sheet leaves them out.
 */

/** LO.LOW and LO.HIGH: a Customised LNB's oscillators, a Unicable LNB's user band. */
bool LoCellsApply(const QString& lnbType);

/** 22K: every type but Universal, whose tone is always AUTO. */
bool ToneApplies(const QString& lnbType);

/** Switch Input: a switch type other than None. */
bool SwitchInputApplies(const QString& switchType);
