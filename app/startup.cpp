#include "startup.h"

#include "languages.h"
#include "messagebox.h"
#include "pixmaps.h"
#include "pluginregistry.h"
#include "wndamain.h"
#include "tovan/kontcontainer.h"
#include "tovan/plugininterface.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <iterator>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::unique_ptr<QLabel> Startup::showSplash(QSettings &settings, std::chrono::milliseconds pause)
{
    auto splash = std::make_unique<QLabel>(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    splash->setObjectName(QStringLiteral("splash"));
    // Sized from the image's header: the pixels are decoded only for a splash
    // that is shown, so a start without it does not pay for them.
    const QString image = QStringLiteral(":/images/splash.png");
    splash->resize(QImageReader(image).size());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        splash->move(screen->geometry().center() - QPoint(splash->width() / 2, splash->height() / 2));
    if (KontContainer::readSettingsBool(settings, QStringLiteral("/Admin/show_main_splash"), true)) {
        splash->setPixmap(Pixmaps::load(image));
        splash->show();
        splash->repaint();
        QCoreApplication::processEvents();
        QThread::msleep(static_cast<unsigned long>(pause.count()));
    }
    return splash;
}

bool Startup::installTranslation(QTranslator &translator, QSettings &settings)
{
    const QString file = findTranslationFile(
        QStringLiteral("tadmin"),
        KontContainer::readSettingsInt(settings, QStringLiteral("/Admin/preferred_language_1"), 0),
        KontContainer::readSettingsInt(settings, QStringLiteral("/Admin/preferred_language_2"), 0));
    if (file.isEmpty() || !translator.load(file)) {
        qCDebug(lcStartup) << "no translation";
        return false;
    }
    qCDebug(lcStartup) << "translation" << file;
    return QCoreApplication::installTranslator(&translator);
}

bool Startup::installToolkitTranslation(QTranslator &toolkit, const QTranslator &console)
{
    const QString language = console.language();
    if (language.isEmpty())
        return false;
    if (!toolkit.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&toolkit);
}

namespace {

using Startup::lcStartup;

// The application icon, drawn in several sizes. The desktop's menus take the
// installed icons, so the windows carry up to 64 pixels and its double for
// dense screens. A plain QIcon would decode every drawing as it is added;
// this one decodes a drawing when a size is first asked for (on X11 the
// window system asks for each size when a window is shown, offscreen nobody
// does), and then draws and scales exactly as a plain QIcon with all of them.
class ApplicationIconEngine : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        decode(size);
        return m_decoded.pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        decode(rect.size() * ratio);
        m_decoded.paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QSize actual(drawingFor(size), drawingFor(size));
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        // As a plain QIcon answers: the sizes added, for the mode and state
        // they were added with.
        if (mode != QIcon::Normal || state != QIcon::Off)
            return {};
        QList<QSize> sizes;
        for (int side : Drawings)
            sizes.append(QSize(side, side));
        return sizes;
    }

    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("TovanApplicationIcon"); }
    QIconEngine *clone() const override { return new ApplicationIconEngine(*this); }

private:
    static constexpr int Drawings[] = {16, 32, 48, 64, 128};

    // The drawing a plain QIcon would choose for size: the smallest that
    // covers it, else the largest.
    static int drawingFor(const QSize &size)
    {
        const qint64 wanted = qint64(size.width()) * size.height();
        for (int side : Drawings)
            if (qint64(side) * side >= wanted)
                return side;
        return Drawings[std::size(Drawings) - 1];
    }

    void decode(const QSize &size)
    {
        const int side = drawingFor(size);
        if (m_sides.contains(side))
            return;
        m_sides.append(side);
        m_decoded.addFile(QStringLiteral(":/images/app_%1.png").arg(side), QSize(side, side));
    }

    QIcon m_decoded;
    QList<int> m_sides;
};

void reportStart(WndAMain &window)
{
    if (!lcStartup().isDebugEnabled())
        return;
    KontContainer &container = window.container();
    qCDebug(lcStartup) << "program folder" << QDir::currentPath();
    for (const int s : pluginSections(container))
        qCDebug(lcStartup) << "plug-in" << container.runString(s, TovanKeys::Path) << "section" << s;
    // Idle: the event loop is about to wait, with the main window on the
    // screen (exposed, and so painted), nothing left to do.
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &window,
                                   [&window, connection] {
                                       const QWindow *handle = window.windowHandle();
                                       if (!handle || !handle->isExposed())
                                           return;
                                       qCDebug(lcStartup) << "idle";
                                       QObject::disconnect(*connection);
                                   });
}

} // namespace

void Startup::begin(WndAMain &window, const CommandLineRequest &request)
{
    bool numericId = false;
    request.id.toInt(&numericId, 10);
    if (request.isDirectConnection() && !numericId) {
        // Reported, and then the console starts as without a direct
        // connection, so the user can connect by hand.
        ConsoleMessage::warning(&window, QCoreApplication::translate("Startup",
            "The application id \"%1\" given on the command line is not a number.").arg(request.id));
        if (window.container().getBool(0, QStringLiteral("show_connect_dialog"), true,
                                       QStringLiteral("/Admin/show_connect_dialog"), true))
            window.slotActionConnect();
    } else if (request.isDirectConnection()) {
        window.setDirectConnection(request.idValue(), request.host, request.port, request.user, request.passwd);
        QTimer::singleShot(DirectConnectionDelayMs, &window, qOverload<>(&WndAMain::actionConnect));
    } else if (window.container().getBool(0, QStringLiteral("show_connect_dialog"), true,
                                          QStringLiteral("/Admin/show_connect_dialog"), true)) {
        window.slotActionConnect();
    }
    reportStart(window);
}

void Startup::protectSettingsFile(const QSettings &settings)
{
    const QByteArray path = QFile::encodeName(settings.fileName());
    QDir().mkpath(QFileInfo(settings.fileName()).absolutePath());
    const int fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0)
        return;
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) != 0)
        ::fchmod(fd, st.st_mode & 0700);
    ::close(fd);
}

void Startup::identifyApplication()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(TOVAN_APPLICATION_ID));
    QGuiApplication::setWindowIcon(QIcon(new ApplicationIconEngine));
}

Q_LOGGING_CATEGORY(Startup::lcStartup, "tovan.startup", QtWarningMsg)
