// Feeds arbitrary bytes to the bookmark file reader. Beyond not crashing, a
// file that loads must survive a save and a second load unchanged: what we
// write, we read back the same.
#include "bookmarkfile.h"

#include <QBuffer>

#include <cstdlib>

namespace {

// The passphrase the seed corpus's encrypted files were written with.
const QByteArray kDigest = md5Digest("fuzz");

QByteArray loadAndSave(const QByteArray &input, int *result)
{
    BookmarkStore store;
    BookmarkFile file(store, QString());
    QBuffer device;
    device.setData(input);
    device.open(QIODevice::ReadOnly);
    *result = file.loadBookmarks(device, [&file, &input] {
        QBuffer again;
        again.setData(input);
        again.open(QIODevice::ReadOnly);
        return file.unlock(again, QStringLiteral("fuzz")) == BookmarkFile::PassphraseCorrect;
    });
    // Records whose ids the writer cannot place are part of the fuzzing too.
    store.addItem(BookmarkItem());
    store.createFolder(QStringLiteral("x"), nullptr, 0);
    if (*result != BookmarkFile::Loaded)
        return QByteArray();
    return file.serialize();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    int result = 0;
    const QByteArray first = loadAndSave(input, &result);
    if (result != BookmarkFile::Loaded)
        return 0;
    const QByteArray second = loadAndSave(first, &result);
    if (result != BookmarkFile::Loaded)
        std::abort();
    const QByteArray third = loadAndSave(second, &result);
    if (third != second)
        std::abort();
    return 0;
}
