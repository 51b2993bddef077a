// The metadata record: what a module tells the console about itself, kept in
// an ELF section of its own (".tovan_metadata") so that the console reads it
// straight from the file, without loading the module or running any of its
// code. Modules get it from the CMake function tovan_plugin_metadata() of the
// SDK's package, which also defines tovanRecordedMetadata(), an init function
// that returns the same metadata in a container (for consoles that do not
// read the record).
//
// Layout, every number little-endian:
//
//   offset 0   8 bytes  "TOVANREC"
//          8   u16      format version (1)
//         10   u16      number of entries
//         12   u32      size of the whole record in bytes, header included
//         16            the entries, one after the other:
//                         u8   kind: 1 integer, 2 text (UTF-8), 3 bytes
//                         u8   length of the key (1 to 64)
//                              the key (the metadata keys of TovanKeys)
//                         u32  length of the value
//                              the value (an integer is 4 bytes, signed)
//
// The section may be longer than the record (alignment): what follows the
// record is zero bytes. A key appears at most once; keys this console does
// not know are passed over, so later SDKs can add some.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class KontContainer;

namespace TovanRecord {

constexpr const char SectionName[] = ".tovan_metadata";
constexpr unsigned char Magic[8] = {'T', 'O', 'V', 'A', 'N', 'R', 'E', 'C'};
constexpr std::uint16_t FormatVersion = 1;
constexpr std::size_t HeaderSize = 16;
constexpr std::size_t MaxKeyLength = 64;
// Far above anything real; a record beyond these is refused unread.
constexpr std::uint32_t MaxTextLength = 4096;
constexpr std::uint32_t MaxEntries = 256;
constexpr std::uint32_t MaxRecordSize = 32u * 1024 * 1024;

enum Kind : std::uint8_t { Integer = 1, Text = 2, Bytes = 3 };

struct Entry
{
    Kind kind;
    const char *key;          // not zero-terminated
    std::size_t keyLength;
    const unsigned char *value;
    std::uint32_t valueLength;

    bool keyIs(const char *name) const
    {
        return std::strlen(name) == keyLength && std::memcmp(key, name, keyLength) == 0;
    }
    std::int32_t integer() const
    {
        const std::uint32_t v = std::uint32_t(value[0]) | std::uint32_t(value[1]) << 8
                              | std::uint32_t(value[2]) << 16 | std::uint32_t(value[3]) << 24;
        return std::int32_t(v);
    }
};

namespace detail {
inline std::uint32_t u16(const unsigned char *p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }
inline std::uint32_t u32(const unsigned char *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
inline bool validUtf8(const unsigned char *s, std::size_t n)
{
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        std::size_t more = 0;
        std::uint32_t cp = 0, min = 0;
        if (c < 0x80) { ++i; continue; }
        if ((c & 0xe0) == 0xc0) { more = 1; cp = c & 0x1f; min = 0x80; }
        else if ((c & 0xf0) == 0xe0) { more = 2; cp = c & 0x0f; min = 0x800; }
        else if ((c & 0xf8) == 0xf0) { more = 3; cp = c & 0x07; min = 0x10000; }
        else return false;
        if (n - i <= more)
            return false;
        for (std::size_t k = 1; k <= more; ++k) {
            if ((s[i + k] & 0xc0) != 0x80)
                return false;
            cp = cp << 6 | (s[i + k] & 0x3f);
        }
        if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
            return false;
        i += more + 1;
    }
    return true;
}
} // namespace detail

// Walks a record, strictly: calls visit(const Entry &) for every entry in
// order once the whole record has been checked. Returns null when the
// record is sound, else a short English reason (and visits nothing).
template <typename Visit>
const char *parse(const unsigned char *data, std::size_t size, Visit &&visit)
{
    using namespace detail;
    if (!data || size < HeaderSize)
        return "the record is cut short";
    if (std::memcmp(data, Magic, sizeof Magic) != 0)
        return "the record does not begin with \"TOVANREC\"";
    if (u16(data + 8) != FormatVersion)
        return "the record has a format version this console does not read";
    const std::uint32_t count = u16(data + 10);
    const std::uint32_t total = u32(data + 12);
    if (count > MaxEntries)
        return "the record has too many entries";
    if (total < HeaderSize || total > size || total > MaxRecordSize)
        return "the record's size does not fit its section";
    for (std::size_t i = total; i < size; ++i) {
        if (data[i] != 0)
            return "bytes other than zero follow the record";
    }
    // Twice: check everything first, then hand out the entries.
    for (int pass = 0; pass < 2; ++pass) {
        std::size_t at = HeaderSize;
        for (std::uint32_t n = 0; n < count; ++n) {
            if (total - at < 2)
                return "an entry is cut short";
            const unsigned kind = data[at];
            const std::size_t keyLength = data[at + 1];
            at += 2;
            if (kind < Integer || kind > Bytes)
                return "an entry has an unknown kind";
            if (keyLength == 0 || keyLength > MaxKeyLength || total - at < keyLength + 4)
                return "an entry's key is cut short or too long";
            const char *key = reinterpret_cast<const char *>(data + at);
            for (std::size_t k = 0; k < keyLength; ++k) {
                const char c = key[k];
                if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
                    return "an entry's key has characters other than a-z, 0-9 and _";
            }
            at += keyLength;
            const std::uint32_t length = u32(data + at);
            at += 4;
            if (length > total - at)
                return "an entry's value is cut short";
            const unsigned char *value = data + at;
            if (kind == Integer && length != 4)
                return "an integer entry is not 4 bytes long";
            if (kind == Text && (length > MaxTextLength || !validUtf8(value, length)))
                return "a text entry is too long or not UTF-8";
            if (pass == 0) {
                // A key at most once.
                std::size_t other = HeaderSize;
                for (std::uint32_t m = 0; m < n; ++m) {
                    const std::size_t otherLength = data[other + 1];
                    if (otherLength == keyLength && std::memcmp(data + other + 2, key, keyLength) == 0)
                        return "a key appears twice";
                    other += 2 + otherLength;
                    other += 4 + u32(data + other);
                }
            } else {
                visit(Entry{Kind(kind), key, keyLength, value, length});
            }
            at += length;
        }
        if (at != total)
            return "the record's size is not the sum of its entries";
    }
    return nullptr;
}

} // namespace TovanRecord

// Defined by the source that tovan_plugin_metadata() generates: a container
// with the record's metadata in section 0, for TOVAN_DECLARE_PLUGIN:
//   TOVAN_DECLARE_PLUGIN(tovanRecordedMetadata, start);
KontContainer *tovanRecordedMetadata();
