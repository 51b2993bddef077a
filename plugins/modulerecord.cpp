#include "modulerecord.h"

#include <tovan/plugininterface.h>
#include <tovan/pluginrecord.h>

#include <QtEndian>

namespace {

template <std::size_t N>
int indexOf(const std::array<QLatin1String, N> &keys, const TovanRecord::Entry &entry)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (std::size_t(keys[i].size()) == entry.keyLength
            && std::memcmp(keys[i].data(), entry.key, entry.keyLength) == 0)
            return int(i);
    }
    return -1;
}

void append(QByteArray &out, TovanRecord::Kind kind, QLatin1String key, const QByteArray &value)
{
    out.append(char(kind));
    out.append(char(key.size()));
    out.append(key.data(), key.size());
    char length[4];
    qToLittleEndian(quint32(value.size()), length);
    out.append(length, 4);
    out.append(value);
}

} // namespace

bool decodeRecord(const QByteArray &record, PluginMetadata *metadata, QString *error)
{
    using TovanRecord::Entry;
    PluginMetadata read;
    const char *why = nullptr;
    auto visit = [&read, &why](const Entry &entry) {
        const int i = indexOf(PluginMetadata::intKeys(), entry);
        const int s = indexOf(PluginMetadata::stringKeys(), entry);
        const auto *bytes = reinterpret_cast<const char *>(entry.value);
        if (i >= 0 && entry.kind == TovanRecord::Integer) {
            read.ints[std::size_t(i)] = entry.integer();
        } else if (s >= 0 && entry.kind == TovanRecord::Text) {
            read.strings[std::size_t(s)] = QString::fromUtf8(bytes, qsizetype(entry.valueLength));
        } else if (entry.keyIs(TovanKeys::Icon16.data()) && entry.kind == TovanRecord::Bytes) {
            read.icon = QByteArray(bytes, qsizetype(entry.valueLength));
        } else if (entry.keyIs(TovanKeys::SplashScreen.data()) && entry.kind == TovanRecord::Bytes) {
            read.splash = QByteArray(bytes, qsizetype(entry.valueLength));
        } else if (i >= 0 || s >= 0 || entry.keyIs(TovanKeys::Icon16.data())
                   || entry.keyIs(TovanKeys::SplashScreen.data())) {
            // A key the console knows, with a value of the wrong kind.
            if (!why)
                why = "an entry has the wrong kind for its key";
        }
        // Keys of later SDKs are passed over.
    };
    // The visit's own refusal must survive a record that is otherwise sound.
    if (const char *unsound = TovanRecord::parse(reinterpret_cast<const unsigned char *>(record.constData()),
                                                 std::size_t(record.size()), visit))
        why = unsound;
    if (why) {
        if (error)
            *error = QString::fromLatin1(why);
        return false;
    }
    *metadata = std::move(read);
    return true;
}

QByteArray encodeRecord(const PluginMetadata &metadata)
{
    QByteArray entries;
    quint16 count = 0;
    const auto &intKeys = PluginMetadata::intKeys();
    for (std::size_t i = 0; i < intKeys.size(); ++i) {
        char value[4];
        qToLittleEndian(metadata.ints[i], value);
        append(entries, TovanRecord::Integer, intKeys[i], QByteArray(value, 4));
        ++count;
    }
    const auto &stringKeys = PluginMetadata::stringKeys();
    for (std::size_t s = 0; s < stringKeys.size(); ++s) {
        // A record's text has a limit; a longer one is cut at a character.
        QByteArray text = metadata.strings[s].toUtf8();
        if (text.size() > qsizetype(TovanRecord::MaxTextLength)) {
            QString cut = metadata.strings[s];
            while (cut.toUtf8().size() > qsizetype(TovanRecord::MaxTextLength))
                cut.chop(cut.size() > 1 && cut.at(cut.size() - 1).isLowSurrogate() ? 2 : 1);
            text = cut.toUtf8();
        }
        append(entries, TovanRecord::Text, stringKeys[s], text);
        ++count;
    }
    if (!metadata.icon.isEmpty()) {
        append(entries, TovanRecord::Bytes, TovanKeys::Icon16, metadata.icon);
        ++count;
    }
    if (!metadata.splash.isEmpty()) {
        append(entries, TovanRecord::Bytes, TovanKeys::SplashScreen, metadata.splash);
        ++count;
    }

    QByteArray record(reinterpret_cast<const char *>(TovanRecord::Magic), sizeof TovanRecord::Magic);
    char header[8];
    qToLittleEndian(quint16(TovanRecord::FormatVersion), header);
    qToLittleEndian(count, header + 2);
    qToLittleEndian(quint32(TovanRecord::HeaderSize + std::size_t(entries.size())), header + 4);
    record.append(header, 8);
    record.append(entries);
    return record;
}

QString printableText(const QString &text, int maxLength)
{
    QString out;
    out.reserve(qMin(text.size(), maxLength) + 8);
    int shown = 0;
    for (const QChar c : text) {
        if (shown >= maxLength) {
            out += QChar(0x2026);
            break;
        }
        const char16_t u = c.unicode();
        // C0 and C1 controls, DEL, and the marks that turn text around.
        const bool hidden = u < 0x20 || (u >= 0x7f && u < 0xa0) || (u >= 0x200e && u <= 0x200f)
                          || (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069) || u == 0xfeff;
        if (hidden)
            out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
        ++shown;
    }
    return out;
}
