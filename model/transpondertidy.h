#pragma once

#include "transponderlist.h"

/**
 * Putting a transponder list in order: sorting it and dropping repeats.
 * Each works on a copy the caller then puts in place of the list, so the
 * old list stays whole for undo.
 */
namespace TransponderTidy
{

/**
 * Sorts by frequency, then polarisation (H before V), then symbol rate;
 * entries that tie keep their order. Returns how many entries changed place.
 */
int SortByFrequency(CTransponderList& list);

/**
 * Removes every entry that repeats an earlier one's frequency, polarisation
 * and symbol rate, keeping the first. Returns how many were removed.
 */
int RemoveDuplicates(CTransponderList& list);

} // namespace TransponderTidy
