#include "serverprobe.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<long long> s_timeLimitMs{ServerProbe::DefaultTimeLimit.count()};

// errno values mapped to the numbering the failure dialog uses; anything
// without an equivalent becomes 10000 + errno.
int socketError(int posixError)
{
    switch (posixError) {
    case EINTR: return 10004;
    case EBADF: return 10009;
    case EACCES: return 10013;
    case EFAULT: return 10014;
    case EINVAL: return 10022;
    case EMFILE: return 10024;
    case EAFNOSUPPORT: return 10047;
    case EADDRINUSE: return 10048;
    case EADDRNOTAVAIL: return 10049;
    case ENETDOWN: return 10050;
    case ENETUNREACH: return 10051;
    case ENETRESET: return 10052;
    case ECONNABORTED: return 10053;
    case ECONNRESET: return ServerProbe::ErrorReset;
    case ENOBUFS: return 10055;
    case ENOTCONN: return 10057;
    case ETIMEDOUT: return ServerProbe::ErrorTimedOut;
    case ECONNREFUSED: return ServerProbe::ErrorRefused;
    case EHOSTDOWN: return 10064;
    case EHOSTUNREACH: return 10065;
    default: return 10000 + posixError;
    }
}

// Waits until fd is ready for events or the deadline passes; 0 when ready.
int waitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return ServerProbe::ErrorTimedOut;
        pollfd p{fd, events, 0};
        const int rc = ::poll(&p, 1, int(qMin<long long>(left.count(), 1000000)));
        if (rc > 0)
            return 0; // errors and hang-ups are reported by the call that follows
        if (rc < 0 && errno != EINTR)
            return socketError(errno);
    }
}

// Reads exactly size bytes: never more, so the plug-in's first read starts
// right after the greeting.
int receiveField(int fd, unsigned char *buffer, size_t size, Clock::time_point deadline)
{
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::recv(fd, buffer + got, size - got, 0);
        if (n > 0) {
            got += size_t(n);
            continue;
        }
        if (n == 0)
            return ServerProbe::ErrorReset; // closed before the field was complete
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return socketError(errno);
        if (const int error = waitFor(fd, POLLIN, deadline))
            return error;
    }
    return 0;
}

int connectWithin(int fd, const sockaddr_in &address, Clock::time_point deadline)
{
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return 0;
    if (errno != EINPROGRESS && errno != EINTR)
        return socketError(errno);
    if (const int error = waitFor(fd, POLLOUT, deadline))
        return error;
    int pending = 0;
    socklen_t length = sizeof pending;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &length) < 0)
        return socketError(errno);
    return pending ? socketError(pending) : 0;
}

quint16 bigEndian16(const unsigned char *bytes)
{
    return quint16((bytes[0] << 8) | bytes[1]);
}

} // namespace

ServerProbe::ServerProbe(const QString &host, const QString &port)
    : m_host(host), m_port(port)
{
}

ServerProbe::~ServerProbe() = default;

void ServerProbe::setTimeLimit(std::chrono::milliseconds limit)
{
    s_timeLimitMs.store(qMax<long long>(limit.count(), 1), std::memory_order_relaxed);
}

std::chrono::milliseconds ServerProbe::timeLimit()
{
    return std::chrono::milliseconds(s_timeLimitMs.load(std::memory_order_relaxed));
}

quint16 ServerProbe::portFromText(const QString &text)
{
    unsigned port = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        port = (port * 10 + unsigned(c.unicode() - '0')) % 65536u;
    }
    return quint16(port);
}

void ServerProbe::fail(int error, int fd)
{
    if (fd >= 0) {
        forgetSocket();
        ::close(fd);
    }
    m_error = error;
    m_socket = 0;
    m_ok = false;
}

void ServerProbe::run()
{
    // One deadline for the connect and the whole greeting: a server that
    // trickles it field by field gets no more time than a silent one.
    const Clock::time_point deadline = Clock::now() + timeLimit();

    // Address: a dotted IPv4 address as it is, else the first IPv4 address of
    // the name. Resolution failures of every kind read as "host not found".
    const QByteArray host = m_host.toLocal8Bit();
    sockaddr_in address{};
    {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_protocol = IPPROTO_TCP;
        addrinfo *found = nullptr;
        if (host.contains('\0') || ::getaddrinfo(host.constData(), nullptr, &hints, &found) != 0
            || !found) {
            fail(ErrorHostNotFound, -1);
            finish();
            return;
        }
        std::memcpy(&address, found->ai_addr, sizeof address);
        ::freeaddrinfo(found);
    }
    address.sin_family = AF_INET;
    address.sin_port = htons(portFromText(m_port));

    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
    if (fd < 0) {
        fail(socketError(errno), -1);
        finish();
        return;
    }
    if (fd == 0) {
        // 0 means "no socket" to the console and the plug-ins.
        const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 1);
        const int error = errno;
        ::close(fd);
        if (moved < 0) {
            fail(socketError(error), -1);
            finish();
            return;
        }
        fd = moved;
    }
    {
        // Known to abandon() from here on, so an abort cuts the wait short.
        std::lock_guard<std::mutex> lock(m_socketMutex);
        m_activeSocket = fd;
    }
    if (m_state.load(std::memory_order_acquire) & Abandoned) {
        fail(ErrorReset, fd);
        finish();
        return;
    }

    if (const int error = connectWithin(fd, address, deadline)) {
        fail(error, fd);
        finish();
        return;
    }
    // Abandoned while connecting: shutting down a socket that is not yet
    // connected does not wake the worker, so it looks for itself.
    if (m_state.load(std::memory_order_acquire) & Abandoned) {
        fail(ErrorReset, fd);
        finish();
        return;
    }

    unsigned char library = 0;
    if (const int error = receiveField(fd, &library, 1, deadline)) {
        fail(error, fd);
        finish();
        return;
    }
    if (library <= 14) {
        forgetSocket();
        ::close(fd);
        m_socket = 0;
        m_oldLibrary = true;
        finish();
        return;
    }
    m_libVersion = library;

    int *const fields[] = {&m_appId, &m_major, &m_minor};
    for (int *field : fields) {
        unsigned char bytes[2] = {0, 0};
        if (const int error = receiveField(fd, bytes, sizeof bytes, deadline)) {
            fail(error, fd);
            finish();
            return;
        }
        *field = bigEndian16(bytes);
    }

    // The plug-in gets an ordinary blocking socket.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        fail(socketError(errno), fd);
        finish();
        return;
    }
    forgetSocket();
    m_socket = fd;
    m_ok = true;
    finish();
}

void ServerProbe::forgetSocket()
{
    std::lock_guard<std::mutex> lock(m_socketMutex);
    m_activeSocket = -1;
}

void ServerProbe::finish()
{
    const unsigned before = m_state.fetch_or(Finished, std::memory_order_acq_rel);
    if (before & Abandoned)
        releaseSocket();
    // Notified under the lock: the worker keeps its own reference, but a
    // probe run on the caller's thread may be destroyed right after a waiter
    // returns.
    std::lock_guard<std::mutex> lock(m_doneMutex);
    m_done.store(true, std::memory_order_release);
    m_doneChanged.notify_all();
}

bool ServerProbe::waitUntilDone(std::chrono::milliseconds limit)
{
    if (done())
        return true;
    std::unique_lock<std::mutex> lock(m_doneMutex);
    return m_doneChanged.wait_for(lock, limit, [this] { return done(); });
}

void ServerProbe::releaseSocket()
{
    const unsigned before = m_state.fetch_or(Released, std::memory_order_acq_rel);
    if (before & Released)
        return;
    if (m_ok && m_socket > 0) {
        ::close(m_socket);
        m_socket = 0;
    }
}

int ServerProbe::takeSocket()
{
    if (!(m_state.load(std::memory_order_acquire) & Finished))
        return 0;
    const unsigned before = m_state.fetch_or(Released, std::memory_order_acq_rel);
    if (before & Released)
        return 0;
    return m_ok ? m_socket : 0;
}

void ServerProbe::closeSocket()
{
    if (m_state.load(std::memory_order_acquire) & Finished)
        releaseSocket();
}

void ServerProbe::abandon()
{
    const unsigned before = m_state.fetch_or(Abandoned, std::memory_order_acq_rel);
    if (before & Finished) {
        releaseSocket();
        return;
    }
    // A worker waiting for the greeting wakes up at once: the shut-down
    // socket reads as closed, the run fails and closes it, so the server
    // sees the console leave now rather than at the time limit. The lock
    // keeps the descriptor from being closed (and its number reused)
    // meanwhile. A connect still in progress is not cut short this way: the
    // worker notices the abandon once the connect is over (answered, or at
    // the time limit).
    std::lock_guard<std::mutex> lock(m_socketMutex);
    if (m_activeSocket >= 0)
        ::shutdown(m_activeSocket, SHUT_RDWR);
}

void ServerProbe::startDetached(std::shared_ptr<ServerProbe> probe)
{
    if (!probe)
        return;
    try {
        std::thread([probe]() { probe->run(); }).detach();
    } catch (const std::system_error &e) {
        // No thread to be had: the attempt fails at once instead of waiting.
        probe->fail(socketError(e.code().value()), -1);
        probe->finish();
    }
}
