// Reports a failed connection attempt to the user in the failure dialog.
#pragma once

class QWidget;
class TDlgFailed;

// Puts the caption, the message and the possible reasons for a socket-layer
// error code into `dlg`.
void fillConnectionFailure(TDlgFailed &dlg, int errorCode);

// Shows the failure dialog for `errorCode` modally over `parent` and returns
// once the user has closed it.
void showConnectionFailure(QWidget *parent, int errorCode);
