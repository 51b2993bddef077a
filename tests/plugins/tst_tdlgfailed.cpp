#include "connectfailure.h"
#include "tdlgfailed.h"

#include "tovantest.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kRefusedReasons = QStringLiteral(
    "Possible reasons:\n"
    "- you have entered wrong host name or IP address of server application\n"
    "- server application is not running on specified host machine\n"
    "- server application does not allow connection over the network\n"
    "- IP traffic is blocked along the network path to the server application");
const QString kNetworkReasons = QStringLiteral(
    "Possible reasons:\n"
    "- you have entered wrong host name or IP address of server application\n"
    "- failure along the network path to the server application\n"
    "- IP traffic is blocked along the network path to the server application");

} // namespace

class TestTDlgFailed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void form();
    void messages_data();
    void messages();
    void reportRunsModally();
};

void TestTDlgFailed::form()
{
    TDlgFailed dlg;
    QCOMPARE(dlg.objectName(), QStringLiteral("TDlgFailed"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Tovan Administration Console"));
    QCOMPARE(dlg.m_lbError->text(), QStringLiteral("Failed to connect to the server application."));
    QVERIFY(dlg.m_lbError->font().bold());
    QVERIFY(!dlg.m_lbDesc->font().bold());
    QCOMPARE(dlg.PushButton5->text(), QStringLiteral("&OK"));
    QVERIFY(dlg.GroupBox1->title().isEmpty());
    QCOMPARE(dlg.m_lbReasons->parentWidget(), dlg.GroupBox1);

    // The warning sign is the embedded picture, shown at its own size.
    const QPixmap sign = dlg.PixmapLabel1->pixmap();
    QCOMPARE(sign.size(), QSize(39, 40));
    QVERIFY(sign.hasAlphaChannel());
    QCOMPARE(dlg.PixmapLabel1->size(), QSize(39, 40));

    // The dialog grows to fit the longest reasons rather than cutting them.
    fillConnectionFailure(dlg, 10061);
    dlg.show();
    QVERIFY(dlg.width() >= 383);
    QVERIFY(dlg.m_lbReasons->width() >= dlg.m_lbReasons->sizeHint().width());

    QTest::mouseClick(dlg.PushButton5, Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!dlg.isVisible());
}

void TestTDlgFailed::messages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reasons");

    QTest::newRow("700 library version")
        << 700 << QStringLiteral("Server uses different library version.")
        << QStringLiteral("Possible reasons:\n"
                          "- version of your client doesn't match to the version of the server");
    QTest::newRow("701 too many")
        << 701 << QStringLiteral("Too many connections.")
        << QStringLiteral("Possible reasons:\n"
                          "- too many clients connected to the server, wait for a while and try again");
    QTest::newRow("702 authentication")
        << 702 << QStringLiteral("Authentication failed.")
        << QStringLiteral("Possible reasons:\n"
                          "- you have entered wrong username or password\n"
                          "- you don't have permission to connect the server application");
    QTest::newRow("10060 timed out")
        << 10060 << QStringLiteral("The server did not answer in time.")
        << QStringLiteral("Possible reasons:\n"
                          "- the program on that port is not the server application\n"
                          "- the server application is busy or does not respond\n"
                          "- a firewall drops the traffic without refusing it\n"
                          "- the network path to the server application is very slow");
    QTest::newRow("10061 refused") << 10061 << QStringLiteral("Connection was refused.") << kRefusedReasons;
    QTest::newRow("11001 host not found")
        << 11001 << QStringLiteral("The host name could not be found.")
        << QStringLiteral("Possible reasons:\n"
                          "- you have entered a wrong host name\n"
                          "- the name server cannot be reached from this computer");
    QTest::newRow("0") << 0 << QStringLiteral("Connection has failed with error code 0.") << kNetworkReasons;
    QTest::newRow("12345")
        << 12345 << QStringLiteral("Connection has failed with error code 12345.") << kNetworkReasons;
    QTest::newRow("negative as unsigned")
        << -1 << QStringLiteral("Connection has failed with error code 4294967295.") << kNetworkReasons;
}

void TestTDlgFailed::messages()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, reasons);

    TDlgFailed dlg;
    fillConnectionFailure(dlg, code);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Tovan Administration Console"));
    QCOMPARE(dlg.m_lbError->text(), QStringLiteral("Failed to connect to the server application."));
    QCOMPARE(dlg.m_lbDesc->text(), message);
    QCOMPARE(dlg.m_lbReasons->text(), reasons);
}

void TestTDlgFailed::reportRunsModally()
{
    QWidget parent;
    parent.show();
    QString seenMessage;
    bool seenModal = false;
    QTimer::singleShot(0, this, [&] {
        auto *dlg = qobject_cast<TDlgFailed *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        seenModal = dlg->isModal() && dlg->parentWidget() == &parent;
        seenMessage = dlg->m_lbDesc->text();
        QTest::mouseClick(dlg->PushButton5, Qt::LeftButton);
    });

    showConnectionFailure(&parent, 702);

    QVERIFY(seenModal);
    QCOMPARE(seenMessage, QStringLiteral("Authentication failed."));
    QVERIFY(parent.findChildren<TDlgFailed *>().isEmpty());
}

TOVAN_TEST_MAIN(TestTDlgFailed)
#include "tst_tdlgfailed.moc"
