// The data container: small values addressed by a section number and a
// case-sensitive key, shared by the console and its plug-ins. Values can be
// mirrored from and written through to the per-user settings store.
#pragma once

#include <QString>
#include <QByteArray>
#include <QtGlobal>

#include <memory>

#include "tovansdk_export.h"

class QSettings;

// One stored value: its bytes (always followed by one zero byte, so a string
// can be read up to the zero) and the settings path last associated with it.
class TOVANSDK_EXPORT KontData
{
public:
    KontData() = default;
    KontData(const void *bytes, int size, const QString &settingsKey);

    // Replaces the bytes. A settings key of "-" keeps the current one.
    void store(const void *bytes, int size, const QString &settingsKey);
    // Same, sharing the array's bytes instead of copying them.
    void store(const QByteArray &bytes, const QString &settingsKey);

    int size() const { return int(m_data.size()); }
    const char *data() const { return m_data.constData(); }
    QString settingsKey() const { return m_settingsKey; }
    void setSettingsKey(const QString &key) { m_settingsKey = key; }

private:
    QByteArray m_data;      // QByteArray keeps a zero byte after its last byte
    QString m_settingsKey;
};

class TOVANSDK_EXPORT KontContainer
{
public:
    // The settings store is QSettings(NativeFormat, UserScope, "Tovan").
    KontContainer();
    ~KontContainer();
    KontContainer(const KontContainer &) = delete;
    KontContainer &operator=(const KontContainer &) = delete;

    bool setData(int section, const QString &key, const void *bytes, int size);
    // Same, sharing the array's bytes (Qt's implicit sharing) instead of
    // copying them: cheap for large images kept in more than one place.
    bool setData(int section, const QString &key, const QByteArray &bytes);
    bool setString(int section, const QString &key, const QString &text,
                   const QString &settingsKey, bool writeThrough);
    // Same, the text given as a zero-terminated string in the local 8-bit encoding.
    bool setString(int section, const QString &key, const char *local8Bit,
                   const QString &settingsKey, bool writeThrough);
    bool setBool(int section, const QString &key, bool value,
                 const QString &settingsKey, bool writeThrough);
    bool setInt(int section, const QString &key, qint32 value,
                const QString &settingsKey, bool writeThrough);

    bool getBool(int section, const QString &key, bool useSettings,
                 const QString &settingsKey, bool defaultValue);
    qint32 getInt(int section, const QString &key, bool useSettings,
                  const QString &settingsKey, qint32 defaultValue);
    QString getString(int section, const QString &key, bool useSettings,
                      const QString &settingsKey, const QString &defaultValue);
    // Null when absent. Valid until the record is written again or removed.
    const char *getData(int section, const QString &key, int *sizeOut = nullptr) const;

    // Addresses and handles ("desktop", "statusbar", "dll", "main_function",
    // "init_function", "last_socket") are stored address-sized, native order.
    bool setAddress(int section, const QString &key, quintptr value);
    quintptr getAddress(int section, const QString &key) const;
    template <typename T> T *getPointer(int section, const QString &key) const
    {
        return reinterpret_cast<T *>(getAddress(section, key));
    }

    // Run-only convenience forms: settings key "-", no write-through, and
    // plain reads that answer 0, false or "" when absent.
    bool setRunInt(int section, const QString &key, qint32 value) { return setInt(section, key, value, dash(), false); }
    bool setRunBool(int section, const QString &key, bool value) { return setBool(section, key, value, dash(), false); }
    bool setRunString(int section, const QString &key, const QString &value) { return setString(section, key, value, dash(), false); }
    qint32 runInt(int section, const QString &key) { return getInt(section, key, false, QString(), 0); }
    bool runBool(int section, const QString &key) { return getBool(section, key, false, QString(), false); }
    QString runString(int section, const QString &key) { return getString(section, key, false, QString(), QString()); }

    bool removeSection(int section);
    bool hasSection(int section) const;
    bool contains(int section, const QString &key) const;
    QString settingsKeyOf(int section, const QString &key) const;

    QSettings &settings();

    // Settings entries may have been edited by hand: a value that is not a
    // clean integer or boolean counts as absent and yields the default.
    static qint32 readSettingsInt(QSettings &settings, const QString &path, qint32 defaultValue);
    static bool readSettingsBool(QSettings &settings, const QString &path, bool defaultValue);

private:
    static QString dash() { return QStringLiteral("-"); }
    struct Private;
    std::unique_ptr<Private> d;
};
