#include "credentials.h"

#include "demoprotocol.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringDecoder>

#include <nettle/memops.h>
#include <nettle/pbkdf2.h>

namespace {

constexpr qsizetype SaltLength = 16;
constexpr qsizetype DigestLength = 32;
constexpr char Scheme[] = "pbkdf2-sha256";
// A users file is a short list; anything bigger is not one.
constexpr qint64 MaxFileSize = 1024 * 1024;

QString tr(const char *text)
{
    return QCoreApplication::translate("Credentials", text);
}

QByteArray randomSalt()
{
    quint32 words[SaltLength / 4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char *>(words), SaltLength);
}

// User names are told apart without regard to case: "Admin" is "admin".
bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isHex(QByteArrayView text)
{
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

} // namespace

Credentials::Credentials(int iterations)
    : m_iterations(iterations)
    , m_decoy(make("-", randomSalt().toHex(), iterations)) // a password nobody knows
{
}

QByteArray Credentials::derive(QByteArrayView password, const Account &account)
{
    QByteArray digest(DigestLength, Qt::Uninitialized);
    pbkdf2_hmac_sha256(static_cast<size_t>(password.size()), reinterpret_cast<const uint8_t *>(password.data()),
                       static_cast<unsigned>(account.iterations), static_cast<size_t>(account.salt.size()),
                       reinterpret_cast<const uint8_t *>(account.salt.constData()), DigestLength,
                       reinterpret_cast<uint8_t *>(digest.data()));
    return digest;
}

Credentials::Account Credentials::make(QByteArrayView name, QByteArrayView password, int iterations)
{
    Account account;
    account.name = name.toByteArray();
    account.iterations = iterations;
    account.salt = randomSalt();
    account.digest = derive(password, account);
    return account;
}

const Credentials::Account *Credentials::find(QByteArrayView name) const
{
    for (const Account &account : m_accounts) {
        if (sameName(account.name, name))
            return &account;
    }
    return nullptr;
}

QByteArray Credentials::accountName(QByteArrayView name) const
{
    const Account *account = find(name);
    return account ? account->name : QByteArray();
}

bool Credentials::contains(QByteArrayView name) const
{
    return find(name) != nullptr;
}

QString Credentials::passwordProblem(QByteArrayView password)
{
    if (password.isEmpty())
        return tr("the password is empty");
    if (password.size() > MaxPasswordLength)
        return tr("the password is longer than %1 bytes").arg(MaxPasswordLength);
    for (const char c : password) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            return tr("the password contains a control character");
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(password);
    if (decoder.hasError())
        return tr("the password is not valid UTF-8");
    return QString();
}

bool Credentials::setPassword(QByteArrayView name, QByteArrayView password)
{
    // A name with ':' or a line break would corrupt the users file.
    if (!DemoProtocol::isValidUserName(name) || !passwordProblem(password).isEmpty())
        return false;
    const Account account = make(name, password, m_iterations);
    for (Account &existing : m_accounts) {
        if (sameName(existing.name, name)) {
            existing = account;
            return true;
        }
    }
    m_accounts.append(account);
    return true;
}

bool Credentials::verify(QByteArrayView name, QByteArrayView password) const
{
    const Account *account = find(name);
    const bool known = account != nullptr;
    if (!known)
        account = &m_decoy;
    const QByteArray digest = derive(password, *account);
    const bool same = digest.size() == account->digest.size()
        && memeql_sec(digest.constData(), account->digest.constData(), static_cast<size_t>(digest.size())) != 0;
    return known && same;
}

bool Credentials::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("cannot read the users file %1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > MaxFileSize) {
        *error = tr("the users file %1 is too large").arg(path);
        return false;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    QList<Account> loaded;
    int number = 0;
    for (QByteArray line : lines) {
        ++number;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split(':');
        Account account;
        bool ok = fields.size() == 5;
        if (ok) {
            account.name = fields.at(0);
            account.iterations = fields.at(2).toInt(&ok);
            // Never written with a sign or leading zeros; refuse what toInt would bend.
            ok = ok && fields.at(2).front() >= '1' && fields.at(2).front() <= '9';
            ok = ok && account.iterations >= 1 && account.iterations <= MaxIterations;
            ok = ok && fields.at(1) == Scheme;
            ok = ok && DemoProtocol::isValidUserName(fields.at(0));
            const qsizetype saltDigits = fields.at(3).size();
            ok = ok && isHex(fields.at(3)) && saltDigits % 2 == 0 && saltDigits >= 2 * SaltLength
                && saltDigits <= 8 * SaltLength;
            ok = ok && isHex(fields.at(4)) && fields.at(4).size() == 2 * DigestLength;
        }
        if (!ok) {
            *error = tr("the users file %1, line %2, is not \"name:%3:iterations:salt:hash\"")
                         .arg(path)
                         .arg(number)
                         .arg(QLatin1String(Scheme));
            return false;
        }
        account.salt = QByteArray::fromHex(fields.at(3));
        account.digest = QByteArray::fromHex(fields.at(4));
        loaded.append(account);
    }
    for (const Account &account : loaded) {
        bool replaced = false;
        for (Account &existing : m_accounts) {
            if (sameName(existing.name, account.name)) {
                existing = account;
                replaced = true;
            }
        }
        if (!replaced)
            m_accounts.append(account);
    }
    return true;
}

bool Credentials::save(const QString &path, QString *error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = tr("cannot write the users file %1: %2").arg(path, file.errorString());
        return false;
    }
    // Digests are not passwords, but they invite guessing: owner only.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray text = "# tovan-demo-server users: name:pbkdf2-sha256:iterations:salt:hash\n";
    for (const Account &account : m_accounts) {
        text += account.name + ':' + Scheme + ':' + QByteArray::number(account.iterations) + ':'
            + account.salt.toHex() + ':' + account.digest.toHex() + '\n';
    }
    if (file.write(text) != text.size() || !file.commit()) {
        *error = tr("cannot write the users file %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
