// Downloads from the stand-in: progress, replacement of the target only on success,
// cancel and resume, overwrite from byte 0, redirects and missing files.
#include "SandboxClient.h"

#include "PublicModule/HttpCurl/httpBase/CacheFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <curl/curl.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// The sample file is read straight from the sandbox service folder so downloads can be compared
// with it.
const char* const kSample = QEL_BIN_DIR "/../sandbox/service/files/sample.bin";
// The user and group ID given to chown in the owner rows, so the planted path belongs to another
// user.
const uid_t kNobody = 65534;

QByteArray readAll(const QString& qstrPath)
{
    QFile file(qstrPath);
    // A missing or unreadable file reads as empty, so a comparison with an empty array also covers
    // a file that is absent.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class tst_DownloadE2E : public QObject
{
    Q_OBJECT

private:
    HTTPEvent_KX* downloadRecord(const QString& qstrPath, int nVariant = 2, int nMode = 1)
    {
        HTTPEvent_KX* pRecord = SandboxClient::record(REQUEST_FILE, "");
        // The interface is the service's resource URL plus the path and query, such as
        // /files/sample.bin?rate=8192.
        pRecord->m_strInterface = (m_client->service.resUrl() + qstrPath).toStdString();
        pRecord->m_strRelFolder = (m_dir.path() + "/dl").toStdString();
        pRecord->m_strFilePath = m_strTarget.toStdString();
        // m_nParam10 picks the variant and m_nParam2 the mode; per the data columns below, mode 1
        // fetches again and mode 0 keeps an existing target or resumes a part file.
        pRecord->m_nParam10 = nVariant;
        pRecord->m_nParam2 = nMode;
        pRecord->m_nParam1 = 0; // answered or not, no error files
        return pRecord;
    }

private slots:
    void init()
    {
        // Each test gets a fresh client, so its request log starts empty.
        m_client.reset(new SandboxClient);
        QVERIFY(m_client->start());
        // m_dir is a member made once for the whole object, so files from earlier tests remain;
        // each test removes or rewrites the target itself.
        QVERIFY(m_dir.isValid());
        m_strTarget = m_dir.path() + "/dl/target.bin";
    }
    void cleanup() { m_client.reset(); }

    void downloadReportsProgressAndReplacesTarget()
    {
        QDir().mkpath(m_dir.path() + "/dl");
        WebRecv::writeFileAtomically(m_strTarget, "old");
        // rate=8192 slows the answer so that several progress calls arrive before it ends.
        const ReportCopy report = m_client->run(downloadRecord("/files/sample.bin?rate=8192"));
        QVERIFY(report.bSuccess);
        QCOMPARE(report.strResult, std::string("下载成功"));
        QCOMPARE(readAll(m_strTarget), readAll(kSample));
        // The part file is gone once the download has replaced the target.
        QVERIFY(!QFile::exists(CacheFolder::partPathOf(m_strTarget)));
        const std::vector<std::int64_t> progress = m_client->recv->progressCopy();
        QVERIFY(progress.size() > 2);
        QCOMPARE(progress.back(), 100);
        // Progress never goes down and ends at exactly 100.
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
    }

    void cancelledDownloadKeepsOldFileAndResumes()
    {
        QDir().mkpath(m_dir.path() + "/dl");
        WebRecv::writeFileAtomically(m_strTarget, "old");
        // The receiver stops the transfer once progress reaches 25, so this run fails.
        m_client->recv->cancelAtPercent = 25;
        QVERIFY(!m_client->run(downloadRecord("/files/sample.bin?rate=2048")).bSuccess);
        QCOMPARE(readAll(m_strTarget), QByteArray("old"));
        // The part file holds what arrived before the stop: more than nothing and less than the
        // whole sample.
        const qint64 nPart = QFileInfo(CacheFolder::partPathOf(m_strTarget)).size();
        QVERIFY(nPart > 0);
        QVERIFY(nPart < readAll(kSample).size());

        // Keep mode, with the target gone, continues the part file.
        QFile::remove(m_strTarget);
        m_client->recv->cancelAtPercent = -1;
        m_client->recv->progress.clear();
        // Mode 0 with the target removed continues the part file, so progress starts at 25 or
        // above.
        QVERIFY(m_client->run(downloadRecord("/files/sample.bin?rate=8192", 2, 0)).bSuccess);
        QCOMPARE(readAll(m_strTarget), readAll(kSample));
        QVERIFY(m_client->recv->progressCopy().front() >= 25);
        const Json::Value entries = m_client->entries("/files/sample.bin");
        // The log has two requests, the cancelled one and the resume. The resume's Range header
        // asks from byte nPart onward, for example bytes=4096- when 4096 bytes were kept.
        QCOMPARE(entries.size(), 2u);
        QCOMPARE(JsonRead::getString(JsonRead::getObject(entries[1], "headers"), "range"),
                 "bytes=" + std::to_string(nPart) + "-");
    }

    void overwriteDiscardsStalePart_data()
    {
        QTest::addColumn<int>("mode");        // 1 fetches again, 0 resumes a part file
        QTest::addColumn<QString>("planted"); // what stands as the part file
        QTest::newRow("stale part") << 1 << "file";
        QTest::newRow("planted link") << 1 << "link";
        QTest::newRow("planted link, resumed") << 0 << "link";
        // Opening a FIFO for writing would wait for a reader for ever.
        QTest::newRow("planted FIFO, resumed") << 0 << "fifo";
        QTest::newRow("planted folder, resumed") << 0 << "folder";
        QTest::newRow("another user's part, resumed") << 0 << "owner";
        // The same at the folder of part files; a link there leads to a part file to resume.
        QTest::newRow("planted link as the parts folder, resumed") << 0 << "parts folder link";
        QTest::newRow("a file as the parts folder, resumed") << 0 << "parts folder file";
        QTest::newRow("another user's parts folder, resumed") << 0 << "parts folder owner";
    }
    void overwriteDiscardsStalePart()
    {
        QFETCH(int, mode);
        QFETCH(QString, planted);
        // The kind is the last word of the row's label, so "planted link" and "parts folder link"
        // both give link.
        const QString qstrKind = planted.section(' ', -1);
        // Only root can chown a file to another user, so the owner rows are skipped for anyone
        // else.
        if (qstrKind == "owner" && ::getuid() != 0)
            QSKIP("only root can give a file to another user");
        QFile::remove(m_strTarget);
        const QString qstrPart = CacheFolder::partPathOf(m_strTarget);
        const QString qstrParts = QFileInfo(qstrPart).path();
        const bool bFolder = planted.startsWith("parts folder");
        // What is planted goes either at the part file itself or at the folder that holds part
        // files.
        const QString qstrAt = bFolder ? qstrParts : qstrPart;
        const QByteArray at = QFile::encodeName(qstrAt);
        const QString qstrOther = m_dir.path() + "/other";
        // What a link leads to: a file, or a folder holding one named as the part file.
        const QString qstrDecoy = bFolder ? qstrOther + "/target.bin" : qstrOther;
        // Both the parts folder and the decoy folder are cleared first, whether they are files or
        // folder trees, since m_dir keeps them from earlier rows.
        for (const QString& qstrPlanted : {qstrParts, qstrOther}) {
            QFile::remove(qstrPlanted);
            QDir(qstrPlanted).removeRecursively();
        }
        // In folder rows other than owner, the parts folder itself is what gets planted, so only
        // the decoy folder is made; in the other rows the parts folder is made to hold the part
        // file.
        QVERIFY(QDir().mkpath(bFolder && qstrKind != "owner" ? qstrOther : qstrParts));
        const bool link = qstrKind == "link";
        if (qstrKind == "fifo")
            QCOMPARE(::mkfifo(at.constData(), 0600), 0);
        else if (qstrKind == "folder")
            QVERIFY(QDir().mkpath(qstrPart + "/inside"));
        else if (qstrKind == "owner")
            WebRecv::writeFileAtomically(qstrPart, QByteArray(1000, 'x'));
        else
            WebRecv::writeFileAtomically(link ? qstrDecoy : qstrAt, QByteArray(1000, 'x'));
        QVERIFY(!link || QFile::link(qstrOther, qstrAt));
        // In the "parts folder owner" row, at is the parts folder, so the folder changes owner and
        // the part file does not.
        QVERIFY(qstrKind != "owner" || ::chown(at.constData(), kNobody, kNobody) == 0);
        // Every row must still succeed, whatever stands at the planted path.
        QVERIFY(m_client->run(downloadRecord("/files/sample.bin", 2, mode)).bSuccess);
        QCOMPARE(readAll(m_strTarget), readAll(kSample));
        QVERIFY(!QFileInfo(m_strTarget).isSymLink());
        // Same mask as in the database tests: the finished target must be readable and writable by
        // its owner only.
        QCOMPARE(QFile::permissions(m_strTarget) & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // A link's target keeps its 1000 bytes untouched; for the other kinds no decoy file is
        // written, so it reads as empty.
        QCOMPARE(readAll(qstrDecoy), link ? QByteArray(1000, 'x') : QByteArray());
        const Json::Value entries = m_client->entries("/files/sample.bin");
        QCOMPARE(entries.size(), 1u);
        // A single request with no Range header shows that the planted part was never resumed.
        QVERIFY(!JsonRead::getObject(entries[0], "headers").isMember("range"));
    }

    // A body over the record's bound fails at once and is not fetched again: a picture
    // against the stand-in's 20 MiB answer, the update package's record with a small bound,
    // its length declared or not.
    void overBoundFailsAtOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<bool>("picture");
        // 8 << 20 is 8 MiB, below the 20 MiB answer; 1 << 20 is 1 MiB for the package rows, whose
        // answers must be larger than that.
        QTest::newRow("picture") << "/files/large.png" << qint64(8 << 20) << true;
        QTest::newRow("package") << "/files/sample.bin" << qint64(1 << 20) << false;
        QTest::newRow("package, no length") << "/files/sample.bin?chunked=1" << qint64(1 << 20)
                                            << false;
    }
    void overBoundFailsAtOnce()
    {
        QFETCH(QString, path);
        QFETCH(qint64, bound);
        QFETCH(bool, picture);
        Json::Value script;
        // The script makes the service answer its /files/large.png route in large mode.
        script["route"] = "/files/large.png";
        script["mode"] = "large";
        QVERIFY(m_client->service.script(script));
        QFile::remove(m_strTarget);
        HTTPEvent_KX* pRecord = downloadRecord(path);
        pRecord->m_nParam1 = 3;
        pRecord->m_nMaxBytes = bound;
        pRecord->m_bImageOnly = picture;
        const ReportCopy report = m_client->run(pRecord);
        QVERIFY(!report.bSuccess);
        QCOMPARE(report.nRequestError, int(CURLE_FILESIZE_EXCEEDED));
        // Exactly one logged request shows that the failure was not tried again.
        QCOMPARE(m_client->service.log().size(), 1u);
        QVERIFY(!QFile::exists(m_strTarget));
        QVERIFY(!QFile::exists(CacheFolder::partPathOf(m_strTarget)));
        // The .error file in the application folder is named after the reported interface with
        // each slash turned into an underscore, and it is removed so files do not pile up across
        // rows.
        QFile::remove(QCoreApplication::applicationDirPath() + "/" +
                      QString::fromStdString(report.strInterface).replace('/', '_') + ".error");
    }

    void plainVariantFollowsRedirect()
    {
        // Variant 1 follows the redirect to hello.txt.
        const ReportCopy report = m_client->run(downloadRecord("/redirect/hello.txt", 1));
        QVERIFY(report.bSuccess);
        QCOMPARE(readAll(m_strTarget), readAll(QEL_SOURCE_DIR "/sandbox/service/files/hello.txt"));
        QVERIFY(QDir(m_dir.path() + "/dl").exists());
    }

    void missingFileFailsAndLeavesTargetAlone()
    {
        QDir().mkpath(m_dir.path() + "/dl");
        WebRecv::writeFileAtomically(m_strTarget, "old");
        const ReportCopy report = m_client->run(downloadRecord("/files/missing.bin"));
        QVERIFY(!report.bSuccess);
        // A missing file fails with CURLE_HTTP_RETURNED_ERROR, and the old target stays as it was.
        QCOMPARE(report.nRequestError, int(CURLE_HTTP_RETURNED_ERROR));
        QCOMPARE(readAll(m_strTarget), QByteArray("old"));
        QVERIFY(!QFile::exists(CacheFolder::partPathOf(m_strTarget)));

        QFile::remove(m_strTarget);
        QVERIFY(!m_client->run(downloadRecord("/files/missing.bin")).bSuccess);
        QVERIFY(!QFile::exists(m_strTarget)); // no empty file a later run would keep
    }

    void keepModeSkipsExistingFileOnly()
    {
        QDir().mkpath(m_dir.path() + "/dl");
        WebRecv::writeFileAtomically(m_strTarget, "x");
        // In mode 0 an existing non-empty target is reported with its own result string, and no
        // request is sent.
        QCOMPARE(m_client->run(downloadRecord("/files/hello.txt", 2, 0)).strResult,
                 std::string("已下载"));
        QCOMPARE(m_client->service.log().size(), 0u);
        const QByteArray hello = readAll(QEL_SOURCE_DIR "/sandbox/service/files/hello.txt");
        // An empty target counts as missing, so it is fetched.
        WebRecv::writeFileAtomically(m_strTarget, "");
        QVERIFY(m_client->run(downloadRecord("/files/hello.txt", 2, 0)).bSuccess);
        QCOMPARE(readAll(m_strTarget), hello);
        // A folder in its place is no file: it goes, and the file comes.
        QVERIFY(QFile::remove(m_strTarget) && QDir().mkpath(m_strTarget + "/inside"));
        QVERIFY(m_client->run(downloadRecord("/files/hello.txt", 2, 0)).bSuccess);
        QCOMPARE(readAll(m_strTarget), hello);
    }

private:
    std::unique_ptr<SandboxClient> m_client;
    QTemporaryDir m_dir;
    QString m_strTarget;
};

QTEST_GUILESS_MAIN(tst_DownloadE2E)
#include "tst_DownloadE2E.moc"
