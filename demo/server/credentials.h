// The demo server's user accounts: salted PBKDF2-HMAC-SHA256 digests, kept in
// memory and in a users file of lines "name:pbkdf2-sha256:iterations:salt:hash"
// (salt and hash in hex). No password is ever stored or kept in the clear.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

class Credentials
{
public:
    static constexpr int DefaultIterations = 100000;
    static constexpr int MaxIterations = 10000000;
    static constexpr qsizetype MaxPasswordLength = 256;

    // New digests use iterations; an unknown user name is checked against a
    // digest of the same cost, so the answer time does not tell names apart.
    explicit Credentials(int iterations = DefaultIterations);

    // Adds the accounts of a users file; on failure nothing is added and
    // error names the file and line.
    bool load(const QString &path, QString *error);
    // Writes all accounts, readable by the owner only; the old file stays
    // whole when writing fails.
    bool save(const QString &path, QString *error) const;

    // Sets or replaces the password of name under a fresh random salt. False
    // for an invalid name or password.
    bool setPassword(QByteArrayView name, QByteArrayView password);
    bool verify(QByteArrayView name, QByteArrayView password) const;

    bool isEmpty() const { return m_accounts.isEmpty(); }
    // Names compare without regard to case; an account keeps the spelling
    // it was created with, which accountName() gives (empty: no such user).
    bool contains(QByteArrayView name) const;
    QByteArray accountName(QByteArrayView name) const;

    // Why a password cannot be used, or an empty string. A password has to
    // fit a LOGIN line: 1 to MaxPasswordLength bytes of UTF-8 without
    // control characters.
    static QString passwordProblem(QByteArrayView password);

private:
    struct Account
    {
        QByteArray name;
        int iterations = 0;
        QByteArray salt;
        QByteArray digest;
    };

    static QByteArray derive(QByteArrayView password, const Account &account);
    static Account make(QByteArrayView name, QByteArrayView password, int iterations);
    const Account *find(QByteArrayView name) const;

    int m_iterations;
    QList<Account> m_accounts;
    Account m_decoy;
};
