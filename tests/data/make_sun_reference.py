#!/usr/bin/env python3
"""Writes the sun's reference tables for tst_sun and tst_sunoutage from PyEphem.

The sun comes from PyEphem (Debian's python3-ephem, 4.1.x: the XEphem/libastro
theory, VSOP87 for the earth), never from the program's own solar code. Run it
from this folder with Debian's `/usr/bin/python3 make_sun_reference.py`; it writes

  sun-positions.csv    the sun's true azimuth, geometric and apparent elevation
                       at 8 sites, on the 21st of every month of 2025, every 3 h;
  sun-azimuth-times.csv  every time of the day (local midnight to midnight in the
                       site's zone) at which the sun's true azimuth equals a
                       satellite's, as time@apparent elevation@how fast the
                       azimuth turns (degrees a minute);
  sun-outages.csv      the windows of 2025 in which the sun's centre is within a
                       dish's outage radius (beamwidth 70 lambda / D halved, plus
                       0.27 degree) of a satellite, with the closest approach.

The satellites' directions are the program's spherical-earth look angles
(jobsite/lookangles.cpp), written out again below: what these tables check is
the sun and the searches made with it. "Geometric" is PyEphem with the air
switched off (pressure 0); "apparent" is with its standard air (1010 mbar,
15 C). Times are found by bisection to a second on PyEphem's positions.
"""

import csv
import datetime as dt
import math
from zoneinfo import ZoneInfo

import ephem

SITES = [
    # name, latitude, longitude, zone, satellites (tenths of a degree east)
    ("London", 51.5074, -0.1278, "Europe/London", [282, 192, -300]),
    ("New York", 40.7128, -74.0060, "America/New_York", [-1010, -610, -1290]),
    ("Sydney", -33.8688, 151.2093, "Australia/Sydney", [1560, 1220, 1690]),
    ("Singapore", 1.3521, 103.8198, "Asia/Singapore", [1050, 1380, 685]),
    ("Quito", -0.1807, -78.4678, "America/Guayaquil", [-610, -1010, -300]),
    ("Johannesburg", -26.2041, 28.0473, "Africa/Johannesburg", [360, 685, -10]),
    ("Reykjavik", 64.1466, -21.9426, "Atlantic/Reykjavik", [-10, -300, 130]),
    ("Dakar", 14.7167, -17.4677, "Africa/Dakar", [-300, -225, 70]),
]
# Azimuths that are no satellite's: between the equator and the sun's
# declination the sun passes some north-eastern and north-western azimuths
# twice a day, but never a geostationary satellite's.
PLAIN_AZIMUTHS = {"Dakar": [69.0, 291.0], "London": [40.0]}
# Days the clocks change, of 23 and 25 hours, besides the 21st of every month.
CLOCK_CHANGE_DAYS = {
    "London": ["2025-03-30", "2025-10-26"],
    "New York": ["2025-03-09", "2025-11-02"],
    "Sydney": ["2025-04-06", "2025-10-05"],
}
YEAR = 2025
EARTH_TO_ORBIT = 6378.137 / 42164.0
SPEED_OF_LIGHT = 299792458.0
# dish (m), frequency (GHz) of the outage rows
DISHES = [(0.8, 11.7), (0.8, 4.0)]
UTC = dt.timezone.utc


def look_angles(lat, lon, position):
    """Elevation and true azimuth of a geostationary satellite, spherical earth."""
    offset = (position / 10.0 - lon) % 360.0
    if offset > 180:
        offset -= 360
    phi = math.radians(lat)
    delta = math.radians(offset)
    c = math.cos(phi) * math.cos(delta)
    elevation = math.degrees(math.atan2(c - EARTH_TO_ORBIT, math.sqrt(max(0.0, 1 - c * c))))
    azimuth = math.degrees(math.atan2(math.sin(delta), -math.sin(phi) * math.cos(delta))) % 360.0
    return elevation, azimuth


def observer(lat, lon, air):
    o = ephem.Observer()
    o.lat = math.radians(lat)
    o.lon = math.radians(lon)
    o.elevation = 0
    if not air:
        o.pressure = 0
    return o


class Sky:
    """The sun from one site, with and without the air."""

    def __init__(self, lat, lon):
        self.bare = observer(lat, lon, False)
        self.air = observer(lat, lon, True)
        self.sun = ephem.Sun()

    def at(self, when):
        self.bare.date = ephem.Date(when.astimezone(UTC).replace(tzinfo=None))
        self.sun.compute(self.bare)
        az, alt = math.degrees(self.sun.az), math.degrees(self.sun.alt)
        self.air.date = self.bare.date
        self.sun.compute(self.air)
        return az, alt, math.degrees(self.sun.alt)


def wrapped(angle):
    return (angle + 180.0) % 360.0 - 180.0


def separation(az1, el1, az2, el2):
    a1, e1, a2, e2 = map(math.radians, (az1, el1, az2, el2))
    c = math.sin(e1) * math.sin(e2) + math.cos(e1) * math.cos(e2) * math.cos(a1 - a2)
    return math.degrees(math.acos(max(-1.0, min(1.0, c))))


def bisect(f, lo, hi, seconds=0.5):
    """The instant between lo and hi where f changes sign (f(lo) < 0 <= f(hi) or the reverse)."""
    flo = f(lo) < 0
    while (hi - lo).total_seconds() > seconds:
        mid = lo + (hi - lo) / 2
        if (f(mid) < 0) == flo:
            lo = mid
        else:
            hi = mid
    return lo + (hi - lo) / 2


def local_text(when, zone):
    return when.astimezone(zone).replace(microsecond=0).isoformat()


def rounded(when):
    return (when + dt.timedelta(microseconds=500000)).replace(microsecond=0)


def write_positions(path):
    with open(path, "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["site", "latitude", "longitude", "utc", "azimuth", "elevation",
                    "apparent_elevation"])
        for name, lat, lon, _, _ in SITES:
            sky = Sky(lat, lon)
            for month in range(1, 13):
                for hour in range(0, 24, 3):
                    when = dt.datetime(YEAR, month, 21, hour, 0, 0, tzinfo=UTC)
                    az, el, app = sky.at(when)
                    w.writerow([name, lat, lon, when.strftime("%Y-%m-%dT%H:%M:%SZ"),
                                f"{az:.4f}", f"{el:.4f}", f"{app:.4f}"])


def azimuth_times(sky, start, end, azimuth):
    step = dt.timedelta(minutes=2)
    f = lambda t: wrapped(sky.at(t)[0] - azimuth)
    found = []
    t, d = start, f(start)
    while t < end:
        n = min(t + step, end)
        dn = f(n)
        if (d < 0) != (dn < 0) and abs(d) < 90 and abs(dn) < 90:
            found.append(bisect(f, t, n))
        t, d = n, dn
    return found


def azimuth_rate(sky, when):
    """How fast the sun's azimuth turns then, degrees a minute."""
    half = dt.timedelta(seconds=30)
    return abs(wrapped(sky.at(when + half)[0] - sky.at(when - half)[0]))


def write_azimuth_times(path):
    with open(path, "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["site", "latitude", "longitude", "zone", "date", "position", "azimuth",
                    "times"])
        for name, lat, lon, zone_name, positions in SITES:
            zone = ZoneInfo(zone_name)
            sky = Sky(lat, lon)
            targets = [(p, look_angles(lat, lon, p)) for p in positions]
            targets += [("", (90.0, a)) for a in PLAIN_AZIMUTHS.get(name, [])]
            for position, (elevation, azimuth) in targets:
                assert elevation > 5, (name, position)
                days = [dt.date(YEAR, month, 21) for month in range(1, 13)]
                days += [dt.date.fromisoformat(d) for d in CLOCK_CHANGE_DAYS.get(name, [])]
                for day in days:
                    start = dt.datetime(day.year, day.month, day.day, tzinfo=zone)
                    nxt = day + dt.timedelta(days=1)
                    end = dt.datetime(nxt.year, nxt.month, nxt.day, tzinfo=zone)
                    times = azimuth_times(sky, start.astimezone(UTC), end.astimezone(UTC), azimuth)
                    cells = [f"{local_text(rounded(t), zone)}@{sky.at(t)[2]:.3f}"
                             f"@{azimuth_rate(sky, t):.4f}" for t in times]
                    w.writerow([name, lat, lon, zone_name, day.isoformat(), position,
                                f"{azimuth:.4f}", " ".join(cells)])


def outage_windows(sky, lat, lon, position, radius):
    el_sat, az_sat = look_angles(lat, lon, position)
    sep = lambda t: separation(*sky.at(t)[:2], az_sat, el_sat)
    windows = []
    step = dt.timedelta(minutes=4)
    t = dt.datetime(YEAR, 1, 1, tzinfo=UTC) - dt.timedelta(days=1)
    stop = dt.datetime(YEAR + 1, 1, 1, tzinfo=UTC) + dt.timedelta(days=1)
    prev, cur = None, sep(t)
    while t < stop:
        nxt = sep(t + step)
        if prev is not None and cur <= prev and cur <= nxt and cur < radius + 1.0:
            # a minimum near t: golden-section it, then the edges by bisection
            lo, hi = t - step, t + step
            for _ in range(40):
                a = lo + (hi - lo) / 3
                b = hi - (hi - lo) / 3
                if sep(a) < sep(b):
                    hi = b
                else:
                    lo = a
            peak = lo + (hi - lo) / 2
            closest = sep(peak)
            if closest < radius:
                edge = lambda u: sep(u) - radius
                begin = bisect(edge, peak - dt.timedelta(hours=2), peak)
                finish = bisect(edge, peak, peak + dt.timedelta(hours=2))
                windows.append((begin, peak, finish, closest))
        prev, cur = cur, nxt
        t += step
    return windows


def write_outages(path):
    with open(path, "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(["site", "latitude", "longitude", "zone", "position", "dish_m", "ghz",
                    "radius", "start", "peak", "end", "closest"])
        for name, lat, lon, zone_name, positions in SITES:
            zone = ZoneInfo(zone_name)
            sky = Sky(lat, lon)
            for position in positions[:2]:
                for dish, ghz in DISHES:
                    beamwidth = 70 * (SPEED_OF_LIGHT / (ghz * 1e9)) / dish
                    radius = beamwidth / 2 + 0.27
                    for begin, peak, finish, closest in outage_windows(sky, lat, lon, position,
                                                                       radius):
                        if begin.astimezone(zone).year != YEAR:
                            continue
                        w.writerow([name, lat, lon, zone_name, position, dish, ghz,
                                    f"{radius:.4f}", local_text(rounded(begin), zone),
                                    local_text(rounded(peak), zone),
                                    local_text(rounded(finish), zone), f"{closest:.4f}"])


if __name__ == "__main__":
    write_positions("sun-positions.csv")
    write_azimuth_times("sun-azimuth-times.csv")
    write_outages("sun-outages.csv")
