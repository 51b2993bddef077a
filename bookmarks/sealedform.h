// The sealed form of the bookmark file: one header line that names the format
// version, the Argon2id cost, the salt and the nonce, then the records as the
// plain form writes them, sealed whole with XChaCha20-Poly1305 under a key
// that Argon2id derives from the passphrase and the salt. Any change to a
// sealed file, header included, makes it fail to open.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <optional>

// Bytes that libsodium keeps in locked memory, guarded by inaccessible pages,
// and wipes when they are released. For keys and passphrases.
class SecureBytes
{
public:
    SecureBytes() = default;
    explicit SecureBytes(std::size_t size);
    SecureBytes(const char *data, std::size_t size);
    ~SecureBytes();
    SecureBytes(SecureBytes &&other) noexcept;
    SecureBytes &operator=(SecureBytes &&other) noexcept;
    SecureBytes(const SecureBytes &) = delete;
    SecureBytes &operator=(const SecureBytes &) = delete;

    bool isEmpty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    unsigned char *data() { return m_data; }
    const unsigned char *data() const { return m_data; }
    QByteArrayView view() const;
    bool operator==(const SecureBytes &other) const;
    void clear();

private:
    unsigned char *m_data = nullptr;
    std::size_t m_size = 0;
};

// Overwrites the bytes of a buffer that held a secret; the buffer keeps its
// size. A shared buffer is left alone, as wiping it would detach a copy.
void wipeBytes(QByteArray &bytes);

namespace SealedForm {

inline constexpr char kPrefix[] = "sealed:";
inline constexpr int kVersion = 1;
inline constexpr int kSaltBytes = 16;
inline constexpr int kNonceBytes = 24;
inline constexpr int kKeyBytes = 32;
inline constexpr int kTagBytes = 16;

// Argon2id cost: passes over memory and memory in KiB (one lane). All zero
// (as constructed) stands for this machine's cost, machineParameters().
struct Parameters
{
    quint64 opsLimit = 0;
    quint64 memoryKiB = 0;
    bool operator==(const Parameters &other) const
    {
        return opsLimit == other.opsLimit && memoryKiB == other.memoryKiB;
    }
    bool isMachineCost() const { return opsLimit == 0 && memoryKiB == 0; }
};

// What new files are written with: this machine's cost. It is given as the
// stand-in that deriveKey() and seal() replace with machineParameters(), so
// that what holds it from the start (a BookmarkFile) costs nothing: the
// calibration waits until a sealed save first needs the cost.
Parameters defaultParameters();
// This machine's cost: passes over a fixed memory that take about half a
// second, measured once per machine and kept in the user's state folder
// (keyderivation.h). The first call of a run may measure; on the interface
// thread it does so as deriveKey() works. Nothing when the library fails.
std::optional<Parameters> machineParameters();
// For tests and benchmarks: machineParameters() gives cost from now on,
// without measuring or reading anything. The stand-in undoes it, and forgets
// the cost this run found.
void setMachineParameters(const Parameters &cost);
// The cheapest cost the library accepts; for tests and fuzzing only.
Parameters cheapestParameters();
// Whether a file may ask for this cost: within the library's range and at
// most twice the work, passes and memory the calibration ever gives new
// files, so that a hostile header cannot make the console work for more
// than a few seconds before it can refuse. Files written with the earlier
// fixed cost, 3 passes over 256 MiB, are accepted.
bool parametersAccepted(const Parameters &parameters);

struct Header
{
    int version = 0;
    Parameters parameters;
    QByteArray salt;
    QByteArray nonce;
    qsizetype size = 0;   // bytes of the header line with its line end
};

enum class Status {
    Opened,
    NotSealed,          // another form of the file
    Damaged,            // the header cannot be read
    NewerVersion,       // a format version this console does not know
    CostRefused,        // the header asks for more work than is accepted
    WrongKeyOrDamaged,  // the seal does not open: wrong passphrase, or changed
    LibraryFailed,      // libsodium could not start or run out of memory
};

// Whether data is a sealed file, damaged or not: its first line starts with
// the prefix or carries the algorithm field. A single damaged byte cannot hit
// both, so a damaged sealed file is never taken for another form.
bool looksSealed(QByteArrayView data);

// Reads and checks the header line; no key work is done.
Status readHeader(QByteArrayView data, Header *header);

// Argon2id over the passphrase and salt; false when the library fails (out
// of memory). Checks nothing about the parameters; the stand-in derives at
// this machine's cost. On the interface thread of a running application the
// work goes to a thread of its own while the interface keeps painting, its
// user input held until the key is there (KeyDerivation::run()); the cheapest
// costs, done before a frame could be missed, stay on the calling thread.
bool deriveKey(QByteArrayView passphrase, const QByteArray &salt, const Parameters &parameters,
               SecureBytes *key);

QByteArray newSalt();

// The whole file: header line with a fresh nonce, then records sealed under
// key. salt and parameters (the stand-in too) must be those key was derived
// with.
QByteArray seal(QByteArrayView records, const SecureBytes &key, const QByteArray &salt,
                const Parameters &parameters);

// Opens a file whose header readHeader() accepted; records receives the plain
// records (the caller wipes them after use).
Status open(QByteArrayView data, const Header &header, const SecureBytes &key, QByteArray *records);

} // namespace SealedForm
