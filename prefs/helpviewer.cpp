#include "helpviewer.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

HelpOpener &installedOpener()
{
    static HelpOpener opener;
    return opener;
}

} // namespace

void openHelpFile(const QString &path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    if (installedOpener())
        installedOpener()(url);
    else
        QDesktopServices::openUrl(url); // a file the desktop cannot open is no error of ours
}

void setHelpOpener(HelpOpener opener)
{
    installedOpener() = std::move(opener);
}
