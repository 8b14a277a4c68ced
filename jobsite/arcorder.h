#pragma once

#include <optional>
#include <vector>

/** Where a site is, for the order a dish sweeps the arc from it. */
struct ArcSite {
    double latitude = 0;
    double longitude = 0;
};

/**
 * The satellites at these positions (tenths of a degree, East positive) in
 * the order a dish sweeps the arc, east to west: by longitude less the
 * site's within +-180 degrees, most easterly first, those below the horizon
 * after the visible ones; without a site, by position from 180.0E to 179.9W.
 * Ties keep their order. Returns the old index of each place.
 */
std::vector<int> ArcOrder(const std::vector<int>& positions, const std::optional<ArcSite>& site);
