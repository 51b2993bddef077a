// The Connect action: the connect dialog, then the connect workflow with the
// values the user gave.
#include "wndamain.h"

#include "connectdialog.h"
#include "messagebox.h"
#include "pluginregistry.h"
#include "tovan/plugininterface.h"

#include <QLineEdit>

void WndAMain::slotActionConnect()
{
    if (pluginSections(m_container).isEmpty()) {
        ConsoleMessage::warning(this, tr("No administration plugin module loaded"));
        return;
    }

    ConnectDialog dialog(this, &m_container);
    m_lastModuleId = m_container.getInt(0, ConnectHistory::LastModule, true, ConnectHistory::LastModulePath, 0);
    dialog.listApplications(m_lastModuleId);
    if (dialog.exec() != QDialog::Accepted)
        return;

    QString host = dialog.host();
    QString user = dialog.m_editUser->text();
    QString passwd = dialog.m_editPass->text();
    const bool log = dialog.m_log;
    // Each row carries its own section, so plug-ins that share an
    // application id each reach their own module.
    const int section = dialog.selectedSection();

    m_lastModuleId = m_container.runInt(section, TovanKeys::Id);
    m_container.setInt(0, ConnectHistory::LastModule, m_lastModuleId, ConnectHistory::LastModulePath, true);
    actionConnect(section, host, user, passwd, log);
}
