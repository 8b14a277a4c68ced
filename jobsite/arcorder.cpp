/*
 * Ranks satellites from east to west and returns their indices in that order, leaving the
 * positions untouched; with a site, those not visible from it go after the visible ones.
 */
#include "arcorder.h"

#include "lookangles.h"
#include "orbitalposition.h"

#include <algorithm>
#include <numeric>

std::vector<int> ArcOrder(const std::vector<int>& positions, const std::optional<ArcSite>& site)
{
    struct Key {
        bool hidden = false;
        double east = 0; // larger is further east
    };
    std::vector<Key> keys;
    keys.reserve(positions.size());
    for (int position : positions) {
        if (site) {
            keys.push_back({!ComputeLookAngles(site->latitude, site->longitude, position).Visible(),
                            LongitudeOffset(site->longitude, position)});
        } else {
            // 180.0W is 180.0E, the most easterly place of all.
            keys.push_back({false, double(CanonicalPosition(position))});
        }
    }
    std::vector<int> order(positions.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so satellites with equal keys stay in the order given. East values of 130, 192 and
    // -50, none hidden, give the indices 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        const Key& x = keys[std::size_t(a)];
        const Key& y = keys[std::size_t(b)];
        if (x.hidden != y.hidden)
            return !x.hidden;
        return x.east > y.east;
    });
    return order;
}
