#include "startup.h"

#include "languages.h"
#include "wndamain.h"
#include "tovan/kontcontainer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QTranslator>

std::unique_ptr<QLabel> Startup::showSplash(QSettings &settings, std::chrono::milliseconds pause)
{
    auto splash = std::make_unique<QLabel>(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    splash->setObjectName(QStringLiteral("splash"));
    const QPixmap image(QStringLiteral(":/images/splash.png"));
    splash->setPixmap(image);
    splash->resize(image.size());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        splash->move(screen->geometry().center() - QPoint(splash->width() / 2, splash->height() / 2));
    if (KontContainer::readSettingsBool(settings, QStringLiteral("/Admin/show_main_splash"), true)) {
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
    if (file.isEmpty() || !translator.load(file))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

void Startup::begin(WndAMain &window, const CommandLineRequest &request)
{
    if (request.isDirectConnection()) {
        window.setDirectConnection(request.idValue(), request.host, request.port, request.user, request.passwd);
        QTimer::singleShot(DirectConnectionDelayMs, &window, qOverload<>(&WndAMain::actionConnect));
    } else if (window.container().getBool(0, QStringLiteral("show_connect_dialog"), true,
                                          QStringLiteral("/Admin/show_connect_dialog"), true)) {
        window.slotActionConnect();
    }
}
