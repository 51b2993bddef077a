// The sealed form's key derivation away from the interface thread, the cost
// calibrated once per machine and the file that keeps it, and the most work a
// file may ask for. The cost is pinned to the cheapest here, except where
// the real work is the point.
#include "bookmarkfile.h"
#include "keyderivation.h"
#include "sealedform.h"

#include "tovantest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <thread>

namespace {

// Costs: a fake measurement takes perPass seconds a pass.
KeyCost::Plan smallPlan()
{
    KeyCost::Plan plan;
    plan.memoryKiB = 1024;
    plan.leastOps = 2;
    plan.mostOps = 10;
    plan.target = std::chrono::milliseconds(500);
    return plan;
}

struct FakeMeasure
{
    double perPass = 0.1;
    bool fails = false;
    int calls = 0;
    KeyCost::Measure function()
    {
        return [this](const SealedForm::Parameters &cost) -> std::optional<double> {
            ++calls;
            if (fails)
                return std::nullopt;
            return perPass * double(cost.opsLimit);
        };
    }
};

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

mode_t modeOf(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & (S_IFMT | 07777) : mode_t(0);
}

ino_t inodeOf(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : ino_t(0);
}

QByteArray costFile(const QByteArray &machine, const QByteArray &ops, const QByteArray &mem)
{
    return "tovan-admin key cost 1\nmachine " + machine + "\nops " + ops + "\nmem " + mem + "\n";
}

// Key presses that reach it, and whether a derivation was running then.
class KeyRecorder : public QWidget
{
public:
    const bool *deriving = nullptr;
    QList<bool> pressesWhileDeriving;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        pressesWhileDeriving << *deriving;
        event->accept();
    }
};

SecureBytes keyOnOtherThread(const QByteArray &passphrase, const QByteArray &salt,
                             const SealedForm::Parameters &cost)
{
    SecureBytes key;
    std::thread([&] { SealedForm::deriveKey(passphrase, salt, cost, &key); }).join();
    return key;
}

} // namespace

class TestKeyDerivation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void interfaceRunsDuringDerivation();
    void standInIsMachineCost();
    void realCalibration();

    void calibrationChoosesPasses_data();
    void calibrationChoosesPasses();
    void costFileKeptAndReused();
    void costFileRemeasured_data();
    void costFileRemeasured();
    void failedMeasurementKeepsNothing();

    void acceptedMaximum_data();
    void acceptedMaximum();

private:
    QString costPath() const { return m_dir->filePath(QStringLiteral("state/tovan-admin/key-cost")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestKeyDerivation::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Nothing here calibrates by accident: the machine's cost is the cheapest.
    SealedForm::setMachineParameters(SealedForm::cheapestParameters());
}

void TestKeyDerivation::cleanup()
{
    SealedForm::setMachineParameters(SealedForm::cheapestParameters());
    qunsetenv("XDG_STATE_HOME");
}

// A derivation of real cost on the interface thread: timers go on, the busy
// cursor shows, a key press posted meanwhile waits until the key is there
// and is delivered then, and the key is the one derived on another thread.
void TestKeyDerivation::interfaceRunsDuringDerivation()
{
    const SealedForm::Parameters cost{2, 64 * 1024};
    const QByteArray salt = SealedForm::newSalt();
    bool deriving = false;
    KeyRecorder recorder;
    recorder.deriving = &deriving;
    int ticks = 0;
    bool busyCursor = false;
    QTimer ticker;
    ticker.setInterval(5);
    connect(&ticker, &QTimer::timeout, &ticker, [&] {
        if (!deriving)
            return;
        if (ticks++ == 0) {
            busyCursor = QGuiApplication::overrideCursor()
                && QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
            QCoreApplication::postEvent(&recorder, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
        }
    });
    ticker.start();

    deriving = true;
    SecureBytes key;
    QVERIFY(SealedForm::deriveKey("passphrase", salt, cost, &key));
    deriving = false;
    QVERIFY2(ticks >= 2, qPrintable(QString::number(ticks)));
    QVERIFY(busyCursor);
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(recorder.pressesWhileDeriving.isEmpty());
    QTRY_COMPARE(recorder.pressesWhileDeriving, QList<bool>{false});

    QCOMPARE(key.size(), std::size_t(SealedForm::kKeyBytes));
    QVERIFY(key == keyOnOtherThread("passphrase", salt, cost));
}

// New files get the machine's cost: the file object holds the stand-in from
// its start, and the key and the header it writes both take the cost.
void TestKeyDerivation::standInIsMachineCost()
{
    const SealedForm::Parameters pinned{2, 16};
    SealedForm::setMachineParameters(pinned);
    QVERIFY(SealedForm::defaultParameters().isMachineCost());
    QCOMPARE(SealedForm::machineParameters(), std::optional<SealedForm::Parameters>(pinned));

    const QByteArray salt = SealedForm::newSalt();
    SecureBytes standIn;
    QVERIFY(SealedForm::deriveKey("passphrase", salt, SealedForm::defaultParameters(), &standIn));
    QVERIFY(standIn == keyOnOtherThread("passphrase", salt, pinned));

    const QString path = m_dir->filePath(QStringLiteral("_admin.bkm"));
    {
        BookmarkStore store;
        store.order.append(store.createFolder(QStringLiteral("Site"), nullptr, 0));
        BookmarkFile file(store, path);
        file.setSealedPassphrase("passphrase");
        QVERIFY(!file.saveBookmarks().failed());
    }
    SealedForm::Header header;
    QCOMPARE(SealedForm::readHeader(readFile(path), &header), SealedForm::Status::Opened);
    QCOMPARE(header.parameters, pinned);
    BookmarkStore store;
    BookmarkFile file(store, path);
    file.setSealedPassphrase("passphrase");
    QCOMPARE(file.loadBookmarks({}), int(BookmarkFile::Loaded));
    QCOMPARE(store.order.size(), 1);
}

// The one real calibration: not at the file object's start, on a worker
// while the interface runs, kept owner-only under XDG_STATE_HOME, and read
// back the next run instead of measured again.
void TestKeyDerivation::realCalibration()
{
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("state"))));
    QCOMPARE(KeyCost::filePath(), costPath());
    SealedForm::setMachineParameters(SealedForm::Parameters());
    {
        BookmarkStore store;
        BookmarkFile file(store, m_dir->filePath(QStringLiteral("_admin.bkm")));
        QVERIFY(!QFileInfo::exists(costPath()));
    }

    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(5);
    connect(&ticker, &QTimer::timeout, &ticker, [&ticks] { ++ticks; });
    ticker.start();
    const std::optional<SealedForm::Parameters> cost = SealedForm::machineParameters();
    ticker.stop();
    QVERIFY(cost);
    QVERIFY2(ticks >= 2, qPrintable(QString::number(ticks)));
    const KeyCost::Plan plan = KeyCost::machinePlan();
    QCOMPARE(cost->memoryKiB, plan.memoryKiB);
    QVERIFY(cost->opsLimit >= plan.leastOps && cost->opsLimit <= plan.mostOps);
    QVERIFY(SealedForm::parametersAccepted(*cost));

    QCOMPARE(modeOf(costPath()), mode_t(S_IFREG | 0600));
    QCOMPARE(modeOf(QFileInfo(costPath()).path()), mode_t(S_IFDIR | 0700));
    QCOMPARE(readFile(costPath()),
             costFile(KeyCost::machineKey(), QByteArray::number(cost->opsLimit),
                      QByteArray::number(cost->memoryKiB)));

    // As in the next run: read, not measured, and the file left as it is.
    const ino_t written = inodeOf(costPath());
    SealedForm::setMachineParameters(SealedForm::Parameters());
    QCOMPARE(SealedForm::machineParameters(), cost);
    QCOMPARE(inodeOf(costPath()), written);
}

void TestKeyDerivation::calibrationChoosesPasses_data()
{
    QTest::addColumn<double>("perPass");
    QTest::addColumn<quint64>("ops");
    QTest::newRow("0.1 s a pass") << 0.1 << quint64(5);
    QTest::newRow("0.07 s a pass") << 0.07 << quint64(7);
    QTest::newRow("fast machine") << 0.001 << quint64(10);
    QTest::newRow("immeasurably fast") << 0.0 << quint64(10);
    QTest::newRow("slow machine") << 1.0 << quint64(2);
}

void TestKeyDerivation::calibrationChoosesPasses()
{
    QFETCH(double, perPass);
    QFETCH(quint64, ops);
    FakeMeasure measure;
    measure.perPass = perPass;
    bool measured = false;
    const auto cost = KeyCost::loadOrCalibrate(costPath(), "machine-a", smallPlan(), measure.function(), &measured);
    QVERIFY(measured);
    QCOMPARE(cost, std::optional<SealedForm::Parameters>(SealedForm::Parameters{ops, 1024}));
}

void TestKeyDerivation::costFileKeptAndReused()
{
    FakeMeasure measure;
    bool measured = false;
    QCOMPARE(KeyCost::loadOrCalibrate(costPath(), "machine-a", smallPlan(), measure.function(), &measured),
             std::optional<SealedForm::Parameters>(SealedForm::Parameters{5, 1024}));
    QVERIFY(measured);
    QCOMPARE(measure.calls, 2);
    QCOMPARE(readFile(costPath()), costFile("machine-a", "5", "1024"));
    QCOMPARE(modeOf(costPath()), mode_t(S_IFREG | 0600));
    QCOMPARE(modeOf(QFileInfo(costPath()).path()), mode_t(S_IFDIR | 0700));
    // No temporary file left beside it.
    QCOMPARE(QDir(QFileInfo(costPath()).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("key-cost")});

    // What the file says counts, not a new measurement.
    QVERIFY(writeFile(costPath(), costFile("machine-a", "3", "1024")));
    measure.calls = 0;
    QCOMPARE(KeyCost::loadOrCalibrate(costPath(), "machine-a", smallPlan(), measure.function(), &measured),
             std::optional<SealedForm::Parameters>(SealedForm::Parameters{3, 1024}));
    QVERIFY(!measured);
    QCOMPARE(measure.calls, 0);
}

void TestKeyDerivation::costFileRemeasured_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("another machine") << costFile("machine-b", "3", "1024");
    QTest::newRow("another memory") << costFile("machine-a", "3", "2048");
    QTest::newRow("passes above the plan") << costFile("machine-a", "11", "1024");
    QTest::newRow("passes below the plan") << costFile("machine-a", "1", "1024");
    QTest::newRow("leading zero") << costFile("machine-a", "03", "1024");
    QTest::newRow("not a number") << costFile("machine-a", "three", "1024");
    QTest::newRow("sign") << costFile("machine-a", "+3", "1024");
    QTest::newRow("huge number") << costFile("machine-a", "99999999999999999999", "1024");
    QTest::newRow("no last line end") << costFile("machine-a", "3", "1024").chopped(1);
    QTest::newRow("CR LF") << costFile("machine-a", "3", "1024").replace("\n", "\r\n");
    QTest::newRow("line more") << costFile("machine-a", "3", "1024") + "extra\n";
    QTest::newRow("other version") << costFile("machine-a", "3", "1024").replace("cost 1", "cost 2");
    QTest::newRow("cut short") << costFile("machine-a", "3", "1024").first(30);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("binary") << QByteArray(200, '\0');
}

// Whatever is wrong with the file, the cost is measured anew and the file
// rewritten whole.
void TestKeyDerivation::costFileRemeasured()
{
    QFETCH(QByteArray, content);
    QVERIFY(QDir().mkpath(QFileInfo(costPath()).path()));
    QVERIFY(writeFile(costPath(), content));
    FakeMeasure measure;
    bool measured = false;
    QCOMPARE(KeyCost::loadOrCalibrate(costPath(), "machine-a", smallPlan(), measure.function(), &measured),
             std::optional<SealedForm::Parameters>(SealedForm::Parameters{5, 1024}));
    QVERIFY(measured);
    QCOMPARE(readFile(costPath()), costFile("machine-a", "5", "1024"));
    QCOMPARE(modeOf(costPath()), mode_t(S_IFREG | 0600));
}

// Measuring fails (no memory for the derivation): no cost, no file; and a
// FIFO in the file's place is not waited on.
void TestKeyDerivation::failedMeasurementKeepsNothing()
{
    QVERIFY(QDir().mkpath(QFileInfo(costPath()).path()));
    QCOMPARE(::mkfifo(QFile::encodeName(costPath()).constData(), 0600), 0);
    FakeMeasure measure;
    measure.fails = true;
    QCOMPARE(KeyCost::loadOrCalibrate(costPath(), "machine-a", smallPlan(), measure.function()), std::nullopt);
    QCOMPARE(measure.calls, 1);
    QCOMPARE(modeOf(costPath()), mode_t(S_IFIFO | 0600));

    measure.fails = false;
    QVERIFY(KeyCost::loadOrCalibrate(costPath(), "machine-a", smallPlan(), measure.function()));
    QCOMPARE(modeOf(costPath()), mode_t(S_IFREG | 0600));
}

void TestKeyDerivation::acceptedMaximum_data()
{
    QTest::addColumn<quint64>("ops");
    QTest::addColumn<quint64>("memoryKiB");
    QTest::addColumn<bool>("accepted");
    const quint64 mib = 1024;
    QTest::newRow("earlier fixed cost, 3 passes of 256 MiB") << quint64(3) << 256 * mib << true;
    QTest::newRow("the most calibration gives") << KeyCost::kMostOps << KeyCost::kMostMemoryKiB << true;
    QTest::newRow("twice that, 8 passes of 256 MiB") << quint64(8) << 256 * mib << true;
    QTest::newRow("a KiB more") << quint64(8) << 256 * mib + 1 << false;
    QTest::newRow("9 passes of 8 KiB") << quint64(9) << quint64(8) << false;
    QTest::newRow("1 pass of 512 MiB") << quint64(1) << 512 * mib << true;
    QTest::newRow("1 pass of 512 MiB and a KiB") << quint64(1) << 512 * mib + 1 << false;
    QTest::newRow("5 passes of 512 MiB") << quint64(5) << 512 * mib << false;
    QTest::newRow("cheapest") << quint64(1) << quint64(8) << true;
    QTest::newRow("the stand-in") << quint64(0) << quint64(0) << false;
}

void TestKeyDerivation::acceptedMaximum()
{
    QFETCH(quint64, ops);
    QFETCH(quint64, memoryKiB);
    QFETCH(bool, accepted);
    QCOMPARE(SealedForm::parametersAccepted({ops, memoryKiB}), accepted);
    const QByteArray header = "sealed:1:argon2id:ops=" + QByteArray::number(ops) + ":mem="
        + QByteArray::number(memoryKiB) + ":salt=" + QByteArray(16, 's').toBase64() + ":nonce="
        + QByteArray(24, 'n').toBase64() + "\r\n" + QByteArray(40, 'x');
    SealedForm::Header read;
    QCOMPARE(SealedForm::readHeader(header, &read),
             accepted ? SealedForm::Status::Opened : SealedForm::Status::CostRefused);
}

TOVAN_TEST_MAIN(TestKeyDerivation)
#include "tst_keyderivation.moc"
