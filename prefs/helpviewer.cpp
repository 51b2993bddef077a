#include "helpviewer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

HelpOpener &installedOpener()
{
    static HelpOpener opener;
    return opener;
}

DesktopOpener &installedDesktop()
{
    static DesktopOpener opener;
    return opener;
}

QPointer<QTextBrowser> &viewer()
{
    static QPointer<QTextBrowser> browser;
    return browser;
}

// The help page in a window of the console's own: rich text with its images,
// links within the help followed in place, links elsewhere handed to the
// desktop. One window, reused for the next page.
void showOwnViewer(const QUrl &url)
{
    QTextBrowser *browser = viewer();
    if (!browser) {
        auto *window = new QDialog(QApplication::activeWindow(), Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setObjectName(QStringLiteral("helpViewer"));
        window->setWindowTitle(QCoreApplication::translate("HelpViewer", "Help"));
        auto *layout = new QVBoxLayout(window);
        browser = new QTextBrowser(window);
        browser->setObjectName(QStringLiteral("helpBrowser"));
        browser->setAccessibleName(QCoreApplication::translate("HelpViewer", "Help page"));
        browser->setOpenExternalLinks(true);
        layout->addWidget(browser);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
        QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
        layout->addWidget(buttons);
        auto *back = new QShortcut(QKeySequence::Back, window);
        QObject::connect(back, &QShortcut::activated, browser, &QTextBrowser::backward);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            window->resize(screen->availableSize() * 2 / 3);
        viewer() = browser;
    }
    browser->setSource(url);
    QWidget *window = browser->window();
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void openHelpFile(const QString &path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    if (installedOpener()) {
        installedOpener()(url);
        return;
    }
    const bool taken = installedDesktop() ? installedDesktop()(url) : QDesktopServices::openUrl(url);
    if (!taken)
        showOwnViewer(url);
}

void setHelpOpener(HelpOpener opener)
{
    installedOpener() = std::move(opener);
}

void setDesktopOpener(DesktopOpener opener)
{
    installedDesktop() = std::move(opener);
}

QTextBrowser *ownHelpViewer()
{
    return viewer();
}
