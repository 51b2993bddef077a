// The yardstick for bench_startup: the least a Qt program with the console's
// shape does before it waits for the user, a shown main window around an MDI
// area. Says "idle" on standard error when its event loop first waits with the
// window on the screen.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>
#include <QWindow>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea(&window));
    window.statusBar()->showMessage(QStringLiteral("Ready."));
    window.resize(800, 600);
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
