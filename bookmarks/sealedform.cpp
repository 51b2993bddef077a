#include "sealedform.h"
#include "keyderivation.h"

#include <sodium.h>

#include <QElapsedTimer>
#include <QList>
#include <QMutex>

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

// A file may ask for at most twice what the calibration ever gives new
// files: 8 passes, 512 MiB, and the work of 8 passes over 256 MiB. That is
// about 1.3 s where 3 passes over 256 MiB take half a second, and it takes
// in the files of earlier versions, which all had 3 passes over 256 MiB.
constexpr quint64 kMaxOps = 2 * KeyCost::kMostOps;
constexpr quint64 kMaxMemoryKiB = 2 * KeyCost::kMostMemoryKiB;
constexpr quint64 kMaxWork = 2 * KeyCost::kMostOps * KeyCost::kMostMemoryKiB;
static_assert(3 <= kMaxOps && 256 * 1024 <= kMaxMemoryKiB && 3 * 256 * 1024 <= kMaxWork,
              "files of the earlier fixed cost must still open");
// Work (passes times KiB) a derivation may have and still stay on the
// interface thread: a few milliseconds, less than handing it to a thread.
constexpr quint64 kInlineWork = 4 * 1024;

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

// This machine's cost once this run knows it, or as pinned.
QMutex costMutex;
std::optional<SealedForm::Parameters> knownCost;
// Held while the cost is looked up or measured, on a worker: one
// calibration at a time, and never one waited for on the interface thread.
QMutex calibrationMutex;

std::optional<SealedForm::Parameters> costKnown()
{
    const QMutexLocker lock(&costMutex);
    return knownCost;
}

bool deriveWith(const Sodium &library, unsigned char *key, QByteArrayView passphrase, const QByteArray &salt,
                const SealedForm::Parameters &parameters)
{
    return library.derive(key, SealedForm::kKeyBytes, passphrase.data(),
                          static_cast<unsigned long long>(passphrase.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), parameters.opsLimit,
                          static_cast<std::size_t>(parameters.memoryKiB * 1024), crypto_pwhash_ALG_ARGON2ID13)
        == 0;
}

// Seconds one derivation at parameters takes here.
std::optional<double> measureDerivation(const SealedForm::Parameters &parameters)
{
    const Sodium *library = sodium();
    SecureBytes key(SealedForm::kKeyBytes);
    if (!library || key.isEmpty())
        return std::nullopt;
    const QByteArray salt(SealedForm::kSaltBytes, 'c');
    QElapsedTimer timer;
    timer.start();
    if (!deriveWith(*library, key.data(), "calibration", salt, parameters))
        return std::nullopt;
    return double(timer.nsecsElapsed()) / 1e9;
}

// The machine's cost, read from its file or measured: on any thread but the
// interface thread, which waits in KeyDerivation::run() instead.
std::optional<SealedForm::Parameters> calibratedCost()
{
    const QMutexLocker calibrating(&calibrationMutex);
    if (const std::optional<SealedForm::Parameters> known = costKnown())
        return known;
    const std::optional<SealedForm::Parameters> cost = KeyCost::loadOrCalibrate(
        KeyCost::filePath(), KeyCost::machineKey(), KeyCost::machinePlan(), measureDerivation);
    const QMutexLocker lock(&costMutex);
    if (!knownCost)
        knownCost = cost;
    return knownCost;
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
    return {};
}

std::optional<Parameters> machineParameters()
{
    if (const std::optional<Parameters> known = costKnown())
        return known;
    std::optional<Parameters> cost;
    KeyDerivation::run([&cost] { cost = calibratedCost(); });
    return cost;
}

void setMachineParameters(const Parameters &cost)
{
    const QMutexLocker lock(&costMutex);
    knownCost = cost.isMachineCost() ? std::nullopt : std::optional<Parameters>(cost);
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
    std::optional<Parameters> cost = parameters.isMachineCost() ? costKnown() : parameters;
    bool derivedOk = false;
    if (cost && cost->memoryKiB > 0 && cost->opsLimit <= kInlineWork / cost->memoryKiB) {
        derivedOk = deriveWith(*library, derived.data(), passphrase, salt, *cost);
    } else {
        // The worker reads copies of its own, the passphrase in locked memory:
        // what the caller holds may change while the interface runs on (a
        // timer, a reply from the keyring). run() waits for the worker before
        // these go away.
        const SecureBytes secret(passphrase.data(), static_cast<std::size_t>(passphrase.size()));
        if (!passphrase.isEmpty() && secret.isEmpty())
            return false;
        const QByteArray saltCopy = salt;
        KeyDerivation::run([&] {
            if (!cost)
                cost = calibratedCost();
            derivedOk = cost && deriveWith(*library, derived.data(), secret.view(), saltCopy, *cost);
        });
    }
    if (!derivedOk)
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
    // The key was derived at the machine's cost just before: known by now.
    const std::optional<Parameters> cost = parameters.isMachineCost() ? machineParameters() : parameters;
    if (!cost)
        return QByteArray();
    QByteArray nonce(kNonceBytes, Qt::Uninitialized);
    library->random(nonce.data(), kNonceBytes);

    QByteArray line = kPrefix + QByteArray::number(kVersion) + ':' + kAlgorithm + ':' + kOpsKey
        + QByteArray::number(cost->opsLimit) + ':' + kMemoryKey + QByteArray::number(cost->memoryKiB)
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
