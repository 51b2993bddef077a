// Time from starting the console to its first window on an X screen, under
// a private Xvfb with the openbox window manager, against a bare Qt program
// of the console's shape (bench_baremain) and, when asked, other builds of
// the console side by side in the same run.
//
//   bench_firstwindow [runs] [--against FOLDER]... [--bookmarks FILE]
//
// runs: default 21, each program in turn. FOLDER: the program folder of
// another build (its tadmin, its SDK library and its own demo plug-in, as the
// build's bin folder has them), measured beside this build's console. FILE:
// a bookmark file every start finds in its home folder (none by default).
//
// Each program starts from a copy of its folder with the demo plug-in as its
// only plug-in, with a fresh HOME and XDG folders of its own, no bookmark
// file unless given, and the splash and the connect dialog switched off in
// the settings.
// A start where the console remembers nothing of its plug-ins (the first after
// installing) and one where it remembers what the start before it met are
// measured apart. For each start, from the moment of exec:
//   mapped  - the window manager has put the console's window on the screen
//             (MapNotify on its window);
//   painted - the first drawing into that window reaches the X server (the
//             DAMAGE extension's first report on it): the window is visible
//             with its content;
//   idle    - the console's event loop first waits with the window exposed
//             ("idle" in the tovan.startup diagnostics);
// and the processor time of all the program's threads until the painting.
// Windows are told apart by _NET_WM_PID, so nothing of the window manager's
// own (its frames) counts. Medians with the quartiles are printed; on a shared
// machine the processor time and the lower quartile are the steadier figures.
//
// Without Xvfb on the PATH, or without the X libraries at build time, the
// benchmark says so and does nothing.
#include "benchutil.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef TOVAN_BENCH_HAVE_XCB
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

extern char **environ;

#ifdef TOVAN_BENCH_HAVE_XCB

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

pid_t spawn(const std::vector<std::string> &args, const std::vector<std::string> &env, int stderrFd, int extraFd = -1)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (stderrFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stderrFd, STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The descriptor Xvfb writes its display number to keeps its number.
    if (extraFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, extraFd, extraFd);
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &e : env)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, args.front().c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", args.front().c_str(), std::strerror(failed));
        return -1;
    }
    return pid;
}

// Ends pid with SIGTERM (SIGKILL after two seconds) and reaps it; its wait
// status.
int endProcess(pid_t pid)
{
    if (pid <= 0)
        return -1;
    ::kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 200; ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return status;
        ::usleep(10000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return status;
}

std::vector<std::string> environmentWithout(std::initializer_list<const char *> names)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        bool replaced = false;
        for (const char *name : names)
            replaced = replaced || entry.rfind(std::string(name) + '=', 0) == 0;
        if (!replaced)
            env.push_back(entry);
    }
    return env;
}

struct Figures
{
    double median = -1, low = -1, high = -1;
};

// Median and quartiles.
Figures figures(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return {values[n / 2], values[n / 4], values[(3 * n) / 4]};
}

// The few requests of the DAMAGE extension this needs, sent through XCB's
// generic request interface (the extension's own library is not a build
// dependency).
xcb_extension_t damageExtension = {"DAMAGE", 0};

struct DamageCreateRequest
{
    uint8_t majorOpcode;
    uint8_t minorOpcode;
    uint16_t length;
    uint32_t damage;
    uint32_t drawable;
    uint8_t level;
    uint8_t pad[3];
};

struct DamageQueryVersionRequest
{
    uint8_t majorOpcode;
    uint8_t minorOpcode;
    uint16_t length;
    uint32_t major;
    uint32_t minor;
};

struct DamageNotifyEvent
{
    uint8_t responseType;
    uint8_t level;
    uint16_t sequence;
    uint32_t drawable;
    uint32_t damage;
    uint32_t timestamp;
    int16_t area[4];
    int16_t geometry[4];
};

constexpr uint8_t DamageReportNonEmpty = 3;

// Watches an X display for the windows of one process: when the first is
// mapped and when the first is drawn into.
class Watcher
{
public:
    explicit Watcher(const std::string &display)
    {
        m_connection = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &damageExtension);
        if (!damage || !damage->present)
            return;
        m_damageEvent = damage->first_event;
        DamageQueryVersionRequest query{0, 0, 0, 1, 1};
        if (!sendRequest(&query, sizeof query, 0, false))
            return;
        m_pidAtom = atom("_NET_WM_PID");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        m_ready = true;
    }
    ~Watcher()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    bool isReady() const { return m_ready; }

    // Waits until a window manager has taken the screen (it names its
    // check window on the root), so that the first start is not mapped
    // while it is still setting up; false after timeout.
    bool waitForWindowManager(std::chrono::milliseconds timeout)
    {
        const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            xcb_get_property_reply_t *reply = xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, m_root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
            const bool present = reply && xcb_get_property_value_length(reply) == 4;
            std::free(reply);
            if (present)
                return true;
            ::usleep(20000);
        }
        return false;
    }
    int fd() const { return xcb_get_file_descriptor(m_connection); }

    void watchFor(pid_t pid)
    {
        m_pid = pid;
        m_pids.clear();
        mapped = painted = false;
    }

    // Handles what the server sent; sets mapped and painted as they happen.
    void process()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                // Every new top-level window gets a damage record and its
                // own structure events; whose it is is asked once it matters.
                DamageCreateRequest create{0, 1, 0, xcb_generate_id(m_connection), created->window,
                                           DamageReportNonEmpty, {0, 0, 0}};
                sendRequest(&create, sizeof create, 1, true);
                const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(m_connection, created->window, XCB_CW_EVENT_MASK, &mask);
                xcb_flush(m_connection);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (!mapped && map->event == map->window && belongs(map->window))
                    mapped = true;
            } else if (type == m_damageEvent) {
                const auto *damage = reinterpret_cast<DamageNotifyEvent *>(event);
                if (!painted && belongs(damage->drawable))
                    painted = true;
            }
            std::free(event);
        }
    }

    bool mapped = false;
    bool painted = false;

private:
    bool sendRequest(void *request, size_t size, uint8_t minor, bool isVoid)
    {
        // XCB uses the two entries before the ones it is given.
        iovec parts[4] = {{nullptr, 0}, {nullptr, 0}, {request, size}, {nullptr, (-size) & 3}};
        xcb_protocol_request_t protocol{2, &damageExtension, minor, isVoid ? uint8_t(1) : uint8_t(0)};
        const unsigned int sequence =
            xcb_send_request(m_connection, isVoid ? 0 : int(XCB_REQUEST_CHECKED), parts + 2, &protocol);
        if (isVoid)
            return sequence != 0;
        xcb_generic_error_t *error = nullptr;
        void *reply = xcb_wait_for_reply(m_connection, sequence, &error);
        const bool ok = reply && !error;
        std::free(reply);
        std::free(error);
        return ok;
    }

    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    }

    // Whether window carries the watched process's id (the window manager's
    // frames carry none).
    bool belongs(xcb_window_t window)
    {
        auto known = m_pids.find(window);
        if (known == m_pids.end()) {
            xcb_get_property_reply_t *reply = xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            uint32_t pid = 0;
            if (reply && xcb_get_property_value_length(reply) == 4)
                std::memcpy(&pid, xcb_get_property_value(reply), 4);
            std::free(reply);
            // Unknown yet: asked again next time.
            if (pid == 0)
                return false;
            known = m_pids.emplace(window, pid).first;
        }
        return pid_t(known->second) == m_pid;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
    uint8_t m_damageEvent = 0;
    bool m_ready = false;
    pid_t m_pid = 0;
    std::map<xcb_window_t, uint32_t> m_pids;
};

// A private X server (Xvfb, which says its display number itself) with
// openbox on it when that is installed.
class XScreen
{
public:
    XScreen()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        const std::string fd = std::to_string(fds[1]);
        m_server = spawn({"Xvfb", "-displayfd", fd, "-screen", "0", "1280x860x24", "-nolisten", "tcp"},
                         environmentWithout({}), -1, fds[1]);
        ::close(fds[1]);
        std::string number;
        char c = 0;
        pollfd p{fds[0], POLLIN, 0};
        while (m_server > 0 && ::poll(&p, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (number.empty())
            return;
        display = ':' + number;
        if (!QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
            std::vector<std::string> env = environmentWithout({"DISPLAY"});
            env.push_back("DISPLAY=" + display);
            m_windowManager = spawn({"openbox"}, env, -1);
        }
    }
    ~XScreen()
    {
        endProcess(m_windowManager);
        endProcess(m_server);
    }
    bool hasWindowManager() const { return m_windowManager > 0; }

    std::string display;

private:
    pid_t m_server = -1;
    pid_t m_windowManager = -1;
};

struct Sample
{
    double mapped = -1;
    double painted = -1;
    double idle = -1;
    double cpu = -1;   // at the painting
};

// One start: program with env, until its window is painted and its event
// loop idle; then it is ended.
Sample runOnce(Watcher &watcher, const std::string &program, const std::vector<std::string> &env,
               const char *idleMarker)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return {};
    watcher.process();
    const auto start = Clock::now();
    const pid_t pid = spawn({program}, env, pipeFds[1]);
    ::close(pipeFds[1]);
    if (pid < 0) {
        ::close(pipeFds[0]);
        return {};
    }
    watcher.watchFor(pid);
    Sample sample;
    std::string output;
    char buffer[4096];
    const auto deadline = start + std::chrono::seconds(30);
    while (Clock::now() < deadline && (sample.painted < 0 || sample.idle < 0)) {
        pollfd p[2] = {{watcher.fd(), POLLIN, 0}, {pipeFds[0], POLLIN, 0}};
        if (::poll(p, 2, 100) <= 0)
            continue;
        if (p[0].revents) {
            watcher.process();
            if (watcher.mapped && sample.mapped < 0)
                sample.mapped = millisecondsSince(start);
            if (watcher.painted && sample.painted < 0) {
                sample.painted = millisecondsSince(start);
                sample.cpu = Bench::cpuMilliseconds(pid);
            }
        }
        if (p[1].revents) {
            const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            output.append(buffer, size_t(n));
            if (sample.idle < 0 && output.find(idleMarker) != std::string::npos)
                sample.idle = millisecondsSince(start);
        }
    }
    const double elapsed = millisecondsSince(start);
    const int status = endProcess(pid);
    ::close(pipeFds[0]);
    if (sample.painted < 0 || sample.idle < 0) {
        std::fprintf(stderr, "%s: after %.0f ms, %s, %s, %s (wait status %d):\n%s\n", program.c_str(), elapsed,
                     sample.mapped < 0 ? "not mapped" : "mapped", sample.painted < 0 ? "not painted" : "painted",
                     sample.idle < 0 ? "no idle report" : "idle", status, output.c_str());
        return {};
    }
    return sample;
}

bool copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::permissions(from));
}

// The console of folder, with its SDK library, its helper programs and the
// demo plug-in, copied into target.
bool installConsole(const QString &folder, const QString &plugin, const QString &target)
{
    if (!QDir().mkpath(target))
        return false;
    const QDir source(folder);
    QStringList files{QStringLiteral("tadmin"), QStringLiteral("libtovansdk.so.1")};
    files += source.entryList({QStringLiteral("tadmin-*")}, QDir::Files | QDir::Executable);
    for (const QString &file : std::as_const(files)) {
        if (!copyFile(source.filePath(file), target + QLatin1Char('/') + file)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(source.filePath(file)));
            return false;
        }
    }
    return copyFile(plugin, target + QStringLiteral("/demoadmin.dll"));
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 21;
    QStringList others;
    QString bookmarks;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--against") == 0 && i + 1 < argc)
            others.append(QFile::decodeName(argv[++i]));
        else if (std::strcmp(argv[i], "--bookmarks") == 0 && i + 1 < argc)
            bookmarks = QFile::decodeName(argv[++i]);
        else
            runs = std::max(1, std::atoi(argv[i]));
    }
    if (!bookmarks.isEmpty() && !QFile::exists(bookmarks)) {
        std::fprintf(stderr, "no bookmark file %s\n", qPrintable(bookmarks));
        return 1;
    }

    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        std::printf("bench_firstwindow: Xvfb is not installed; nothing measured\n");
        return 0;
    }
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tovan-bench-firstwindow-XXXXXX"));
    if (!dir.isValid())
        return 1;

    struct Program
    {
        QString label;
        std::string path;
        const char *idleMarker;
        bool console;
        std::vector<double> mapped, painted, idle, cpu;
    };
    std::vector<Program> programs;
    const QString bare = dir.filePath(QStringLiteral("baremain"));
    if (!copyFile(QString::fromUtf8(TOVAN_BARE_PROGRAM), bare))
        return 1;
    programs.push_back({QStringLiteral("bare program, same shape"), QFile::encodeName(bare).toStdString(), "idle", false,
                        {}, {}, {}, {}});
    QStringList folders{QString::fromUtf8(TOVAN_OUTPUT_DIR)};
    folders += others;
    for (int i = 0; i < folders.size(); ++i) {
        const QString target = dir.filePath(QStringLiteral("console%1").arg(i));
        // This build's demo plug-in for this build; another build brings its
        // own, built against its own SDK.
        const QString plugin = i == 0 ? QString::fromUtf8(TOVAN_BENCH_PLUGIN)
                                      : folders.at(i) + QStringLiteral("/demoadmin.dll");
        if (!installConsole(folders.at(i), plugin, target))
            return 1;
        const QString label = i == 0 ? QStringLiteral("console, this build") : QStringLiteral("console, build %1").arg(i);
        const std::string path = QFile::encodeName(target + QStringLiteral("/tadmin")).toStdString();
        programs.push_back({label + QStringLiteral(", first start"), path, "tovan.startup: idle", true, {}, {}, {}, {}});
        programs.push_back({label + QStringLiteral(", remembered"), path, "tovan.startup: idle", true, {}, {}, {}, {}});
    }

    XScreen screen;
    if (screen.display.empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    Watcher watcher(screen.display);
    if (!watcher.isReady()) {
        std::fprintf(stderr, "cannot watch display %s (no DAMAGE extension?)\n", screen.display.c_str());
        return 1;
    }
    if (!screen.hasWindowManager())
        std::printf("openbox is not installed: windows are mapped without a window manager\n");
    else if (!watcher.waitForWindowManager(std::chrono::seconds(20)))
        std::printf("openbox did not take the screen in time; measuring anyway\n");

    const std::vector<std::string> base = environmentWithout(
        {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "QT_LOGGING_RULES",
         "QT_QPA_PLATFORM", "LD_LIBRARY_PATH", "DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
         "SESSION_MANAGER"});
    // Fresh folders for every start; the remembered starts keep one cache
    // folder per program, filled by the start before.
    int made = 0;
    const auto environment = [&](const Program &program, size_t index) {
        const QString home = dir.filePath(QStringLiteral("home%1").arg(++made));
        QDir().mkpath(home + QStringLiteral("/.config"));
        QDir().mkpath(home + QStringLiteral("/.local/share"));
        QDir().mkpath(home + QStringLiteral("/run"));
        QFile::setPermissions(home + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!bookmarks.isEmpty())
            QFile::copy(bookmarks, home + QStringLiteral("/_admin.bkm"));
        QFile settings(home + QStringLiteral("/.config/Tovan.conf"));
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[Admin]\nshow_main_splash=false\nshow_connect_dialog=false\n"
                           "width=800\nheight=600\nx=30\ny=30\nmaximized=false\n");
        const bool remembered = program.console && program.label.endsWith(QStringLiteral("remembered"));
        const QString cache = remembered ? dir.filePath(QStringLiteral("cache%1").arg(index))
                                         : home + QStringLiteral("/.cache");
        const std::string h = QFile::encodeName(home).toStdString();
        std::vector<std::string> env = base;
        env.push_back("HOME=" + h);
        env.push_back("XDG_CONFIG_HOME=" + h + "/.config");
        env.push_back("XDG_DATA_HOME=" + h + "/.local/share");
        env.push_back("XDG_CACHE_HOME=" + QFile::encodeName(cache).toStdString());
        env.push_back("XDG_RUNTIME_DIR=" + h + "/run");
        env.push_back("QT_LOGGING_RULES=tovan.startup.debug=true");
        env.push_back("QT_QPA_PLATFORM=xcb");
        env.push_back("DISPLAY=" + screen.display);
        return env;
    };
    const auto clean = [&dir, &made] { QDir(dir.filePath(QStringLiteral("home%1").arg(made))).removeRecursively(); };

    // One unmeasured start of each warms the file cache (and fills the
    // remembered starts' cache folders).
    for (size_t k = 0; k < programs.size(); ++k) {
        if (runOnce(watcher, programs[k].path, environment(programs[k], k), programs[k].idleMarker).painted < 0)
            return 1;
        clean();
    }
    // Each round begins with the next program, so that every program takes
    // every place in the round equally often: where a start stands matters
    // (one right after the bare program's end ran about a tenth slower).
    for (int i = 0; i < runs; ++i) {
        for (size_t j = 0; j < programs.size(); ++j) {
            const size_t k = (size_t(i) + j) % programs.size();
            Program &program = programs[k];
            const Sample s = runOnce(watcher, program.path, environment(program, k), program.idleMarker);
            clean();
            if (s.painted < 0)
                return 1;
            program.mapped.push_back(s.mapped);
            program.painted.push_back(s.painted);
            program.idle.push_back(s.idle);
            program.cpu.push_back(s.cpu);
        }
    }

    std::printf("start to first window on Xvfb%s, median (lower - upper quartile) of %d runs, in ms\n",
                screen.hasWindowManager() ? " with openbox" : "", runs);
    if (!bookmarks.isEmpty())
        std::printf("with the bookmark file %s\n", qPrintable(QDir(bookmarks).absolutePath()));
    std::printf("  %-34s %-23s %-23s %-23s %s\n", "", "mapped", "painted", "idle", "processor time to painted");
    for (const Program &program : programs) {
        std::printf("  %-34s", qPrintable(program.label));
        for (const std::vector<double> *values : {&program.mapped, &program.painted, &program.idle, &program.cpu}) {
            const Figures f = figures(*values);
            std::printf(" %6.1f (%6.1f - %6.1f)", f.median, f.low, f.high);
        }
        std::printf("\n");
    }
    for (int i = 1; i < folders.size(); ++i)
        std::printf("  build %d: %s\n", i, qPrintable(QDir(folders.at(i)).absolutePath()));
    return 0;
}

#else

int main()
{
    std::printf("bench_firstwindow: built without the X libraries (xcb); nothing measured\n");
    return 0;
}

#endif
