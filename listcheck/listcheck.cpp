// The list check's engine: runs the rules of the table and orders what they
// find; the rules themselves are in listcheckrules.cpp.

#include "listcheck.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{
constexpr std::array<const char*, 3> kSeverityNames{"error", "warning", "note"};
} // namespace

const char* SeverityName(Severity severity)
{
    return kSeverityNames[std::size_t(severity)];
}

std::optional<Severity> SeverityNamed(const QString& name)
{
    for (std::size_t i = 0; i < kSeverityNames.size(); ++i) {
        if (name == QLatin1StringView(kSeverityNames[i]))
            return Severity(i);
    }
    return std::nullopt;
}

int RuleIndex(const QString& name)
{
    const std::vector<CheckRule>& rules = CheckRules();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (name == QLatin1StringView(rules[i].name))
            return int(i);
    }
    return -1;
}

std::optional<std::vector<Finding>> CheckList(const CheckContext& context, const CheckGoOn& goOn)
{
    const std::vector<CheckRule>& rules = CheckRules();
    std::vector<Finding> findings;
    for (std::size_t rule = 0; rule < rules.size(); ++rule) {
        if (goOn && !goOn())
            return std::nullopt;
        rules[rule].check(context, int(rule), findings);
    }
    // Each rule adds in list order; the rules' order stays among equal places.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.satellite != b.satellite ? a.satellite < b.satellite
                                          : a.transponder < b.transponder;
    });
    return findings;
}

QString FindingMessage(const Finding& finding)
{
    QString message = finding.plural >= 0 ? QCoreApplication::translate("ListCheck", finding.text,
                                                                        nullptr, finding.plural)
                                          : QCoreApplication::translate("ListCheck", finding.text);
    for (int i = 0; i < finding.numberCount; ++i)
        message = message.arg(finding.numbers[std::size_t(i)]);
    for (const QString& word : finding.words)
        message = message.arg(word);
    return message;
}
