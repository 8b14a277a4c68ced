#include "terminationsignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

int g_fds[2] = {-1, -1};
// Ctrl+C in the terminal that started the program ends it as a logout does.
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
struct sigaction g_previous[std::size(kSignals)];

// Only what is safe in a signal handler: one write to the socket.
void OnSignal(int number)
{
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(g_fds[0], &byte, 1);
}

void Install()
{
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        const int number = kSignals[i];
        ::sigaction(number, nullptr, &g_previous[i]);
        // A shell starts a background job with Ctrl+C ignored: it is meant for another.
        if (number == SIGINT && g_previous[i].sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        // Pressed again while the first is on its way, Ctrl+C ends the program at once.
        if (number == SIGINT)
            action.sa_flags |= SA_RESETHAND;
        ::sigaction(number, &action, nullptr);
    }
}

void Restore()
{
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
}

} // namespace

CTerminationSignals::CTerminationSignals(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0)
        return;
    ::fcntl(g_fds[0], F_SETFL, O_NONBLOCK);
    ::fcntl(g_fds[1], F_SETFL, O_NONBLOCK);
    m_pNotifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CTerminationSignals::OnReadable);
    Install();
}

CTerminationSignals::~CTerminationSignals()
{
    if (!m_pNotifier)
        return;
    Restore();
    ::close(g_fds[0]);
    ::close(g_fds[1]);
    g_fds[0] = g_fds[1] = -1;
}

void CTerminationSignals::OnReadable()
{
    char bytes[16];
    while (::read(g_fds[1], bytes, sizeof bytes) == sizeof bytes) {
    }
    emit Requested();
}
