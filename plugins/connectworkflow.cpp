// The texts are the main window's and are translated in its context.
#include "connectworkflow.h"

#include "connectattempt.h"
#include "connectdialog.h"
#include "connectfailure.h"
#include "languages.h"
#include "messagebox.h"
#include "pluginmanager.h"
#include "pluginregistry.h"
#include "registrycache.h"
#include "serverprobe.h"
#include "unloadcountdown.h"
#include "wndprogress.h"
#include "tovan/kontcontainer.h"
#include "tovan/plugininterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <unistd.h>

namespace {

QString &pluginDirOverride()
{
    static QString dir;
    return dir;
}

int &unloadDelayOverride()
{
    static int delayMs = 0;
    return delayMs;
}

} // namespace

ConnectWorkflow::ConnectWorkflow(KontContainer &container, QWidget *window, QWidget *workspace)
    : QObject(window)
    , m_container(container)
    , m_plugins(std::make_unique<PluginManager>(container))
    , m_window(window)
    , m_workspace(workspace)
{
    m_unloadCountdown = new UnloadCountdown(unloadDelay(), this);
    QObject::connect(m_unloadCountdown, &UnloadCountdown::expired, this, &ConnectWorkflow::removeModule);
}

ConnectWorkflow::~ConnectWorkflow() = default;

void ConnectWorkflow::setPluginDirectory(const QString &dir)
{
    pluginDirOverride() = dir;
}

QString ConnectWorkflow::pluginDirectory()
{
    return pluginDirOverride().isEmpty() ? QCoreApplication::applicationDirPath() : pluginDirOverride();
}

void ConnectWorkflow::setUnloadDelay(int delayMs)
{
    unloadDelayOverride() = delayMs;
}

int ConnectWorkflow::unloadDelay()
{
    return unloadDelayOverride() > 0 ? unloadDelayOverride() : UnloadCountdown::DefaultDelayMs;
}

void ConnectWorkflow::setCloseRequested(std::function<bool()> closeRequested)
{
    m_closeRequested = std::move(closeRequested);
}

void ConnectWorkflow::scanPlugins()
{
    // Modules unchanged since an earlier start are not loaded again.
    const QString directory = pluginDirectory();
    RegistryCache cache(RegistryCache::fileFor(directory));
    m_plugins->scan(directory, &cache);
    if (!cache.save())
        qCInfo(lcPlugins).noquote() << QStringLiteral("could not write \"%1\"").arg(cache.file());
}

void ConnectWorkflow::releaseProbe()
{
    abortAttempts();
}

void ConnectWorkflow::abortAttempts()
{
    // Each worker holds its own reference, so a probe lives until its run
    // has returned; abandon() closes whatever socket it opens.
    const QList<ConnectAttempt *> attempts = m_attempts;
    for (ConnectAttempt *attempt : attempts)
        attempt->abort();
}

int ConnectWorkflow::runningAttempts() const
{
    return int(m_attempts.size());
}

void ConnectWorkflow::releaseModules()
{
    // At the end of the run plug-in windows are still being torn down, so the
    // modules stay mapped; only the console's handles go.
    for (const int section : pluginSections(m_container)) {
        releaseModule(m_container.getAddress(section, TovanKeys::Dll));
        m_container.setAddress(section, TovanKeys::Dll, 0);
    }
}

void ConnectWorkflow::connectThroughDialog(const std::function<void(ConnectDialog &)> &prepare)
{
    if (pluginSections(m_container).isEmpty()) {
        ConsoleMessage::warning(m_window, QCoreApplication::translate("WndAMain", "No administration plugin module loaded"));
        return;
    }

    ConnectDialog dialog(m_window, &m_container);
    m_lastModuleId = m_container.getInt(0, ConnectHistory::LastModule, true, ConnectHistory::LastModulePath, 0);
    dialog.listApplications(m_lastModuleId);
    if (prepare)
        prepare(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;

    ConnectRequest request;
    request.hostText = dialog.host();
    request.user = dialog.m_editUser->text();
    request.passwd = dialog.m_editPass->text();
    request.log = dialog.m_log;
    request.fromDialog = true;
    request.local = dialog.m_radioLocal->isChecked();
    // Each row carries its own section, so plug-ins that share an
    // application id each reach their own module.
    request.section = dialog.selectedSection();

    m_lastModuleId = m_container.runInt(request.section, TovanKeys::Id);
    m_container.setInt(0, ConnectHistory::LastModule, m_lastModuleId, ConnectHistory::LastModulePath, true);
    connectTo(request);
}

void ConnectWorkflow::askAgain(const ConnectRequest &request)
{
    connectThroughDialog([request](ConnectDialog &dialog) {
        const int row = dialog.m_comboApp->findData(request.section);
        if (row >= 0)
            dialog.m_comboApp->setCurrentIndex(row);
        dialog.setConnection(request.local, request.local ? QString() : request.hostText, request.user,
                             request.passwd);
    });
}

void ConnectWorkflow::connectRequested(int section)
{
    const QString host = m_container.runString(section, TovanKeys::ReqHost) + QLatin1Char(':')
                       + m_container.runString(section, TovanKeys::ReqPort);
    const QString user = m_container.runString(section, TovanKeys::ReqUser);
    const QString passwd = m_container.runString(section, TovanKeys::ReqPasswd);
    const bool log = m_container.runBool(section, TovanKeys::ReqLog);
    const int pid = m_container.runInt(section, TovanKeys::ReqPid);
    connectTo(pid, host, user, passwd, log);
}

void ConnectWorkflow::setDirectConnection(int id, const QString &host, const QString &port, const QString &user,
                                          const QString &passwd)
{
    m_reqId = id;
    m_reqHost = host;
    m_reqPort = port;
    m_reqUser = user;
    m_reqPasswd = passwd;
}

void ConnectWorkflow::connectDirect()
{
    // Probing a server for an application no plug-in serves could only end
    // without a word, so the user learns it before anything is tried.
    const int section = findPluginSection(m_container, m_reqId);
    if (section == NoPluginSection) {
        ConsoleMessage::warning(m_window, QCoreApplication::translate("WndAMain", "No administration plugin for the application id %1 is installed.")
                                              .arg(m_reqId));
        return;
    }
    QString host = m_reqHost;
    if (!m_reqPort.isEmpty())
        host += QLatin1Char(':') + m_reqPort;
    connectTo(section, host, m_reqUser, m_reqPasswd, false);
}

void ConnectWorkflow::connectTo(int section, const QString &hostText, const QString &user, const QString &passwd,
                                bool log)
{
    ConnectRequest request;
    request.section = section;
    request.hostText = hostText;
    request.user = user;
    request.passwd = passwd;
    request.log = log;
    connectTo(request);
}

void ConnectWorkflow::connectTo(const ConnectRequest &request)
{
    const int section = request.section;
    QString host = request.hostText;
    QString port;
    const qsizetype colon = host.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        port = host.mid(colon + 1);
        host = host.left(colon);
    }
    if (port.isEmpty())
        port = QString::number(m_container.runInt(section, TovanKeys::DefaultPort));

    const bool splashWanted = m_container.getBool(0, QStringLiteral("show_plugin_splash"), true,
                                                  QStringLiteral("/Admin/show_plugin_splash"), true);
    QPixmap image;
    int splashSize = 0;
    if (const char *bytes = m_container.getData(section, TovanKeys::SplashScreen, &splashSize))
        image.loadFromData(reinterpret_cast<const uchar *>(bytes), uint(splashSize), "PNG");

    auto *attempt = new ConnectAttempt(request, host, port, splashWanted, image, m_window, m_workspace, this);
    m_attempts.append(attempt);
    QObject::connect(attempt, &ConnectAttempt::finished, this, &ConnectWorkflow::attemptFinished);
    attempt->start();
}

void ConnectWorkflow::attemptFinished(ConnectAttempt *attempt, bool aborted)
{
    m_attempts.removeOne(attempt);
    attempt->deleteLater();
    if (aborted)
        return;
    const std::shared_ptr<ServerProbe> probe = attempt->probe();
    const ConnectRequest &request = attempt->request();
    // The console is on its way out: nothing more is started or said.
    if (m_closeRequested && m_closeRequested()) {
        probe->abandon();
        return;
    }
    if (!probe->m_ok) {
        if (probe->m_oldLibrary) {
            ConsoleMessage::warning(m_window, QCoreApplication::translate("WndAMain", "Connection failed (server application runs old communication library)")
                                                  + serverLine(attempt->host(), attempt->port()));
            return;
        }
        // Whatever asked for it (the connect dialog, a bookmark, the palette,
        // the command line, a plug-in), the request can be asked again from
        // the failure dialog in the connect dialog, filled in as it was.
        QPointer<ConnectWorkflow> self(this);
        const std::function<void()> back = [self, request] {
            if (self)
                self->askAgain(request);
        };
        showConnectionFailure(m_window, probe->m_error, attempt->host(), attempt->port(), back);
        return;
    }
    startMatchingPlugin(request.section, probe, attempt->host(), attempt->port(), request.user, request.passwd,
                        request.log);
}

QString ConnectWorkflow::serverLine(const QString &host, const QString &port)
{
    return QStringLiteral("\n\n") + QCoreApplication::translate("WndAMain", "Server: %1:%2").arg(host, port);
}

void ConnectWorkflow::startMatchingPlugin(int section, const std::shared_ptr<ServerProbe> &probe,
                                          const QString &host, const QString &port, const QString &user,
                                          const QString &passwd, bool log)
{
    const ServerVersions versions{probe->m_major, probe->m_minor, probe->m_libVersion};
    const int match = findPluginSection(m_container, probe->m_appId, &versions);
    if (match == NoPluginSection) {
        probe->closeSocket();
        ConsoleMessage::critical(m_window, QCoreApplication::translate("QObject",
            "No appropriate administration plugin found.\n"
            "Server requires major version %1, minor version %2, and Vextor version %3.")
            .arg(probe->m_major).arg(probe->m_minor).arg(probe->m_libVersion) + serverLine(host, port));
        return;
    }
    const int module = m_container.runInt(section, TovanKeys::Id) == 0 ? section : match;

    const int instance = m_container.runInt(0, TovanKeys::Instances);
    m_container.setRunInt(0, TovanKeys::Instances, instance + 1);

    const int socket = probe->takeSocket();
    m_container.setRunString(module, TovanKeys::LastHost, host);
    m_container.setRunString(module, TovanKeys::LastPort, port);
    m_container.setRunString(module, TovanKeys::LastUser, user);
    m_container.setRunString(module, TovanKeys::LastPasswd, passwd);
    m_container.setRunBool(module, TovanKeys::LastLog, log);
    m_container.setAddress(module, TovanKeys::LastSocket, quintptr(socket));

    // A socket that no plug-in took is closed rather than leaked.
    if (!startPlugin(module, instance)) {
        if (socket > 0)
            ::close(socket);
        // The module was fine at start-up; since then it was removed or
        // replaced by one that does not load.
        QString name = m_container.runString(module, TovanKeys::Name);
        if (name.isEmpty())
            name = m_container.runString(module, TovanKeys::Path);
        ConsoleMessage::critical(m_window, QCoreApplication::translate("WndAMain", "The administration plugin \"%1\" could not be started: its module "
                                                       "is missing, damaged or not a plugin for this console.")
                                               .arg(name));
    }
}

// Calls the plug-in's main function, loading its module first when needed.
// False when no main function was called.
bool ConnectWorkflow::startPlugin(int section, int instance)
{
    const int open = m_container.runInt(section, TovanKeys::Open);
    if (open != 0 || m_container.runBool(section, TovanKeys::Closing)) {
        auto main = reinterpret_cast<TovanMainFunction>(m_container.getAddress(section, TovanKeys::MainFunction));
        if (!main || !m_container.getAddress(section, TovanKeys::Dll))
            return false;
        m_container.setRunBool(section, TovanKeys::Closing, false);
        m_unloadCountdown->cancel(section);
        m_container.setRunInt(section, TovanKeys::Open, open + 1);
        main(section, instance, &m_container);
        return true;
    }

    installPluginTranslator(section);

    // "path" is a bare file name from the scan of the plug-in folder.
    const QString path = m_container.runString(section, TovanKeys::Path);
    if (path.isEmpty() || path.contains(QLatin1Char('/')))
        return false;
    const quintptr module = loadModule(QDir(pluginDirectory()).absoluteFilePath(path));
    if (!module)
        return false;
    const TovanInitInterface *record = resolveInterface(module);
    if (!record || record->interfaceVersion != TOVAN_INTERFACE_VERSION || !record->mainFunction) {
        unloadModule(module);
        return false;
    }
    qCInfo(lcPlugins).noquote() << QStringLiteral("loaded \"%1\" for instance %2 of section %3")
                                       .arg(modulePath(module)).arg(instance).arg(section);
    record->mainFunction(section, instance, &m_container);
    m_container.setRunInt(section, TovanKeys::Open, 1);
    m_container.setAddress(section, TovanKeys::Dll, module);
    m_container.setAddress(section, TovanKeys::MainFunction, quintptr(record->mainFunction));
    m_container.setAddress(section, TovanKeys::InitFunction, quintptr(record->initFunction));
    return true;
}

// Once per plug-in for the run, on its first start.
void ConnectWorkflow::installPluginTranslator(int section)
{
    if (m_container.runBool(section, TovanKeys::Translator))
        return;
    const QString base = m_container.runString(section, TovanKeys::FileName) + QLatin1Char('_')
                       + QString::number(m_container.runInt(section, TovanKeys::MajorVersion)) + QLatin1Char('_')
                       + QString::number(m_container.runInt(section, TovanKeys::MinorVersion));
    const QString file = findTranslationFile(base, preferredLanguage(m_container, 1),
                                             preferredLanguage(m_container, 2));
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!file.isEmpty() && translator->load(file, languageFolder())) {
        static const QRegularExpression language(QStringLiteral("_([a-z]{2})\\."));
        const QRegularExpressionMatch m = language.match(file);
        if (m.hasMatch())
            m_container.setRunString(section, TovanKeys::PluginLanguage, m.captured(1));
    }
    QCoreApplication::installTranslator(translator);
    m_container.setRunBool(section, TovanKeys::Translator, true);
}

void ConnectWorkflow::pluginClosed(int section)
{
    const int open = m_container.runInt(section, TovanKeys::Open);
    if (open <= 0) // a notice too many: the count never goes below 0
        return;
    if (open == 1) {
        // The module's own countdown, started afresh: code of the instance
        // that just ended may still run for a while.
        m_container.setRunBool(section, TovanKeys::Closing, true);
        m_unloadCountdown->start(section);
    }
    m_container.setRunInt(section, TovanKeys::Open, open - 1);
}

void ConnectWorkflow::removeWaitingModules()
{
    for (const int section : pluginSections(m_container))
        removeModule(section);
}

void ConnectWorkflow::removeModule(int section)
{
    const quintptr module = m_container.getAddress(section, TovanKeys::Dll);
    if (!m_container.runBool(section, TovanKeys::Closing) || !module)
        return;
    m_unloadCountdown->cancel(section);
    unloadModule(module);
    m_container.setRunInt(section, TovanKeys::Open, 0);
    m_container.setAddress(section, TovanKeys::Dll, 0);
    m_container.setRunBool(section, TovanKeys::Closing, false);
}
