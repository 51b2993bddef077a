// The yardstick for bench_startup: a plain Qt program with the console's
// shape and nothing of its own, so the ratio says what the console's own work
// costs. Like the console it has a menu bar with the same five menus and
// entries, the two toolbars on top with text under the icons and the hidden
// one at the bottom, a status bar with a label, an MDI area in a sunken frame,
// and a control socket (a local server, owner access only) in the runtime
// folder. It has no settings, translation, plug-ins or bookmarks.
//
// Says "idle" on standard error when its event loop first waits with the
// window on the screen, as the console reports it.
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    window.setWindowTitle(QStringLiteral("Bare main window"));

    auto *box = new QFrame(&window);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(new QMdiArea(box));
    window.setCentralWidget(box);

    // One small icon for both connection actions, as the console has.
    QPixmap pixmap(12, 14);
    pixmap.fill(QColor(0x30, 0x60, 0xa0));
    const QIcon icon(pixmap);
    auto *connect = new QAction(icon, QStringLiteral("&Connect..."), &window);
    connect->setIconText(QStringLiteral("Connect"));
    connect->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    auto *disconnect = new QAction(icon, QStringLiteral("&Disconnect"), &window);
    disconnect->setIconText(QStringLiteral("Disconnect"));
    disconnect->setEnabled(false);
    auto *exit = new QAction(QStringLiteral("E&xit"), &window);
    exit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    auto *about = new QAction(QStringLiteral("&About"), &window);

    QToolBar *connections = window.addToolBar(QStringLiteral("Connections"));
    connections->addAction(connect);
    connections->addAction(disconnect);
    window.addToolBar(QStringLiteral("Bookmarks"));
    auto *windows = new QToolBar(QStringLiteral("Windows"), &window);
    window.addToolBar(Qt::BottomToolBarArea, windows);
    windows->setMovable(false);
    windows->setFloatable(false);
    windows->setVisible(false); // the console hides it while no window is open

    auto *actionMenu = new QMenu(QStringLiteral("&Action"), &window);
    actionMenu->addAction(connect);
    actionMenu->addAction(disconnect);
    actionMenu->addSeparator();
    actionMenu->addAction(exit);
    auto *bookmarksMenu = new QMenu(QStringLiteral("&Bookmarks"), &window);
    auto *settingsMenu = new QMenu(QStringLiteral("&Settings"), &window);
    settingsMenu->addAction(QStringLiteral("Options..."));
    auto *windowMenu = new QMenu(QStringLiteral("&Window"), &window);
    windowMenu->addAction(QStringLiteral("&Cascade"));
    windowMenu->addAction(QStringLiteral("&Tile"));
    windowMenu->addSeparator();
    windowMenu->addAction(QStringLiteral("&Windows..."));
    auto *helpMenu = new QMenu(QStringLiteral("&Help"), &window);
    helpMenu->addAction(about);
    for (QMenu *menu : {actionMenu, bookmarksMenu, settingsMenu, windowMenu, helpMenu})
        window.menuBar()->addMenu(menu);

    window.statusBar()->addWidget(new QLabel(QStringLiteral("Ready."), window.statusBar()), 1);

    // The control socket, under a name of its own so it never meets the
    // console's. The benchmark ends this program with SIGTERM, which leaves
    // the socket file behind; it goes first.
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    QLocalServer server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = runtime + QStringLiteral("/TovanBareMain");
    QLocalServer::removeServer(path);
    server.listen(path);
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&server] {
        while (QLocalSocket *client = server.nextPendingConnection())
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    });

    // Where and as large as bench_startup has the console restore its window.
    window.resize(800, 600);
    window.move(30, 30);
    window.show();
    // As the console reports it: the loop is about to wait with the window
    // exposed (and so painted).
    QMetaObject::Connection connection;
    connection = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                  &window, [&window, &connection] {
                                      if (!window.windowHandle() || !window.windowHandle()->isExposed())
                                          return;
                                      std::fputs("idle\n", stderr);
                                      std::fflush(stderr);
                                      QObject::disconnect(connection);
                                  });
    return app.exec();
}
