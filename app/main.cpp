// Start-up: command line, working folder, splash, translation, main window,
// then the direct connection or the connect dialog.
#include "commandline.h"
#include "externalclose.h"
#include "startup.h"
#include "wndamain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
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
    hidePasswordArguments(argc, argv);
    if (request.help)
        return 0;

    enterProgramFolder();

    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QStringLiteral("."));
    Startup::identifyApplication();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovan"));
    Startup::protectSettingsFile(settings);

    std::unique_ptr<QLabel> splash = Startup::showSplash(settings, Startup::SplashPause);

    QTranslator translator;
    QTranslator toolkitTranslator;
    if (Startup::installTranslation(translator, settings))
        Startup::installToolkitTranslation(toolkitTranslator, translator);

    auto mainWindow = std::make_unique<WndAMain>();
    mainWindow->setWindowTitle(QCoreApplication::translate("QObject", "Tovan Administration Console"));
    mainWindow->show();
    splash.reset();

    Startup::begin(*mainWindow, request);

    if (!ExternalClose::closeRequested())
        app.exec();
    mainWindow.reset();
    return 0;
}
