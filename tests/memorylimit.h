#pragma once

#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

/**
 * While it lives, this process can map at most headroom bytes more than it
 * has mapped now, as on a machine short of memory. AddressSanitizer maps
 * terabytes of shadow memory up front, so under it no limit is set.
 */
class MemoryLimit
{
public:
    explicit MemoryLimit(rlim_t headroom)
    {
#if !defined(__SANITIZE_ADDRESS__)
        std::ifstream statm("/proc/self/statm");
        rlim_t pages = 0;
        if (!(statm >> pages))
            return;
        getrlimit(RLIMIT_AS, &m_saved);
        rlimit limited = m_saved;
        limited.rlim_cur = pages * rlim_t(sysconf(_SC_PAGESIZE)) + headroom;
        m_active = setrlimit(RLIMIT_AS, &limited) == 0;
#else
        (void)headroom;
#endif
    }
    ~MemoryLimit()
    {
        if (m_active)
            setrlimit(RLIMIT_AS, &m_saved);
    }
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;

private:
    rlimit m_saved{};
    bool m_active = false;
};
