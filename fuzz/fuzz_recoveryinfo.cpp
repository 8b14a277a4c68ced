// Any bytes as the small file beside an unsaved copy. What is read, written
// again, reads back the same.

#include "recoveryinfo.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const RecoveryInfo info = RecoveryInfo::FromText(bytes);
    if (info.satellites < -1)
        std::abort();
    const RecoveryInfo reread = RecoveryInfo::FromText(info.Text());
    if (!reread.counted || reread.originalPath != info.originalPath ||
        reread.lastChange != info.lastChange ||
        (info.counted && reread.satellites != info.satellites))
        std::abort();
    return 0;
}
