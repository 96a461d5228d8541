/*
 * Drives the sandbox service, a separate HTTP server program, through its API and resource
 * listeners, checking fixtures, signatures, request logging, scripted answers and file serving.
 * Requests go out three ways: send through a QNetworkAccessManager; raw for byte-exact exchanges
 * on a plain socket; and clientPost, which signs a form with the client's own WebInterface code so
 * the service checks real client traffic. init starts one shared service on the first test and
 * resets it before every test, clearing its log and scripts. Tests that need other options
 * (another fixture folder, catalogue or device count) start their own local SandboxService.
 */
#include "SandboxService.h"
#include "StubWebRecv.h"

#include "PublicModule/HttpCurl/httpBase/HTTPEvent_KX.h"
#include "PublicModule/HttpCurl/httpBase/WebInterface.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpMultiPart>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Everything a test inspects from one exchange; send stores header names in lower case, and
// elapsedMs runs from the send until the finish or the timeout.
struct Reply
{
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QMap<QByteArray, QByteArray> headers;
    qint64 elapsedMs = 0;

    // The parse result is not checked; tests compare fields against expected values and defaults
    // instead.
    Json::Value json() const
    {
        Json::Value value;
        JsonRead::parse(body.toStdString(), value);
        return value;
    }
};

// The signed header set of a signed-out client at a fixed time; the digest was worked out
// independently from the recipe the client uses.
QList<QPair<QByteArray, QByteArray>> signedHeaders()
{
    // The order matters: checksSignatures changes entry 10, qv-timestamp, to produce a tampered
    // set.
    return {{"qv-auth-name", "sivo"},
            {"qv-platform", "linux"},
            {"qv-version", "211"},
            {"qv-version-show", "2.1.1"},
            {"qv-union-id", ""},
            {"qv-oem", "sivo"},
            {"qv-new-trial", "1"},
            {"qv-session-id", ""},
            {"qv-uid", ""},
            {"qv-username", ""},
            {"qv-timestamp", "1700000000"},
            {"qv-language", "_en"},
            {"qv-channel", "normal"},
            {"qv-sign", "a3d07954c4e08cd464b29b4ab7f85f37"}};
}

// Returns a new multipart body with no parent; send hands ownership to the reply it creates.
QHttpMultiPart* formBody(const QList<QPair<QByteArray, QByteArray>>& fields)
{
    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& [name, value] : fields) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       "form-data; name=\"" + name + "\"");
        part.setBody(value);
        multi->append(part);
    }
    return multi;
}

QByteArray sha256Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Creates missing parent folders first. A failed open records the failure but returns only from
// this helper, so the calling test carries on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class tst_SandboxService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_client.InitStaticData(); }
    void init();
    void startsOnFreePortsAndRejectsBadOptions();
    void answersFixturesOnBothListeners();
    void keepsRequestsInsideTheFixtureFolder();
    void fillsInItsOwnAddresses();
    void choosesTheSignInByFormFields_data();
    void choosesTheSignInByFormFields();
    void choosesByMethodAndCatalogueSet();
    void answersTheLargeCatalogue();
    void holdsGeneratedDevices();
    void webSignInCarriesTheEncodedDemoPassword();
    void checksSignatures_data();
    void checksSignatures();
    void logsRequestsUntilReset();
    void logsUploadedFileParts();
    void scriptModes_data();
    void scriptModes();
    void scriptTimesAndValidation();
    void scriptsForOneRouteAnswerInOrder();
    void closeAndTruncatedBreakTheConnection();
    void hangHoldsOnlyItsOwnRequest();
    void delaysAnswers();
    void servesFilesWithRangeRateAndRedirect();
    void stopsPromptlyOnSigterm();

private:
    Reply send(const QByteArray& verb, const QString& url, const QByteArray& body = {},
               const QList<QPair<QByteArray, QByteArray>>& headers = {},
               QHttpMultiPart* multi = nullptr, int timeoutMs = 10000);
    Reply get(const QString& path) { return send("GET", m_service.apiUrl() + path); }
    QByteArray raw(int port, const QByteArray& request);
    bool script(const char* route, const char* mode, const Json::Value& extra = {});
    Json::Value clientPost(const char* route, std::vector<ParamItem> params,
                           const SandboxService* pService = nullptr);

    // The shared service: init starts it once and resets it for each test.
    SandboxService m_service;
    // Reused for every send, so kept-alive connections carry over from one request to the next.
    QNetworkAccessManager m_network;
    StubWebRecv m_client;
};

Reply tst_SandboxService::send(const QByteArray& verb, const QString& url, const QByteArray& body,
                               const QList<QPair<QByteArray, QByteArray>>& headers,
                               QHttpMultiPart* multi, int timeoutMs)
{
    // No proxy, so requests reach the loopback listeners directly whatever the environment's proxy
    // settings are.
    m_network.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request{QUrl(url)};
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QElapsedTimer clock;
    clock.start();
    QNetworkReply* reply = multi ? m_network.sendCustomRequest(request, verb, multi)
                                 : m_network.sendCustomRequest(request, verb, body);
    // The multipart body has to outlive its upload; parenting it to the reply frees both together
    // on deleteLater.
    if (multi)
        multi->setParent(reply);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop ends on finished or after timeoutMs, whichever comes first; using loop as the
    // timer's context drops the timeout once the loop is destroyed.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    Reply out;
    out.elapsedMs = clock.elapsed();
    // An unfinished reply is aborted and reported as TimeoutError; the status and body below are
    // then read from the aborted reply.
    if (!reply->isFinished()) {
        reply->abort();
        out.error = QNetworkReply::TimeoutError;
    } else {
        out.error = reply->error();
    }
    // status is 0 when no HTTP answer arrived.
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.body = reply->readAll();
    for (const auto& pair : reply->rawHeaderPairs())
        out.headers[pair.first.toLower()] = pair.second;
    reply->deleteLater();
    return out;
}

// What arrives on a plain socket until the server closes it (or 5 s pass).
QByteArray tst_SandboxService::raw(int port, const QByteArray& request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    if (!socket.waitForConnected(scaledMs(3000)))
        return "no connection";
    socket.write(request);
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    // Reads in 100 ms slices until the server closes or the scaled 5 s pass; the final readAll
    // picks up bytes that arrived as the state changed.
    while (socket.state() == QAbstractSocket::ConnectedState && clock.elapsed() < scaledMs(5000)) {
        socket.waitForReadyRead(100);
        received += socket.readAll();
    }
    return received + socket.readAll();
}

bool tst_SandboxService::script(const char* route, const char* mode, const Json::Value& extra)
{
    // A non-object extra is replaced by an empty object; route and mode then overwrite any keys of
    // the same name in extra.
    Json::Value scriptJson = extra.isObject() ? extra : Json::Value(Json::objectValue);
    scriptJson["route"] = route;
    scriptJson["mode"] = mode;
    return m_service.script(scriptJson);
}

// A signed form post through the client's own request code (to m_service unless another is
// given); the answer as it parsed it.
Json::Value tst_SandboxService::clientPost(const char* route, std::vector<ParamItem> params,
                                           const SandboxService* pService)
{
    std::string base = (pService ? pService : &m_service)->apiUrl().toStdString();
    std::string path = route;
    HTTPEvent_KX record(108);
    // The client's own encoder builds, signs and sends the form, then stores the answer it parsed
    // in the record's m_jsValue.
    WebInterface::GetInstance()->_EncodeRequestNew(base, path, params, &record);
    return record.m_jsValue;
}

void tst_SandboxService::init()
{
    // The process is started only on the first test; later tests reuse it, and reset clears its
    // log and scripts.
    if (!m_service.isRunning())
        QVERIFY(m_service.start());
    m_service.reset();
}

void tst_SandboxService::startsOnFreePortsAndRejectsBadOptions()
{
    QVERIFY(m_service.apiPort() > 0);
    QVERIFY(m_service.resPort() > 0);
    QVERIFY(m_service.socksPort() > 0);
    // A set of the three ports has three members only when all three differ.
    QCOMPARE(QSet<int>({m_service.apiPort(), m_service.resPort(), m_service.socksPort()}).size(),
             3);
    QTcpSocket relay;
    relay.connectToHost(QHostAddress::LocalHost, quint16(m_service.socksPort()));
    QVERIFY(relay.waitForConnected(scaledMs(3000)));

    // Without --socks-port there is no relay and the third number is 0.
    QProcess plain;
    // The program prints its three ports, space-separated, on its first line; without --socks-port
    // the third is 0.
    plain.start(QEL_BIN_DIR "/sandbox-service", {"--api-port", "0", "--res-port", "0"});
    QVERIFY(plain.waitForReadyRead(scaledMs(5000)));
    const QList<QByteArray> ports = plain.readLine().trimmed().split(' ');
    QCOMPARE(ports.size(), 3);
    QCOMPARE(ports[2], QByteArray("0"));
    plain.terminate();
    QVERIFY(plain.waitForFinished(scaledMs(3000)));

    // Each set is invalid in one way: a port out of range, an unknown option, --files without a
    // value, an unknown catalogue, a catalogue name that climbs out of its folder, and a negative
    // device count. Each must exit with code 2.
    for (const QStringList& args :
         {QStringList{"--api-port", "70000"}, QStringList{"--bogus", "1"}, QStringList{"--files"},
          QStringList{"--catalogue", "no-such-set"}, QStringList{"--catalogue", "../service"},
          QStringList{"--devices", "-1"}}) {
        QProcess bad;
        bad.start(QEL_BIN_DIR "/sandbox-service", args);
        QVERIFY(bad.waitForFinished(scaledMs(3000)));
        QCOMPARE(bad.exitCode(), 2);
    }
}

void tst_SandboxService::answersFixturesOnBothListeners()
{
    // The same fixture route answers on both listeners, with a JSON content type and code 0.
    for (const QString& base : {m_service.apiUrl(), m_service.resUrl()}) {
        const Reply reply = send("GET", base + "/api/test/get?token=&platform=client");
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.headers.value("content-type"), QByteArray("application/json"));
        QCOMPARE(JsonRead::getInt(reply.json(), "code", -1), 0);
    }
    const Reply missing = get("/api/no/such/route");
    QCOMPARE(missing.status, 404);
    // Unknown routes answer 404 with this fixed text.
    QCOMPARE(missing.body, QByteArray("404 page not found"));

    const Reply json = send("POST", m_service.apiUrl() + "/api/test/json", R"({"a":1})",
                            {{"Content-Type", "application/json"}});
    QCOMPARE(JsonRead::getString(json.json(), "msg"), std::string("success"));
}

void tst_SandboxService::keepsRequestsInsideTheFixtureFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("fixtures/api"));
    QFile secret(dir.filePath("secret.json"));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write(R"({"secret":true})");
    secret.close();
    QFile inside(dir.filePath("fixtures/api/inside.json"));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.write(R"({"code":0})");
    inside.close();

    SandboxService service;
    // Fixtures sit in a subfolder and --files points at the parent, so secret.json lies outside
    // the fixture root but next to it.
    QVERIFY(service.start({"--fixtures", dir.filePath("fixtures"), "--files", dir.path()}));
    QVERIFY(raw(service.apiPort(), "GET /api/inside HTTP/1.1\r\nConnection: close\r\n\r\n")
                .contains(R"({"code":0})"));
    // Plain and percent-encoded ".." segments, aimed at both the fixture routes and /files; no
    // answer may contain the secret file's content.
    for (const QByteArray& path :
         {QByteArray("/../secret"), QByteArray("/api/%2e%2e/%2e%2e/secret"),
          QByteArray("/files/../secret.json"), QByteArray("/files/%2e%2e/secret.json")}) {
        const QByteArray answer =
            raw(service.apiPort(), "GET " + path + " HTTP/1.1\r\nConnection: close\r\n\r\n");
        QVERIFY2(!answer.contains("secret"), path.constData());
    }
}

void tst_SandboxService::fillsInItsOwnAddresses()
{
    const Reply columns = get("/api/client/get_column_v2");
    // No "{{" marker may remain once the service has filled in its own addresses.
    QVERIFY(!columns.body.contains("{{"));
    QStringList icons;
    for (const Json::Value& entry : JsonRead::getArray(columns.json(), "ret_data")) {
        for (const char* key : {"left_img_url", "right_img_url"}) {
            if (entry.isMember(key))
                icons << QString::fromStdString(JsonRead::getString(entry, key));
        }
    }
    // The column list must yield at least three icon URLs.
    QVERIFY(icons.size() >= 3);

    // The forced update's package, reached through a script naming the fixture.
    Json::Value forced;
    forced["fixture"] = "/api/client/socks_check_update_v1.forced";
    // A body script whose fixture names another file makes the route answer with that file, here
    // the forced update with code 1.
    QVERIFY(script("/api/client/socks_check_update_v1", "body", forced));
    const Json::Value update = get("/api/client/socks_check_update_v1").json();
    QCOMPARE(JsonRead::getInt(update, "code", -1), 1);
    icons << QString::fromStdString(
        JsonRead::getString(JsonRead::getObject(update, "ret_data"), "down_url"));

    // Every collected URL must point into the resource listener's /files/ folder and be fetchable
    // with status 200.
    for (const QString& url : icons) {
        QVERIFY2(url.startsWith(m_service.resUrl() + "/files/"), qPrintable(url));
        QCOMPARE(send("GET", url).status, 200);
    }
}

void tst_SandboxService::choosesTheSignInByFormFields_data()
{
    QTest::addColumn<QByteArray>("username");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("msg");

    // The match is exact: a password differing only in case, or an extra character in the name,
    // gives code 1001 with no ret_data.
    QTest::newRow("demo account") << QByteArray("demo_user") << QByteArray("QelDemo#2024") << 0
                                  << "success";
    QTest::newRow("wrong password") << QByteArray("demo_user") << QByteArray("qeldemo#2024")
                                    << 1001 << "Wrong account or password";
    QTest::newRow("other account") << QByteArray("demo_user2") << QByteArray("QelDemo#2024")
                                   << 1001 << "Wrong account or password";
}

void tst_SandboxService::choosesTheSignInByFormFields()
{
    QFETCH(QByteArray, username);
    QFETCH(QByteArray, password);
    QFETCH(int, code);
    QFETCH(QString, msg);

    const Json::Value answer = clientPost("/api/socks/login", {{"username", username.toStdString()},
                                                               {"password", password.toStdString()},
                                                               {"mac", "00:11:22:33:44:55"}});
    QCOMPARE(JsonRead::getInt(answer, "code", -1), code);
    QCOMPARE(QString::fromStdString(JsonRead::getString(answer, "msg")), msg);
    QCOMPARE(JsonRead::member(answer, "ret_data").isObject(), code == 0);
    // The login goes through the client's signing code, so the service must log its signature as
    // good.
    QCOMPARE(JsonRead::getBool(m_service.log()[0], "sign_ok"), true);
}

void tst_SandboxService::choosesByMethodAndCatalogueSet()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath("fixtures/api/item.json"), R"({"from":"base"})");
    // The rules file sends GET requests for /api/item to the item.get variant; other methods fall
    // back to item.json, which gives "base" for POST.
    writeFile(dir.filePath("fixtures/api/item.rules.json"),
              R"([{"method":"GET","fixture":"/api/item.get"}])");
    writeFile(dir.filePath("fixtures/api/item.get.json"), R"({"from":"base get"})");
    // With --catalogue night, the fixtures-night copy of the variant is chosen over the base one,
    // which gives "night get".
    writeFile(dir.filePath("fixtures-night/api/item.get.json"), R"({"from":"night get"})");

    SandboxService service;
    QVERIFY(service.start({"--fixtures", dir.filePath("fixtures"), "--catalogue", "night"}));
    const auto from = [&](const QByteArray& verb, const char* path) {
        // A GET carries no body: one left unread would spoil the next request on the
        // kept-alive connection.
        const Reply reply = send(verb, service.apiUrl() + path, verb == "GET" ? "" : "{}",
                                 {{"Content-Type", "application/json"}});
        return reply.status == 200
                   ? QString::fromStdString(JsonRead::getString(reply.json(), "from"))
                   : QStringLiteral("no route");
    };
    QCOMPARE(from("GET", "/api/item"), QString("night get"));
    QCOMPARE(from("POST", "/api/item"), QString("base"));
    QCOMPARE(from("GET", "/api/item.get"), QString("no route")); // variants are no routes
    QCOMPARE(from("GET", "/api/item.rules"), QString("no route"));
}

void tst_SandboxService::answersTheLargeCatalogue()
{
    SandboxService service;
    QVERIFY(service.start({"--catalogue", "large"}));
    const auto data = [&](const char* route) {
        const Reply reply = send("GET", service.apiUrl() + route);
        // A non-200 answer gives a null value, so the size checks below fail rather than read a
        // missing array.
        return reply.status == 200 ? JsonRead::getArray(reply.json(), "data") : Json::Value();
    };
    // Each flat list in the large catalogue has 100000 entries.
    for (const char* route : {"/api/get_isp_list", "/api/get_zip_list",
                              "/api/get_static_isp_list", "/api/get_static_zip_list"})
        QCOMPARE(data(route).size(), 100000u);
    // Both area routes nest states and cities under countries, with ISP and ZIP lists per country.
    for (const char* route : {"/api/get_area_list_v2", "/api/get_static_area_list"}) {
        const Json::Value countries = data(route);
        QCOMPARE(countries.size(), 250u);
        Json::ArrayIndex states = 0, cities = 0, isps = 0, zips = 0;
        for (const Json::Value& country : countries) {
            isps += JsonRead::getArray(country, "isp_list").size();
            zips += JsonRead::getArray(country, "zip_list").size();
            for (const Json::Value& state : JsonRead::getArray(country, "state_list")) {
                ++states;
                cities += JsonRead::getArray(state, "city_list").size();
            }
        }
        // Across 250 countries the totals must be 5000 states and 100000 each of cities, ISPs and
        // ZIP codes.
        QCOMPARE(states, 5000u);
        QCOMPARE(cities, 100000u);
        QCOMPARE(isps, 100000u);
        QCOMPARE(zips, 100000u);
    }
}

// Generated devices, distinct, all found by one batch save; more join for the next list
// until a reset.
void tst_SandboxService::holdsGeneratedDevices()
{
    SandboxService service;
    QVERIFY(service.start({"--devices", "5000"}));
    const auto list = [&] {
        return JsonRead::getArray(
            JsonRead::member(clientPost("/api/client/get_device_list", {}, &service), "ret_data"),
            "list");
    };
    QStringList serials;
    for (const Json::Value& device : list())
        serials << QString::fromStdString(JsonRead::getString(device, "device_sn"));
    // All 5000 generated serials must be distinct.
    QCOMPARE(QSet<QString>(serials.cbegin(), serials.cend()).size(), 5000);
    // One save naming every serial, comma-joined, must turn proxy_status on for all of them.
    const Json::Value saved = clientPost("/api/client/save_device",
                                         {{"device_sn", serials.join(',').toStdString()},
                                          {"proxy_status", "1"}},
                                         &service);
    QCOMPARE(JsonRead::getInt(saved, "code", -1), 0);
    int nProxyOn = 0;
    for (const Json::Value& device : list())
        nProxyOn += JsonRead::getInt(device, "proxy_status");
    QCOMPARE(nProxyOn, 5000);

    int status = 0;
    // The control route adds 3 devices numbered on from the existing ones, so index 5002 is
    // "GEN-0005002".
    service.request("POST", "/_sandbox/devices", R"({"add":3})", &status);
    QCOMPARE(status, 200);
    const Json::Value grown = list();
    QCOMPARE(grown.size(), 5003u);
    QCOMPARE(JsonRead::getString(grown[5002], "device_sn"), std::string("GEN-0005002"));
    // reset removes the added devices but keeps the 5000 from the start option.
    service.reset();
    QCOMPARE(list().size(), 5000u);
}

void tst_SandboxService::webSignInCarriesTheEncodedDemoPassword()
{
    const Json::Value answer =
        clientPost("/api/check_google_login", {{"device_token", "00:11:22:33:44:55"}});
    QCOMPARE(JsonRead::getInt(answer, "code", -1), 0);
    const Json::Value info = JsonRead::getObject(JsonRead::getObject(answer, "ret_data"), "info");
    QCOMPARE(JsonRead::getString(info, "username"), std::string("demo_user"));
    const std::string pwd = JsonRead::getString(info, "pwd");
    // The password arrives encoded; the client's Decode must turn it back into the account's plain
    // password.
    QVERIFY(pwd != "QelDemo#2024");
    QCOMPARE(m_client.Decode(pwd), std::string("QelDemo#2024"));
}

void tst_SandboxService::checksSignatures_data()
{
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("headerSet"); // 0 none, 1 good, 2 tampered
    QTest::addColumn<bool>("form");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("signOk");

    // Form posts and DELETE require a valid signature. A GET passes unsigned with sign_ok null,
    // but fails if it carries signed headers that do not match.
    QTest::newRow("signed form post")
        << QByteArray("POST") << "/api/socks/login" << 1 << true << 0 << "true";
    QTest::newRow("tampered form post")
        << QByteArray("POST") << "/api/socks/login" << 2 << true << 4001 << "false";
    QTest::newRow("unsigned form post")
        << QByteArray("POST") << "/api/socks/login" << 0 << true << 4001 << "false";
    QTest::newRow("unsigned delete")
        << QByteArray("DELETE") << "/api/test/delete" << 0 << false << 4001 << "false";
    QTest::newRow("signed delete")
        << QByteArray("DELETE") << "/api/test/delete" << 1 << false << 0 << "true";
    QTest::newRow("unsigned get") << QByteArray("GET") << "/api/test/get" << 0 << false << 0
                                  << "null";
    QTest::newRow("tampered get") << QByteArray("GET") << "/api/test/get" << 2 << false << 4001
                                  << "false";
}

void tst_SandboxService::checksSignatures()
{
    QFETCH(QByteArray, verb);
    QFETCH(QString, route);
    QFETCH(int, headerSet);
    QFETCH(bool, form);
    QFETCH(int, code);
    QFETCH(QString, signOk);

    QList<QPair<QByteArray, QByteArray>> headers;
    if (headerSet > 0)
        headers = signedHeaders();
    // Changing qv-timestamp after the signature was computed must make the check fail with code
    // 4001.
    if (headerSet == 2)
        headers[10].second = "1700000001"; // qv-timestamp changed after signing
    QHttpMultiPart* multi =
        form ? formBody({{"username", "demo_user"}, {"password", "QelDemo#2024"}}) : nullptr;
    // The body stays empty; form rows go as multipart instead.
    const Reply reply = send(verb, m_service.apiUrl() + route, {}, headers, multi);
    QCOMPARE(reply.status, 200);
    QCOMPARE(JsonRead::getInt(reply.json(), "code", -1), code);
    if (code == 4001)
        QCOMPARE(JsonRead::getString(reply.json(), "msg"), std::string("bad sign"));

    const Json::Value log = m_service.log();
    QCOMPARE(log.size(), 1u);
    const Json::Value& sign = JsonRead::member(log[0], "sign_ok");
    // sign_ok is shown as true or false, or as null when the check did not run.
    QCOMPARE(QString::fromStdString(sign.isNull() ? "null" : JsonRead::toText(sign)), signOk);
}

void tst_SandboxService::logsRequestsUntilReset()
{
    get("/api/test/get?b=2&a=1");
    send("POST", m_service.resUrl() + "/api/test/json", R"({"x":"y"})",
         {{"Content-Type", "application/json"}});
    // The form part of this post is logged as fields, and its headers are kept.
    send("POST", m_service.apiUrl() + "/api/socks/login", {}, signedHeaders(),
         formBody({{"username", "demo"}, {"mac", "00:11"}}));
    send("DELETE", m_service.apiUrl() + "/api/test/delete?a=1", "&a=1", signedHeaders());
    m_service.script(Json::Value(Json::objectValue)); // control routes are never logged

    const Json::Value log = m_service.log();
    // Four requests are logged in order, both listeners sharing one log.
    QCOMPARE(log.size(), 4u);
    QCOMPARE(JsonRead::getString(log[0], "listener"), std::string("api"));
    QCOMPARE(JsonRead::getString(log[0], "target"), std::string("/api/test/get?b=2&a=1"));
    // query holds the parsed parameters, so "a" is found although it came second in the target.
    QCOMPARE(JsonRead::getString(JsonRead::member(log[0], "query"), "a"), std::string("1"));
    QCOMPARE(JsonRead::getString(log[1], "listener"), std::string("res"));
    QCOMPARE(JsonRead::getString(log[1], "body"), std::string(R"({"x":"y"})"));
    QCOMPARE(JsonRead::getString(JsonRead::member(log[1], "headers"), "content-type"),
             std::string("application/json"));
    const Json::Value& form = JsonRead::member(log[2], "form");
    QCOMPARE(JsonRead::getString(form, "username"), std::string("demo"));
    QCOMPARE(JsonRead::getString(form, "mac"), std::string("00:11"));
    // The other entries keep their raw body, as the DELETE's "&a=1" shows.
    QVERIFY(JsonRead::member(log[2], "body").isNull()); // multipart bodies are split, not kept
    QCOMPARE(JsonRead::getString(JsonRead::member(log[2], "headers"), "qv-oem"),
             std::string("sivo"));
    QCOMPARE(JsonRead::getString(log[3], "method"), std::string("DELETE"));
    QCOMPARE(JsonRead::getString(log[3], "body"), std::string("&a=1"));

    m_service.reset();
    QCOMPARE(m_service.log().size(), 0u);
}

void tst_SandboxService::logsUploadedFileParts()
{
    // 100000 bytes followed by a zero byte and text, so the size and hash match only if the whole
    // part is counted, past the zero.
    const QByteArray content = QByteArray(100000, 'z') + QByteArray("\0tail", 5);
    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   R"(form-data; name="file"; filename="client.log.zip")");
    part.setBody(content);
    multi->append(part);
    const Reply reply =
        send("POST", m_service.apiUrl() + "/api/client/upload_log", {}, signedHeaders(), multi);
    QCOMPARE(JsonRead::getInt(reply.json(), "code", -1), 0);

    // File parts are logged by field name, filename, size and SHA-256 rather than by content.
    const Json::Value files = JsonRead::getArray(m_service.log()[0], "files");
    QCOMPARE(files.size(), 1u);
    QCOMPARE(JsonRead::getString(files[0], "name"), std::string("file"));
    QCOMPARE(JsonRead::getString(files[0], "filename"), std::string("client.log.zip"));
    QCOMPARE(JsonRead::getInt64(files[0], "size"), qint64(content.size()));
    QCOMPARE(QByteArray::fromStdString(JsonRead::getString(files[0], "sha256")),
             sha256Hex(content));
}

void tst_SandboxService::scriptModes_data()
{
    QTest::addColumn<QByteArray>("scriptJson");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    // A JSON body is sent in compact form, and a text body is sent exactly as given, even when it
    // starts like JSON.
    QTest::newRow("body json") << QByteArray(R"({"mode":"body","body":{"code":7,"msg":"x"}})")
                               << 200 << QByteArray(R"({"code":7,"msg":"x"})");
    QTest::newRow("body text") << QByteArray(R"({"mode":"body","body":"plain {text"})") << 200
                               << QByteArray("plain {text");
    QTest::newRow("nonjson") << QByteArray(R"({"mode":"nonjson"})") << 200
                             << QByteArray("<html>not json</html>");
    // The 404 mode returns the not-found text, yet with status 200.
    QTest::newRow("404") << QByteArray(R"({"mode":"404"})") << 200
                         << QByteArray("404 page not found");
    QTest::newRow("status") << QByteArray(R"({"mode":"status","status":503,"body":"busy"})") << 503
                            << QByteArray("busy");
}

void tst_SandboxService::scriptModes()
{
    QFETCH(QByteArray, scriptJson);
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    Json::Value script;
    QVERIFY(JsonRead::parse(scriptJson.toStdString(), script));
    // The route is added here, so each row only gives its mode and its fields.
    script["route"] = "/api/socks/login";
    QVERIFY(m_service.script(script));
    // Scripts answer before the signature check and on both listeners.
    for (const QString& base : {m_service.apiUrl(), m_service.resUrl()}) {
        const Reply reply =
            send("POST", base + "/api/socks/login", {}, {}, formBody({{"username", "u"}}));
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.body, body);
    }
}

void tst_SandboxService::scriptTimesAndValidation()
{
    Json::Value twice;
    twice["times"] = 2;
    twice["body"]["code"] = 9;
    // times 2 covers two requests across either listener; the third gets the fixture's code 0.
    QVERIFY(script("/api/test/get", "body", twice));
    QCOMPARE(JsonRead::getInt(get("/api/test/get").json(), "code"), 9);
    QCOMPARE(JsonRead::getInt(send("GET", m_service.resUrl() + "/api/test/get").json(), "code"), 9);
    QCOMPARE(JsonRead::getInt(get("/api/test/get").json(), "code", -1), 0);

    QVERIFY(script("/api/test/get", "nonjson"));
    QVERIFY(script("/api/test/get", "404")); // the later script replaces the earlier
    QCOMPARE(get("/api/test/get").body, QByteArray("404 page not found"));
    // A script without times keeps answering until reset.
    QCOMPARE(get("/api/test/get").body, QByteArray("404 page not found"));
    m_service.reset();
    QCOMPARE(get("/api/test/get").status, 200);

    // Large mode answers at least 20 MiB of valid JSON with code 0.
    const Reply large = [&] {
        script("/api/big", "large");
        return get("/api/big");
    }();
    QVERIFY(large.body.size() >= 20 * 1024 * 1024);
    QCOMPARE(JsonRead::getInt(large.json(), "code", -1), 0);

    // Refused scripts: a route without a leading slash, an unknown mode, status 42, a non-object,
    // and a fixture that does not exist. Invalid JSON posted to the control route gives 400.
    QVERIFY(!script("no-slash", "body"));
    QVERIFY(!script("/api/x", "explode"));
    Json::Value badStatus;
    badStatus["status"] = 42;
    QVERIFY(!script("/api/x", "status", badStatus));
    QVERIFY(!m_service.script(Json::Value("not an object")));
    Json::Value noFixture;
    noFixture["fixture"] = "/api/no/such/fixture";
    QVERIFY(!script("/api/x", "body", noFixture));
    QCOMPARE(send("POST", m_service.apiUrl() + "/_sandbox/script", "{broken").status, 400);
}

void tst_SandboxService::scriptsForOneRouteAnswerInOrder()
{
    const auto queue = [&](int code, int times) {
        Json::Value extra;
        extra["times"] = times;
        extra["body"]["code"] = code;
        return script("/api/test/get", "body", extra);
    };
    const auto answers = [&](int count) {
        QList<int> codes;
        for (int i = 0; i < count; ++i)
            codes << JsonRead::getInt(get("/api/test/get").json(), "code", -1);
        return codes;
    };
    // Scripts for one route queue up: code 1 once, 2 twice, 3 once, then the fixture's 0.
    QVERIFY(queue(1, 1) && queue(2, 2) && queue(3, 1));
    QCOMPARE(answers(5), QList<int>({1, 2, 2, 3, 0})); // then the fixture again

    // A script without a limit lasts until the next one for its route is posted.
    QVERIFY(queue(4, -1) && queue(5, -1));
    QCOMPARE(answers(2), QList<int>({5, 5}));
    // A limited script posted after the unlimited ones replaces them; after its one answer the
    // fixture answers again.
    QVERIFY(queue(6, 1));
    QCOMPARE(answers(2), QList<int>({6, 0}));
}

void tst_SandboxService::closeAndTruncatedBreakTheConnection()
{
    const QByteArray request = "GET /api/test/get HTTP/1.1\r\nConnection: close\r\n\r\n";
    QVERIFY(script("/api/test/get", "close"));
    // Close mode drops the connection without sending a byte.
    QCOMPARE(raw(m_service.apiPort(), request), QByteArray());

    QVERIFY(script("/api/test/get", "truncated"));
    const QByteArray answer = raw(m_service.apiPort(), request);
    const int split = answer.indexOf("\r\n\r\n");
    QVERIFY(split > 0);
    const QRegularExpressionMatch length =
        QRegularExpression("Content-Length: (\\d+)").match(QString::fromLatin1(answer));
    QVERIFY(length.hasMatch());
    // Truncated mode sends a Content-Length larger than the bytes after the blank line; split + 4
    // is where the body starts.
    QVERIFY(length.captured(1).toInt() > answer.size() - split - 4);

    // Through the network manager the truncated answer shows up as the remote host closing.
    QCOMPARE(get("/api/test/get").error, QNetworkReply::RemoteHostClosedError);
}

void tst_SandboxService::hangHoldsOnlyItsOwnRequest()
{
    QVERIFY(script("/api/socks/get_ip", "hang"));
    // A plain socket, since a network manager would quietly resend the request.
    QTcpSocket held;
    held.connectToHost(QHostAddress::LocalHost, quint16(m_service.apiPort()));
    QVERIFY(held.waitForConnected(scaledMs(3000)));
    held.write("GET /api/socks/get_ip HTTP/1.1\r\nConnection: close\r\n\r\n");
    // The log entry shows the request arrived and is now being held.
    QTRY_COMPARE_WITH_TIMEOUT(m_service.log().size(), 1u, scaledMs(5000));

    // Other requests, here on the resource listener, are still answered while it hangs.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(send("GET", m_service.resUrl() + "/api/test/get").status, 200);
    QCOMPARE(held.state(), QAbstractSocket::ConnectedState);
    // Nothing has been written to the held socket.
    QCOMPARE(held.bytesAvailable(), 0);

    // The held request gets no answer, so the socket only sees the close.
    m_service.reset(); // lets the held request go, unanswered
    QTRY_COMPARE_WITH_TIMEOUT(held.state(), QAbstractSocket::UnconnectedState, scaledMs(5000));
    QCOMPARE(held.readAll(), QByteArray());
}

void tst_SandboxService::delaysAnswers()
{
    Json::Value delayed;
    delayed["delay_ms"] = 400;
    delayed["body"] = "late";
    QVERIFY(script("/api/slow", "body", delayed));
    const Reply reply = get("/api/slow");
    QCOMPARE(reply.body, QByteArray("late"));
    // The check allows 20 ms below the scripted 400 ms delay.
    QVERIFY(reply.elapsedMs >= 380);
}

void tst_SandboxService::servesFilesWithRangeRateAndRedirect()
{
    QFile sample(QEL_BIN_DIR "/../sandbox/service/files/sample.bin");
    QVERIFY(sample.open(QIODevice::ReadOnly));
    const QByteArray bytes = sample.readAll();
    // 4 MiB is 4194304 bytes, so the last index in the Content-Range is 4194303.
    QCOMPARE(bytes.size(), 4 * 1024 * 1024);

    const Reply whole = send("GET", m_service.resUrl() + "/files/sample.bin");
    QCOMPARE(whole.status, 200);
    QCOMPARE(whole.headers.value("content-length").toInt(), bytes.size());
    QVERIFY(whole.body == bytes);

    const Reply tail =
        send("GET", m_service.resUrl() + "/files/sample.bin", {}, {{"Range", "bytes=4000000-"}});
    QCOMPARE(tail.status, 206);
    QCOMPARE(tail.headers.value("content-range"), QByteArray("bytes 4000000-4194303/4194304"));
    QVERIFY(tail.body == bytes.mid(4000000));

    // 32 KiB at 64 KiB/s takes about half a second.
    const Reply slow =
        send("GET", m_service.resUrl() + "/files/sample.bin", {}, {{"Range", "bytes=4161536-"}});
    const Reply throttled = send("GET", m_service.resUrl() + "/files/sample.bin?rate=64", {},
                                 {{"Range", "bytes=4161536-"}});
    // The rate parameter must slow the transfer without changing its bytes.
    QVERIFY(throttled.body == slow.body);
    QVERIFY(throttled.elapsedMs >= 350);

    const Reply moved = send("GET", m_service.resUrl() + "/redirect/hello.txt?rate=8");
    QCOMPARE(moved.status, 302);
    // The redirect keeps the query string on its /files/ location.
    QCOMPARE(moved.headers.value("location"), QByteArray("/files/hello.txt?rate=8"));

    const Reply missing = send("GET", m_service.resUrl() + "/files/none.bin");
    QCOMPARE(missing.status, 404);
    QCOMPARE(missing.body, QByteArray("404 page not found"));
    // Six requests were logged: whole, tail, slow, throttled, redirect and missing.
    QCOMPARE(m_service.log().size(), 6u); // file requests are logged too
}

void tst_SandboxService::stopsPromptlyOnSigterm()
{
    QVERIFY(script("/api/held", "hang"));
    // The held reply is left unparented and deleted by hand once the service has stopped.
    QNetworkReply* held = m_network.get(QNetworkRequest(QUrl(m_service.apiUrl() + "/api/held")));
    QTRY_COMPARE_WITH_TIMEOUT(m_service.log().size(), 1u, scaledMs(5000));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(m_service.stop(scaledMs(2000))); // exit code 0 without needing a kill
    // Even with a request held, stopping must finish in under 2 s, scaled.
    QVERIFY(clock.elapsed() < 2000 * QEL_TIME_FACTOR);
    delete held;
}

QTEST_GUILESS_MAIN(tst_SandboxService)
#include "tst_SandboxService.moc"
