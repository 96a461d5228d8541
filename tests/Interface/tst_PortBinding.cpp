// Binding exits to local ports through the client's transport. The stand-in service plays
// both the service ("/api/client/check_ip") and the engine's API ("/api/set_port_session"),
// with scripted answers, and its log shows what each request carried. Ports held by another
// program are refused by the stand-in engine itself, on a range of its own.
#include "CountingInterfaceRecv.h"
#include "EngineTestKit.h"
#include "SandboxService.h"

#include "DataManager/Proxy/ProxyManager.h"
#include "DataManager/Sqllite/MySqllite.h"
#include "Interface/GlobleParam.h"
#include "Interface/ProxyGoProxy.h"
#include "PublicModule/HttpCurl/features/Encryption.h"

#include <QDateTime>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr int kWaitMs = 10000 * QEL_TIME_FACTOR;
// First port of the pool that init() lays out for every test: with setPortNumber(20) it spans
// 30000..30019, which is why bindings name "30001", "30003" and so on.
constexpr int kBegin = 30000;
const char* const kBindRoute = "/api/set_port_session";
const char* const kCheckRoute = "/api/client/check_ip";
// The one buy_time format used both by the helpers below and by the data rows handed to
// isBoughtWithinDay.
const char* const kBuyTimeFormat = "yyyy-MM-dd hh:mm:ss";

// Builds one scripted reply for the sandbox: requests to szRoute get HTTP 200 with this body in
// "body" mode; nTimes fills the script's "times" field, and every caller here passes -1.
Json::Value answerScript(const char* szRoute, const Json::Value& body, int nTimes)
{
    Json::Value script;
    script["route"] = szRoute;
    script["mode"] = "body";
    script["body"] = body;
    script["status"] = 200;
    script["times"] = nTimes;
    return script;
}

// Reply body with a code and a message; code 0 is what the accepting rows use, and on a refused
// 24-hour check the msg ("expired") comes back as the UI 40 text.
Json::Value answer(int nCode, const char* szMsg)
{
    Json::Value body;
    body["code"] = nCode;
    body["msg"] = szMsg;
    return body;
}

// An exit as the line list gives it; "server_port" comes as a number.
Json::Value exitRecord(int n, int nPlan, const char* szCity)
{
    Json::Value record;
    record["ip"] = "10.9.0." + std::to_string(n);
    record["ip_time_type"] = std::to_string(nPlan);
    record["country"] = "US";
    record["city"] = szCity;
    record["continent"] = "North America";
    record["region"] = "r1";
    record["sn"] = "SN" + std::to_string(n);
    record["server"] = "s1";
    record["server_port"] = 7000;
    return record;
}

QString buyTimeAgo(qint64 nSeconds)
{
    // Works from the current clock, so a negative nSeconds gives a time in the future; the "bought
    // in the future" row uses -3600 for this.
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - nSeconds)
        .toString(kBuyTimeFormat);
}

QString formField(const Json::Value& entry, const char* szKey)
{
    const Json::Value& value = JsonRead::member(JsonRead::member(entry, "form"), szKey);
    return value.isString() ? QString::fromStdString(value.asString()) : QStringLiteral("<none>");
}

// The port "open_port" names, decoded; "<none>" without it.
QString openPort(const Json::Value& entry)
{
    const QString qstrEncoded = formField(entry, "open_port");
    // The sentinel is checked first so that an absent open_port is never passed to decode.
    if (qstrEncoded == QLatin1String("<none>"))
        return qstrEncoded;
    // A reused binding sends the port encoded, so the decoded text is what gets compared with the
    // plain "port" field.
    return QString::fromStdString(Encryption::GetInstance()->decode(qstrEncoded.toStdString()));
}

QStringList uiTexts(const QSignalSpy& spy, int nType)
{
    // Keeps argument 1 (the text) of each spied message whose argument 0 equals nType, in emission
    // order.
    QStringList texts;
    for (const QList<QVariant>& message : spy) {
        if (message[0].toInt() == nType)
            texts << message[1].toString();
    }
    return texts;
}

} // namespace

class tst_PortBinding : public QObject
{
    Q_OBJECT

private:
    // Made the working directory in initTestCase, so the sqlite files that createMySqllite writes
    // land inside it and are removed with it.
    QTemporaryDir m_dir;
    SandboxService m_service;
    std::unique_ptr<GlobleParam> m_param;
    std::unique_ptr<CountingInterfaceRecv> m_recv;
    // Started lazily by useEngine and then reused by every later test that calls it; it is
    // terminated only in cleanupTestCase.
    TestChildProcess m_engine;
    // First port of the engine's own range; stays 0 until useEngine has run once.
    int m_nEngineRange = 0;
    int m_nEngineApiPort = 0;
    ProxyManager& proxies() { return *ProxyManager::GetInstance(); }

    // Every test checks this before reading the sandbox log or the tables, so its asserts see the
    // requests and rows that the settle waited for.
    bool settle() { return m_recv->settle(kWaitMs); }

    // The requests to one route, in arrival order.
    QList<Json::Value> requests(const char* szRoute)
    {
        QList<Json::Value> entries;
        // Exact match on "path"; init() resets the sandbox, so these lists only hold the current
        // test's requests.
        for (const Json::Value& entry : m_service.log()) {
            if (JsonRead::getString(entry, "path") == szRoute)
                entries << entry;
        }
        return entries;
    }

    QString addOnline(int n, int nPlan, const char* szCity = "New York")
    {
        // A one-element array, because addDataByJsonArray takes a page of records.
        Json::Value records(Json::arrayValue);
        records.append(exitRecord(n, nPlan, szCity));
        // As a further page, so the rows filed before stay.
        proxies().addDataByJsonArray(records, Proxy_Online, 10);
        return QString::fromStdString(WebRecv::encode_to_md5(
            "bind_user" + JsonRead::getString(exitRecord(n, nPlan, szCity), "ip")));
    }

    // A today row of an online exit, as an earlier binding left it.
    TodayList* addToday(const QString& qstrKey, const QString& qstrBuyTime)
    {
        // Precondition: addOnline must already have filed an exit under qstrKey, since the online
        // row is used without a check.
        const ProxyDataBase* pOnline = proxies().getListDataByKey(qstrKey, Proxy_Online);
        auto* pRow = new TodayList;
        pRow->setSession(qstrKey);
        pRow->setIp(pOnline->getIp());
        pRow->setIpTimeType(pOnline->getIpTimeType());
        QJsonObject line = pOnline->getqjsonLine();
        // The buy_time is written into the line JSON as well as into BuyTime, so the two agree
        // just as singleBinding asserts for rows the binding itself creates.
        line.insert("buy_time", qstrBuyTime);
        pRow->setqjsonLine(line);
        pRow->setLine("encoded-line");
        pRow->setBuyTime(qstrBuyTime);
        // The row is handed to the manager; the returned pointer lets a test set its port
        // afterwards, as rebindFreesTheOldPort and reannouncedPortsAreServedOrLetGo do.
        proxies().addData(pRow);
        return pRow;
    }

    // Looks the port up by its decimal text in the pool; callers dereference the result directly,
    // so n must lie inside the current pool.
    Port* port(int n) { return proxies().getPortDataByKey(QString::number(n), Proxy_Port); }

    // The stand-in engine on a free range, started once; binding requests go to it and the
    // pool covers its range. Returns the range's first port, 0 on failure.
    int useEngine()
    {
        // Only the first call starts the engine; later calls skip to repointing the API and the
        // pool.
        if (m_engine.state() == QProcess::NotRunning) {
            // Picks 20 consecutive free ports, matching -proxy_port_num=20 below, so the pool and
            // the engine's range are the same block.
            m_nEngineRange = freeRange(20, 20000, 29900); // below the scripted range and the ephemeral ports
            m_nEngineApiPort = freePort();
            m_engine.start(QStringLiteral(QEL_BIN_DIR "/run/qeldrive"),
                           {QString("-api_port=%1").arg(m_nEngineApiPort), "-user=bind_user",
                            "-pwd=engine-pass", QString("-proxy_port_start=%1").arg(m_nEngineRange),
                            "-proxy_port_num=20", "-intranet_ip=127.0.0.1",
                            QString("-sync_udp_port=%1").arg(freePort()),
                            "-mac_adds=", "-client_api_port=0"});
            QTcpSocket api;
            // Polls at most 100 times, a 50 ms wait plus up to 200 ms to connect each time, so a
            // slow engine gets about 25 s before the helper returns 0 and the caller's nBegin > 0
            // check fails.
            for (int n = 0; n < 100 && api.state() != QAbstractSocket::ConnectedState; ++n) {
                QTest::qWait(50);
                api.connectToHost(QHostAddress::LocalHost, quint16(m_nEngineApiPort));
                api.waitForConnected(200);
            }
            if (api.state() != QAbstractSocket::ConnectedState)
                return 0;
        }
        // Repointed on every call because init() points the engine API back at the sandbox before
        // each test.
        ProxyGoProxy::GetInstance()->setApiPort(m_nEngineApiPort);
        // The begin port is set before refreshPortByUser, so the pool is rebuilt over the engine's
        // range instead of kBegin's.
        m_param->setBeginPort(m_nEngineRange);
        proxies().refreshPortByUser();
        return m_nEngineRange;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(m_dir.path()));
        QVERIFY(m_service.start());
        m_param.reset(new GlobleParam);
        m_recv.reset(new CountingInterfaceRecv);
        // The login and vip domains both point at the sandbox, so every service call shows up in
        // its log.
        m_recv->SetLoginDomian(m_service.apiUrl().toStdString());
        m_recv->SetVipDomian(m_service.apiUrl().toStdString());
        m_recv->SetLocalDomian("http://127.0.0.1");
        m_recv->SetTestServer(true); // the verify pages are files of the test endpoint
        // By default engine requests such as set_port_session also go to the sandbox, where they
        // are scripted and logged; useEngine and some tests repoint this.
        ProxyGoProxy::GetInstance()->setApiPort(m_service.apiPort());
        m_param->SetUsername("bind_user");
        // Opens the database for the same user name that was just set on the parameters.
        MySqllite::GetInstance()->createMySqllite("bind_user", 0);
    }
    void cleanupTestCase()
    {
        // Settles first so that no request is still running while the engine and the singletons
        // are torn down.
        QVERIFY(settle());
        m_engine.terminate();
        m_engine.waitForFinished(scaledMs(3000));
        // The receiver is released before the singletons are deleted.
        m_recv.reset();
        delete ProxyGoProxy::GetInstance();
        delete ProxyManager::GetInstance();
        m_param.reset();
    }
    void init()
    {
        // Settling before the reset keeps late requests from the previous test out of this test's
        // log.
        QVERIFY(settle());
        m_service.reset();
        // Undoes any repointing by useEngine, failedTransfersAreReported or the "engine gone" row.
        ProxyGoProxy::GetInstance()->setApiPort(m_service.apiPort());
        m_param->setBeginPort(kBegin);
        m_param->setPortNumber(20);
        // Balances are generous, so only tests that lower one on purpose reach a refusal.
        m_param->setIpNums(100);
        m_param->setDayIpNums(100);
        m_param->setStaticIpNums(100);
        proxies().addPortData(kBegin, 20);
    }
    void cleanup()
    {
        QVERIFY(settle());
        // Rows are cleared because addOnline gives the same key for the same n in every test.
        proxies().clearAllData(0);
    }

    void buyTimeWithinADay_data()
    {
        QTest::addColumn<QString>("qstrBuyTime");
        QTest::addColumn<bool>("bToday");
        // A fixed "now" is passed to isBoughtWithinDay, so the rows do not depend on the clock.
        const qint64 nNow = 1765000000;
        auto ago = [nNow](qint64 n) {
            return QDateTime::fromSecsSinceEpoch(nNow - n).toString(kBuyTimeFormat);
        };
        QTest::newRow("just bought") << ago(0) << true;
        // The bound is inclusive: exactly 86400 s ago still counts as within the day, while 86401
        // s does not.
        QTest::newRow("86400 s") << ago(86400) << true;
        QTest::newRow("86401 s") << ago(86401) << false;
        // One second ahead is already rejected, so a future buy time never counts as today.
        QTest::newRow("in the future") << ago(-1) << false;
        // An empty or unparsable text is never within the day.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("malformed") << QString("yesterday") << false;
    }
    void buyTimeWithinADay()
    {
        QFETCH(QString, qstrBuyTime);
        QFETCH(bool, bToday);
        QCOMPARE(InterfacePost::isBoughtWithinDay(qstrBuyTime, 1765000000u), bToday);
    }

    // One engine request per binding, with the fields of its plan; a today row bought
    // within a day is reused (open_port, nothing spent), an older or future one bought anew.
    void singleBinding_data()
    {
        QTest::addColumn<int>("nPlan");
        QTest::addColumn<QString>("qstrCity");
        QTest::addColumn<qint64>("nBoughtAgo"); // -1: not in today's list
        QTest::addColumn<QString>("qstrArea");
        QTest::addColumn<QString>("qstrServerPort");
        QTest::addColumn<QString>("qstrUseType");
        QTest::addColumn<bool>("bReuse");
        // Area trace: country "US", city "New York" without its space gives "NewYork", continent
        // "North America" gives "NorthAmerica", so the result is "US-NewYork-NorthAmerica"; plans
        // 1 and 11 send no server_port and plan 1 sends no use_type.
        QTest::newRow("online") << 1 << "New York" << qint64(-1) << "US-NewYork-NorthAmerica"
                                << "<none>"
                                << "<none>" << false;
        // Plan 6 with an empty city sends "random" in its place and ends the area with the country
        // rather than the continent; its server_port is sent but empty, and its use_type is "2".
        QTest::newRow("static, no city") << 6 << "" << qint64(-1) << "US-random-US"
                                         << ""
                                         << "2" << false;
        QTest::newRow("traffic") << 11 << "Austin" << qint64(-1) << "US-Austin-NorthAmerica"
                                 << "<none>"
                                 << "3" << false;
        QTest::newRow("today, 100 s") << 1 << "New York" << qint64(100) << "US-NewYork-NorthAmerica"
                                      << "<none>"
                                      << "<none>" << true;
        // A reused row keeps the empty city as it is, so the area has two dashes in a row instead
        // of "random".
        QTest::newRow("today, reuse keeps an empty city")
            << 1 << "" << qint64(100) << "US--NorthAmerica"
            << "<none>"
            << "<none>" << true;
        // 86460 s is a day and a minute, past the inclusive bound, so the row is bought anew.
        QTest::newRow("today, a day and a minute")
            << 1 << "New York" << qint64(86460) << "US-NewYork-NorthAmerica"
            << "<none>"
            << "<none>" << false;
        QTest::newRow("today, bought in the future")
            << 1 << "New York" << qint64(-3600) << "US-NewYork-NorthAmerica"
            << "<none>"
            << "<none>" << false;
    }
    void singleBinding()
    {
        QFETCH(int, nPlan);
        QFETCH(QString, qstrCity);
        QFETCH(qint64, nBoughtAgo);
        QFETCH(QString, qstrArea);
        QFETCH(QString, qstrServerPort);
        QFETCH(QString, qstrUseType);
        QFETCH(bool, bReuse);
        // A positive traffic balance lets plan 11 through the client-side balance check.
        m_param->setRealTrafficPlanNums(5.0f);
        QVERIFY(m_service.script(answerScript(kBindRoute, answer(0, "success"), -1)));
        const QString qstrKey = addOnline(1, nPlan, qstrCity.toUtf8().constData());
        const bool bInToday = nBoughtAgo != -1;
        if (bInToday)
            addToday(qstrKey, buyTimeAgo(nBoughtAgo));
        const int enumType = bInToday ? Proxy_Today : Proxy_Online;
        QSignalSpy ui(m_recv.get(), &InterfaceRecv::signal_SetUiData);
        // 30003 is kBegin + 3, inside the pool that init() made.
        proxies().bindPortBySession(qstrKey, "30003", enumType);
        QVERIFY(settle());

        const QList<Json::Value> sent = requests(kBindRoute);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(formField(sent[0], "session_id"), qstrKey);
        QCOMPARE(formField(sent[0], "port"), QString("30003"));
        QCOMPARE(formField(sent[0], "ip"), QString("10.9.0.1"));
        QCOMPARE(formField(sent[0], "sn"), QString("SN1"));
        QCOMPARE(formField(sent[0], "time_type"), QString::number(nPlan));
        QCOMPARE(formField(sent[0], "area"), qstrArea);
        QCOMPARE(formField(sent[0], "server_port"), qstrServerPort);
        QCOMPARE(formField(sent[0], "use_type"), qstrUseType);
        // Only a reused row carries open_port; a new purchase sends none.
        QCOMPARE(openPort(sent[0]), bReuse ? QString("30003") : QString("<none>"));
        // Type 126 reports the plan only when something is bought, so a reuse leaves it empty.
        QCOMPARE(uiValues(ui, 126), bReuse ? QList<int>{} : QList<int>{nPlan});
        // Type 24 echoes the list the binding started from.
        QCOMPARE(uiValues(ui, 24), QList<int>{enumType});

        const auto* pToday =
            static_cast<TodayList*>(proxies().getListDataByKey(qstrKey, Proxy_Today));
        QVERIFY(pToday);
        QCOMPARE(pToday->getPort(), QString("30003"));
        QCOMPARE(pToday->getBuyType(), 1);
        QCOMPARE(pToday->getqjsonLine().value("buy_time").toString(), pToday->getBuyTime());
        QVERIFY(port(30003)->getUsed());
        QCOMPARE(port(30003)->getSession(), qstrKey);
        // Only a new today row is uploaded: one batch of one item that carries the IP.
        const QList<Json::Value> uploads = requests("/api/client/batch_save_todaylist");
        // A reused row was filed earlier, so only a new purchase triggers an upload.
        QCOMPARE(uploads.size(), bInToday ? 0 : 1);
        if (!bInToday) {
            Json::Value items;
            // The batch's "data" form field is JSON text holding the uploaded items.
            QVERIFY(JsonRead::parse(formField(uploads[0], "data").toStdString(), items));
            QCOMPARE(items.size(), 1u);
            QCOMPARE(JsonRead::getString(items[0], "ip"), std::string("10.9.0.1"));
        }
    }

    // A move the engine accepted frees the old port there as well; a refused move or the
    // same port frees nothing and keeps the pairing.
    void rebindFreesTheOldPort_data()
    {
        QTest::addColumn<int>("nCode");
        QTest::addColumn<QString>("qstrNewPort");
        QTest::addColumn<QStringList>("freed");
        // An accepted move from 30001 to 30003 sends one del_port_session for 30001.
        QTest::newRow("moved") << 0 << "30003" << QStringList{"30001"};
        // Code 1 refuses the move, so nothing is freed and the pairing stays on 30001.
        QTest::newRow("refused") << 1 << "30003" << QStringList{};
        // Rebinding to the port it already holds frees nothing.
        QTest::newRow("same port") << 0 << "30001" << QStringList{};
    }
    void rebindFreesTheOldPort()
    {
        QFETCH(int, nCode);
        QFETCH(QString, qstrNewPort);
        QVERIFY(m_service.script(answerScript(kBindRoute, answer(nCode, "refused"), -1)));
        // The delete route is scripted so that the frees reach the log and can be counted.
        QVERIFY(m_service.script(answerScript("/api/del_port_session", answer(0, "success"), -1)));
        const QString qstrKey = addOnline(1, 1);
        TodayList* pToday = addToday(qstrKey, buyTimeAgo(100));
        pToday->setPort("30001");
        // Pairs the key with 30001 before the move, as an earlier binding would have.
        proxies().updatePortBind(qstrKey, "30001", {}, 1);
        proxies().bindPortBySession(qstrKey, qstrNewPort, Proxy_Today);
        QVERIFY(settle());
        QStringList freed;
        for (const Json::Value& entry : requests("/api/del_port_session"))
            freed << formField(entry, "port");
        QTEST(freed, "freed");
        // The port the key should hold afterwards: the new one only when the engine accepted (code
        // 0).
        const QString qstrHeld = nCode == 0 ? qstrNewPort : QString("30001");
        QCOMPARE(pToday->getPort(), qstrHeld);
        QCOMPARE(port(qstrHeld.toInt())->getSession(), qstrKey);
    }

    // An exhausted balance of the exit's own kind refuses it on the client: UI 29 says
    // which, and nothing is sent.
    void exhaustedBalanceSendsNothing_data()
    {
        QTest::addColumn<int>("nPlan");
        QTest::addColumn<QString>("qstrText");
        // Plans 1 and 4 both fall on the IP balance and share its message.
        const QString qstrIps = "Your IP number is insufficient,please renew.";
        QTest::newRow("traffic") << 11 << "Your data plan is insufficient,please renew.";
        QTest::newRow("rotating") << 1 << qstrIps;
        QTest::newRow("kind 4") << 4 << qstrIps;
    }
    void exhaustedBalanceSendsNothing()
    {
        QFETCH(int, nPlan);
        QFETCH(QString, qstrText);
        const bool bTraffic = nPlan == 11;
        // Only the balance of the exit's own kind is drained: plan 11 gets no traffic but 100 IPs,
        // the others get no IPs but 5 of traffic, so the refusal shows which balance is checked.
        m_param->setRealTrafficPlanNums(bTraffic ? 0.0f : 5.0f);
        m_param->setIpNums(bTraffic ? 100 : 0);
        const QString qstrKey = addOnline(1, nPlan);
        QSignalSpy ui(m_recv.get(), &InterfaceRecv::signal_SetUiData);
        proxies().bindPortBySession(qstrKey, "30003", Proxy_Online);
        QVERIFY(settle());
        QCOMPARE(uiTexts(ui, 29), QStringList{qstrText});
        QCOMPARE(uiValues(ui, 29), QList<int>{nPlan});
        QVERIFY(requests(kBindRoute).isEmpty());
    }

    // The engine learns the settings' port range.
    void portScopeNamesTheRange()
    {
        // Sends the pool from init(): kBegin as the start and 20 ports.
        m_recv->pushSetPortScope();
        QVERIFY(settle());
        const QList<Json::Value> sent = requests("/api/set_port_proxy_scope");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(formField(sent[0], "proxy_port_start"), QString::number(kBegin));
        QCOMPARE(formField(sent[0], "proxy_port_num"), QString("20"));
    }

    void emptyPortSendsNothing()
    {
        const QString qstrKey = addOnline(1, 1);
        QSignalSpy ui(m_recv.get(), &InterfaceRecv::signal_SetUiData);
        proxies().bindPortBySession(qstrKey, QString(), 1);
        QVERIFY(settle());
        QCOMPARE(uiTexts(ui, 40), QStringList{"No free local port"});
        QCOMPARE(uiValues(ui, 40), QList<int>{1});
        // The log is empty as a whole: nothing reached either the service or the engine.
        QVERIFY(m_service.log().empty());
    }

    void heldPortIsShownAndChangesNothing()
    {
        const int nBegin = useEngine();
        QVERIFY(nBegin > 0);
        QTcpServer holder;
        // Holding the engine's first port makes the engine refuse it on its own.
        QVERIFY(holder.listen(QHostAddress::LocalHost, quint16(nBegin)));
        const QString qstrKey = addOnline(1, 1);
        QSignalSpy ui(m_recv.get(), &InterfaceRecv::signal_SetUiData);
        proxies().bindPortBySession(qstrKey, QString::number(nBegin), 1);
        QVERIFY(settle());
        QCOMPARE(uiTexts(ui, 40),
                 QStringList{QString("port %1 is in use by another program").arg(nBegin)});
        QCOMPARE(uiValues(ui, 40), QList<int>{1});
        // A refused port changes nothing: no type 24, no today row, the port stays free and the
        // online row remains.
        QVERIFY(uiValues(ui, 24).isEmpty());
        QVERIFY(proxies().table(Proxy_Today).isEmpty());
        QVERIFY(!port(nBegin)->getUsed());
        QVERIFY(proxies().getListDataByKey(qstrKey, Proxy_Online));
    }

    // 20 exits to a block of 20 ports, positions 3 and 12 held by another program.
    void batchSkipsHeldPorts()
    {
        const int nBegin = useEngine();
        QVERIFY(nBegin > 0);
        // Positions 3 and 12 in the block are offsets 2 and 11 from nBegin.
        QTcpServer holders[2];
        QVERIFY(holders[0].listen(QHostAddress::LocalHost, quint16(nBegin + 2)));
        QVERIFY(holders[1].listen(QHostAddress::LocalHost, quint16(nBegin + 11)));
        for (int n = 1; n <= 20; ++n)
            addOnline(n, 1);
        proxies().refreshPortList();
        int nAll = 0;
        QSignalSpy ui(m_recv.get(), &InterfaceRecv::signal_SetUiData);
        // The lambda answers the batch's messages: type 127 stores the total and starts allotting
        // at index 0, and each type 133 asks for the index it carries, so the batch walks all 20
        // exits.
        connect(m_recv.get(), &InterfaceRecv::signal_SetUiData, this,
                [&](int nType, const QString&, int nValue) {
                    if (nType == 127)
                        proxies().allotPortArray(nAll = nValue, 0, 1);
                    else if (nType == 133)
                        proxies().allotPortArray(nAll, nValue, 1);
                });
        // The label is inclusive at both ends: nBegin to nBegin + 19 is 20 ports.
        proxies().setPortArrayAllocByKey(QString("%1-%2").arg(nBegin).arg(nBegin + 19), 1);
        QVERIFY(settle());
        // Disconnected so the lambda, which captures locals by reference, cannot fire after this
        // test returns.
        disconnect(m_recv.get(), &InterfaceRecv::signal_SetUiData, this, nullptr);

        QCOMPARE(uiValues(ui, 127), QList<int>{20});
        // One type 133 per exit, the last one carrying 20.
        QCOMPARE(uiValues(ui, 133).size(), 20);
        QCOMPARE(uiValues(ui, 133).last(), 20);
        // 18 messages of type 131 match the 18 bound ports, and 2 of type 132 match the two held
        // ones.
        QCOMPARE(uiValues(ui, 131).size(), 18);
        QCOMPARE(uiValues(ui, 132).size(), 2);
        const QString qstrHeld("port %1 is in use by another program");
        QCOMPARE(uiTexts(ui, 40),
                 (QStringList{qstrHeld.arg(nBegin + 2), qstrHeld.arg(nBegin + 11)}));
        int nUsed = 0;
        for (int n = nBegin; n < nBegin + 20; ++n)
            nUsed += port(n)->getUsed() ? 1 : 0;
        QCOMPARE(nUsed, 18);
        QVERIFY(!port(nBegin + 2)->getUsed() && !port(nBegin + 11)->getUsed());
        QCOMPARE(proxies().table(Proxy_Today).size(), 18);
    }

    void blockChecks_data()
    {
        QTest::addColumn<QString>("qstrLabel");
        QTest::addColumn<int>("nIpNums");
        QTest::addColumn<QList<int>>("expected"); // UI types, in order
        // "1-2" names no block, so only type 127 comes, with value 0.
        QTest::newRow("unknown label") << "1-2" << 100 << QList<int>{127};
        // A balance of 5, or of 0, is below the 20 ports of the block, so type 29 is followed by
        // type 160.
        QTest::newRow("balance below the block") << "30000-30019" << 5 << QList<int>{29, 160};
        QTest::newRow("no balance") << "30000-30019" << 0 << QList<int>{29, 160};
    }
    void blockChecks()
    {
        QFETCH(QString, qstrLabel);
        QFETCH(int, nIpNums);
        QFETCH(QList<int>, expected);
        addOnline(1, 1);
        proxies().refreshPortList();
        m_param->setIpNums(nIpNums);
        QSignalSpy ui(m_recv.get(), &InterfaceRecv::signal_SetUiData);
        proxies().setPortArrayAllocByKey(qstrLabel, 1);
        QList<int> types;
        // The spy is read right after the call without waiting, so these messages are emitted
        // synchronously inside setPortArrayAllocByKey.
        for (const QList<QVariant>& message : ui)
            types << message[0].toInt();
        QCOMPARE(types, expected);
        // The first message carries 0 for the unknown label and 1 for a balance refusal.
        QCOMPARE(ui[0][2].toInt(), expected[0] == 127 ? 0 : 1);
        QVERIFY(settle());
        QVERIFY(m_service.log().empty());
    }

    // A 24-hour exit asks the service first; a refusal sends nothing to the engine.
    void dayExitIsCheckedFirst_data()
    {
        QTest::addColumn<int>("nCode");
        QTest::addColumn<int>("nEngineRequests");
        QTest::newRow("accepted") << 0 << 1;
        QTest::newRow("refused") << 1 << 0;
    }
    void dayExitIsCheckedFirst()
    {
        QFETCH(int, nCode);
        QFETCH(int, nEngineRequests);
        // The check's msg "expired" is what a refusal shows as the UI 40 text.
        QVERIFY(m_service.script(answerScript(kCheckRoute, answer(nCode, "expired"), -1)));
        QVERIFY(m_service.script(answerScript(kBindRoute, answer(0, "success"), -1)));
        // Plan 3 is the 24-hour exit, the one that asks the service before binding.
        const QString qstrKey = addOnline(1, 3);
        QSignalSpy ui(m_recv.get(), &InterfaceRecv::signal_SetUiData);
        proxies().bindPortBySession(qstrKey, "30001", 1);
        QVERIFY(settle());
        const QList<Json::Value> checks = requests(kCheckRoute);
        QCOMPARE(checks.size(), 1);
        QCOMPARE(formField(checks[0], "ip"), QString("10.9.0.1"));
        QCOMPARE(formField(checks[0], "region"), QString("r1"));
        const QList<Json::Value> sent = requests(kBindRoute);
        QCOMPARE(sent.size(), nEngineRequests);
        if (nCode == 0) {
            // Like plan 6, plan 3 ends its area with the country rather than the continent.
            QCOMPARE(formField(sent[0], "area"), QString("US-NewYork-US"));
            QCOMPARE(uiValues(ui, 126), QList<int>{3});
            QVERIFY(port(30001)->getUsed());
        } else {
            QCOMPARE(uiTexts(ui, 40), QStringList{"expired"});
            QVERIFY(!port(30001)->getUsed());
        }
    }

    // Every used port with a today row is announced again, city "random" and open_port.
    void reannouncesBoundPorts()
    {
        // The empty city here is sent as "random" on re-announcement, unlike the reuse in
        // singleBinding.
        const QString qstrFirst = addOnline(1, 1, "");
        const QString qstrSecond = addOnline(2, 6, "Austin");
        for (const QString& qstrKey : {qstrFirst, qstrSecond})
            addToday(qstrKey, buyTimeAgo(10));
        proxies().updatePortBind(qstrFirst, "30004", {}, 1);
        proxies().updatePortBind(qstrSecond, "30005", {}, 1);
        // A used port with no today row is not announced, which is why only 2 requests are
        // expected.
        proxies().updatePortBind("no-today-row", "30006", {}, 1);
        proxies().initStartSuccess();
        QVERIFY(settle());
        QList<Json::Value> sent = requests(kBindRoute);
        QCOMPARE(sent.size(), 2);
        // The two announcements have no fixed order, so they are sorted by port ("30004" before
        // "30005").
        std::sort(sent.begin(), sent.end(), [](const Json::Value& a, const Json::Value& b) {
            return formField(a, "port") < formField(b, "port");
        });
        QCOMPARE(formField(sent[0], "area"), QString("US-random-NorthAmerica"));
        QCOMPARE(formField(sent[1], "area"), QString("US-Austin-US"));
        QCOMPARE(formField(sent[1], "use_type"), QString("2"));
        for (const Json::Value& entry : sent)
            QCOMPARE(openPort(entry), formField(entry, "port"));
    }

    // Two bound ports announced again as the engine starts, the first nHeld of them held by
    // another program for nHoldMs (-1: throughout). The tries end within nBoundMs, a quarter
    // of it apart. Then a port shows bound exactly when the engine serves it, and the last
    // notice names every port let go that the user did not free.
    void reannouncedPortsAreServedOrLetGo_data()
    {
        QTest::addColumn<int>("nHeld");
        QTest::addColumn<int>("nHoldMs");
        QTest::addColumn<int>("nBoundMs");
        QTest::addColumn<QString>("qstrMeanwhile");
        QTest::addColumn<int>("nServed");
        // Every timing below is scaled the same way as kWaitMs.
        const int nF = QEL_TIME_FACTOR;
        QTest::newRow("served at once") << 0 << 0 << 3000 * nF << "" << 2;
        QTest::newRow("held while the engine starts, then freed")
            << 1 << 500 * nF << 3000 * nF << "" << 2;
        // Held for the whole run with a 600 ms bound, the first port is never served and only the
        // second is.
        QTest::newRow("held past the bound") << 1 << -1 << 600 * nF << "" << 1;
        QTest::newRow("both held past the bound") << 2 << -1 << 600 * nF << "" << 0;
        QTest::newRow("engine not answering") << 0 << 0 << 600 * nF << "engine gone" << 0;
        // A bound of 0 with the user freeing port 0 before any answer leaves only the unheld port
        // served.
        QTest::newRow("freed by the user before the answer") << 1 << -1 << 0 << "free" << 1;
        QTest::newRow("freed by the user between tries")
            << 1 << 1000 * nF << 6000 * nF << "free after an answer" << 1;
        // A second start with 750/3000 ms timing, while the first port is held for 500 ms, ends
        // with both served.
        QTest::newRow("engine started again meanwhile") << 1 << 500 * nF << 0 << "restart" << 2;
    }
    void reannouncedPortsAreServedOrLetGo()
    {
        QFETCH(int, nHeld);
        QFETCH(int, nHoldMs);
        QFETCH(int, nBoundMs);
        QFETCH(QString, qstrMeanwhile);
        QFETCH(int, nServed);
        const int nBegin = useEngine();
        QVERIFY(nBegin > 0);
        // The engine is shared across tests, so its earlier pairings are freed first.
        m_recv->pushFreePortAll(); // the engine forgets the rows before
        QVERIFY(settle());
        const QStringList ports{QString::number(nBegin + 3), QString::number(nBegin + 4)};
        QTcpServer holders[2];
        const auto releaseHeld = [&holders] {
            for (QTcpServer& holder : holders)
                holder.close();
        };
        QTimer release;
        connect(&release, &QTimer::timeout, this, releaseHeld);
        QStringList keys;
        for (int n = 0; n < 2; ++n) {
            // Short-circuits: only the first nHeld ports get a listener.
            QVERIFY(n >= nHeld || holders[n].listen(QHostAddress::LocalHost, ports[n].toUShort()));
            keys << addOnline(n + 1, 1);
            // The today row names the same port that updatePortBind pairs below.
            addToday(keys[n], buyTimeAgo(10))->setPort(ports[n]);
            proxies().updatePortBind(keys[n], ports[n], {}, 1);
        }
        ClosedPort gone;
        // ClosedPort yields a port that the engine API is moved onto for the "engine gone" row.
        if (qstrMeanwhile == "engine gone")
            ProxyGoProxy::GetInstance()->setApiPort(gone.port());
        // Rows with nHoldMs 0 or -1 never start the timer; -1 keeps the hold until releaseHeld
        // below.
        if (nHoldMs > 0)
            release.start(nHoldMs);
        QSignalSpy ui(m_recv.get(), &InterfaceRecv::signal_SetUiData);
        // Tries a quarter of the bound apart, e.g. 3000 ms gives tries 750 ms apart.
        proxies().setResendTiming(nBoundMs / 4, nBoundMs);
        proxies().initStartSuccess();
        if (qstrMeanwhile == "restart") {
            proxies().setResendTiming(750 * QEL_TIME_FACTOR, 3000 * QEL_TIME_FACTOR);
            proxies().initStartSuccess();
        } else if (qstrMeanwhile.startsWith("free")) {
            // "free after an answer" settles first so an answer has arrived; plain "free" frees at
            // once.
            if (qstrMeanwhile != "free")
                QVERIFY(settle());
            proxies().freePortForwardList(ports[0]);
        }
        QTRY_VERIFY_WITH_TIMEOUT(proxies().resendsSettled(), kWaitMs);
        QVERIFY(settle());
        // The engine API is restored and the listeners closed before the checks, so later tests
        // find both free.
        ProxyGoProxy::GetInstance()->setApiPort(m_nEngineApiPort);
        releaseHeld();

        QStringList told;
        int nShown = 0;
        for (int n = 0; n < 2; ++n) {
            const bool bShown = port(ports[n].toInt())->getUsed();
            // A port shows as used exactly when the engine serves it.
            QCOMPARE(bShown, accepts(ports[n].toInt()));
            QCOMPARE(static_cast<TodayList*>(proxies().getListDataByKey(keys[n], Proxy_Today))
                         ->getPort(),
                     bShown ? ports[n] : QString());
            nShown += bShown ? 1 : 0;
            // A port the user freed himself is left out of the expected notice.
            if (!bShown && !(n == 0 && qstrMeanwhile.startsWith("free")))
                told << QString("Port %1 could not be served: ").arg(ports[n]);
        }
        QCOMPARE(nShown, nServed);
        const QStringList notices = uiTexts(ui, 40);
        QCOMPARE(notices.isEmpty(), told.isEmpty());
        // Only the last notice counts; its lines are sorted, and told is already in port order
        // because both ports have the same digit count.
        QStringList lines = notices.value(notices.size() - 1).split('\n', Qt::SkipEmptyParts);
        lines.sort();
        QCOMPARE(lines.size(), told.size());
        for (int n = 0; n < told.size(); ++n)
            QVERIFY2(lines[n].startsWith(told[n]), qPrintable(lines[n]));
    }

    // Transfers that fail still end: a single binding shows it, a batch goes on.
    void failedTransfersAreReported()
    {
        // Every engine transfer in this test fails, since the API points at port 1 until it is
        // restored.
        ProxyGoProxy::GetInstance()->setApiPort(1);
        const QString qstrKey = addOnline(1, 1);
        addOnline(2, 1);
        proxies().refreshPortList();
        QSignalSpy ui(m_recv.get(), &InterfaceRecv::signal_SetUiData);
        proxies().bindPortBySession(qstrKey, "30000", 1);
        // Batch items at indexes 0 and 1; the second names a key that was never filed.
        proxies().attachPortAndSession(qstrKey, "30001", 1, 0);
        proxies().attachPortAndSession("no-such-exit", "30002", 1, 1);
        QVERIFY(settle());
        ProxyGoProxy::GetInstance()->setApiPort(m_service.apiPort());
        // The single binding shows one type 40, while each batch item reports type 132 and then
        // type 133 with the next index.
        QCOMPARE(uiValues(ui, 40).size(), 1);
        QCOMPARE(uiValues(ui, 132).size(), 2);
        QList<int> next = uiValues(ui, 133);
        // The two batch items finish in no fixed order, so their 133 values are sorted before
        // comparing.
        std::sort(next.begin(), next.end());
        QCOMPARE(next, (QList<int>{1, 2}));
        QVERIFY(!port(30000)->getUsed());
    }
};

QTEST_MAIN(tst_PortBinding)
#include "tst_PortBinding.moc"
