#include "wndprogress.h"

#include "pixmaps.h"

#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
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
}

WndProgress::~WndProgress()
{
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
    if (m_ticks++ == ShowTick - 1 && m_center && !m_finishing)
        appear();
    if (m_finishing && m_ticks >= MinimumTicks) {
        m_timer->stop();
        deleteLater();
    }
}

void WndProgress::appear()
{
    centerOnReference();
    show();
    raise();
    // Abort takes the focus, so Escape reaches the window that just appeared.
    btnAbort->setFocus(Qt::OtherFocusReason);
}

void WndProgress::finish()
{
    if (m_finishing)
        return;
    m_finishing = true;
    if (!m_aborted && isVisible() && m_ticks >= ShowTick && m_ticks < MinimumTicks)
        return; // slotTimer deletes it at the minimum tick
    hide();
    // Out of its parent's children at once: whoever looks for a waiting
    // window no longer finds it.
    setParent(nullptr);
    m_timer->stop();
    deleteLater();
}

void WndProgress::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && btnAbort->isEnabled() && !m_aborted) {
        slotAbort();
        return;
    }
    QFrame::keyPressEvent(event);
}

void WndProgress::showNow()
{
    m_ticks = qMax(m_ticks, ShowTick);
    appear();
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
    if (m_aborted)
        return;
    m_aborted = true;
    hide();
    Q_EMIT signalAborted();
}
