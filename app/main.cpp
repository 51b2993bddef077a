// Start-up: command line, working folder, splash, translation, main window,
// then the direct connection or the connect dialog.
#include "commandline.h"
#include "externalclose.h"
#include "wndamain.h"

#include "languages.h"
#include "tovan/kontcontainer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <memory>

static QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The program's folder becomes the current folder: plug-ins, translations and
// help files lie beside the program.
static void enterProgramFolder()
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!exe.isEmpty())
        QDir::setCurrent(QFileInfo(exe).absolutePath());
}

int main(int argc, char **argv)
{
    const CommandLineRequest request = parseCommandLine(argumentsOf(argc, argv));
    if (request.help)
        return 0;

    enterProgramFolder();

    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QStringLiteral("."));
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovan"));

    auto splash = std::make_unique<QLabel>(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    splash->setObjectName(QStringLiteral("splash"));
    const QPixmap splashImage(QStringLiteral(":/images/splash.png"));
    splash->setPixmap(splashImage);
    splash->resize(splashImage.size());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        splash->move(screen->geometry().center() - QPoint(splash->width() / 2, splash->height() / 2));
    if (KontContainer::readSettingsBool(settings, QStringLiteral("/Admin/show_main_splash"), true)) {
        splash->show();
        splash->repaint();
        QCoreApplication::processEvents();
        QThread::msleep(2000);
    }

    QTranslator translator;
    const QString translation = findTranslationFile(
        QStringLiteral("tadmin"),
        KontContainer::readSettingsInt(settings, QStringLiteral("/Admin/preferred_language_1"), 0),
        KontContainer::readSettingsInt(settings, QStringLiteral("/Admin/preferred_language_2"), 0));
    if (!translation.isEmpty() && translator.load(translation))
        QCoreApplication::installTranslator(&translator);

    auto mainWindow = std::make_unique<WndAMain>();
    mainWindow->setWindowTitle(QCoreApplication::translate("QObject", "Tovan Administration Console"));
    mainWindow->show();
    splash.reset();

    if (request.isDirectConnection()) {
        mainWindow->setDirectConnection(request.idValue(), request.host, request.port,
                                        request.user, request.passwd);
        QTimer::singleShot(10, mainWindow.get(), qOverload<>(&WndAMain::actionConnect));
    } else if (mainWindow->container().getBool(0, QStringLiteral("show_connect_dialog"), true,
                                               QStringLiteral("/Admin/show_connect_dialog"), true)) {
        mainWindow->slotActionConnect();
    }

    if (!ExternalClose::closeRequested())
        app.exec();
    mainWindow.reset();
    return 0;
}
