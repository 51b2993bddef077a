// The sealed form's reader on arbitrary bytes: the header parser, then the
// opening under a fixed key. The key derivation is left out: its cost is what
// the header names, and the parser bounds that before any key work. Whatever
// opens is read as records; what those records write, sealed again, opens
// and reads back the same.
#include "bookmarkfile.h"
#include "sealedform.h"

#include <QBuffer>

#include <cstdlib>

namespace {

// The key the seed corpus was sealed with.
const SecureBytes &fixedKey()
{
    static const QByteArray bytes(SealedForm::kKeyBytes, 'f');
    static const SecureBytes key(bytes.constData(), std::size_t(bytes.size()));
    return key;
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// The records as the loader reads them, written back as the plain form
// writes its records.
QByteArray readAndWrite(const QByteArray &records)
{
    BookmarkStore store;
    BookmarkFile file(store, QString());
    QBuffer device;
    device.setData(records);
    device.open(QIODevice::ReadOnly);
    file.loadBookmarks(device, {});
    file.clearPassphrase();
    const QByteArray plain = file.serialize();
    check(plain.startsWith("decrypted:\r\n\r\n"));
    return plain.sliced(14);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    SealedForm::Header header;
    const SealedForm::Status status = SealedForm::readHeader(input, &header);
    if (status == SealedForm::Status::NotSealed) {
        check(!SealedForm::looksSealed(input));
        return 0;
    }
    check(SealedForm::looksSealed(input));
    if (status != SealedForm::Status::Opened)
        return 0;
    check(SealedForm::parametersAccepted(header.parameters));
    check(header.size > 0 && header.size <= input.size());

    QByteArray records;
    if (SealedForm::open(input, header, fixedKey(), &records) != SealedForm::Status::Opened)
        return 0;
    const QByteArray written = readAndWrite(records);
    const QByteArray resealed = SealedForm::seal(written, fixedKey(), header.salt, header.parameters);
    SealedForm::Header again;
    check(SealedForm::readHeader(resealed, &again) == SealedForm::Status::Opened);
    check(again.parameters == header.parameters && again.salt == header.salt);
    QByteArray reopened;
    check(SealedForm::open(resealed, again, fixedKey(), &reopened) == SealedForm::Status::Opened);
    check(reopened == written);
    check(readAndWrite(reopened) == written);
    return 0;
}
