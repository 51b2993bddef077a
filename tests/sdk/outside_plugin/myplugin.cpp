// A minimal plug-in module: opens one window per connection and can ask the
// console to log in again. Its metadata is in CMakeLists.txt.

#include <tovan/desktop.h>
#include <tovan/kontcontainer.h>
#include <tovan/plugininterface.h>
#include <tovan/pluginrecord.h>
#include <tovan/pluginwindow.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <unistd.h>

namespace {

class MyServerWindow : public QWidget, public PluginWindow
{
public:
    MyServerWindow(Desktop *desktop, KontContainer *console, int section, int instance)
        : m_desktop(desktop), m_console(console), m_section(section), m_instance(instance)
    {
        using namespace TovanKeys;
        // The connected socket is ours from now on; the console has read the
        // server's 7-byte greeting from it.
        m_socket = static_cast<int>(console->getAddress(section, LastSocket));
        m_host = console->runString(section, LastHost);
        m_port = console->runString(section, LastPort);
        m_user = console->runString(section, LastUser);

        setAttribute(Qt::WA_DeleteOnClose); // close() ends the window and the instance
        setWindowTitle(QCoreApplication::translate("MyServerWindow", "My Server on %1").arg(m_host));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QCoreApplication::translate("MyServerWindow", "Connected as %1.").arg(m_user)));
        auto *again = new QPushButton(QCoreApplication::translate("MyServerWindow", "Log in again"));
        again->setObjectName(QStringLiteral("logInAgain"));
        layout->addWidget(again);
        QObject::connect(again, &QPushButton::clicked, this, [this] { logInAgain(); });
        resize(320, 120);
    }

    ~MyServerWindow() override
    {
        // Only our own resources here: at the end of the run the console and
        // its workspace are already going away when this window is deleted.
        if (m_socket > 0)
            ::close(m_socket);
    }

    int pluginSection() const override { return m_section; }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        event->accept();
        // The instance ends with its window. The console unloads the module
        // about 8 s after its last instance has ended.
        m_console->removeSection(m_instance);
        Q_EMIT m_desktop->signalCloseDll(m_section, m_instance);
    }

private:
    void logInAgain()
    {
        // The request goes into a section of our own, the instance number;
        // the port travels inside "host". The workspace reads it 1 ms later,
        // closes this window and connects again.
        using namespace TovanKeys;
        m_console->setRunString(m_instance, ReqHost, m_host + QLatin1Char(':') + m_port);
        m_console->setRunString(m_instance, ReqUser, m_user);
        m_console->setRunString(m_instance, ReqPasswd, m_console->runString(m_section, LastPasswd));
        m_console->setRunBool(m_instance, ReqLog, false);
        m_console->setRunInt(m_instance, ReqPid, m_section);
        m_desktop->slotCloseWindow(this, m_instance);
    }

    Desktop *m_desktop;
    KontContainer *m_console;
    int m_section;
    int m_instance;
    int m_socket = 0;
    QString m_host;
    QString m_port;
    QString m_user;
};

void start(int section, int instance, KontContainer *console)
{
    auto *desktop = console->getPointer<Desktop>(0, TovanKeys::DesktopAddress);
    desktop->addWindow(new MyServerWindow(desktop, console, section, instance));
}

} // namespace

// The init function is the one tovan_plugin_metadata() in CMakeLists.txt
// writes: it returns the metadata of the module's record.
TOVAN_DECLARE_PLUGIN(tovanRecordedMetadata, start);
