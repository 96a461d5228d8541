// The update package download against the stand-in service: progress in whole percents,
// cancel without leftovers, a fresh second try, and a client that stays open afterwards.
#include "CountingInterfaceRecv.h"
#include "SandboxService.h"

#include "Interface/GlobleParam.h"
#include "Interface/InterfaceRecv.h"
#include "PublicModule/HttpCurl/httpBase/CacheFolder.h"
#include "PublicModule/HttpCurl/httpBase/HTTPEvent_KX.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The reference copy whose SHA-256 a finished download of /files/sample.bin must match;
// QEL_BIN_DIR is joined to the rest of the path by string-literal concatenation.
const char* const kSample = QEL_BIN_DIR "/../sandbox/service/files/sample.bin";

// Returns the hex digest; a file that cannot be opened gives an empty QByteArray rather than an
// error.
QByteArray sha256Of(const QString& qstrPath)
{
    QFile file(qstrPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads the open device through to its end in chunks, so a large package is never held whole
    // in memory.
    hash.addData(&file);
    return hash.result().toHex();
}

// Collects the third argument of each signal_SetUiData emission coded 20. If any such emission
// names a task other than DOWNLOAD_UPDATE_EXE, it returns {-1}, which strictlyRising rejects
// because its first value is not above 0.
QList<int> progressOf(const QSignalSpy& spy)
{
    QList<int> percents;
    for (const QList<QVariant>& args : spy) {
        if (args.at(0).toInt() == 20) {
            if (args.at(1).toString() != QLatin1String("DOWNLOAD_UPDATE_EXE"))
                return {-1};
            percents.append(args.at(2).toInt());
        }
    }
    return percents;
}

// Each percent must be greater than the one before, and the list must run from above 0 to at most
// 100. For example {3, 7, 12} passes, {0, 5} fails on its first value and {5, 5} fails on the
// repeat.
bool strictlyRising(const QList<int>& percents)
{
    for (int i = 1; i < percents.size(); ++i) {
        if (percents[i] <= percents[i - 1])
            return false;
    }
    return !percents.isEmpty() && percents.first() > 0 && percents.last() <= 100;
}

} // namespace

// The slots share one service, parameter object and receiver and run in declaration order, so the
// receiver's counters accumulate from test to test.
class tst_UpdateChain : public QObject
{
    Q_OBJECT

private:
    SandboxService m_service;
    std::unique_ptr<GlobleParam> m_param;
    std::unique_ptr<CountingInterfaceRecv> m_recv;

    // The path where the receiver puts the package; the cancel checks and the linked-folder test
    // both work from it.
    QString package() const { return QString::fromStdString(m_recv->updatePackagePath()); }

private slots:
    void initTestCase()
    {
        // The service must be running before any URL is built from resUrl.
        QVERIFY(m_service.start());
        m_param.reset(new GlobleParam);
        m_recv.reset(new CountingInterfaceRecv);
    }

    void cleanupTestCase()
    {
        // Removes the package the downloads left, then releases the receiver before the parameter
        // object, the reverse of creation order.
        QFile::remove(package());
        m_recv.reset();
        m_param.reset();
    }

    void noAddressSendsNothing()
    {
        m_param->setUpdateExeUrl(QString());
        m_recv->downloadUpdateExe();
        // Gives any asynchronous request time to reach the service, so zero counts mean nothing
        // was sent rather than not yet sent.
        QTest::qWait(200);
        QCOMPARE(m_recv->nSucceeded + m_recv->nFailed, 0);
        QCOMPARE(m_service.log().size(), 0u);
    }

    void cancelThenDownloadAgain()
    {
        // Created before any download starts, so a quit request at any point is caught.
        QSignalSpy aboutToQuit(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);
        m_param->setUpdateExeUrl(m_service.resUrl() + "/files/sample.bin?rate=1024");
        QSignalSpy first(m_recv.get(), &InterfaceProcBase::signal_SetUiData);
        m_recv->downloadUpdateExe();
        // value(0, 0) yields 0 on an empty list, so the && stops before last() is called on an
        // empty list.
        QTRY_VERIFY_WITH_TIMEOUT(progressOf(first).value(0, 0) > 0 && progressOf(first).last() >= 3,
                                 scaledMs(10000));
        m_recv->cancelDownloadUpdateExe();
        // A cancel is expected to be reported as exactly one failure.
        QTRY_COMPARE_WITH_TIMEOUT(m_recv->nFailed, 1, scaledMs(10000));
        QCOMPARE(first.last(), (QList<QVariant>{18, "update failed", 0})); // the prompt stops
        const QList<int> cancelled = progressOf(first);
        // If the check fails, the message shows how many percents arrived.
        QVERIFY2(strictlyRising(cancelled), qPrintable(QString::number(cancelled.size())));
        QVERIFY(cancelled.last() < 100);
        // Neither the finished package nor its partial file may remain after a cancel.
        QVERIFY(!QFile::exists(package()));
        QVERIFY(!QFile::exists(CacheFolder::partPathOf(package())));

        // The second try starts from 0 again and keeps nothing of the cancelled one.
        m_param->setUpdateExeUrl(m_service.resUrl() + "/files/sample.bin?rate=4096");
        // A fresh spy, so this list holds only the second try's emissions.
        QSignalSpy second(m_recv.get(), &InterfaceProcBase::signal_SetUiData);
        m_recv->downloadUpdateExe();
        QTRY_COMPARE_WITH_TIMEOUT(m_recv->nSucceeded, 1, scaledMs(20000));
        const QList<int> fresh = progressOf(second);
        QVERIFY(strictlyRising(fresh));
        QCOMPARE(fresh.last(), 100);
        QCOMPARE(sha256Of(package()), sha256Of(kSample));
        const Json::Value log = m_service.log();
        QVERIFY(log.size() >= 2);
        // The newest request carries no range header, so nothing from the cancelled bytes was
        // resumed.
        QVERIFY(!JsonRead::member(log[log.size() - 1], "headers").isMember("range"));

        // The client tells where the package is and does not close.
        QCOMPARE(second.last(), (QList<QVariant>{17, package(), 0}));
        for (const QList<QVariant>& args : second)
            QVERIFY(args.at(0).toInt() != 16);
        // Leaves time for a queued quit to be delivered before the count is read.
        QTest::qWait(100);
        QCOMPARE(aboutToQuit.count(), 0);
    }

    // A link planted as the package's folder leads nowhere: what it points at stays as it
    // was, and the package goes into a real folder.
    void linkedFolderLeavesOutsideAlone()
    {
        QTemporaryDir outside;
        QVERIFY(WebRecv::writeFileAtomically(outside.filePath("updatepack.exe"), "kept"));
        const QString qstrFolder = QFileInfo(package()).path();
        // Replaces the package folder with a symbolic link to the outside directory.
        QVERIFY(QDir(qstrFolder).removeRecursively() && QFile::link(outside.path(), qstrFolder));
        // Taken as a base because the earlier test already counted one success.
        const int nSucceeded = m_recv->nSucceeded;
        m_param->setUpdateExeUrl(m_service.resUrl() + "/files/sample.bin");
        m_recv->downloadUpdateExe();
        QTRY_COMPARE_WITH_TIMEOUT(m_recv->nSucceeded, nSucceeded + 1, scaledMs(20000));
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files), QStringList{"updatepack.exe"});
        QFile kept(outside.filePath("updatepack.exe"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
        QVERIFY(!QFileInfo(qstrFolder).isSymLink());
        QCOMPARE(sha256Of(package()), sha256Of(kSample));
    }
};

QTEST_GUILESS_MAIN(tst_UpdateChain)
#include "tst_UpdateChain.moc"
