// The desktop's keyring (a Secret Service provider or KWallet, reached
// through QtKeychain), where the console may keep the bookmark file's
// passphrase under its application id. Calls wait for the keyring, which may
// ask the user to unlock it first.
#pragma once

#include "sealedform.h"

#include <QString>

namespace DesktopKeyring {

// The service name entries are kept under: the console's application id.
QString serviceName();
// The entry for the passphrase of the bookmark file at path.
QString passphraseKey(const QString &path);

// Empty when a keyring service runs or can be started on the session bus;
// otherwise, for the user, why the keyring cannot be used.
QString unavailableReason();

enum class Result { Done, NotFound, Failed };

Result read(const QString &key, SecureBytes *secret, QString *errorString);
Result write(const QString &key, QByteArrayView secret, QString *errorString);
// A missing entry counts as removed.
Result remove(const QString &key, QString *errorString);

} // namespace DesktopKeyring
