/*
 * Tests the relay that takes both SOCKS5 and HTTP proxy requests on one listening port. It first
 * checks the pure parsing helpers in ProxyRequest (HTTP head rewriting, SOCKS5 address decoding,
 * reply building), then drives a live relay with curl and with raw sockets from RawClient. init
 * gives each test a fresh PageServer as the origin and a new Socks5Relay on a free port, and
 * cleanup destroys the relay before stopping the origin. The raw-socket cases build protocol bytes
 * by hand to reach refusals, half-open clients and shutdown, which curl cannot produce. A count of
 * open descriptors in this process then shows the relay closes its side of each abandoned
 * connection.
 */
#include "PageServer.h"
#include "ProxyRequest.h"
#include "RawClient.h"
#include "Socks5Relay.h"

#include <QProcess>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using Bytes = std::vector<uint8_t>;
// Registers the byte vector with Qt's meta-type system so a data column and QFETCH can carry it,
// as socks5Addresses does with its bytes column.
Q_DECLARE_METATYPE(Bytes)

namespace {

// curl through the relay; returns the body, or "curl exit N" on failure.
QByteArray curlThrough(const QStringList& proxyArgs, const std::string& url)
{
    // curl gives up on its own after 10 s; the process wait allows 15000 ms before scaling.
    QProcess curl;
    curl.start("curl",
               QStringList{"-s", "--max-time", "10"} << proxyArgs << QString::fromStdString(url));
    // Both a failed wait and a nonzero exit return the text form, so a comparison against the
    // expected body fails with the exit code visible; refusesWhatItCannotCarry relies on this to
    // expect "curl exit 97".
    if (!curl.waitForFinished(scaledMs(15000)) || curl.exitCode() != 0)
        return "curl exit " + QByteArray::number(curl.exitCode());
    return curl.readAllStandardOutput();
}

// Splits a port into the two bytes, high byte first, that SOCKS5 puts after an address; 8080 gives
// {0x1f, 0x90}, matching the ipv4 row of socks5Addresses_data.
Bytes portBytes(int port)
{
    return {uint8_t(port >> 8), uint8_t(port & 0xff)};
}

} // namespace

// m_pages is the origin that relayed requests reach, and m_relay is a new object for each test so
// one test can stop it without affecting the others.
class tst_Socks5Relay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void httpHeadIsRewrittenForTheOrigin();
    void badHttpHeadsAreRefused_data();
    void badHttpHeadsAreRefused();
    void socks5Addresses_data();
    void socks5Addresses();
    void socks5ReplyCarriesBoundAddress();

    void carriesSocks5AndHttpOnOnePort();
    void socks5ConnectsToIpv6();
    void refusesWhatItCannotCarry();
    void survivesGarbageAndHalfOpenClients();
    void stopEndsRelayedConnections();

private:
    PageServer m_pages;
    std::unique_ptr<Socks5Relay> m_relay;
    // Keeps the port from the first start even after a stop, so stopEndsRelayedConnections can
    // show that the old port no longer accepts.
    int m_nPort = 0;
};

void tst_Socks5Relay::init()
{
    QVERIFY(m_pages.start() > 0);
    m_relay = std::make_unique<Socks5Relay>();
    // Port 0 lets the relay take any free port; start returns the chosen number and port() must
    // report the same one.
    m_nPort = m_relay->start(0);
    QVERIFY(m_nPort > 0);
    QCOMPARE(m_relay->port(), m_nPort);
}

void tst_Socks5Relay::cleanup()
{
    // Resetting destroys the relay at the end of each test, so the next init always builds a new
    // object.
    m_relay.reset();
    m_pages.stop();
}

void tst_Socks5Relay::httpHeadIsRewrittenForTheOrigin()
{
    ProxyRequest::HttpHead head;
    std::string error;
    QVERIFY(ProxyRequest::parseHttpHead("GET http://Example.org:8080/a/b?x=1 HTTP/1.1\r\n"
                                        "Host: example.org:8080\r\n"
                                        "Proxy-Connection: keep-alive\r\n"
                                        "Connection: keep-alive\r\n"
                                        "Accept: */*\r\n\r\n",
                                        head, error));
    QVERIFY(!head.isConnect);
    QCOMPARE(head.dest.host, std::string("Example.org"));
    QCOMPARE(head.dest.port, 8080);
    // The absolute URI is cut down to its path and query, Proxy-Connection and Connection are
    // dropped and a single "Connection: close" is appended. The Host header stays as sent, and
    // dest.host keeps the case used in the URI ("Example.org").
    QCOMPARE(head.forwardHead, std::string("GET /a/b?x=1 HTTP/1.1\r\n"
                                           "Host: example.org:8080\r\n"
                                           "Accept: */*\r\n"
                                           "Connection: close\r\n\r\n"));

    // No path, no port, no Host header (HTTP/1.0 clients).
    QVERIFY(ProxyRequest::parseHttpHead("GET http://h.test HTTP/1.0\r\n\r\n", head, error));
    // With no port the default is 80 and with no path it is "/". Without a Host header one is
    // built from host and port, giving "Host: h.test:80".
    QCOMPARE(head.dest.port, 80);
    QCOMPARE(head.forwardHead,
             std::string("GET / HTTP/1.0\r\nHost: h.test:80\r\nConnection: close\r\n\r\n"));

    // CONNECT names host:port directly; the brackets around an IPv6 literal are removed from
    // dest.host.
    QVERIFY(ProxyRequest::parseHttpHead("CONNECT [::1]:443 HTTP/1.1\r\n\r\n", head, error));
    QVERIFY(head.isConnect);
    QCOMPARE(head.dest.host, std::string("::1"));
    QCOMPARE(head.dest.port, 443);
}

void tst_Socks5Relay::badHttpHeadsAreRefused_data()
{
    using namespace std::string_literals;
    // Each row must be refused by the parser with an error text, and, when not empty, refused by
    // the live relay with a 400 status line.
    QTest::addColumn<QString>("head");
    QTest::newRow("https target") << "GET https://h.test/ HTTP/1.1\r\n\r\n";
    QTest::newRow("origin form") << "GET /index.html HTTP/1.1\r\n\r\n";
    QTest::newRow("no version") << "GET http://h.test/\r\n\r\n";
    QTest::newRow("extra word") << "GET http://h.test/ HTTP/1.1 x\r\n\r\n";
    QTest::newRow("credentials in uri") << "GET http://u:p@h.test/ HTTP/1.1\r\n\r\n";
    QTest::newRow("port zero") << "GET http://h.test:0/ HTTP/1.1\r\n\r\n";
    QTest::newRow("port too big") << "GET http://h.test:70000/ HTTP/1.1\r\n\r\n";
    QTest::newRow("connect without port") << "CONNECT h.test HTTP/1.1\r\n\r\n";
    QTest::newRow("bare ipv6") << "CONNECT ::1:443 HTTP/1.1\r\n\r\n";
    // The name looked up would end at the zero byte while the log shows all of it.
    QTest::newRow("connect host with zero byte")
        << QString::fromStdString("CONNECT a\0b:1 HTTP/1.1\r\n\r\n"s);
    // \001 and \177 are octal escapes for bytes 1 and 127 inside the host name.
    QTest::newRow("connect host with control byte") << "CONNECT a\001b:1 HTTP/1.1\r\n\r\n";
    QTest::newRow("uri host with zero byte")
        << QString::fromStdString("GET http://a\0b/ HTTP/1.1\r\n\r\n"s);
    QTest::newRow("uri host with delete byte") << "GET http://a\177b/ HTTP/1.1\r\n\r\n";
    // The empty head only reaches the parser check, because the test returns before connecting for
    // it.
    QTest::newRow("empty") << "";
}

void tst_Socks5Relay::badHttpHeadsAreRefused()
{
    QFETCH(QString, head);
    const std::string strHead = head.toStdString();
    ProxyRequest::HttpHead parsed;
    std::string error;
    QVERIFY(!ProxyRequest::parseHttpHead(strHead, parsed, error));
    QVERIFY(!error.empty());
    // An empty head would send nothing, so this row stops after the parser check.
    if (strHead.empty())
        return;
    const int fd = RawClient::connectLoopback(m_nPort);
    QVERIFY(RawClient::sendText(fd, strHead));
    // rfind at position 0 only tests the prefix, so any reason text after "400 " is accepted.
    QVERIFY(RawClient::readAll(fd).rfind("HTTP/1.1 400 ", 0) == 0);
    close(fd);
}

void tst_Socks5Relay::socks5Addresses_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    // Each row holds the address type byte, then the bytes after it: the address, then two port
    // bytes. For a domain the first byte is the name length, e.g. 4 then "a.bc" then 0, 81.
    QTest::newRow("ipv4") << 1 << Bytes{10, 0, 0, 7, 0x1f, 0x90} << true << "10.0.0.7" << 8080;
    // The IPv6 loopback address is fifteen zero bytes then 1, followed by port 80 as the bytes 0,
    // 80.
    Bytes v6(16, 0);
    v6[15] = 1;
    v6.push_back(0);
    v6.push_back(80);
    QTest::newRow("ipv6") << 4 << v6 << true << "::1" << 80;
    QTest::newRow("domain") << 3 << Bytes{4, 'a', '.', 'b', 'c', 0, 81} << true << "a.bc" << 81;
    // Rows that must fail: type 2 is none of 1, 3 or 4; three address bytes are too few for IPv4;
    // a zero-length name or one containing a NUL; and port 0.
    QTest::newRow("unknown type") << 2 << Bytes{1, 2, 3, 4, 0, 80} << false << "" << 0;
    QTest::newRow("short ipv4") << 1 << Bytes{1, 2, 3, 0, 80} << false << "" << 0;
    QTest::newRow("empty domain") << 3 << Bytes{0, 0, 80} << false << "" << 0;
    QTest::newRow("domain with nul") << 3 << Bytes{2, 'a', 0, 0, 80} << false << "" << 0;
    QTest::newRow("port zero") << 1 << Bytes{1, 2, 3, 4, 0, 0} << false << "" << 0;
}

void tst_Socks5Relay::socks5Addresses()
{
    QFETCH(int, type);
    QFETCH(Bytes, bytes);
    QFETCH(bool, valid);
    ProxyRequest::Destination dest;
    // host and port are compared against the row's columns only when the parse should succeed.
    QCOMPARE(ProxyRequest::parseSocks5Address(uint8_t(type), bytes, dest), valid);
    if (valid) {
        QTEST(QString::fromStdString(dest.host), "host");
        QTEST(dest.port, "port");
    }
}

void tst_Socks5Relay::socks5ReplyCarriesBoundAddress()
{
    // Reply layout is version 5, the reply code, a zero byte, the address type, the address, then
    // the port high byte first, so 0x1234 becomes 0x12, 0x34.
    QCOMPARE(ProxyRequest::socks5Reply(0, "127.0.0.1", 0x1234),
             (Bytes{5, 0, 0, 1, 127, 0, 0, 1, 0x12, 0x34}));
    // An IPv6 bound address gives 4 header bytes, 16 address bytes and 2 port bytes, 22 in all.
    // Type 4 sits at index 3 and the last loopback byte, 1, at index 19 (4 + 15).
    const Bytes v6 = ProxyRequest::socks5Reply(0, "::1", 80);
    QCOMPARE(v6.size(), size_t(22));
    QCOMPARE(v6[3], uint8_t(4));
    QCOMPARE(v6[19], uint8_t(1));
    // With no address, the failure reply still uses the IPv4 form with a zero address and port,
    // ten bytes long.
    QCOMPARE(ProxyRequest::socks5Reply(5, "", 0), (Bytes{5, 5, 0, 1, 0, 0, 0, 0, 0, 0}));
}

void tst_Socks5Relay::carriesSocks5AndHttpOnOnePort()
{
    const QString proxy = QString("127.0.0.1:%1").arg(m_nPort);
    const QByteArray page = QByteArray::fromStdString(PageServer::page());
    // The four calls cover SOCKS5 with the relay resolving the name, SOCKS5 with curl resolving
    // it, a plain HTTP proxy request, and CONNECT tunnelling through the HTTP proxy.
    QCOMPARE(curlThrough({"--socks5-hostname", proxy}, m_pages.pageUrl("localhost")), page);
    QCOMPARE(curlThrough({"--socks5", proxy}, m_pages.pageUrl()), page);
    QCOMPARE(curlThrough({"--proxy", "http://" + proxy}, m_pages.pageUrl()), page);
    QCOMPARE(curlThrough({"--proxytunnel", "--proxy", "http://" + proxy}, m_pages.pageUrl()), page);
    // A body larger than the relay's buffers arrives whole.
    const std::string bigUrl =
        "http://127.0.0.1:" + std::to_string(m_pages.port()) + "/bytes/3000000";
    QCOMPARE(curlThrough({"--socks5-hostname", proxy}, bigUrl).size(), 3000000);
    // Five fetches in this test (four pages and the large body) must each reach the origin exactly
    // once.
    QCOMPARE(m_pages.requestCount(), 5);
}

void tst_Socks5Relay::socks5ConnectsToIpv6()
{
    const int listener = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_loopback;
    socklen_t length = sizeof address;
    // The zeroed port lets the kernel choose one; a failed bind to the IPv6 loopback skips the
    // test.
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        close(listener);
        QSKIP("no IPv6 loopback here");
    }
    listen(listener, 4);
    // getsockname fills in the chosen port, which the request below needs.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const int client = RawClient::connectLoopback(m_nPort);
    // Greeting and request go in one write: version 5, one method, no authentication; then version
    // 5, CONNECT, a reserved zero, and address type 4.
    std::string request("\x05\x01\x00\x05\x01\x00\x04", 7);
    request.append(reinterpret_cast<const char*>(in6addr_loopback.s6_addr), 16);
    const int port = ntohs(address.sin6_port);
    request += char(port >> 8);
    request += char(port & 0xff);
    QVERIFY(RawClient::sendText(client, request));
    // The listener never accepts; a connection waiting in its backlog is enough for the relay to
    // report success. The read is 2 method-choice bytes plus a 22-byte IPv6 reply, so the reply
    // code lands at index 3 and the address type at index 5.
    const Bytes reply = RawClient::readBytes(client, 2 + 22);
    close(client);
    close(listener);
    QCOMPARE(reply.size(), size_t(24));
    QCOMPARE(reply[3], uint8_t(0x00)); // succeeded
    QCOMPARE(reply[5], uint8_t(0x04)); // bound address is IPv6
}

void tst_Socks5Relay::refusesWhatItCannotCarry()
{
    // A client offering only user/password authentication.
    int fd = RawClient::connectLoopback(m_nPort);
    QVERIFY(RawClient::sendBytes(fd, {5, 1, 2}));
    // A method byte of 0xff means none of the offered methods is acceptable, after which the relay
    // must close the connection.
    QCOMPARE(RawClient::readBytes(fd, 2), (Bytes{5, 0xff}));
    QVERIFY(RawClient::closedWithin(fd, scaledMs(2000)));
    close(fd);

    // BIND is not supported; the reply says so.
    fd = RawClient::connectLoopback(m_nPort);
    QVERIFY(RawClient::sendBytes(fd, {5, 1, 0, 5, 2, 0, 1, 127, 0, 0, 1, 0, 80}));
    // 2 method-choice bytes plus a 10-byte IPv4-form reply; the reply code sits at index 3 of the
    // whole read.
    const Bytes reply = RawClient::readBytes(fd, 12);
    QCOMPARE(reply.size(), size_t(12));
    QCOMPARE(reply[3], uint8_t(ProxyRequest::Socks5CommandNotSupported));
    close(fd);

    // A destination that refuses.
    const QString proxy = QString("127.0.0.1:%1").arg(m_nPort);
    // Port 1 on loopback refuses. Through SOCKS5 the failure surfaces as curl exit 97, and through
    // the HTTP side as a 502 status line.
    QCOMPARE(curlThrough({"--socks5", proxy}, "http://127.0.0.1:1/"), QByteArray("curl exit 97"));
    fd = RawClient::connectLoopback(m_nPort);
    QVERIFY(RawClient::sendText(fd, "GET http://127.0.0.1:1/ HTTP/1.1\r\n\r\n"));
    QVERIFY(RawClient::readAll(fd).rfind("HTTP/1.1 502 ", 0) == 0);
    close(fd);
}

void tst_Socks5Relay::survivesGarbageAndHalfOpenClients()
{
    // The relay runs inside this process, so its sockets are counted here too; the count is taken
    // before any connection so it can be compared once all are closed.
    const int before = RawClient::openFdCount(getpid());
    // Garbage that is not SOCKS5 is read as an HTTP request and refused.
    int fd = RawClient::connectLoopback(m_nPort);
    // The first byte is not the SOCKS version 5, so the relay reads the text as an HTTP head and
    // refuses it.
    QVERIFY(RawClient::sendText(fd, std::string("\x16\x03\x01 garbage\r\n\r\n", 15)));
    QVERIFY(RawClient::readAll(fd).rfind("HTTP/1.1 400 ", 0) == 0);
    close(fd);
    // Clients that stop half-way through the greeting, the request or the HTTP head.
    std::vector<int> halfOpen;
    // Each part stops mid-message: a greeting that announces two methods but lists none, a full
    // greeting with no request, and an HTTP head cut inside a header name.
    for (const std::string& part : {std::string("\x05\x02", 2), std::string("\x05\x01\x00", 3),
                                    std::string("GET http://h.test/ HTTP/1.1\r\nHo")}) {
        halfOpen.push_back(RawClient::connectLoopback(m_nPort));
        QVERIFY(RawClient::sendText(halfOpen.back(), part));
    }
    // A client that sends a full CONNECT to an unterminated domain length.
    halfOpen.push_back(RawClient::connectLoopback(m_nPort));
    // Address type 3 with a name length of 200 but only one name byte, so the relay is left
    // waiting for 199 more.
    QVERIFY(RawClient::sendBytes(halfOpen.back(), {5, 1, 0, 5, 1, 0, 3, 200, 'a'}));

    // Meanwhile others are served.
    QCOMPARE(
        curlThrough({"--socks5-hostname", QString("127.0.0.1:%1").arg(m_nPort)}, m_pages.pageUrl()),
        QByteArray::fromStdString(PageServer::page()));
    for (int half : halfOpen)
        close(half);
    // The relay's side of every connection goes away: no descriptor stays behind.
    QTRY_COMPARE_WITH_TIMEOUT(RawClient::openFdCount(getpid()), before, scaledMs(5000));
}

void tst_Socks5Relay::stopEndsRelayedConnections()
{
    // An open tunnel through the relay.
    const int fd = RawClient::connectLoopback(m_nPort);
    const Bytes port = portBytes(m_pages.port());
    QVERIFY(RawClient::sendBytes(fd, {5, 1, 0, 5, 1, 0, 1, 127, 0, 0, 1, port[0], port[1]}));
    // 12 bytes (2 for the method choice plus a 10-byte IPv4 reply) mean the tunnel is open before
    // the stop.
    QCOMPARE(RawClient::readBytes(fd, 12).size(), size_t(12));

    QElapsedTimer timer;
    timer.start();
    m_relay->stop();
    // stop must return within a scaled second even with a tunnel open.
    QVERIFY(timer.elapsed() < 1000 * QEL_TIME_FACTOR);
    QCOMPARE(m_relay->port(), 0);
    QVERIFY(RawClient::closedWithin(fd, scaledMs(1000)));
    close(fd);
    // connectLoopback returns -1 once nothing listens on the old port.
    QCOMPARE(RawClient::connectLoopback(m_nPort), -1);

    // The same object serves again after a restart.
    QVERIFY(m_relay->start(0) > 0);
    // A second start while already listening returns 0 instead of a new port.
    QCOMPARE(m_relay->start(0), 0); // already listening
}

QTEST_GUILESS_MAIN(tst_Socks5Relay)
#include "tst_Socks5Relay.moc"
