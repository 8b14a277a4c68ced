// Any bytes as the record kept beside a downloaded satellites.xml. What is
// read, written again, reads back the same.

#include "satxmlcopy.h"

#include <cstdlib>

namespace
{

// Compares field by field, so a field added to CopyRecord goes unchecked until it is listed here
// too.
bool Same(const CopyRecord& a, const CopyRecord& b)
{
    return a.address == b.address && a.etag == b.etag && a.lastModified == b.lastModified &&
           a.sha256 == b.sha256 && a.fetched == b.fetched && a.checked == b.checked &&
           a.createdOn == b.createdOn && a.satellites == b.satellites &&
           a.transponders == b.transponders && a.retryAfter == b.retryAfter;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // A fixed clock makes an input give the same result on every run, and both reads below judge
    // retryAfter against the same moment.
    const QDateTime now(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);
    const CopyRecord record = SatXmlCopy::RecordFromJson(bytes, now);
    // A wait that was read must end after now, at most kMaxWaitSeconds later; one ending exactly
    // at now aborts.
    if (record.retryAfter.isValid() &&
        (record.retryAfter <= now || now.secsTo(record.retryAfter) > SatXmlCopy::kMaxWaitSeconds))
        std::abort();
    // The record is compared, not the bytes, so input laid out differently from RecordJson's
    // output can still pass.
    const CopyRecord reread = SatXmlCopy::RecordFromJson(SatXmlCopy::RecordJson(record), now);
    if (!Same(record, reread))
        std::abort();
    (void)SatXmlCopy::DataDate(record, now.date());
    return 0;
}
