#include "tovan/kontcontainer.h"

#include <utility>

#include <QHash>
#include <QSettings>
#include <QVariant>

#include <cstring>

KontData::KontData(const void *bytes, int size, const QString &settingsKey)
{
    store(bytes, size, settingsKey);
}

void KontData::store(const void *bytes, int size, const QString &settingsKey)
{
    if (size < 0 || (!bytes && size > 0))
        size = 0;
    m_data = size > 0 ? QByteArray(static_cast<const char *>(bytes), size) : QByteArray("");
    if (settingsKey != QLatin1String("-"))
        m_settingsKey = settingsKey;
}

void KontData::store(const QByteArray &bytes, const QString &settingsKey)
{
    // An array over foreign bytes (QByteArray::fromRawData) has no zero byte
    // of its own after the last one: that one is copied.
    QByteArray shared = bytes;
    if (shared.isEmpty())
        m_data = QByteArray("");
    else if (!shared.data_ptr().d_ptr())
        m_data = QByteArray(bytes.constData(), bytes.size());
    else
        m_data = std::move(shared);
    if (settingsKey != QLatin1String("-"))
        m_settingsKey = settingsKey;
}

struct KontContainer::Private
{
    QHash<int, QHash<QString, KontData>> sections;
    // Made on first use: most containers (a plug-in's metadata, the sections
    // of a connection) never touch the settings store, and opening it costs
    // a look at the settings files on every construction.
    std::unique_ptr<QSettings> store;

    QSettings &settings()
    {
        if (!store)
            store = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovan"));
        return *store;
    }

    const KontData *find(int section, const QString &key) const
    {
        auto s = sections.constFind(section);
        if (s == sections.constEnd())
            return nullptr;
        auto r = s->constFind(key);
        return r == s->constEnd() ? nullptr : &r.value();
    }
    KontData *find(int section, const QString &key)
    {
        auto s = sections.find(section);
        if (s == sections.end())
            return nullptr;
        auto r = s->find(key);
        return r == s->end() ? nullptr : &r.value();
    }

    int readInt(const QString &path, int def) { return KontContainer::readSettingsInt(settings(), path, def); }
    bool readBool(const QString &path, bool def) { return KontContainer::readSettingsBool(settings(), path, def); }
    QString readString(const QString &path, const QString &def)
    {
        const QVariant v = settings().value(path, def);
        return v.canConvert<QString>() ? v.toString() : def;
    }
};

qint32 KontContainer::readSettingsInt(QSettings &settings, const QString &path, qint32 defaultValue)
{
    const QVariant v = settings.value(path);
    bool ok = false;
    const qint32 i = v.isValid() ? v.toString().trimmed().toInt(&ok) : 0;
    return ok ? i : defaultValue;
}

bool KontContainer::readSettingsBool(QSettings &settings, const QString &path, bool defaultValue)
{
    const QVariant v = settings.value(path);
    if (!v.isValid())
        return defaultValue;
    const QString s = v.toString().trimmed().toLower();
    if (s == QLatin1String("true") || s == QLatin1String("1"))
        return true;
    if (s == QLatin1String("false") || s == QLatin1String("0"))
        return false;
    return defaultValue;
}

KontContainer::KontContainer() : d(std::make_unique<Private>()) {}

KontContainer::~KontContainer()
{
    d->sections.clear();
}

QSettings &KontContainer::settings()
{
    return d->settings();
}

bool KontContainer::setData(int section, const QString &key, const void *bytes, int size)
{
    QHash<QString, KontData> &s = d->sections[section];
    auto r = s.find(key);
    if (r == s.end())
        s.insert(key, KontData(bytes, size, QStringLiteral("-")));
    else
        r->store(bytes, size, QStringLiteral("-"));
    return true;
}

bool KontContainer::setData(int section, const QString &key, const QByteArray &bytes)
{
    QHash<QString, KontData> &s = d->sections[section];
    auto r = s.find(key);
    if (r == s.end())
        r = s.insert(key, KontData());
    r->store(bytes, QStringLiteral("-"));
    return true;
}

bool KontContainer::setString(int section, const QString &key, const QString &text,
                              const QString &settingsKey, bool writeThrough)
{
    const QByteArray utf8 = text.toUtf8();
    setData(section, key, utf8.constData(), int(utf8.size()) + 1);
    d->find(section, key)->setSettingsKey(settingsKey);
    if (writeThrough && !settingsKey.isEmpty())
        d->settings().setValue(settingsKey, text);
    return true;
}

bool KontContainer::setString(int section, const QString &key, const char *local8Bit,
                              const QString &settingsKey, bool writeThrough)
{
    return setString(section, key, QString::fromLocal8Bit(local8Bit ? local8Bit : ""),
                     settingsKey, writeThrough);
}

bool KontContainer::setBool(int section, const QString &key, bool value,
                            const QString &settingsKey, bool writeThrough)
{
    const char byte = value ? 1 : 0;
    setData(section, key, &byte, 1);
    d->find(section, key)->setSettingsKey(settingsKey);
    if (writeThrough && !settingsKey.isEmpty())
        d->settings().setValue(settingsKey, value);
    return true;
}

bool KontContainer::setInt(int section, const QString &key, qint32 value,
                           const QString &settingsKey, bool writeThrough)
{
    setData(section, key, &value, int(sizeof value));
    d->find(section, key)->setSettingsKey(settingsKey);
    if (writeThrough && !settingsKey.isEmpty())
        d->settings().setValue(settingsKey, value);
    return true;
}

bool KontContainer::getBool(int section, const QString &key, bool useSettings,
                            const QString &settingsKey, bool defaultValue)
{
    if (KontData *r = d->find(section, key)) {
        if (useSettings) {
            const char byte = d->readBool(settingsKey, defaultValue) ? 1 : 0;
            r->store(&byte, 1, settingsKey);
        }
        return r->size() > 0 && r->data()[0] != 0;
    }
    if (!useSettings || settingsKey.isEmpty())
        return false;
    const bool value = d->readBool(settingsKey, defaultValue);
    setBool(section, key, value, settingsKey, false);
    return value;
}

qint32 KontContainer::getInt(int section, const QString &key, bool useSettings,
                             const QString &settingsKey, qint32 defaultValue)
{
    if (KontData *r = d->find(section, key)) {
        if (useSettings) {
            const qint32 v = d->readInt(settingsKey, defaultValue);
            r->store(&v, int(sizeof v), settingsKey);
        }
        qint32 v = 0;
        std::memcpy(&v, r->data(), size_t(qMin(r->size(), int(sizeof v))));
        return v;
    }
    if (!useSettings || settingsKey.isEmpty())
        return 0;
    const qint32 value = d->readInt(settingsKey, defaultValue);
    setInt(section, key, value, settingsKey, false);
    return value;
}

QString KontContainer::getString(int section, const QString &key, bool useSettings,
                                 const QString &settingsKey, const QString &defaultValue)
{
    if (KontData *r = d->find(section, key)) {
        if (useSettings) {
            const QByteArray utf8 = d->readString(settingsKey, defaultValue).toUtf8();
            r->store(utf8.constData(), int(utf8.size()) + 1, settingsKey);
        }
        return QString::fromUtf8(r->data());
    }
    if (!useSettings || settingsKey.isEmpty())
        return QString();
    const QString value = d->readString(settingsKey, defaultValue);
    setString(section, key, value, settingsKey, false);
    return QString::fromUtf8(d->find(section, key)->data());
}

const char *KontContainer::getData(int section, const QString &key, int *sizeOut) const
{
    const KontData *r = d->find(section, key);
    if (sizeOut)
        *sizeOut = r ? r->size() : 0;
    return r ? r->data() : nullptr;
}

bool KontContainer::setAddress(int section, const QString &key, quintptr value)
{
    return setData(section, key, &value, int(sizeof value));
}

quintptr KontContainer::getAddress(int section, const QString &key) const
{
    int size = 0;
    const char *bytes = getData(section, key, &size);
    if (!bytes)
        return 0;
    if (size == int(sizeof(quintptr))) {
        quintptr v = 0;
        std::memcpy(&v, bytes, sizeof v);
        return v;
    }
    if (size == int(sizeof(qint32))) { // written through setInt by an older module
        quint32 v = 0;
        std::memcpy(&v, bytes, sizeof v);
        return v;
    }
    return 0;
}

bool KontContainer::removeSection(int section)
{
    return d->sections.remove(section) > 0;
}

bool KontContainer::hasSection(int section) const
{
    return d->sections.contains(section);
}

bool KontContainer::contains(int section, const QString &key) const
{
    return d->find(section, key) != nullptr;
}

QString KontContainer::settingsKeyOf(int section, const QString &key) const
{
    const KontData *r = d->find(section, key);
    return r ? r->settingsKey() : QString();
}
