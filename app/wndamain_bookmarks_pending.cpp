#include "wndamain.h"
void WndAMain::slotLoadBookmarks() { slotMenuBookmarks(); }
void WndAMain::slotPassword() {}
