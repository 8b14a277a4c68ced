// Any bytes as a meter data file: the check names only satellites and
// transponders the list has, in list order, with a message for each, and a
// repeat always names an earlier transponder.

#include "headercells.h"
#include "listcheck.h"
#include "meterreader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const MeterData list = DecodeMeterData(QByteArrayView(data, qsizetype(size)));
    CheckContext context;
    for (const SatelliteBlock& block : list.satellites)
        context.satellites.push_back({CellsFromHeader(block.header.data()), &block.transponders});
    const std::vector<Finding> findings = *CheckList(context);
    const Finding* before = nullptr;
    for (const Finding& finding : findings) {
        if (finding.rule < 0 || std::size_t(finding.rule) >= CheckRules().size())
            std::abort();
        // Only an empty list has a finding about the list as a whole.
        if (finding.satellite == kListFinding) {
            if (!context.satellites.empty() || finding.transponder != -1)
                std::abort();
            before = &finding;
            continue;
        }
        if (finding.satellite < 0 || std::size_t(finding.satellite) >= context.satellites.size())
            std::abort();
        const CTransponderList& transponders =
            *context.satellites[std::size_t(finding.satellite)].transponders;
        if (finding.transponder != -1 && !transponders.IsValidIndex(finding.transponder))
            std::abort();
        if (before &&
            (before->satellite > finding.satellite ||
             (before->satellite == finding.satellite && before->transponder > finding.transponder)))
            std::abort();
        if (FindingMessage(finding).isEmpty() || FindingMessage(finding).contains(QLatin1Char('%')))
            std::abort();
        before = &finding;
    }
    for (std::size_t s = 0; s < context.satellites.size(); ++s) {
        const CheckContext::Repeats& repeats = context.RepeatsOf(int(s), 2);
        for (const auto* kind : {&repeats.same, &repeats.nearby}) {
            for (const CheckContext::Repeat& repeat : *kind) {
                if (repeat.earlier < 0 || repeat.earlier >= repeat.transponder)
                    std::abort();
            }
        }
    }
    return 0;
}
