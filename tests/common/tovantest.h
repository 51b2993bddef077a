// Shared test entry: every test process runs with a private temporary HOME
// and settings folder, so nothing touches the real user's files.
#pragma once

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace TovanTest {

// Created before the application object; lives for the whole test run.
inline QTemporaryDir &homeDir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tovan-test-XXXXXX"));
    return dir;
}

inline void isolate()
{
    const QByteArray home = homeDir().path().toLocal8Bit();
    const QByteArray config = home + "/.config";
    QDir().mkpath(QString::fromLocal8Bit(config));
    ::setenv("HOME", home.constData(), 1);
    ::setenv("XDG_CONFIG_HOME", config.constData(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/.local/share").constData(), 1);
    ::setenv("XDG_CACHE_HOME", (home + "/.cache").constData(), 1);
    // The console's control socket lives in the runtime folder: a private one
    // per test process, so parallel tests never meet.
    ::setenv("XDG_RUNTIME_DIR", home.constData(), 1);
    // No session bus: nothing reaches the user's desktop keyring. A test of
    // the keyring starts a private bus of its own.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + home + "/no-session-bus").constData(), 1);
    QStandardPaths::setTestModeEnabled(true);
}

// The console's settings store, as the private HOME of the test has it.
inline QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovan"));
}

// Folder that holds the console, the SDK library and the real plug-ins.
inline QString outputDir() { return QString::fromLocal8Bit(qgetenv("TOVAN_TEST_OUTPUT_DIR")); }
// Folder that holds the test-only plug-in modules and other fixtures.
inline QString fixtureDir() { return QString::fromLocal8Bit(qgetenv("TOVAN_TEST_FIXTURE_DIR")); }

// Whether a 16 x 16 icon shows anything: the console gives plug-ins without
// an icon a blank one, so their names line up with the others.
inline bool iconIsDrawn(const QIcon &icon)
{
    const QImage image = icon.pixmap(16, 16).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

} // namespace TovanTest

#define TOVAN_TEST_MAIN(TestObject)                                   \
    int main(int argc, char **argv)                                   \
    {                                                                 \
        TovanTest::isolate();                                         \
        QApplication app(argc, argv);                                 \
        app.setAttribute(Qt::AA_Use96Dpi, true);                      \
        TestObject tc;                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                    \
        return QTest::qExec(&tc, argc, argv);                         \
    }
