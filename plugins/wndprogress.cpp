#include "wndprogress.h"

#include "pixmaps.h"

#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int FrameCount = 9;
constexpr int TicksPerFrame = 3;
} // namespace

WndProgress::WndProgress(QWidget *parent, const QString &text, bool center, bool abortEnabled)
    : QFrame(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_center(center),
      m_reference(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // As a child of the workspace it would otherwise show the dark desktop
    // through its background.
    setAutoFillBackground(true);

    txtLabel = new QLabel(text, this);
    txtLabel->setObjectName(QStringLiteral("txtLabel"));
    txtLabel->setTextFormat(Qt::AutoText);
    txtLabel->setAlignment(Qt::AlignCenter);

    btnAbort = new QPushButton(tr("&Abort"), this);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    btnAbort->setEnabled(abortEnabled);

    txtPixmap = new QLabel(this);
    txtPixmap->setObjectName(QStringLiteral("txtPixmap"));
    txtPixmap->setScaledContents(false);

    m_layout = new QHBoxLayout(this);
    // A child frame gets no minimum size from its layout by default; without
    // one the picture would be clipped to the initial height.
    m_layout->setSizeConstraint(QLayout::SetMinimumSize);
    m_layout->setContentsMargins(11, 11, 11, 11);
    m_layout->setSpacing(6);

    m_textLayout = new QVBoxLayout;
    m_textLayout->setContentsMargins(0, 0, 0, 0);
    m_textLayout->setSpacing(6);
    m_layout->addLayout(m_textLayout);
    m_layout->addWidget(txtPixmap);

    m_textLayout->addWidget(txtLabel);
    m_textLayout->addStretch();

    m_buttonLayout = new QHBoxLayout;
    m_buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonLayout->setSpacing(6);
    m_buttonLayout->addStretch();
    m_buttonLayout->addWidget(btnAbort);
    m_buttonLayout->addStretch();
    m_textLayout->addLayout(m_buttonLayout);

    m_timer = new QTimer(this);
    connect(btnAbort, &QPushButton::clicked, this, &WndProgress::slotAbort);
    connect(m_timer, &QTimer::timeout, this, &WndProgress::slotTimer);
    resize(220, 102);
    m_timer->start(TickInterval);
    qApp->installEventFilter(this);
}

WndProgress::~WndProgress()
{
    // A window that has appeared stays up until a second after its creation,
    // so it never just flickers. Our own timer wakes the loop every 50 ms, so
    // waiting for events cannot block for longer than that.
    if (!m_aborted && m_ticks >= ShowTick && m_ticks < MinimumTicks) {
        while (m_ticks < MinimumTicks)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    qApp->removeEventFilter(this);
    delete m_timer;
    delete txtLabel;
    delete txtPixmap;
    delete btnAbort;
    delete m_layout;
}

void WndProgress::slotTimer()
{
    if (m_ticks % TicksPerFrame == 0) {
        ++m_frame;
        QPixmap picture = Pixmaps::load(QStringLiteral(":/images/progress%1.png").arg(m_frame % FrameCount));
        if (!picture.isNull() && !picture.hasAlphaChannel())
            picture.setMask(picture.createHeuristicMask(true));
        txtPixmap->setPixmap(picture);
    }
    if (m_ticks++ == ShowTick - 1 && m_center) {
        centerOnReference();
        show();
        raise();
    }
}

void WndProgress::showNow()
{
    m_ticks = qMax(m_ticks, ShowTick);
    centerOnReference();
    show();
    raise();
}

void WndProgress::centerOnReference()
{
    // Let the layout claim the room the picture needs before measuring.
    m_layout->activate();
    if (m_reference) {
        move(m_reference->width() / 2 - width() / 2, m_reference->height() / 2 - height() / 2);
        return;
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + area.width() / 2 - width() / 2, area.y() + area.height() / 2 - height() / 2);
    }
}

void WndProgress::slotAbort()
{
    Q_EMIT signalAborted();
    m_aborted = true;
    hide();
}

bool WndProgress::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this || watched->parent() == this)
        return false;
    for (const QObject *o = watched; o; o = o->parent()) {
        if (o->property(PassThroughProperty).toBool())
            return false;
    }
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Paint:
    // Painting a child widget goes through its top-level window's update
    // request; a dropped layout request or deferred delete never comes back,
    // and layouts forget a deleted widget only through its child-removed
    // notice. None of these carries input.
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::LayoutRequest:
    case QEvent::DeferredDelete:
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
        return false;
    case QEvent::Close:
        // An unhandled close event counts as accepted; refuse it explicitly.
        event->ignore();
        return true;
    default:
        break;
    }
    // Input from the window system reaches a native window first and is
    // passed on to the widget underneath, where it is swallowed; letting the
    // window through is what keeps the Abort button working.
    if (watched->isWindowType())
        return false;
    return true;
}
