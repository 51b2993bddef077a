#include "tovan/desktop.h"

#include "tovan/kontcontainer.h"
#include "tovan/plugininterface.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {
// A workspace frame that keeps its size when the windows are cascaded:
// cascading gives every frame its size hint, and a frame's own hint would
// shrink a window its plug-in sized by hand to a title bar.
class DesktopFrame : public QMdiSubWindow
{
public:
    DesktopFrame(QWidget *parent, Qt::WindowFlags flags) : QMdiSubWindow(parent, flags)
    {
        setAttribute(Qt::WA_DeleteOnClose);
    }

    QSize sizeHint() const override
    {
        return m_fitted ? size() : QMdiSubWindow::sizeHint();
    }

    // Fits the frame around a window of the given size.
    void fit(const QSize &windowSize)
    {
        QMargins margins = contentsMargins();
        if (layout())
            margins += layout()->contentsMargins();
        resize(windowSize.grownBy(margins).expandedTo(minimumSizeHint()));
        m_fitted = true;
    }

private:
    bool m_fitted = false;
};
} // namespace

struct Desktop::Private
{
    QList<QWidget *> windows;
    QList<QPointer<QWidget>> pendingClose;
    QHash<QWidget *, QWidget *> owners;
    QHash<QWidget *, QPointer<QMdiSubWindow>> frames; // window -> its frame
    KontContainer *container = nullptr;
    QWidget *mainWindow = nullptr;
    int reconnectSection = 0;
    QPixmap logo;
};

static void initSdkResources()
{
    Q_INIT_RESOURCE(sdk);
}

Desktop::Desktop(QWidget *parent, QWidget *mainWindow, KontContainer *container)
    : QMdiArea(parent), d(std::make_unique<Private>())
{
    d->container = container;
    d->mainWindow = mainWindow;
    initSdkResources();
    setObjectName(QStringLiteral("desktop"));
    setBackground(palette().dark());
    // On dense screens the logo drawn at twice the size, laid out as the
    // plain one.
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0 && d->logo.load(QStringLiteral(":/sdk/logo@2x.png")))
        d->logo.setDevicePixelRatio(2.0);
    else
        d->logo.load(QStringLiteral(":/sdk/logo.png"));
    connect(this, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        Q_EMIT windowActivated(sub ? sub->widget() : nullptr);
    });
}

Desktop::~Desktop()
{
    // The sub-windows (and the plug-in windows in them) are deleted by the
    // base class after our members are gone: they must not call back.
    disconnect(this, &QMdiArea::subWindowActivated, this, nullptr);
    for (QWidget *window : std::as_const(d->windows))
        disconnect(window, &QObject::destroyed, this, &Desktop::forget);
}

QWidget *Desktop::mainWindow() const
{
    return d->mainWindow;
}

QList<QWidget *> Desktop::windows() const
{
    return d->windows;
}

QHash<QWidget *, QWidget *> Desktop::owners() const
{
    return d->owners;
}

QWidget *Desktop::ownerOf(QWidget *window) const
{
    return d->owners.value(window, window);
}

QWidget *Desktop::activePluginWindow() const
{
    if (d->windows.isEmpty())
        return nullptr;
    QMdiSubWindow *sub = activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

QMdiSubWindow *Desktop::addWindow(QWidget *window, Qt::WindowFlags flags)
{
    if (!window)
        return nullptr;
    // The size the plug-in gave the window, or else the one it asks for; the
    // frame is fitted around it.
    const QSize wanted = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    // A workspace window goes when it closes, frame and all, however it is
    // closed: by the console, by its frame's button or by its own close().
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    if (!sub || sub->widget() != window) {
        auto *frame = new DesktopFrame(nullptr, flags);
        frame->setWidget(window);
        sub = addSubWindow(frame);
    }
    // The frame shows the window's own icon, as the Windows toolbar does,
    // not the console's; and follows it when the plug-in changes it.
    if (window->testAttribute(Qt::WA_SetWindowIcon))
        sub->setWindowIcon(window->windowIcon());
    connect(window, &QWidget::windowIconChanged, sub, &QWidget::setWindowIcon, Qt::UniqueConnection);
    if (!d->windows.contains(window)) {
        d->windows.append(window);
        connect(window, &QObject::destroyed, this, &Desktop::forget);
    }
    d->frames.insert(window, sub);
    window->show();
    if (auto *frame = dynamic_cast<DesktopFrame *>(sub); frame && wanted.isValid())
        frame->fit(wanted);
    Q_EMIT signalWindowAdded();
    return sub;
}

void Desktop::setOwner(QWidget *window, QWidget *owner)
{
    if (window && owner && window != owner)
        d->owners.insert(window, owner);
}

void Desktop::removeWindow(QWidget *window)
{
    if (!window)
        return;
    disconnect(window, &QObject::destroyed, this, &Desktop::forget);
    d->windows.removeAll(window);
    d->owners.remove(window);
    Q_EMIT signalWindowRemoved();
}

void Desktop::forget(QObject *object)
{
    // Called from the window's destructor: only its address is still valid.
    QWidget *window = static_cast<QWidget *>(object);
    // The frame stays behind when its window is deleted on its own.
    if (QPointer<QMdiSubWindow> frame = d->frames.take(window))
        frame->deleteLater();
    if (!d->windows.removeAll(window))
        return;
    d->owners.remove(window);
    for (auto it = d->owners.begin(); it != d->owners.end();) {
        if (it.value() == window)
            it = d->owners.erase(it);
        else
            ++it;
    }
    // The sub-window frame is torn down after this; let it go before the
    // console rebuilds its window lists.
    QTimer::singleShot(0, this, &Desktop::signalWindowRemoved);
}

bool Desktop::closeWithDeletion(QWidget *window)
{
    if (!window)
        return true;
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    if (sub && sub->widget() == window) {
        sub->setAttribute(Qt::WA_DeleteOnClose);
        return sub->close();
    }
    return window->close();
}

void Desktop::activateWindow(QWidget *window)
{
    if (!window)
        return;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        setActiveSubWindow(sub);
    window->setFocus(Qt::OtherFocusReason);
}

void Desktop::slotCloseWindow(QWidget *window)
{
    d->pendingClose.append(window);
    QTimer::singleShot(1, this, qOverload<>(&Desktop::slotCloseWindow));
}

void Desktop::slotCloseWindow()
{
    closePending();
}

void Desktop::closePending()
{
    // Only the windows queued so far: one that asks for its own closing
    // while it is being closed (a dialog's reject() from its closeEvent())
    // waits for its own timer instead of being closed again at once.
    const QList<QPointer<QWidget>> pending = std::exchange(d->pendingClose, {});
    for (const QPointer<QWidget> &window : pending) {
        if (window)
            closeWithDeletion(window);
    }
}

void Desktop::slotCloseWindowAndNew()
{
    const int section = d->reconnectSection;
    QString host = d->container->runString(section, TovanKeys::ReqHost);
    QString user = d->container->runString(section, TovanKeys::ReqUser);
    QString passwd = d->container->runString(section, TovanKeys::ReqPasswd);
    const bool log = d->container->runBool(section, TovanKeys::ReqLog);
    const int pid = d->container->runInt(section, TovanKeys::ReqPid);
    closePending();
    Q_EMIT signalReconnect(pid, host, user, passwd, log);
}

void Desktop::slotCloseWindow(QWidget *window, int section)
{
    d->pendingClose.append(window);
    d->reconnectSection = section;
    QTimer::singleShot(1, this, &Desktop::slotCloseWindowAndNew);
}

void Desktop::paintEvent(QPaintEvent *event)
{
    QMdiArea::paintEvent(event);
    if (d->logo.isNull())
        return;
    QPainter painter(viewport());
    painter.drawPixmap(viewport()->width() - 200, viewport()->height() - 50, d->logo);
}
