// Reports a failed connection attempt to the user in the failure dialog.
#pragma once

#include <QString>

#include <functional>

class QWidget;
class TDlgFailed;

// Puts the caption, the message and the possible reasons for a socket-layer
// error code into `dlg`.
void fillConnectionFailure(TDlgFailed &dlg, int errorCode);

// Shows the failure dialog for `errorCode` modally over `parent` and returns
// once the user has closed it.
void showConnectionFailure(QWidget *parent, int errorCode);

// The same for the attempt on host:port: the headline names the server, and
// every socket error the probe reports has words beside its number.
void fillConnectionFailure(TDlgFailed &dlg, int errorCode, const QString &host, const QString &port);

// Shows the failure of the attempt on host:port beside the rest of the
// console (not modal) and returns at once; the dialog deletes itself when
// closed. With back given the dialog offers "Back", which closes it and
// calls back (the connect dialog again, filled in as it was).
void showConnectionFailure(QWidget *parent, int errorCode, const QString &host, const QString &port,
                           const std::function<void()> &back);
