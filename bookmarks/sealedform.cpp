#include "sealedform.h"

#include <sodium.h>

#include <QList>

#include <dlfcn.h>
#include <string.h>

#include <optional>
#include <utility>

namespace {

constexpr char kAlgorithm[] = "argon2id";
// Fields of a version 1 header line, in order.
constexpr char kAlgorithmField[] = ":argon2id:";
constexpr char kOpsKey[] = "ops=";
constexpr char kMemoryKey[] = "mem=";
constexpr char kSaltKey[] = "salt=";
constexpr char kNonceKey[] = "nonce=";
constexpr char kLineEnd[] = "\r\n";
// A header line is well under this; a longer first line is not one.
constexpr qsizetype kMaxHeaderBytes = 256;

// The cost new files get. Measured on an 8-core desktop machine of 2026
// (bench_sealedbookmarks): about 0.5 s.
constexpr quint64 kDefaultOps = 3;
constexpr quint64 kDefaultMemoryKiB = 256 * 1024;
// A file may ask for at most this much: 1 GiB of memory, 16 passes, and no
// more than four times the work of the default.
constexpr quint64 kMaxOps = 16;
constexpr quint64 kMaxMemoryKiB = 1024 * 1024;
constexpr quint64 kMaxWork = 4 * kDefaultOps * kDefaultMemoryKiB;

// libsodium is opened when a secret or the sealed form is first needed, not
// when the console starts: a start that needs neither does not load the
// library or bind its symbols. The functions come from it by name, with the
// types its header gives them.
struct Sodium
{
    decltype(&::sodium_init) init = nullptr;
    decltype(&::sodium_malloc) allocate = nullptr;
    decltype(&::sodium_free) release = nullptr;
    decltype(&::sodium_memcmp) compare = nullptr;
    decltype(&::crypto_pwhash) derive = nullptr;
    decltype(&::randombytes_buf) random = nullptr;
    decltype(&::crypto_aead_xchacha20poly1305_ietf_encrypt) seal = nullptr;
    decltype(&::crypto_aead_xchacha20poly1305_ietf_decrypt) open = nullptr;
};

template <typename Function>
bool resolve(void *library, const char *name, Function *function)
{
    *function = reinterpret_cast<Function>(::dlsym(library, name));
    return *function != nullptr;
}

std::optional<Sodium> openSodium()
{
    void *library = ::dlopen(TOVAN_SODIUM_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    Sodium loaded;
    if (!resolve(library, "sodium_init", &loaded.init) || !resolve(library, "sodium_malloc", &loaded.allocate)
        || !resolve(library, "sodium_free", &loaded.release) || !resolve(library, "sodium_memcmp", &loaded.compare)
        || !resolve(library, "crypto_pwhash", &loaded.derive) || !resolve(library, "randombytes_buf", &loaded.random)
        || !resolve(library, "crypto_aead_xchacha20poly1305_ietf_encrypt", &loaded.seal)
        || !resolve(library, "crypto_aead_xchacha20poly1305_ietf_decrypt", &loaded.open) || loaded.init() < 0) {
        ::dlclose(library);
        return std::nullopt;
    }
    // Kept open for the rest of the run: the secrets it allocates live on
    // past any one use.
    return loaded;
}

// The library, ready to use; null when it cannot be opened or started.
const Sodium *sodium()
{
    static const std::optional<Sodium> library = openSodium();
    return library ? &*library : nullptr;
}

// A plain decimal: digits only, no sign, no leading zero, no overflow.
bool readNumber(QByteArrayView field, QByteArrayView key, quint64 *value)
{
    if (!field.startsWith(key))
        return false;
    const QByteArrayView digits = field.sliced(key.size());
    if (digits.isEmpty() || digits.size() > 19 || (digits.size() > 1 && digits.front() == '0'))
        return false;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
    }
    bool ok = false;
    *value = digits.toULongLong(&ok, 10);
    return ok;
}

bool readBase64(QByteArrayView field, QByteArrayView key, int bytes, QByteArray *value)
{
    if (!field.startsWith(key))
        return false;
    auto decoded = QByteArray::fromBase64Encoding(field.sliced(key.size()).toByteArray(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != bytes)
        return false;
    *value = std::move(decoded.decoded);
    return true;
}

// The first line without its "\n", looked for in the first kMaxHeaderBytes;
// complete tells whether its "\n" was found there.
QByteArrayView firstLine(QByteArrayView data, bool *complete = nullptr)
{
    const QByteArrayView head = data.first(qMin(data.size(), kMaxHeaderBytes));
    const qsizetype end = head.indexOf('\n');
    if (complete)
        *complete = end >= 0;
    return end < 0 ? head : head.first(end);
}

} // namespace

SecureBytes::SecureBytes(std::size_t size)
{
    const Sodium *library = size == 0 ? nullptr : sodium();
    if (!library)
        return;
    m_data = static_cast<unsigned char *>(library->allocate(size));
    if (m_data)
        m_size = size;
}

SecureBytes::SecureBytes(const char *data, std::size_t size)
    : SecureBytes(size)
{
    if (m_data)
        std::copy(data, data + size, m_data);
}

SecureBytes::~SecureBytes()
{
    clear();
}

SecureBytes::SecureBytes(SecureBytes &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
{
}

SecureBytes &SecureBytes::operator=(SecureBytes &&other) noexcept
{
    if (this != &other) {
        clear();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

QByteArrayView SecureBytes::view() const
{
    return QByteArrayView(reinterpret_cast<const char *>(m_data), static_cast<qsizetype>(m_size));
}

bool SecureBytes::operator==(const SecureBytes &other) const
{
    // Bytes exist only where the library gave them.
    return m_size == other.m_size && (m_size == 0 || sodium()->compare(m_data, other.m_data, m_size) == 0);
}

void SecureBytes::clear()
{
    // sodium_free wipes the bytes before it releases them.
    if (m_data)
        sodium()->release(m_data);
    m_data = nullptr;
    m_size = 0;
}

void wipeBytes(QByteArray &bytes)
{
    // Not left out as a store nothing reads, as a plain memset may be; and
    // no reason to open libsodium.
    if (!bytes.isEmpty() && bytes.isDetached())
        ::explicit_bzero(bytes.data(), static_cast<std::size_t>(bytes.size()));
}

namespace SealedForm {

Parameters defaultParameters()
{
    return {kDefaultOps, kDefaultMemoryKiB};
}

Parameters cheapestParameters()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN / 1024};
}

bool parametersAccepted(const Parameters &parameters)
{
    const Parameters least = cheapestParameters();
    return parameters.opsLimit >= least.opsLimit && parameters.opsLimit <= kMaxOps
        && parameters.memoryKiB >= least.memoryKiB && parameters.memoryKiB <= kMaxMemoryKiB
        && parameters.opsLimit * parameters.memoryKiB <= kMaxWork;
}

bool looksSealed(QByteArrayView data)
{
    return data.startsWith(kPrefix) || firstLine(data).contains(kAlgorithmField);
}

Status readHeader(QByteArrayView data, Header *header)
{
    if (!looksSealed(data))
        return Status::NotSealed;
    bool complete = false;
    const QByteArrayView line = firstLine(data, &complete);
    if (!complete || !line.startsWith(kPrefix) || !line.endsWith('\r'))
        return Status::Damaged;
    const QList<QByteArray> fields = line.chopped(1).toByteArray().split(':');

    // The version decides the rest of the layout: a newer one is reported as
    // such whatever follows it.
    quint64 version = 0;
    if (fields.size() < 2 || !readNumber(fields.at(1), "", &version))
        return Status::Damaged;
    if (version > quint64(kVersion))
        return Status::NewerVersion;
    if (version != quint64(kVersion))
        return Status::Damaged;

    Header parsed;
    parsed.version = int(version);
    if (fields.size() != 7 || fields.at(2) != kAlgorithm
        || !readNumber(fields.at(3), kOpsKey, &parsed.parameters.opsLimit)
        || !readNumber(fields.at(4), kMemoryKey, &parsed.parameters.memoryKiB)
        || !readBase64(fields.at(5), kSaltKey, kSaltBytes, &parsed.salt)
        || !readBase64(fields.at(6), kNonceKey, kNonceBytes, &parsed.nonce))
        return Status::Damaged;
    if (!parametersAccepted(parsed.parameters)) {
        header->parameters = parsed.parameters;
        return Status::CostRefused;
    }
    parsed.size = line.size() + 1;
    *header = std::move(parsed);
    return Status::Opened;
}

bool deriveKey(QByteArrayView passphrase, const QByteArray &salt, const Parameters &parameters,
               SecureBytes *key)
{
    const Sodium *library = sodium();
    if (!library || salt.size() != kSaltBytes)
        return false;
    SecureBytes derived(kKeyBytes);
    if (derived.isEmpty())
        return false;
    if (library->derive(derived.data(), kKeyBytes, passphrase.data(),
                        static_cast<unsigned long long>(passphrase.size()),
                        reinterpret_cast<const unsigned char *>(salt.constData()), parameters.opsLimit,
                        static_cast<std::size_t>(parameters.memoryKiB * 1024), crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        return false;
    *key = std::move(derived);
    return true;
}

QByteArray newSalt()
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    if (const Sodium *library = sodium())
        library->random(salt.data(), kSaltBytes);
    return salt;
}

QByteArray seal(QByteArrayView records, const SecureBytes &key, const QByteArray &salt,
                const Parameters &parameters)
{
    const Sodium *library = sodium();
    if (!library || key.size() != kKeyBytes || salt.size() != kSaltBytes)
        return QByteArray();
    QByteArray nonce(kNonceBytes, Qt::Uninitialized);
    library->random(nonce.data(), kNonceBytes);

    QByteArray line = kPrefix + QByteArray::number(kVersion) + ':' + kAlgorithm + ':' + kOpsKey
        + QByteArray::number(parameters.opsLimit) + ':' + kMemoryKey + QByteArray::number(parameters.memoryKiB)
        + ':' + kSaltKey + salt.toBase64() + ':' + kNonceKey + nonce.toBase64();
    // The header is bound to the seal: changing any of it fails the open.
    const qsizetype adSize = line.size();
    line += kLineEnd;
    const qsizetype headerSize = line.size();
    line.resize(headerSize + records.size() + kTagBytes);
    auto *out = reinterpret_cast<unsigned char *>(line.data());
    unsigned long long sealedSize = 0;
    library->seal(
        out + headerSize, &sealedSize, reinterpret_cast<const unsigned char *>(records.data()),
        static_cast<unsigned long long>(records.size()), out, static_cast<unsigned long long>(adSize), nullptr,
        reinterpret_cast<const unsigned char *>(nonce.constData()), key.data());
    return line;
}

Status open(QByteArrayView data, const Header &header, const SecureBytes &key, QByteArray *records)
{
    const Sodium *library = sodium();
    if (!library || key.size() != kKeyBytes)
        return Status::LibraryFailed;
    const QByteArrayView sealed = data.sliced(header.size);
    if (sealed.size() < kTagBytes)
        return Status::WrongKeyOrDamaged;
    QByteArray plain(sealed.size() - kTagBytes, Qt::Uninitialized);
    unsigned long long plainSize = 0;
    const auto *in = reinterpret_cast<const unsigned char *>(data.data());
    if (library->open(
            reinterpret_cast<unsigned char *>(plain.data()), &plainSize, nullptr,
            in + header.size, static_cast<unsigned long long>(sealed.size()), in,
            static_cast<unsigned long long>(header.size - 2),
            reinterpret_cast<const unsigned char *>(header.nonce.constData()), key.data())
        != 0) {
        return Status::WrongKeyOrDamaged;
    }
    *records = std::move(plain);
    return Status::Opened;
}

} // namespace SealedForm
