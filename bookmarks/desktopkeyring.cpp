#include "desktopkeyring.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <optional>

namespace {

// Long enough for the user to answer the keyring's own unlock prompt.
constexpr int kTimeoutMs = 120 * 1000;
// A question on the bus that needs no answer from the user.
constexpr int kBusTimeoutMs = 5 * 1000;

DesktopKeyring::BufferProbe &bufferProbe()
{
    static DesktopKeyring::BufferProbe probe;
    return probe;
}

// Wipes a buffer that carried a secret to or from a job. Only once the job
// is gone is it the buffer's last holder: a shared buffer is not wiped.
void wipeJobBuffer(QByteArray &buffer)
{
    wipeBytes(buffer);
    if (bufferProbe())
        bufferProbe()(buffer);
}

// Starts job and waits until it has finished; false when it did not finish
// in time.
bool runJob(QKeychain::Job &job)
{
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}

// Whether the Secret Service's default collection, where QtKeychain keeps
// its entries, is locked; nothing where that cannot be told (KWallet, or no
// answer).
std::optional<bool> defaultCollectionLocked()
{
    const QString service = QStringLiteral("org.freedesktop.secrets");
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage alias = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/secrets"),
                                                        QStringLiteral("org.freedesktop.Secret.Service"),
                                                        QStringLiteral("ReadAlias"));
    alias << QStringLiteral("default");
    const QDBusReply<QDBusObjectPath> collection = bus.call(alias, QDBus::Block, kBusTimeoutMs);
    if (!collection.isValid() || collection.value().path() == QLatin1String("/"))
        return std::nullopt;
    QDBusMessage get = QDBusMessage::createMethodCall(service, collection.value().path(),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    const QDBusReply<QDBusVariant> locked = bus.call(get, QDBus::Block, kBusTimeoutMs);
    if (!locked.isValid())
        return std::nullopt;
    return locked.value().variant().toBool();
}

DesktopKeyring::Result outcome(QKeychain::Job &job, bool finished, QString *errorString)
{
    if (!finished) {
        *errorString = QCoreApplication::translate("DesktopKeyring", "The desktop keyring did not answer.");
        return DesktopKeyring::Result::Failed;
    }
    switch (job.error()) {
    case QKeychain::NoError:
        return DesktopKeyring::Result::Done;
    case QKeychain::AccessDeniedByUser:
        // KWallet: the user would not open the wallet.
        *errorString = job.errorString();
        return DesktopKeyring::Result::Locked;
    default:
        break;
    }
    // A keyring left locked answers a lookup as if the entry were missing, or
    // fails it, depending on the provider: either way nothing is known.
    *errorString = job.errorString();
    if (defaultCollectionLocked().value_or(false))
        return DesktopKeyring::Result::Locked;
    return job.error() == QKeychain::EntryNotFound ? DesktopKeyring::Result::NotFound
                                                   : DesktopKeyring::Result::Failed;
}

} // namespace

namespace DesktopKeyring {

QString serviceName()
{
    return QStringLiteral(TOVAN_APPLICATION_ID);
}

QString passphraseKey(const QString &path)
{
    return QStringLiteral("bookmark-passphrase:") + QFileInfo(path).absoluteFilePath();
}

QString unavailableReason()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return QCoreApplication::translate("DesktopKeyring", "No desktop session bus is running.");
    const QDBusConnectionInterface *names = bus.interface();
    const QStringList activatable = names ? names->activatableServiceNames().value() : QStringList();
    for (const char *service : {"org.freedesktop.secrets", "org.kde.kwalletd6", "org.kde.kwalletd5"}) {
        const QString name = QString::fromLatin1(service);
        if (activatable.contains(name) || (names && names->isServiceRegistered(name).value()))
            return QString();
    }
    return QCoreApplication::translate("DesktopKeyring", "No desktop keyring service is running.");
}

Result read(const QString &key, SecureBytes *secret, QString *errorString)
{
    QByteArray data;
    Result result;
    {
        QKeychain::ReadPasswordJob job(serviceName());
        job.setKey(key);
        job.setInsecureFallback(false);
        const bool finished = runJob(job);
        result = outcome(job, finished, errorString);
        if (result == Result::Done)
            data = job.binaryData();
    }
    // The job has let go of its copy: data is the buffer's last holder.
    if (result == Result::Done)
        *secret = SecureBytes(data.constData(), static_cast<std::size_t>(data.size()));
    wipeJobBuffer(data);
    return result;
}

Result write(const QString &key, QByteArrayView secret, QString *errorString)
{
    QByteArray data = secret.toByteArray();
    Result result;
    {
        QKeychain::WritePasswordJob job(serviceName());
        job.setKey(key);
        job.setInsecureFallback(false);
        job.setBinaryData(data);
        const bool finished = runJob(job);
        result = outcome(job, finished, errorString);
    }
    wipeJobBuffer(data);
    return result;
}

Result remove(const QString &key, QString *errorString)
{
    QKeychain::DeletePasswordJob job(serviceName());
    job.setKey(key);
    job.setInsecureFallback(false);
    const bool finished = runJob(job);
    const Result result = outcome(job, finished, errorString);
    return result == Result::NotFound ? Result::Done : result;
}

Result find(const QString &key, QString *errorString)
{
    // QtKeychain has no lookup without the secret; it goes to locked memory
    // and is wiped at once.
    SecureBytes secret;
    return read(key, &secret, errorString);
}

void setBufferProbe(BufferProbe probe)
{
    bufferProbe() = std::move(probe);
}

} // namespace DesktopKeyring
