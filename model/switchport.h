#pragma once

#include "satellitecells.h"

#include <QString>

/**
 * The switch port a satellite's file record carries. The Switch Input cell
 * shows the port of the file's port selector byte, which a satellite set up
 * in the window leaves at 0; the port the meter switches to is the one kept
 * for the switch type, so every reader of "the port" asks here.
 */

/**
 * The DiSEqC 1.0 port a port cell gives the file: a DiSEqC 1.0 switch has
 * four ports, and a higher one (or a text of none) has no code there, 0.
 */
int Diseqc10PortCode(const QString& portText);

/** The DiSEqC 1.1 port a port cell gives the file: its place in the port table, 0 for none. */
int Diseqc11PortCode(const QString& portText);

/** The switch type code Save writes for a Switch Type text: 0 (None) for a text of none. */
int SwitchTypeCode(const QString& switchType);

/** The hidden cell that keeps the port of a switch type, or -1 for a type with no port. */
int PortColumnOf(const QString& switchType);

/** The port Save writes for the row's switch type: 0 for none. */
int SavedSwitchPort(const SatelliteCells& cells);

/** That port as its option text, "None" to "Port 16". */
QString SavedSwitchPortText(const SatelliteCells& cells);
