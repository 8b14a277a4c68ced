// Any text as a source given to fetch --source or the download window, and
// any bytes as the kept choice. A source taken is kept as a text that reads
// back as the same source; a kept text reads as a source that keeps as itself.

#include "fetchsource.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QUrl url;
    QString error;
    if (FetchSource::FromText(QString::fromUtf8(bytes), url, error)) {
        const QByteArray kept = FetchSource::KeptText(url);
        if (kept.size() > FetchSource::kMaxAddressLength + 1 || FetchSource::FromKept(kept) != url)
            std::abort();
        (void)FetchSource::Name(url);
    } else if (error.isEmpty()) {
        std::abort();
    }
    const QUrl read = FetchSource::FromKept(bytes);
    if (!read.isValid() || FetchSource::FromKept(FetchSource::KeptText(read)) != read)
        std::abort();
    return 0;
}
