// The primary's side of the local channel against raw clients that misbehave.
#include "PublicModule/HttpCurl/qtsingleapplication/QtLocalPeer.h"

#include <QDataStream>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>
#include <unistd.h>

namespace {
// Builds one length-prefixed frame with QDataStream::writeBytes, which writes the body length as a
// 32-bit count and then the bytes; for example "abc" becomes 7 bytes, a length of 3 followed by
// abc.
QByteArray frame(const QByteArray& body)
{
    QByteArray out;
    QDataStream ds(&out, QIODevice::WriteOnly);
    ds.writeBytes(body.constData(), static_cast<uint>(body.size()));
    return out;
}

// Runs a blocking client on its own thread while the primary's event loop keeps going.
QByteArray runClient(const QString& name, std::function<QByteArray(QLocalSocket&)> work)
{
    QByteArray result;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(scaledMs(2000)))
            result = work(socket);
    }));
    thread->start();
    QElapsedTimer timer;
    timer.start();
    // The primary lives on this thread, so events must keep being pumped here or the blocking
    // client would never get an answer.
    while (!thread->isFinished() && timer.elapsed() < scaledMs(10000))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Waiting even after the timeout keeps the QThread from being destroyed by the unique_ptr
    // while it still runs.
    thread->wait();
    return result;
}

// Returns whatever arrived at the first readyRead, or an empty array when no reply comes in time;
// callers compare this with "ack".
QByteArray sendFrame(QLocalSocket& socket, const QByteArray& bytes)
{
    socket.write(bytes);
    socket.waitForBytesWritten(scaledMs(2000));
    if (!socket.waitForReadyRead(scaledMs(3000)))
        return QByteArray();
    return socket.readAll();
}
} // namespace

class TestQtLocalPeer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void namesFollowIdAndUser();
    void firstPeerIsPrimary();
    void deliversMessageAndAcknowledges();
    void messageIsCutAtZeroByte();
    void survivesClientThatClosesAtOnce();
    void survivesOversizedLength();
    void silentClientDoesNotBlockOthers();
    void stalledBodyIsAnsweredWithWhatArrived();
    void folderIsFirstUsableCandidate_data();
    void folderIsFirstUsableCandidate();

private:
    void expectResponsive();

    // Holds the temporary folder for the whole run, since initTestCase points every lookup path
    // into it.
    QTemporaryDir m_tmp;
    std::unique_ptr<QtLocalPeer> m_primary;
};

void TestQtLocalPeer::initTestCase()
{
    // The variables must be set before any peer is built so its folder and lockfile land in the
    // temporary folder rather than the real ones.
    qputenv("TMPDIR", m_tmp.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", m_tmp.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_tmp.filePath("config").toUtf8());
    m_primary = std::make_unique<QtLocalPeer>(nullptr, QStringLiteral("tst_peer_app"));
    QVERIFY(!m_primary->isClient());
}

void TestQtLocalPeer::namesFollowIdAndUser()
{
    // The expected socket name ends with the user id in hex and the id checksum in hex; here the
    // id gives the part uiqelp.
    const QString uid = QString::number(::getuid(), 16);
    const QByteArray id = QByteArrayLiteral("ui_qelproxy_main_abcxyz");
    const QString sum = QString::number(qChecksum(id.constData(), id.size()), 16);
    QtLocalPeer peer(nullptr, QString::fromLatin1(id));
    QCOMPARE(peer.getSocketName(), QStringLiteral("qtsingleapp-uiqelp-%1-%2").arg(sum, uid));

    const QByteArray digits = QByteArrayLiteral("12345");
    // An id made only of digits leaves that part empty, which gives the double dash in the
    // expected name.
    QtLocalPeer noLetters(nullptr, QString::fromLatin1(digits));
    QCOMPARE(noLetters.getSocketName(),
             QStringLiteral("qtsingleapp--%1-%2")
                 .arg(QString::number(qChecksum(digits.constData(), digits.size()), 16), uid));
    // The folder name carries the user id in decimal, unlike the socket name, and sits under
    // TMPDIR as set in initTestCase.
    QCOMPARE(peer.getSocketPath(), m_tmp.path() + "/qelproxy-" + QString::number(::getuid()) +
                                       "/" + peer.getSocketName());
    QVERIFY(QFile::exists(peer.getSocketPath() + "-lockfile"));
}

void TestQtLocalPeer::firstPeerIsPrimary()
{
    // The lock is per process: a second peer here is the same process, not a rival, and
    // a peer that already holds the lock stays primary on a second test.
    QVERIFY(!m_primary->isClient());
    QVERIFY(QFile::exists(m_primary->getSocketPath()));
}

// Probe used after each abusive client: the primary must still ack a fresh frame quickly and emit
// exactly that one message.
void TestQtLocalPeer::expectResponsive()
{
    QSignalSpy spy(m_primary.get(), &QtLocalPeer::messageReceived);
    QElapsedTimer timer;
    timer.start();
    const QByteArray answer = runClient(m_primary->getSocketPath(), [](QLocalSocket& s) {
        return sendFrame(s, frame("still here"));
    });
    QCOMPARE(answer, QByteArray("ack"));
    QVERIFY2(timer.elapsed() < 1500 * QEL_TIME_FACTOR, "the primary took too long to answer");
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("still here"));
}

void TestQtLocalPeer::deliversMessageAndAcknowledges()
{
    QSignalSpy spy(m_primary.get(), &QtLocalPeer::messageReceived);
    const QByteArray text = QString::fromUtf8(R"({"operate":"x","v":"Ünïcode"})").toUtf8();
    const QByteArray answer = runClient(m_primary->getSocketPath(), [&](QLocalSocket& s) {
        // Length and body in separate writes: the primary must assemble them.
        QByteArray bytes = frame(text);
        // Two bytes is half of the 4-byte length, so even the length field arrives split across
        // writes.
        s.write(bytes.left(2));
        s.waitForBytesWritten(scaledMs(1000));
        QThread::msleep(50);
        return sendFrame(s, bytes.mid(2));
    });
    QCOMPARE(answer, QByteArray("ack"));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString().toUtf8(), text);
}

void TestQtLocalPeer::messageIsCutAtZeroByte()
{
    QSignalSpy spy(m_primary.get(), &QtLocalPeer::messageReceived);
    runClient(m_primary->getSocketPath(),
              [](QLocalSocket& s) { return sendFrame(s, frame(QByteArray("abc\0def", 7))); });
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("abc"));
}

void TestQtLocalPeer::survivesClientThatClosesAtOnce()
{
    QSignalSpy spy(m_primary.get(), &QtLocalPeer::messageReceived);
    // Five rounds check that repeated half-sent lengths leave nothing pending that would turn into
    // a message.
    for (int i = 0; i < 5; ++i)
        runClient(m_primary->getSocketPath(), [](QLocalSocket& s) {
            s.write("\x00\x00", 2); // half a length, then gone
            s.waitForBytesWritten(scaledMs(500));
            s.abort();
            return QByteArray();
        });
    QTest::qWait(100);
    QCOMPARE(spy.count(), 0);
    expectResponsive();
}

void TestQtLocalPeer::survivesOversizedLength()
{
    QSignalSpy spy(m_primary.get(), &QtLocalPeer::messageReceived);
    const QByteArray answer = runClient(m_primary->getSocketPath(), [](QLocalSocket& s) {
        // The length field claims far more bytes than follow; the test expects no reply and no
        // message, and the probe then checks that later clients are still served.
        s.write(QByteArray("\xff\xff\xff\xf0garbage", 11));
        s.waitForBytesWritten(scaledMs(1000));
        s.waitForReadyRead(scaledMs(1000));
        return s.readAll();
    });
    QVERIFY(answer.isEmpty());
    QCOMPARE(spy.count(), 0);
    expectResponsive();
}

void TestQtLocalPeer::silentClientDoesNotBlockOthers()
{
    // This client connects on the main thread and never writes. processEvents lets the primary
    // accept it before the probe runs.
    QLocalSocket silent;
    silent.connectToServer(m_primary->getSocketPath());
    QVERIFY(silent.waitForConnected(scaledMs(1000)));
    QCoreApplication::processEvents();
    expectResponsive();
    silent.abort();
}

void TestQtLocalPeer::stalledBodyIsAnsweredWithWhatArrived()
{
    QSignalSpy spy(m_primary.get(), &QtLocalPeer::messageReceived);
    QElapsedTimer timer;
    timer.start();
    const QByteArray answer = runClient(m_primary->getSocketPath(), [](QLocalSocket& s) {
        QByteArray bytes = frame("complete text");
        // The frame of "complete text" is 17 bytes, 4 for the length and 13 for the body. Dropping
        // the last 5 leaves 12 bytes, so only "complete" arrives.
        return sendFrame(s, bytes.left(bytes.size() - 5)); // "text" never comes
    });
    QCOMPARE(answer, QByteArray("ack"));
    // The ack must come once the primary's body wait runs out, not after the client gives up.
    QVERIFY(timer.elapsed() < QtLocalPeer::kBodyWaitMs + 2000);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("complete"));
}

void TestQtLocalPeer::folderIsFirstUsableCandidate_data()
{
    // Each row lists candidate names under folders/, and chosen is the index expected to win, or
    // -1 for none.
    QTest::addColumn<QStringList>("paths"); // under the test folder; empty stays empty
    QTest::addColumn<int>("chosen");
    const QString tooLong(100, QLatin1Char('x'));
    QTest::newRow("first usable") << QStringList{"a", "b"} << 0;
    // "missing" is never created, "file" is a plain file, and the too-long name is a real folder
    // that is still expected to be skipped.
    QTest::newRow("unusable ones skipped") << QStringList{"", "missing", "file", tooLong, "b"} << 4;
    QTest::newRow("none usable") << QStringList{"", "missing", "file", tooLong} << -1;
    // This user's folder inside a candidate must be a private folder of this user.
    QTest::newRow("own folder open to others") << QStringList{"open", "b"} << 1;
    QTest::newRow("own folder a link") << QStringList{"linked", "b"} << 1;
    QTest::newRow("own folder a file") << QStringList{"filed", "b"} << 1;
}

void TestQtLocalPeer::folderIsFirstUsableCandidate()
{
    QFETCH(QStringList, paths);
    QFETCH(int, chosen);
    QList<QtLocalPeer::FolderCandidate> candidates;
    for (const QString& path : paths) {
        // An empty name is passed on as an empty path so that the empty-candidate case is tested
        // as it stands.
        const QString full = path.isEmpty() ? path : m_tmp.filePath("folders/" + path);
        candidates.append({path, full});
    }
    // The setup runs again for every row; mkpath is harmless when the folder already exists.
    QVERIFY(QDir().mkpath(m_tmp.filePath("folders/a")));
    QVERIFY(QDir().mkpath(m_tmp.filePath("folders/b")));
    QVERIFY(QDir().mkpath(m_tmp.filePath("folders/" + QString(100, QLatin1Char('x')))));
    QFile(m_tmp.filePath("folders/file")).open(QIODevice::WriteOnly);
    const QString own = "/qelproxy-" + QString::number(::getuid());
    QVERIFY(QDir().mkpath(m_tmp.filePath("folders/open" + own)));
    QVERIFY(QFile::setPermissions(m_tmp.filePath("folders/open" + own), QFileDevice::Permissions(0x7777)));
    QVERIFY(QDir().mkpath(m_tmp.filePath("folders/linked")));
    // Makes this user's folder inside "linked" a symbolic link instead of a real folder.
    QFile::link(m_tmp.filePath("folders/a" + own), m_tmp.filePath("folders/linked" + own));
    QVERIFY(QDir().mkpath(m_tmp.filePath("folders/filed")));
    // Makes this user's folder inside "filed" a plain file.
    QFile(m_tmp.filePath("folders/filed" + own)).open(QIODevice::WriteOnly);

    QtLocalPeer peer(nullptr, QStringLiteral("tst_folder_app"), candidates);
    QCOMPARE(peer.hasFolder(), chosen >= 0);
    // The chosen folder is expected to be the candidate path plus this user's qelproxy folder, and
    // empty when nothing was usable.
    QCOMPARE(peer.getFolder(), chosen >= 0 ? candidates[chosen].qstrPath + own : QString());
    if (chosen >= 0)
        QVERIFY(QFile::exists(peer.getFolder() + "/" + peer.getSocketName() + "-lockfile"));
}

// The GUI-less main provides the QCoreApplication that runClient and the QTRY checks need for
// processEvents.
QTEST_GUILESS_MAIN(TestQtLocalPeer)
#include "tst_QtLocalPeer.moc"
