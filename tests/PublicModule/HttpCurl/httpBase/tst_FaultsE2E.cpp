// Faulty answers and unreachable hosts: each request ends in exactly one report, with the
// retries, pauses, error files and domain failover that follow from the failure.
#include "SandboxClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <curl/curl.h>

#include <climits>

// Each test gets its own SandboxClient, started in init and destroyed in cleanup, so a route
// scripted by one test never answers the next one.
class tst_FaultsE2E : public QObject
{
    Q_OBJECT

private:
    // Builds a REQUEST_NORMAL record for "/api/x" that allows nAttempts tries and carries one
    // parameter pair, so every test sends the same non-empty parameter list.
    HTTPEvent_KX* loginRecord(int nAttempts)
    {
        HTTPEvent_KX* pRecord = SandboxClient::record(REQUEST_NORMAL, "/api/x", nAttempts);
        pRecord->m_vetParams = {{"k", "v"}};
        return pRecord;
    }

private slots:
    void init()
    {
        m_client.reset(new SandboxClient);
        // If the sandbox cannot start, the test stops here, before any request is made.
        QVERIFY(m_client->start());
    }
    void cleanup() { m_client.reset(); }

    // Columns: the service's answer mode, the attempts allowed, the expected success flag, the
    // expected libcurl code (0 when the transfer itself completes), and how many requests the
    // service should log. Transport failures use up every attempt (2 allowed, 2 logged), while
    // answered ones stop after one. In the "large" row, 3 attempts are allowed but only 1 request
    // is expected.
    void faultyAnswerEndsInOneReport_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("transportError");
        QTest::addColumn<int>("requests");
        QTest::newRow("not json") << "nonjson" << 2 << false << 0 << 2;
        QTest::newRow("truncated") << "truncated" << 2 << false << int(CURLE_PARTIAL_FILE) << 2;
        QTest::newRow("closed") << "close" << 2 << false << int(CURLE_GOT_NOTHING) << 2;
        // 20 MiB, past the cap of an answer read into memory: as large again when asked again.
        QTest::newRow("large") << "large" << 3 << false << int(CURLE_FILESIZE_EXCEEDED) << 1;
        QTest::newRow("status 500") << "status" << 2 << true << 0 << 1;
        QTest::newRow("404 text with 200") << "404" << 2 << true << 0 << 1;
    }
    void faultyAnswerEndsInOneReport()
    {
        QFETCH(QString, mode);
        QFETCH(int, attempts);
        QFETCH(bool, success);
        QFETCH(int, transportError);
        QFETCH(int, requests);
        // Status and body are set for every row, but only the "status" row reads the body's code
        // back.
        Json::Value script;
        script["route"] = "/api/x";
        script["mode"] = mode.toStdString();
        script["status"] = 500;
        script["body"]["code"] = 9;
        QVERIFY(m_client->service.script(script));
        const ReportCopy report = m_client->run(loginRecord(attempts));
        // Delivers any report still queued, so a second report arriving after run returns would
        // still be counted.
        QCoreApplication::processEvents();
        QCOMPARE(m_client->recv->reports.size(), 1u);
        QCOMPARE(report.bSuccess, success);
        QCOMPARE(report.nRequestError, transportError);
        // Counts the requests the service logged on the route, which is the number of attempts
        // actually made.
        QCOMPARE(m_client->entries("/api/x").size(), unsigned(requests));
        if (mode == "status")
            QCOMPARE(report.nParam1, 9);
        if (mode == "404")
            QCOMPARE(report.nParam1, -1);
    }

    // The file is named from the address, control characters, line and paragraph separators
    // and the marks that turn the direction of text replaced as "/" is, and is written in
    // place of a link at its name, never through it. A name too long for a file is cut to fit.
    void failedRequestLeavesItsBodyInAnErrorFile_data()
    {
        // Each row gives the route requested, the expected file name after the service address,
        // whether a link is planted at that name first, and the bytes the file must hold.
        QTest::addColumn<QByteArray>("route");
        QTest::addColumn<QString>("name"); // after the address
        QTest::addColumn<bool>("link");
        QTest::addColumn<QByteArray>("body");
        const QByteArray notJson("<html>not json</html>");
        const QByteArray badAddress("URL using bad/illegal format or missing URL");
        QTest::newRow("not json") << QByteArray("/api/x") << "_api_x.error" << false << notJson;
        QTest::newRow("a link at its name")
            << QByteArray("/api/x") << "_api_x.error" << true << notJson;
        // The newline, 0x01 and 0x7f each become one underscore, giving three. The row's body is
        // libcurl's text for a refused address, because the request never reaches the service.
        QTest::newRow("control characters in the address")
            << QByteArray("/api/x\n\x01\x7f") << "_api_x___.error" << false << badAddress;
        // The first nine characters are expected as underscores: three C1 controls, two separators
        // and four direction marks. The last three, two no-break spaces and U+206A, are expected
        // unchanged.
        const QString qstrHidden = QString::fromUtf8(
            "\u0080\u0085\u009f\u2028\u2029\u202a\u202e\u2066\u2069\u00a0\u202f\u206a");
        QTest::newRow("C1 controls, separators and direction marks in the address")
            << ("/api/x?" + qstrHidden).toUtf8()
            << QString::fromUtf8("_api_x?_________\u00a0\u202f\u206a.error") << false
            << notJson;
        // With the prefix, 300 'q's go past NAME_MAX, so this row checks that the written file is
        // cut to fit.
        QTest::newRow("a name over 255 bytes")
            << "/api/x?" + QByteArray(300, 'q') << "_api_x?" + QString(300, 'q') + ".error"
            << false << notJson;
    }

    void failedRequestLeavesItsBodyInAnErrorFile()
    {
        QFETCH(QByteArray, route);
        QFETCH(QString, name);
        QFETCH(bool, link);
        QFETCH(QByteArray, body);
        Json::Value script;
        script["route"] = "/api/x";
        script["mode"] = "nonjson";
        QVERIFY(m_client->service.script(script));
        // The full expected name is the service URL plus the name with every '/' turned into '_'.
        // The startsWith check ties it to the loopback service, so the filter can only match this
        // test's file.
        QString qstrName = m_client->service.apiUrl() + name;
        qstrName.replace('/', '_');
        QVERIFY(qstrName.startsWith("http:__127.0.0.1:"));
        // One that does not fit is found by its start.
        const QStringList filter{QFile::encodeName(qstrName).size() > NAME_MAX
                                     ? qstrName.left(100) + "*.error"
                                     : qstrName};
        QDir program(QCoreApplication::applicationDirPath());
        // Old files left by earlier runs are deleted, so the single entry expected below can only
        // come from this run.
        for (const QString& qstrOld : program.entryList(filter, QDir::Files | QDir::System))
            QVERIFY(program.remove(qstrOld));
        QTemporaryDir outside;
        if (link)
            QVERIFY(QFile::link(outside.filePath("decoy"), program.filePath(qstrName)));
        HTTPEvent_KX* pRecord = loginRecord(1);
        pRecord->m_strInterface = route.toStdString();
        // One attempt, and the route comes from m_strInterface rather than the scripted "/api/x".
        QVERIFY(!m_client->run(pRecord).bSuccess);
        const QStringList written = program.entryList(filter, QDir::Files | QDir::System);
        QCOMPARE(written.size(), 1);
        const QString qstrPath = program.filePath(written[0]);
        // The file must replace the link, not be written through it. The decoy is never created.
        QVERIFY(!QFileInfo(qstrPath).isSymLink());
        QVERIFY(!QFile::exists(outside.filePath("decoy")));
        QFile file(qstrPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), body);
        // Deleted so the next row and the next run start clean.
        file.remove();
    }

    void hungServerIsEndedByTheTimeout()
    {
        Json::Value script;
        script["route"] = "/api/x";
        script["mode"] = "hang";
        QVERIFY(m_client->service.script(script));
        QElapsedTimer timer;
        timer.start();
        const ReportCopy report = m_client->run(loginRecord(1));
        QVERIFY(!report.bSuccess);
        QCOMPARE(report.nRequestError, int(CURLE_OPERATION_TIMEDOUT));
        // The bounds accept a single attempt ending between 20 and 26 seconds after it began.
        QVERIFY(timer.elapsed() >= 20000);
        QVERIFY(timer.elapsed() < 26000);
    }

    void threeFailedLookupsWalkThroughTheStandbys()
    {
        WebInterface* pRunner = WebInterface::GetInstance();
        // Every domain ends in .invalid, a reserved name that never resolves, so every lookup
        // fails without depending on the network.
        pRunner->SetStandbyDomains(DOMAIN_LOGIN,
                                   {"http://s1.invalid", "http://s2.invalid", "http://s3.invalid"});
        m_client->recv->SetLoginDomian("http://main.invalid");
        QElapsedTimer timer;
        timer.start();
        const ReportCopy report = m_client->run(loginRecord(3));
        // Three attempts spend at least 900 ms in pauses between them.
        QVERIFY(timer.elapsed() >= 900);
        QVERIFY(!report.bSuccess);
        QCOMPARE(report.nRequestError, int(CURLE_COULDNT_RESOLVE_HOST));
        QCOMPARE(m_client->recv->reports.size(), 1u);
        // The three failures move the login domain along the standbys, so it ends on s3 and the
        // standby list is used up. The error file removed below carries s3's name, the domain in
        // place when it is written.
        QCOMPARE(m_client->recv->GetLoginDomian(), std::string("http://s3.invalid"));
        QVERIFY(pRunner->GetStandbyDomains(DOMAIN_LOGIN).empty());
        QFile::remove(QCoreApplication::applicationDirPath() + "/http:__s3.invalid_api_x.error");
    }

    void failoverReachesTheStandbyService()
    {
        WebInterface* pRunner = WebInterface::GetInstance();
        // The only VIP standby is the service's second listener, so the first attempt fails on the
        // unresolvable main domain and the second one reaches the service.
        pRunner->SetStandbyDomains(DOMAIN_VIP, {m_client->service.resUrl().toStdString()});
        m_client->recv->SetVipDomian("http://vip.invalid");
        HTTPEvent_KX* pRecord = loginRecord(2);
        pRecord->m_DomainType = DOMAIN_VIP;
        const ReportCopy report = m_client->run(pRecord);
        QVERIFY(report.bSuccess);
        QCOMPARE(report.strDomain, m_client->service.resUrl().toStdString());
        QCOMPARE(m_client->recv->GetVipDomian(), m_client->service.resUrl().toStdString());
        const Json::Value entries = m_client->entries("/api/x");
        QCOMPARE(entries.size(), 1u);
        // The only logged entry came in through the "res" listener, which proves the answer came
        // through the standby.
        QCOMPARE(JsonRead::getString(entries[0], "listener"), std::string("res"));
    }

private:
    std::unique_ptr<SandboxClient> m_client;
};

QTEST_GUILESS_MAIN(tst_FaultsE2E)
#include "tst_FaultsE2E.moc"
