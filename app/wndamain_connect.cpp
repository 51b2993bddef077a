#include "wndamain.h"

void WndAMain::scanPlugins() {}
void WndAMain::releaseProbe() {}
void WndAMain::slotCloseDll(int, int) {}
void WndAMain::slotRemoveDll() {}
void WndAMain::actionConnect(int section, QString &host, QString &user, QString &passwd)
{
    actionConnect(section, host, user, passwd, false);
}
void WndAMain::actionConnect(int, QString &, QString &, QString &, bool) {}
void WndAMain::actionConnect(int) {}
void WndAMain::actionConnect() {}
