#include "desktopkeyring.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

namespace {

// Long enough for the user to answer the keyring's own unlock prompt.
constexpr int kTimeoutMs = 120 * 1000;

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

DesktopKeyring::Result outcome(QKeychain::Job &job, bool finished, QString *errorString)
{
    if (!finished) {
        *errorString = QCoreApplication::translate("DesktopKeyring", "The desktop keyring did not answer.");
        return DesktopKeyring::Result::Failed;
    }
    switch (job.error()) {
    case QKeychain::NoError:
        return DesktopKeyring::Result::Done;
    case QKeychain::EntryNotFound:
        return DesktopKeyring::Result::NotFound;
    default:
        break;
    }
    *errorString = job.errorString();
    return DesktopKeyring::Result::Failed;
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
    QKeychain::ReadPasswordJob job(serviceName());
    job.setKey(key);
    job.setInsecureFallback(false);
    const bool finished = runJob(job);
    const Result result = outcome(job, finished, errorString);
    if (result == Result::Done) {
        QByteArray data = job.binaryData();
        *secret = SecureBytes(data.constData(), static_cast<std::size_t>(data.size()));
        wipeBytes(data);
    }
    return result;
}

Result write(const QString &key, QByteArrayView secret, QString *errorString)
{
    QKeychain::WritePasswordJob job(serviceName());
    job.setKey(key);
    job.setInsecureFallback(false);
    QByteArray data = secret.toByteArray();
    job.setBinaryData(data);
    wipeBytes(data);
    const bool finished = runJob(job);
    return outcome(job, finished, errorString);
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

} // namespace DesktopKeyring
