// Any text as a job site's coordinates or magnetic declination, as the Job
// Site dialog and --site take them. What reads prints, and the printed text
// reads back as itself, at most half its last decimal from what was read.

#include "jobsite.h"
#include "lookangles.h"

#include <cmath>
#include <cstdlib>

namespace
{

constexpr double kHalfLastDecimal = 0.00005 + 1e-9;
constexpr double kHalfAngleDecimal = 0.05 + 1e-9;

void CheckCoordinates(const QString& text)
{
    const CoordinatesRead read = JobSiteParser::ReadCoordinates(text);
    if (!read.ok)
        return;
    const JobSite site{QString(), read.latitude, read.longitude, std::nullopt};
    const QString printed = site.CoordinatesText();
    const CoordinatesRead again = JobSiteParser::ReadCoordinates(printed);
    if (!again.ok)
        std::abort();
    const JobSite reread{QString(), again.latitude, again.longitude, std::nullopt};
    if (reread.CoordinatesText() != printed)
        std::abort();
    // 180 degrees west is read as 180 degrees east.
    const double east = std::abs(std::abs(read.longitude) - 180.0) < kHalfLastDecimal
                            ? std::abs(again.longitude) - 180.0
                            : again.longitude - read.longitude;
    if (std::abs(again.latitude - read.latitude) > kHalfLastDecimal ||
        std::abs(east) > kHalfLastDecimal)
        std::abort();
}

void CheckDeclination(const QString& text)
{
    const AngleRead read = JobSiteParser::ReadDeclination(text);
    if (!read.ok)
        return;
    const QString printed = AngleText(read.degrees);
    const AngleRead again = JobSiteParser::ReadDeclination(printed);
    if (!again.ok || AngleText(again.degrees) != printed ||
        std::abs(again.degrees - read.degrees) > kHalfAngleDecimal)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckCoordinates(text);
    CheckDeclination(text);
    return 0;
}
