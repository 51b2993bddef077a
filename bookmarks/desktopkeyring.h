// The desktop's keyring (a Secret Service provider or KWallet, reached
// through QtKeychain), where the console may keep the bookmark file's
// passphrase under its application id. Calls wait for the keyring, which may
// ask the user to unlock it first.
#pragma once

#include "sealedform.h"

#include <QString>

#include <functional>

namespace DesktopKeyring {

// The service name entries are kept under: the console's application id.
QString serviceName();
// The entry for the passphrase of the bookmark file at path.
QString passphraseKey(const QString &path);

// Empty when a keyring service runs or can be started on the session bus;
// otherwise, for the user, why the keyring cannot be used.
QString unavailableReason();

// Locked: the keyring stayed locked (the user dismissed its unlock prompt),
// so whether it holds the entry is not known. Failed: it could not be asked;
// the error string says why.
enum class Result { Done, NotFound, Locked, Failed };

Result read(const QString &key, SecureBytes *secret, QString *errorString);
Result write(const QString &key, QByteArrayView secret, QString *errorString);
// A missing entry counts as removed.
Result remove(const QString &key, QString *errorString);
// Whether the keyring holds an entry under key: Done when it does.
Result find(const QString &key, QString *errorString);

// For tests: sees each buffer that carried a secret to or from a keyring job,
// after the job has let go of it and it was wiped, just before it is freed.
using BufferProbe = std::function<void(QByteArrayView buffer)>;
void setBufferProbe(BufferProbe probe);

} // namespace DesktopKeyring
