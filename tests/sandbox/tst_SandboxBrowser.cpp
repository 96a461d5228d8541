// The stand-in outside browser: its start, the configuration file it writes, how it checks
// bodies, and what a reset restores.
#include "SandboxBrowser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The parse result is ignored, so text that does not parse shows up as failed comparisons on
// missing members rather than here.
Json::Value parsed(const QByteArray& text)
{
    Json::Value value;
    JsonRead::parse(text.toStdString(), value);
    return value;
}

} // namespace

// One browser process serves every test. It is started once in initTestCase with its configuration
// under a temporary home, and reset before each test so updates and log entries from earlier tests
// are gone.
class tst_SandboxBrowser : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    SandboxBrowser m_browser;

    // Posts body to path and parses the answer; status receives the HTTP code.
    Json::Value post(const QString& path, const QByteArray& body, int* status)
    {
        return parsed(m_browser.request("POST", path, body, status));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_browser.start({"--config-home", m_home.path()}));
    }

    void init() { m_browser.reset(); }

    void startsAndAnnouncesItsAddress()
    {
        // Start writes a configuration file under the given home, and its localServerAddress must
        // equal the URL this helper sends to.
        QFile config(m_home.path() + "/bitbrowser/config.json");
        QVERIFY(config.open(QIODevice::ReadOnly));
        QCOMPARE(parsed(config.readAll())["localServerAddress"].asString(),
                 m_browser.url().toStdString());

        // Each set of options is wrong in one way (a port out of range, an unknown option, a
        // profiles file that does not exist) and must make the program exit with code 2.
        for (const QStringList& args :
             {QStringList{"--port", "70000"}, QStringList{"--bogus", "1"},
              QStringList{"--port", "0", "--profiles", m_home.path() + "/none.json"}}) {
            QProcess bad;
            bad.start(QEL_BIN_DIR "/sandbox-browser", args);
            QVERIFY(bad.waitForFinished(scaledMs(3000)));
            QCOMPARE(bad.exitCode(), 2);
        }
    }

    void checksBodies_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("msg"); // empty: success

        // A valid update body; the rows below each corrupt one field with replace, e.g. turning
        // the port into text or the id's last digits into an id the browser does not know.
        const QByteArray update = R"({"browserFingerPrint": {}, "clearCookiesBeforeLaunch": false,
            "host": "127.0.0.1", "id": "5f0d3c2a9b7e4f61a2c8d4e6b1a30002", "port": 5001,
            "proxyMethod": 2, "proxyType": "socks5"})";
        // health is posted with an empty body and still succeeds.
        QTest::newRow("health") << "/health" << QByteArray() << "";
        QTest::newRow("list") << "/browser/list" << QByteArray(R"({"page": 0, "pageSize": 100})")
                              << "";
        QTest::newRow("list, not JSON") << "/browser/list" << QByteArray("page=0")
                                        << "the body is not a JSON object";
        QTest::newRow("list, no pageSize") << "/browser/list" << QByteArray(R"({"page": 0})")
                                           << "missing field pageSize";
        QTest::newRow("update") << "/browser/update" << update << "";
        QTest::newRow("update, port as text")
            << "/browser/update" << QByteArray(update).replace("5001", "\"5001\"")
            << "missing field port";
        QTest::newRow("update, unknown id")
            << "/browser/update" << QByteArray(update).replace("30002", "39999")
            << "unknown browser id 5f0d3c2a9b7e4f61a2c8d4e6b1a39999";
        QTest::newRow("close") << "/browser/close"
                               << QByteArray(R"({"id": "5f0d3c2a9b7e4f61a2c8d4e6b1a30001"})") << "";
        QTest::newRow("open, no id") << "/browser/open" << QByteArray("{}") << "missing field id";
        QTest::newRow("open, unknown id") << "/browser/open" << QByteArray(R"({"id": "x"})")
                                          << "unknown browser id x";
    }

    void checksBodies()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, msg);
        int status = 0;
        const Json::Value answer = post(path, body, &status);
        // Every check answers HTTP 200; a failure shows only in success and msg.
        QCOMPARE(status, 200);
        QCOMPARE(answer["success"].asBool(), msg.isEmpty());
        QCOMPARE(answer["msg"].asString(), msg.toStdString());
        // Exactly one log entry since init's reset shows each request is logged once and reset
        // empties the log.
        QCOMPARE(m_browser.log().size(), 1u);
    }

    void updateShowsInTheListUntilReset()
    {
        QTemporaryDir dir;
        QFile file(dir.path() + "/profiles.json");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"([{"id": "a", "seq": 1, "name": "A"}, {"id": "b", "seq": 2, "name": ""}])");
        file.close();
        SandboxBrowser browser;
        // A second browser loads its own two-profile file, so the counts below depend only on that
        // file.
        QVERIFY(browser.start({"--profiles", file.fileName()}));
        int status = 0;
        const auto list = [&](int page, int size) {
            const QByteArray body =
                QString(R"({"page": %1, "pageSize": %2})").arg(page).arg(size).toUtf8();
            return parsed(browser.request("POST", "/browser/list", body, &status))["data"]["list"];
        };
        QCOMPARE(list(0, 100).size(), 2u);
        // Pages count from 0: page 1 of size 1 is the second profile "b", and page 1 of size 100
        // is empty.
        QCOMPARE(list(1, 1)[0]["id"].asString(), std::string("b"));
        QCOMPARE(list(1, 100).size(), 0u);

        browser.request("POST", "/browser/update",
                        R"({"browserFingerPrint": {}, "clearCookiesBeforeLaunch": true,
                            "host": "127.0.0.1", "id": "b", "port": 6001, "proxyMethod": 2,
                            "proxyType": "socks5"})",
                        &status);
        // The update adds port 6001 to profile b, the second in the list; the reset removes it
        // again.
        QCOMPARE(list(0, 100)[1]["port"].asInt(), 6001);
        browser.reset();
        QVERIFY(!list(0, 100)[1].isMember("port"));
        QCOMPARE(browser.log().size(), 1u); // the list after the reset
        QVERIFY(browser.stop()); // SIGTERM: exit code 0
    }

    void scriptsAnswerFirst()
    {
        Json::Value script;
        script["route"] = "/browser/open";
        script["mode"] = "status";
        script["status"] = 503;
        script["body"] = "busy";
        // times 1 limits the script to a single answer, after which the route's normal handler
        // replies with 200.
        script["times"] = 1;
        QVERIFY(m_browser.script(script));
        int status = 0;
        QCOMPARE(m_browser.request("POST", "/browser/open", "{}", &status), QByteArray("busy"));
        QCOMPARE(status, 503);
        post("/browser/open", "{}", &status);
        QCOMPARE(status, 200);
        // A route the browser does not know answers 404.
        m_browser.request("POST", "/browser/nothing", "{}", &status);
        QCOMPARE(status, 404);
    }
};

QTEST_GUILESS_MAIN(tst_SandboxBrowser)
#include "tst_SandboxBrowser.moc"
