// Opens the TCP connection to a server application and reads its seven-byte
// greeting (library version, application id, major and minor version), so the
// console can pick the plug-in that serves it. run() blocks and is meant for a
// worker thread; the user-interface thread reads the results once done() is set.
#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

class ServerProbe
{
public:
    // Bound on the whole attempt: the connect and the seven-byte greeting
    // together. A server that stays silent or trickles its greeting must not
    // freeze the console, which cannot be aborted while a plug-in splash is
    // shown; running out of time fails the probe with ErrorTimedOut.
    static constexpr std::chrono::milliseconds DefaultTimeLimit{20000};

    // Error codes, in the numbering the failure dialog knows.
    enum : int {
        ErrorTimedOut = 10060,
        ErrorRefused = 10061,
        ErrorReset = 10054,
        ErrorHostNotFound = 11001
    };

    ServerProbe(const QString &host, const QString &port);
    virtual ~ServerProbe();

    ServerProbe(const ServerProbe &) = delete;
    ServerProbe &operator=(const ServerProbe &) = delete;

    // Connects and reads the greeting; call once. Sets m_done last.
    virtual void run();

    // Runs run() on a detached thread that keeps its own reference, so the
    // probe outlives the worker even when the caller lets go of it first.
    static void startDetached(std::shared_ptr<ServerProbe> probe);

    bool done() const { return m_done.load(std::memory_order_acquire); }

    // Blocks until run() has finished or limit has passed, whichever comes
    // first; answers done(). The connect workflow waits in short passes
    // through this, so it goes on the moment the worker is done instead of
    // sleeping out the rest of a pass.
    bool waitUntilDone(std::chrono::milliseconds limit);

    // Ownership of the connected socket after a successful probe. Exactly one
    // of these decides its fate; later calls do nothing.
    // takeSocket(): the caller (a plug-in) owns it from now on; returns the
    //   descriptor, or 0 when there is none or it was already given away.
    // closeSocket(): nobody wants it; close it now. Call only after done().
    // abandon(): the attempt was aborted; the socket is closed as soon as
    //   run() has finished, whether it finishes before or after this call.
    //   A run waiting for the greeting is woken and finishes at once.
    //   Safe to call from any thread while run() is still in progress.
    int takeSocket();
    void closeSocket();
    void abandon();

    // The bound applies to every probe that starts after the call; tests
    // shorten it so a silent server does not cost them 20 s.
    static void setTimeLimit(std::chrono::milliseconds limit);
    static std::chrono::milliseconds timeLimit();

    // Port text as the probe reads it: its leading decimal digits, taken
    // modulo 65536; text without leading digits gives 0.
    static quint16 portFromText(const QString &text);

    // Results, written by run() before m_done; read them only after done().
    int m_socket = 0;           // connected descriptor after success, else 0
    QString m_host;             // host name or dotted IPv4 address
    QString m_port;             // port as decimal text
    int m_appId = 0;            // application identifier (16 bits)
    int m_major = 0;            // server major version (16 bits)
    int m_minor = 0;            // server minor version (16 bits)
    int m_libVersion = 0;       // server communication library (8 bits)
    int m_error = 0;            // socket-layer code of a failed probe
    bool m_ok = false;          // greeting read completely; m_socket is open
    bool m_oldLibrary = false;  // library version 14 or less
    std::atomic<bool> m_done{false};

private:
    enum : unsigned {
        Finished = 1u,   // run() has written its results
        Abandoned = 2u,  // the attempt was aborted
        Released = 4u    // the socket was taken or closed
    };

    void fail(int error, int fd);
    void finish();
    void releaseSocket();
    void forgetSocket();

    std::atomic<unsigned> m_state{0};
    // The socket run() is connecting or reading on, -1 when none; abandon()
    // shuts it down to wake the worker.
    std::mutex m_socketMutex;
    int m_activeSocket = -1;
    // m_done is set under this mutex, so a waiter cannot miss the wake-up.
    std::mutex m_doneMutex;
    std::condition_variable m_doneChanged;
};
