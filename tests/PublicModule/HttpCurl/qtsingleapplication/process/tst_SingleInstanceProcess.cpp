// Real processes meeting over the single-instance channel, and the client's exit.
#include "PublicModule/HttpCurl/qtsingleapplication/QtLocalPeer.h"
#include "PublicModule/HttpCurl/qtsingleapplication/QtSingleApplication.h"
#include "SandboxService.h"

#include <QHostAddress>
#include <QProcess>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <unistd.h>
#include <memory>

namespace {
// Quitting, however started, ends well before a hung transfer's own 20 s limit, and well
// after what a busy machine adds.
constexpr int kQuitBoundMs = scaledMs(12000);
// What a start, a message or a record takes at most on a busy machine.
constexpr int kWaitMs = scaledMs(10000);
// The id under which the real client holds its primary; waitForPrimary watches for this id's
// socket.
const QString kMainId = QStringLiteral("ui_qelproxy_main_abcxyz");
// The run's own id for a primary in the shared /tmp keeps real clients and parallel runs out.
const QString kPlainId = QStringLiteral("probe_plain_%1").arg(::getpid());
// An environment whose candidates are all unusable, and the reason a start gives.
const QStringList kNoFolder{"XDG_RUNTIME_DIR", "TMPDIR=/nonexistent/qel",
                            "XDG_CONFIG_HOME=/nonexistent/qel"};
// The exact reason text for the kNoFolder environment, checked verbatim after a "client_probe: "
// or "update: " prefix.
const QString kNoFolderLine = QStringLiteral(
    "no folder for the single-instance lock and socket: XDG_RUNTIME_DIR () is not set; "
    "TMPDIR (/nonexistent/qel) does not exist; XDG_CONFIG_HOME (/nonexistent/qel) does not "
    "exist");

// `paths` is a copy, and each logged path removes all of its matches. The result is true once
// every expected route has shown up at least once, however many times a route repeats.
bool loggedAll(const Json::Value& log, QStringList paths)
{
    for (const Json::Value& entry : log)
        paths.removeAll(QString::fromStdString(JsonRead::getString(entry, "path")));
    return paths.isEmpty();
}
} // namespace

class TestSingleInstanceProcess : public QObject
{
    Q_OBJECT
private slots:
    // This is read before init changes TMPDIR, because on Unix QDir::tempPath follows TMPDIR and
    // would otherwise point into the previous test's folder.
    void initTestCase() { m_systemTmp = QDir::tempPath(); }
    void init();
    void cleanup();
    void secondStartRaisesFirstAndLeaves();
    void quietWithoutDebugging();
    void printWritesRecordsToConout();
    void secondPrintStartKeepsFirstRecords();
    void updateNoticeReachesUiAsMessage3();
    void buildGetsStartCountBackOverUdp();
    void startsMeetByTheirFolders_data();
    void startsMeetByTheirFolders();
    void laterStartsMeetAPrimaryBeyondASquat();
    void noFolderEndsWithReason_data();
    void noFolderEndsWithReason();
    void lockAtSharedPathIsNotOurs();
    void quitDuringHungTransfersIsBounded_data();
    void quitDuringHungTransfersIsBounded();
    void updateEndToEnd_data();
    void updateEndToEnd();
    void updateWithoutClientEndsAtOnce_data();
    void updateWithoutClientEndsAtOnce();

private:
    // The process is added to m_processes before it starts, so cleanup kills and deletes it even
    // if a check fails. start does not wait for the process to run.
    QProcess* start(const QString& program, const QStringList& args,
                    const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());
    // Blocks until the primary for `appId` has created its socket file, or fails after kWaitMs.
    void waitForPrimary(const QString& appId);
    // A copy in the test folder, where it keeps its settings and downloads.
    QString privateCopy(const QString& program);
    // Sends one message from this process as a plain client and returns "ack" if it was delivered,
    // or an empty string otherwise.
    QString sendFromHere(const QString& appId, const QString& message);
    // This process's environment with each "NAME=VALUE" set, a relative VALUE under the
    // test folder, and each bare "NAME" removed.
    QProcessEnvironment changed(const QStringList& changes) const;

    // The real temporary folder, from before any test sets TMPDIR, under which each test's folder
    // is made.
    QString m_systemTmp;
    std::unique_ptr<QTemporaryDir> m_tmp;
    // Every process started by a test, killed if still running and deleted in cleanup.
    QList<QProcess*> m_processes;
};

void TestSingleInstanceProcess::init()
{
    // A new folder for each test under the real temp folder, removed when m_tmp is replaced or
    // reset.
    m_tmp = std::make_unique<QTemporaryDir>(m_systemTmp + "/tst_single-XXXXXX");
    // Private rendezvous: the channel lives in TMPDIR, so tests never meet a real client.
    qputenv("TMPDIR", m_tmp->path().toUtf8());
    // These are set in this process, so children started with the default environment inherit
    // them, and QtLocalPeer objects made here look in the same place.
    qputenv("XDG_RUNTIME_DIR", m_tmp->path().toUtf8());
    // The config folder is not created here; it only has to be a path inside the test folder.
    qputenv("XDG_CONFIG_HOME", (m_tmp->path() + "/config").toUtf8());
}

void TestSingleInstanceProcess::cleanup()
{
    // Processes that are still running are killed and given up to three scaled seconds to end
    // before being deleted.
    for (QProcess* p : m_processes) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(scaledMs(3000));
        }
        delete p;
    }
    m_processes.clear();
    // Rows whose primary has neither TMPDIR nor XDG_RUNTIME_DIR put kPlainId's socket and lock in
    // the shared /tmp/qelproxy-<uid> folder. Removing m_tmp does not reach them, so they are
    // removed here.
    const QString socket = "/tmp/qelproxy-" + QString::number(::getuid()) + "/" +
                           QtLocalPeer(nullptr, kPlainId).getSocketName();
    QFile::remove(socket);
    QFile::remove(socket + "-lockfile");
}

QProcess* TestSingleInstanceProcess::start(const QString& program, const QStringList& args,
                                           const QProcessEnvironment& env)
{
    auto* p = new QProcess;
    p->setWorkingDirectory(m_tmp->path());
    p->setProcessEnvironment(env);
    m_processes.append(p);
    p->start(program, args);
    return p;
}

QString TestSingleInstanceProcess::privateCopy(const QString& program)
{
    // Returns an empty string if the copy fails; starting an empty program then fails, and the
    // next wait catches it.
    const QString copy = m_tmp->path() + "/" + QFileInfo(program).fileName();
    return QFile::copy(program, copy) ? copy : QString();
}

QProcessEnvironment TestSingleInstanceProcess::changed(const QStringList& changes) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& change : changes) {
        // Only the first '=' splits the entry; section('=', 1) keeps the rest as it is.
        const QString name = change.section('=', 0, 0);
        const QString value = change.section('=', 1);
        // "TMPDIR" removes the variable, and "TMPDIR=" sets it to an empty value. "TMPDIR=tmp"
        // becomes <test folder>/tmp, while "TMPDIR=/nonexistent/qel" is kept because it is
        // absolute.
        if (!change.contains('='))
            env.remove(name);
        else
            env.insert(name, value.isEmpty() || value.startsWith('/')
                                 ? value
                                 : m_tmp->path() + "/" + value);
    }
    return env;
}

void TestSingleInstanceProcess::waitForPrimary(const QString& appId)
{
    // The socket path is worked out from this process's environment, which matches only children
    // started with the default environment.
    const QString socket = QtLocalPeer(nullptr, appId).getSocketPath();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), kWaitMs);
}

void TestSingleInstanceProcess::secondStartRaisesFirstAndLeaves()
{
    QProcess* first = start(QEL_CLIENT_BIN, {"--debugging"});
    waitForPrimary(kMainId);

    // Leaving takes a process start, which a busy machine stretches to seconds.
    QProcess* second = start(QEL_CLIENT_BIN, {});
    // The second start hands over to the first and leaves; it must end normally with status 0.
    QVERIFY(second->waitForFinished(kQuitBoundMs));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);

    // The client's own service object takes the raise, then an `update`-style notice.
    QByteArray log;
    // readAllStandardError empties the buffer each time, so output is collected across polls
    // instead of being read once.
    QTRY_VERIFY_WITH_TIMEOUT(
        (log += first->readAllStandardError()).contains("InterfaceRecvBase<->ResetAppState"),
        kWaitMs);
    QVERIFY(log.contains("raise_window_noop"));
    // An update-style notice of type 3, sent straight to the client's primary.
    QCOMPARE(sendFromHere(kMainId,
                          R"({"objvalue":"198.51.100.4","operate":"notice_window_noop","type":3})"),
             QStringLiteral("ack"));
    QTRY_VERIFY_WITH_TIMEOUT(
        (log += first->readAllStandardError()).contains("InterfaceRecvBase<->setAppSendValue 3"),
        kWaitMs);
    // Neither the raise nor the notice ends the first client.
    QCOMPARE(first->state(), QProcess::Running);
}

void TestSingleInstanceProcess::quietWithoutDebugging()
{
    // Ended by a signal, the client saves its settings beside itself.
    QProcess* first = start(privateCopy(QEL_CLIENT_BIN), {});
    waitForPrimary(kMainId);
    QProcess* second = start(QEL_CLIENT_BIN, {"--debugging"});
    QVERIFY(second->waitForFinished(kWaitMs));
    // Gives the raise time to arrive before the terminate, so any logging it caused would already
    // be on stderr.
    QTest::qWait(scaledMs(300));
    first->terminate();
    QVERIFY(first->waitForFinished(kWaitMs));
    // Only the line written before the handler is installed may appear.
    const QByteArray errors = first->readAllStandardError().trimmed();
    const QList<QByteArray> lines = errors.split('\n');
    QVERIFY2(lines.size() == 1, errors.constData());
    QVERIFY(lines.first().contains("CApp Exe Begin..."));
    QVERIFY(first->readAllStandardOutput().isEmpty());
}

void TestSingleInstanceProcess::printWritesRecordsToConout()
{
    // With --print, records go to a file named CONOUT$ in the working directory, which start sets
    // to the test folder.
    QProcess* first = start(QEL_CLIENT_BIN, {"--print"});
    waitForPrimary(kMainId);
    QProcess* second = start(QEL_CLIENT_BIN, {});
    QVERIFY(second->waitForFinished(kWaitMs));
    QFile conout(m_tmp->path() + "/CONOUT$");
    QByteArray text;
    QTRY_VERIFY_WITH_TIMEOUT(
        conout.open(QIODevice::ReadOnly) &&
            (text = conout.readAll(), conout.close(), text.contains("raise_window_noop")),
        kWaitMs);
    // The mask 0x7077 covers the owner, group and other permission bits and leaves out the ones
    // for the current user. The file must be readable and writable by its owner only, with no
    // execute bit and nothing for group or other.
    QCOMPARE(conout.permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(text.contains("[Debug]"));
    QVERIFY(
        QRegularExpression(
            R"(\[Debug\]\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\]\[File:.*\]\[Line:\d+\]\[Function:.*\]\r\n\[Detail\]:\[)")
            .match(QString::fromUtf8(text))
            .hasMatch());
    QVERIFY(first->readAllStandardOutput().isEmpty());
}

// The second start hands over before it would touch the file, so the first's records stay.
void TestSingleInstanceProcess::secondPrintStartKeepsFirstRecords()
{
    QProcess* first = start(QEL_CLIENT_BIN, {"--print"});
    waitForPrimary(kMainId);
    QFile conout(m_tmp->path() + "/CONOUT$");
    // Waits until the first start has written records, so a truncation by the second start would
    // show.
    QTRY_VERIFY_WITH_TIMEOUT(conout.size() > 0, kWaitMs);
    QProcess* second = start(QEL_CLIENT_BIN, {"--print"});
    QVERIFY(second->waitForFinished(kWaitMs));
    QCOMPARE(second->exitCode(), 0);
    QByteArray text;
    QTRY_VERIFY_WITH_TIMEOUT(
        conout.open(QIODevice::ReadOnly) &&
            (text = conout.readAll(), conout.close(), text.contains("raise_window_noop")),
        kWaitMs);
    // The file still starts with a record and still holds the first start's "AppRun..." line, so
    // the second start did not rewrite it.
    QVERIFY(text.startsWith("[Debug]"));
    QVERIFY(text.contains("AppRun..."));
    QVERIFY(first->readAllStandardOutput().isEmpty());
    QVERIFY(second->readAllStandardOutput().isEmpty());
}

QString TestSingleInstanceProcess::sendFromHere(const QString& appId, const QString& message)
{
    // This test process is not the primary, so its peer is a client like `update`.
    QtLocalPeer peer(nullptr, appId);
    return peer.sendMessage(message, kWaitMs) ? QStringLiteral("ack") : QString();
}

void TestSingleInstanceProcess::updateNoticeReachesUiAsMessage3()
{
    QProcess* probe = start(QEL_PROBE_BIN, {"probe_notice"});
    // The probe prints READY only after it has become the primary and connected messageReceived.
    QVERIFY(probe->waitForReadyRead(kWaitMs));
    QCOMPARE(probe->readLine().trimmed(), QByteArray("READY"));

    QCOMPARE(sendFromHere("probe_notice",
                          R"({"objvalue":"203.0.113.7","operate":"notice_window_noop","type":3})"),
             QStringLiteral("ack"));
    QVERIFY(probe->waitForReadyRead(kWaitMs));
    // A type 3 notice reaches the service object as setAppSendValue, printed as "UI", the type and
    // the value.
    QCOMPARE(probe->readLine().trimmed(), QByteArray("UI 3 203.0.113.7"));

    // Only the IP check's notice reaches the screens; the raise below is the next line.
    QCOMPARE(sendFromHere("probe_notice",
                          R"({"objvalue":"/tmp/x","operate":"notice_window_noop","type":17})"),
             QStringLiteral("ack"));
    // The type 17 notice prints nothing, so the next line the probe prints must come from this
    // raise: ResetAppStateBase with 1.
    QCOMPARE(
        sendFromHere("probe_notice", QtSingleApplication::controlMessage(2, "raise_window_noop")),
        QStringLiteral("ack"));
    QVERIFY(probe->waitForReadyRead(kWaitMs));
    QCOMPARE(probe->readLine().trimmed(), QByteArray("RESET 1"));
}

void TestSingleInstanceProcess::buildGetsStartCountBackOverUdp()
{
    QProcess* probe = start(QEL_PROBE_BIN, {"probe_build"});
    QVERIFY(probe->waitForReadyRead(kWaitMs));

    QUdpSocket udp;
    // Port 0 lets the system pick a free port, which the build message then carries.
    QVERIFY(udp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    // The start count returned rises by one with each build message, from 2 to 3 here.
    for (int expected : {2, 3}) {
        QCOMPARE(sendFromHere("probe_build", QtSingleApplication::controlMessage(
                                                 2, "build_window_noop", udp.localPort())),
                 QStringLiteral("ack"));
        // The reply may already be waiting, and then waitForReadyRead would wait in vain, so the
        // pending check comes first.
        QVERIFY(udp.hasPendingDatagrams() || udp.waitForReadyRead(kWaitMs));
        QByteArray data(static_cast<int>(udp.pendingDatagramSize()), '\0');
        QHostAddress from;
        udp.readDatagram(data.data(), data.size(), &from);
        QCOMPARE(from, QHostAddress(QHostAddress::LocalHost));
        // The reply must match this exact JSON byte for byte, key order included.
        QCOMPARE(data, QByteArray(R"({"operate":"recive_back","start_times":)") +
                           QByteArray::number(expected) + ",\"type\":2}");
    }
}

void TestSingleInstanceProcess::startsMeetByTheirFolders_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<bool>("meets");
    // Starts of one session, as a terminal and a menu hand on their TMPDIR.
    const QStringList runtime{"XDG_RUNTIME_DIR=runtime"};
    QTest::newRow("other TMPDIR") << runtime + QStringList{"TMPDIR=tmp"}
                                  << runtime + QStringList{"TMPDIR=other"} << true;
    QTest::newRow("menu, then terminal")
        << runtime + QStringList{"TMPDIR"} << runtime + QStringList{"TMPDIR=tmp"} << true;
    QTest::newRow("missing TMPDIR")
        << runtime + QStringList{"TMPDIR=tmp"} << runtime + QStringList{"TMPDIR=missing"} << true;
    // A client without either keeps its channel in /tmp, met there from a runtime folder
    // of its own only without a TMPDIR; as the scripts and tests start, nothing is met.
    const QStringList plain{"XDG_RUNTIME_DIR", "TMPDIR"};
    QTest::newRow("no TMPDIR") << plain << runtime + QStringList{"TMPDIR"} << true;
    QTest::newRow("empty TMPDIR") << plain << runtime + QStringList{"TMPDIR="} << true;
    QTest::newRow("own TMPDIR") << plain << runtime + QStringList{"TMPDIR=tmp"} << false;
    QTest::newRow("own TMPDIR, missing")
        << plain << runtime + QStringList{"TMPDIR=missing"} << false;
    QTest::newRow("own TMPDIR and runtime folder")
        << runtime + QStringList{"TMPDIR"} << QStringList{"XDG_RUNTIME_DIR=own", "TMPDIR=tmp"}
        << false;
    // Another user's name planted in the shared folder sends both on to the configuration
    // folder.
    const QStringList squatted{"XDG_RUNTIME_DIR", "TMPDIR=squatted"};
    QTest::newRow("TMPDIR squatted, no runtime folder") << squatted << squatted << true;
}

void TestSingleInstanceProcess::startsMeetByTheirFolders()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(bool, meets);
    // Relative values passed to changed() point into these folders under the test folder.
    for (const char* folder : {"runtime", "own", "tmp", "other", "squatted"})
        QVERIFY(QDir(m_tmp->path()).mkdir(folder));
    // Inside "squatted", the per-user name is a link to another folder and not a folder of the
    // user's own.
    QVERIFY(QFile::link(m_tmp->path() + "/other",
                        m_tmp->path() + "/squatted/qelproxy-" + QString::number(::getuid())));
    QProcess* primary = start(QEL_PROBE_BIN, {kPlainId}, changed(first));
    QVERIFY(primary->waitForReadyRead(kWaitMs));
    QCOMPARE(primary->readLine().trimmed(), QByteArray("READY"));

    QProcess* later = start(QEL_PROBE_BIN, {kPlainId}, changed(second));
    // When the two meet, the later start exits with 3 and the primary prints RESET 1 for the
    // raise. Otherwise the later start becomes a primary itself and prints READY.
    if (meets) {
        QVERIFY(later->waitForFinished(kWaitMs));
        QCOMPARE(later->exitCode(), 3);
        QVERIFY(primary->waitForReadyRead(kWaitMs));
        QCOMPARE(primary->readLine().trimmed(), QByteArray("RESET 1"));
    } else {
        QVERIFY(later->waitForReadyRead(kWaitMs));
        QCOMPARE(later->readLine().trimmed(), QByteArray("READY"));
    }
}

// Someone else's name in XDG_RUNTIME_DIR sends the first start on to TMPDIR; once the name
// is gone, a later start and an `update`-style notice still meet that primary there.
void TestSingleInstanceProcess::laterStartsMeetAPrimaryBeyondASquat()
{
    const QString tmp = m_tmp->path() + "/tmp";
    const QString runtime = m_tmp->path() + "/runtime";
    QVERIFY(QDir().mkdir(tmp) && QDir().mkdir(runtime));
    const QString own = "/qelproxy-" + QString::number(::getuid());
    // A plain file under the per-user name in the runtime folder stands for someone else's name
    // there.
    QVERIFY(QFile(runtime + own).open(QIODevice::WriteOnly));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", tmp);
    env.insert("XDG_RUNTIME_DIR", runtime);
    const QStringList args{"probe_squat"};
    QProcess* first = start(QEL_PROBE_BIN, args, env);
    QVERIFY(first->waitForReadyRead(kWaitMs));
    QCOMPARE(first->readLine().trimmed(), QByteArray("READY"));
    // The first start has made its own folder under TMPDIR instead.
    QVERIFY(QFileInfo(tmp + own).isDir());
    // Once the squatting file is gone, the runtime folder would be usable again; the later start
    // must still find the primary under TMPDIR.
    QVERIFY(QFile::remove(runtime + own));

    QProcess* second = start(QEL_PROBE_BIN, args, env);
    QVERIFY(second->waitForFinished(kWaitMs));
    QCOMPARE(second->exitCode(), 3);
    QVERIFY(first->waitForReadyRead(kWaitMs));
    QCOMPARE(first->readLine().trimmed(), QByteArray("RESET 1"));

    // The explicit environment values replace this process's own, so the notice looks where the
    // probes do.
    QtLocalPeer notice(nullptr, "probe_squat", {{"XDG_RUNTIME_DIR", runtime}, {"TMPDIR", tmp}});
    QVERIFY(notice.sendMessage(
        R"({"objvalue":"203.0.113.9","operate":"notice_window_noop","type":3})", kWaitMs));
    QVERIFY(first->waitForReadyRead(kWaitMs));
    QCOMPARE(first->readLine().trimmed(), QByteArray("UI 3 203.0.113.9"));
}

void TestSingleInstanceProcess::noFolderEndsWithReason_data()
{
    QTest::addColumn<QStringList>("env"); // as changed() takes it
    QTest::addColumn<QString>("line"); // "LOCK" stands for the lock file's path
    QTest::newRow("no folder") << kNoFolder << "client_probe: " + kNoFolderLine;
    // The deep path under the test folder is long enough that the socket path would go beyond the
    // length a Unix socket address can hold in every candidate folder.
    const QString qstrDeep = "deep/" + QString(100, 'd');
    QTest::newRow("socket path too long in every folder")
        << QStringList{"XDG_RUNTIME_DIR=" + qstrDeep, "TMPDIR=" + qstrDeep,
                       "XDG_CONFIG_HOME=" + qstrDeep}
        << "client_probe: the single-instance socket's path would be too long in every folder: "
           "XDG_RUNTIME_DIR (";
    // A folder in its place, as root opens any file whatever its mode.
    QTest::newRow("lock file cannot be opened")
        << QStringList() << "client_probe: cannot open the single-instance lock file LOCK: ";
}

void TestSingleInstanceProcess::noFolderEndsWithReason()
{
    QFETCH(QStringList, env);
    QFETCH(QString, line);
    // QFile::remove returns true only for an existing file, so the peer built on this line must
    // have left its lock file at this path.
    const QString lock = QtLocalPeer(nullptr, "ui_qelproxy_probe").getSocketPath() + "-lockfile";
    // A folder in the lock file's place makes opening it fail, whatever the user's rights.
    QVERIFY(QFile::remove(lock) && QDir().mkdir(lock));
    QVERIFY(QDir(m_tmp->path()).mkpath("deep/" + QString(100, 'd')));
    QProcess* client = start(QEL_CLIENT_PROBE_BIN, {}, changed(env));
    QVERIFY(client->waitForFinished(kWaitMs));
    QCOMPARE(client->exitStatus(), QProcess::NormalExit);
    // Each row ends with exit status 1 and exactly two stderr lines.
    QCOMPARE(client->exitCode(), 1);
    // The line written before the message handler is installed, then the reason.
    const QByteArray errors = client->readAllStandardError().trimmed();
    const QList<QByteArray> lines = errors.split('\n');
    QVERIFY2(lines.size() == 2, errors.constData());
    QVERIFY(lines[0].contains("CApp Exe Begin..."));
    QVERIFY2(lines[1].startsWith(line.replace("LOCK", lock).toUtf8()), lines[1].constData());
}

// Where every user's lock lay before: one held there (by another user's client) is not
// this user's primary.
void TestSingleInstanceProcess::lockAtSharedPathIsNotOurs()
{
    // The lock sits directly in TMPDIR, with no per-user folder, and this process holds it.
    const QString shared =
        m_tmp->path() + "/" + QtLocalPeer(nullptr, "probe_shared").getSocketName() + "-lockfile";
    QtLP_Private::QtLockedFile planted(shared);
    QVERIFY(planted.open(QIODevice::ReadWrite));
    QVERIFY(planted.lock(QtLP_Private::QtLockedFile::WriteLock, false));
    // The probe must still become primary and print READY, so a lock at that shared path is not
    // taken as this user's primary.
    QProcess* probe = start(QEL_PROBE_BIN, {"probe_shared"});
    QVERIFY(probe->waitForReadyRead(kWaitMs));
    QCOMPARE(probe->readLine().trimmed(), QByteArray("READY"));
}

void TestSingleInstanceProcess::quitDuringHungTransfersIsBounded_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("SIGTERM") << "SIGTERM";
    QTest::newRow("SIGINT") << "SIGINT";
    QTest::newRow("window close") << "close";
    QTest::newRow("tray quit") << "tray";
}

// A form post and a download hang at the stand-in while the client quits: it still ends
// in time, with status 0 and its settings saved.
void TestSingleInstanceProcess::quitDuringHungTransfersIsBounded()
{
    QFETCH(QString, how);
    SandboxService service;
    QVERIFY(service.start());
    const QStringList routes{"/install_log", "/files/sample.bin"};
    // Both the form post and the download route are scripted to hang.
    for (const QString& route : routes) {
        Json::Value script;
        script["route"] = route.toStdString();
        script["mode"] = "hang";
        QVERIFY(service.script(script));
    }
    const QString client = privateCopy(QEL_CLIENT_PROBE_BIN);
    QFile settings(m_tmp->path() + "/QelProxy.ini");
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // The settings file holds JSON despite its .ini name, seeded with values the client must write
    // back.
    settings.write(R"({"login": "seed_user", "port_begin": 31234})");
    settings.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QEL_TEST_API_URL", service.apiUrl());
    env.insert("QEL_TEST_RES_URL", service.resUrl());
    QProcess* probe = start(client, {"--x", "--stall", "--debugging"}, env);
    // Quitting starts only after both hanging requests have reached the service, so both transfers
    // are in progress.
    QTRY_VERIFY_WITH_TIMEOUT(loggedAll(service.log(), routes), kWaitMs);

    if (how.startsWith("SIG"))
        ::kill(static_cast<pid_t>(probe->processId()), how == "SIGTERM" ? SIGTERM : SIGINT);
    else
        probe->write(how.toUtf8() + "\n");
    const bool bEnded = probe->waitForFinished(kQuitBoundMs);
    if (!bEnded) // the client's lines say where the quit stopped
        std::fprintf(stderr, "%s\n", probe->readAllStandardError().constData());
    QVERIFY(bEnded);
    // However the quit started, the client must end normally with status 0 within kQuitBoundMs.
    QCOMPARE(probe->exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe->exitCode(), 0);
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray saved = settings.readAll();
    QVERIFY(saved.contains("\"other_proxy\" : false")); // absent reads false, still written
    QVERIFY(saved.contains("\"login\" : \"seed_user\""));
    QVERIFY(saved.contains("\"port_begin\" : 31234"));
}

void TestSingleInstanceProcess::updateEndToEnd_data()
{
    QTest::addColumn<QString>("mode"); // the stand-in's script for the check, empty for none
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QByteArray>("reply");
    QFile fixture(QEL_SOURCE_DIR "/sandbox/service/fixtures/api/check/ip.json");
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray answer = fixture.readAll();
    // With no script, the service answers from this fixture, and the client must receive the same
    // bytes.
    QTest::newRow("address accepted") << QString() << QByteArray() << 1 << answer;
    const QByteArray refused = "{ \"code\": 1002, \"msg\": \"not accepted\" }\n";
    // A non-zero code is passed back exactly as sent and is not turned into an error.
    QTest::newRow("non-zero code") << "body" << refused << 1 << refused;
    // A closed connection is tried three times in all, and the fixed disconnect JSON is handed
    // back.
    QTest::newRow("connection closed")
        << "close" << QByteArray() << 3
        << QByteArray(R"({"code":404,"msg":"Network disconnected"})");
}

// The client starts update beside it (a second check meanwhile starts nothing); update posts
// the check and hands the reply back unchanged, after its closing message.
void TestSingleInstanceProcess::updateEndToEnd()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, body);
    QFETCH(int, requests);
    QFETCH(QByteArray, reply);
    SandboxService service;
    QVERIFY(service.start());
    if (!mode.isEmpty()) {
        Json::Value script;
        script["route"] = "/api/check/ip";
        script["mode"] = mode.toStdString();
        script["body"] = body.toStdString();
        QVERIFY(service.script(script));
    }
    const QString client = privateCopy(QEL_CLIENT_PROBE_BIN);
    // update is copied beside the client copy, where the client starts it from.
    QVERIFY(!privateCopy(QEL_UPDATE_BIN).isEmpty());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QEL_TEST_API_URL", service.apiUrl());
    env.insert("QEL_TEST_RES_URL", service.resUrl());
    QProcess* probe = start(client, {"--x", "--debugging", "--check-ip"}, env);

    QByteArray out;
    // The reply comes as one stdout line; this wait is longer than kWaitMs.
    QTRY_VERIFY_WITH_TIMEOUT((out += probe->readAllStandardOutput()).contains('\n'),
                             scaledMs(15000));
    // The reply is passed base64-encoded after "UI 3 ".
    QCOMPARE(out, "UI 3 " + reply.toBase64() + "\n");
    QByteArray errors;
    QTRY_VERIFY_WITH_TIMEOUT((errors += probe->readAllStandardError()).contains("exe finished:"),
                             kWaitMs);
    QVERIFY(errors.contains("exe finished: 0"));
    QVERIFY(errors.contains("ip check still running; none started"));
    const int nClosing = errors.indexOf("delete_window_noop");
    const int nNotice = errors.indexOf("notice_window_noop");
    // The closing message must come before the notice in the client's log.
    QVERIFY(nClosing >= 0 && nClosing < nNotice);
    const QByteArray noticeLine = errors.mid(nNotice, errors.indexOf('\n', nNotice) - nNotice);
    // The notice line must not mention the socket.
    QVERIFY2(!noticeLine.contains("socket"), noticeLine.constData());

    int nChecks = 0;
    // Only requests to the check route are counted; each must be a POST whose sign the service
    // accepted.
    for (const Json::Value& entry : service.log()) {
        if (JsonRead::getString(entry, "path") != "/api/check/ip")
            continue;
        ++nChecks;
        QCOMPARE(JsonRead::getString(entry, "method"), std::string("POST"));
        QVERIFY(JsonRead::getBool(entry, "sign_ok"));
    }
    QCOMPARE(nChecks, requests);
    // Nothing more reaches stdout after the one reply line.
    QCOMPARE(probe->readAllStandardOutput(), QByteArray());
}

void TestSingleInstanceProcess::updateWithoutClientEndsAtOnce_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("changes"); // as changed() takes them
    QTest::addColumn<QByteArray>("line");
    // With no flags, or with --help, update prints this line and does nothing else.
    const QByteArray byHand = "update: QelProxy starts this program to check the IP address; "
                              "run by hand it does nothing";
    QTest::newRow("by hand") << QStringList() << QStringList() << byHand;
    QTest::newRow("help") << QStringList{"--check_enable", "--help"} << QStringList() << byHand;
    QTest::newRow("no client")
        << QStringList{"--check_enable", "--lang", "_en"} << QStringList()
        << QByteArray("update: no QelProxy is running to take the answer; nothing was checked");
    // The no-folder reason is checked here too, with update's own prefix.
    QTest::newRow("no folder") << QStringList{"--check_enable"} << kNoFolder
                               << ("update: " + kNoFolderLine).toUtf8();
}

void TestSingleInstanceProcess::updateWithoutClientEndsAtOnce()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, changes);
    QFETCH(QByteArray, line);
    SandboxService service;
    QVERIFY(service.start());
    QProcessEnvironment env = changed(changes);
    // The API address is set, so the request count checked at the end would catch any request
    // update made.
    env.insert("QEL_TEST_API_URL", service.apiUrl());
    QElapsedTimer timer;
    timer.start();
    QProcess* update = start(QEL_UPDATE_BIN, args + QStringList{"--x"}, env);
    QVERIFY(update->waitForFinished(kWaitMs));
    // update must end within three scaled seconds. The elapsed time is printed when this fails.
    QVERIFY2(timer.elapsed() < scaledMs(3000),
             qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(update->exitStatus(), QProcess::NormalExit);
    QCOMPARE(update->exitCode(), 0);
    // Standard error must be exactly the expected line, with no other output.
    QCOMPARE(update->readAllStandardError(), line + "\n");
    QCOMPARE(service.log().size(), 0u);
}

QTEST_GUILESS_MAIN(TestSingleInstanceProcess)
#include "tst_SingleInstanceProcess.moc"
