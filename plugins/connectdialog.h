// The connect dialog: offers the registered server applications, remembers
// the last five remote hosts, the user name, the local/remote choice in the
// settings store, and reports whether to connect with logging (Shift held
// while pressing Enter in the user or password field).
#pragma once

#include "tdlgconnect.h"

#include <QLatin1String>

class KontContainer;
class QEvent;
class QKeyEvent;
class QObject;

// The connection history in section 0 of the console's container, with the
// settings paths it persists under.
namespace ConnectHistory {
inline constexpr QLatin1String LastHosts{"last_hosts"};     // up to five hosts, tab-separated, newest first
inline constexpr QLatin1String LastHostsPath{"/Admin/last_hosts"};
inline constexpr QLatin1String LastUser{"last_user"};
inline constexpr QLatin1String LastUserPath{"/Admin/last_user"};
inline constexpr QLatin1String LastLocal{"last_local"};     // flag: the local computer was chosen
inline constexpr QLatin1String LastLocalPath{"/Admin/last_local"};
inline constexpr QLatin1String LastModule{"last_module"};   // integer: application id chosen last
inline constexpr QLatin1String LastModulePath{"/Admin/last_module"};
} // namespace ConnectHistory

// Shares the form's meta-object on purpose: plug-ins and translations know
// the dialog as "TDlgConnect".
class ConnectDialog : public TDlgConnect
{
public:
    // Modal, parented to the main window, and filled from the history kept in
    // section 0 of container.
    ConnectDialog(QWidget *mainWindow, KontContainer *container);

    // Lists every plug-in offered for connecting ("menu_item"), ordered by
    // application id; the first row of applicationId becomes current, else
    // the first row.
    void listApplications(int applicationId);

    // Fills in a known connection, such as a bookmark's: the history stays
    // in the host list, the focus goes to the password.
    void setConnection(bool local, const QString &host, const QString &user, const QString &passwd);

    // The plug-in section of the current row; "modules" when nothing is listed.
    int selectedSection() const;
    // "localhost" when the local computer is chosen, else the host text.
    QString host() const;

    // Connect with logging: Shift was held at the last key press in the
    // user or password field and has not been released since.
    bool m_log = false;

public Q_SLOTS:
    // Writes the history, then accepts.
    void slotOk() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    QString typedHost() const;
    QWidget *m_mainWindow;
    KontContainer *m_container;
};
