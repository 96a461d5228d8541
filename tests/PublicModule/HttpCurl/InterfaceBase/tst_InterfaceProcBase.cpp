// Process, URL, machine identity, autostart, window-scaling and general download helpers.
#include "RecordingInterfaceRecv.h"
#include "SandboxService.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds a candidate in the field order name, flags, hardware address, addresses; interfaces
// default to up and running.
MacCandidate candidate(const char* szName, const char* szHardware,
                       const QList<QHostAddress>& addresses,
                       QNetworkInterface::InterfaceFlags flags = QNetworkInterface::IsUp |
                                                                 QNetworkInterface::IsRunning)
{
    return MacCandidate{szName, flags, szHardware, addresses};
}

// Lists every file under the root, hidden ones included, recursively; used to compare the
// temporary home before and after.
QStringList filesUnder(const QString& qstrRoot)
{
    QStringList files;
    QDirIterator it(qstrRoot, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

} // namespace

// init and cleanup give each test function a fresh RecordingInterfaceRecv. The environment is
// redirected once for the whole run.
class tst_InterfaceProcBase : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RecordingInterfaceRecv> m_recv;
    QTemporaryDir m_home;

    QString programDir() const { return QCoreApplication::applicationDirPath(); }

private slots:
    void initTestCase()
    {
        // Everything the desktop helpers may touch lies under a temporary home.
        qputenv("HOME", m_home.path().toUtf8());
        // autoStartEntryPath is expected under XDG_CONFIG_HOME, which puts config/autostart inside
        // the temporary home.
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
    }
    void init() { m_recv.reset(new RecordingInterfaceRecv); }
    void cleanup() { m_recv.reset(); }
    // Removes the temp/ tree that generalDownload fills beside the program.
    void cleanupTestCase() { QDir(programDir() + "/temp").removeRecursively(); }

    void webAddresses()
    {
        // With no argument the query starts with '?'; with 1 it starts with '&' so it can follow
        // an existing query.
        QCOMPARE(m_recv->additionalUrl(), QString("?p=linux&c=normal&qt=1"));
        QCOMPARE(m_recv->additionalUrl(1), QString("&p=linux&c=normal&qt=1"));
        // checkOpenUrl joins with '&' when the URL already has a '?' and with '?' otherwise. An
        // empty URL yields the bare query.
        QCOMPARE(m_recv->checkOpenUrl("https://a.b/pay"),
                 QString("https://a.b/pay?p=linux&c=normal&qt=1"));
        QCOMPARE(m_recv->checkOpenUrl("https://a.b/pay?x=1"),
                 QString("https://a.b/pay?x=1&p=linux&c=normal&qt=1"));
        QCOMPARE(m_recv->checkOpenUrl(""), QString("?p=linux&c=normal&qt=1"));
        QCOMPARE(m_recv->VerifyUrl("a/b"), QString("https://a/b"));
        QCOMPARE(m_recv->VerifyUrl("http://a"), QString("http://a"));
        QCOMPARE(m_recv->VerifyUrl("HTTPS://a"), QString("https://HTTPS://a"));
    }

    void machineIdentityChoice()
    {
        const QHostAddress v4("192.0.2.10");
        const QHostAddress v6("2001:db8::1");
        const QHostAddress local(QHostAddress::LocalHost);
        QString qstrName = "unchanged";
        const auto loopFlags =
            QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::IsLoopBack;
        // With only a loopback interface the result is empty, and the name passed in is left
        // untouched.
        QVERIFY(InterfaceProcBase::chooseMacAddress(
                    {candidate("lo", "00:00:00:00:00:00", {local}, loopFlags)}, &qstrName)
                    .isEmpty());
        QCOMPARE(qstrName, QString("unchanged"));

        // Each entry before eth0 fails a condition that eth0 meets. The first is excluded by its
        // name, wlan0 is up but not running, tun0 has no hardware address, wg0's is all zeros, and
        // eth1 offers no IPv4 address other than loopback. eth2 would also qualify but comes after
        // eth0.
        const QList<MacCandidate> machine = {
            candidate("VMware Network Adapter", "00:50:56:C0:00:01", {v4}),
            candidate("wlan0", "AA:00:00:00:00:01", {v4}, QNetworkInterface::IsUp),
            candidate("tun0", "", {v4}),
            candidate("wg0", "00:00:00:00:00:00", {v4}),
            candidate("eth1", "AA:00:00:00:00:02", {v6, local}),
            candidate("eth0", "AA:00:00:00:00:03", {v6, v4}),
            candidate("eth2", "AA:00:00:00:00:04", {v4})};
        QCOMPARE(InterfaceProcBase::chooseMacAddress(machine, &qstrName),
                 QString("AA:00:00:00:00:03"));
        QCOMPARE(qstrName, QString("eth0"));
    }

    void autostartEntry_data()
    {
        QTest::addColumn<QByteArray>("program"); // the bytes of the names on disk
        QTest::addColumn<QByteArray>("folder");  // the working directory, under the home
        QTest::addColumn<bool>("written");
        const QByteArray plain = "/opt/qelproxy/QelProxy";
        QTest::newRow("plain") << plain << QByteArray("work") << true;
        // Spaces, quotes, %, $, backslash and backticks all need escaping or quoting in a desktop
        // entry.
        QTest::newRow("awkward") << QByteArray(R"(/opt/Qel Proxy/100% "new"/$HOME/a\b`c`/QelProxy)")
                                 << QByteArray(R"(Qel "data" 100%/$HOME/a\b)") << true;
        QTest::newRow("tab in the folder") << plain << QByteArray("a\tb") << true;
        QTest::newRow("tab in the program")
            << QByteArray("/opt/a\tb/QelProxy") << QByteArray("work") << true;
        // An entry is UTF-8 and holds no other control character: these cannot be named.
        QTest::newRow("folder not UTF-8") << plain
                                          << QByteArray("a\xff"
                                                        "b")
                                          << false;
        QTest::newRow("program not UTF-8")
            << QByteArray("/opt/a\xff/QelProxy") << QByteArray("work") << false;
        QTest::newRow("control character in the folder") << plain
                                                         << QByteArray("a\x01"
                                                                       "b")
                                                         << false;
    }

    // The entry starts the client where it was turned on, beside the accounts' databases.
    void autostartEntry()
    {
        QFETCH(QByteArray, program);
        QFETCH(QByteArray, folder);
        QFETCH(bool, written);
        const QString qstrEntry = m_home.filePath("config/autostart/QelProxy.desktop");
        QCOMPARE(m_recv->autoStartEntryPath(), qstrEntry);
        const QString qstrBefore = QDir::currentPath();
        const QByteArray dir = QFile::encodeName(m_home.path()) + "/" + folder;
        // ::mkdir takes the raw bytes, which QDir cannot hold when they are not UTF-8. mkpath
        // covers a folder that already exists, where mkdir fails.
        QVERIFY(::mkdir(dir.constData(), 0700) == 0 || QDir().mkpath(QFile::decodeName(dir)));
        QCOMPARE(::chdir(dir.constData()), 0);
        // decodeName maps the raw bytes to a QString the way the file system would.
        const bool bWritten = m_recv->autoStartClient(QFile::decodeName(program), true);
        // Restored before any check, so a failure cannot leave the process inside a directory that
        // is about to be removed.
        QDir::setCurrent(qstrBefore);
        ::rmdir(dir.constData()); // a name that is not UTF-8 is out of QDir's reach
        QCOMPARE(bWritten, written);
        QFile file(qstrEntry);
        if (!written) {
            QVERIFY(!file.exists());
            return;
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray path = QByteArray(dir).replace("\\", "\\\\").replace("\t", "\\t");
        QVERIFY(file.readAll().contains("\nPath=" + path + "\n"));

        QProcess validate;
        // Runs the external desktop-file-validate tool; it must exit 0 and print no "error".
        validate.start("desktop-file-validate", {qstrEntry});
        QVERIFY(validate.waitForFinished(scaledMs(10000)));
        const QByteArray report =
            validate.readAllStandardOutput() + validate.readAllStandardError();
        QVERIFY2(validate.exitCode() == 0 && !report.contains("error"), report.constData());

        // Removing twice succeeds both times: an entry that is already gone still counts as
        // removed.
        QVERIFY(m_recv->autoStartClient(program, false));
        QVERIFY(!QFile::exists(qstrEntry));
        QVERIFY(m_recv->autoStartClient(program, false));
    }

    void autostartEntryForThisProgram()
    {
        const QString qstrEntry = m_recv->autoStartEntryPath();
        // An empty program means the running binary, written quoted on the Exec line.
        QVERIFY(m_recv->autoStartClient(QString(), true));
        QFile file(qstrEntry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(
            text.contains("Exec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\"\n"));
        QVERIFY(text.contains("Name=Qel Proxy\n"));
        file.close();
        // A path that cannot be written on one line replaces nothing.
        QVERIFY(!m_recv->autoStartClient("/opt/a\nExec=/bin/evil", true));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), text);
        QVERIFY(m_recv->autoStartClient(QString(), false));
    }

    void linksAndRegistryStoresWriteNothing()
    {
        // Snapshot of the home, so any file the helpers create shows up as a difference.
        const QStringList before = filesUnder(m_home.path());
        m_recv->createLnk(QCoreApplication::applicationFilePath());
        m_recv->createAutoStart(QCoreApplication::applicationFilePath());
        m_recv->closeExe(QString());
        QCOMPARE(filesUnder(m_home.path()), before);
    }

    void childProgram()
    {
        // The result reports the start, not the exit status: a program that exits 3 still gives 1.
        QCOMPARE(m_recv->openExeByProcessFirst("/bin/sh", {"-c", "exit 3"}), 1);
        // Waits for the first child to finish before the same process object is reused.
        QTRY_COMPARE(m_recv->findChild<QProcess*>()->state(), QProcess::NotRunning);
        // The same process object starts the next program; the plain form always gives 0.
        QCOMPARE(m_recv->openExeByProcess("/bin/sh", {"-c", "exit 0"}), 0);
        QTRY_COMPARE(m_recv->findChild<QProcess*>()->state(), QProcess::NotRunning);
        // A program that cannot be started gives 0.
        QCOMPARE(m_recv->openExeByProcessFirst(programDir() + "/no-such-program", {}), 0);

        // A child still running when the object goes is stopped through its own handle.
        QCOMPARE(m_recv->openExeByProcessFirst("/bin/sleep", {"30"}), 1);
        // Read before the reset, because the process object goes with the receiver.
        const qint64 nPid = m_recv->findChild<QProcess*>()->processId();
        m_recv.reset();
        QVERIFY(nPid > 0);
        // The /proc entry disappears only once the child is stopped and reaped, so destruction
        // must have done both.
        QVERIFY(!QFile::exists(QStringLiteral("/proc/%1").arg(nPid)));
        // A new receiver so cleanup and the StartExe check have an object to use.
        m_recv.reset(new RecordingInterfaceRecv);

        m_recv->StartExe("/bin/true");
        // The expected first UI record has code 4 and last value -1.
        QCOMPARE(m_recv->ui.value(0), (QVariantList{4, "关闭程序", -1}));
    }

    void windowScaling()
    {
        // Without a screen nothing limits the window.
        QCOMPARE(m_recv->getDpiWidth(1200), 1200);
        QCOMPARE(m_recv->getDpiHeight(900), 900);
        QCOMPARE(m_recv->getDpiByWidHei(5000, 5000), 1.0f);
        QCOMPARE(m_recv->getDpi(), false);
    }

    void generalDownload()
    {
        // Local to this test, so the service stops when the function returns.
        SandboxService service;
        QVERIFY(service.start());
        const std::string strUrl = service.resUrl().toStdString() + "/files/hello.txt";
        const QString qstrTarget = programDir() + "/temp/activity/hello.txt";
        // Removed so the first call has to fetch the file.
        QFile::remove(qstrTarget);

        // No name: the URL's last segment; then a kept file is done without traffic.
        m_recv->CurlDownloadFile(strUrl, "", "activity", 154, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_recv->finished(), 1, scaledMs(10000));
        QVERIFY(QFile(qstrTarget).size() > 0);
        // The file is already present, so the call completes without a second request: the log
        // stays at one.
        m_recv->CurlDownloadFile(strUrl, "", "activity", 154, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_recv->finished(), 2, scaledMs(10000));
        QCOMPARE(service.log().size(), 1u);
        // With an explicit name and a last argument of 1, a request is made again, and completion
        // goes through PostEventInterface with code 105.
        m_recv->CurlDownloadFile(strUrl, "hello.txt", "activity", 105, 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_recv->finished(), 3, scaledMs(10000));
        QCOMPARE(service.log().size(), 2u);
        QCOMPARE(m_recv->calls.last(), QString("PostEventInterface:105"));

        // An empty URL is reported in a file beside the program, named from the folder and the
        // code: column and 107 give column_107.error.
        const QString qstrError = programDir() + "/column_107.error";
        m_recv->CurlDownloadFile("", "x.png", "column", 107, 0);
        QFile error(qstrError);
        QVERIFY(error.open(QIODevice::ReadOnly));
        QCOMPARE(error.readAll(), QByteArray("The Url Of CurlDownloadFile Is Empty"));
        error.remove();
        // Leaves time for any late completion; the count stays at 3 and no UI record appears.
        QTest::qWait(100);
        QCOMPARE(m_recv->finished(), 3);
        QVERIFY(m_recv->ui.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_InterfaceProcBase)
#include "tst_InterfaceProcBase.moc"
