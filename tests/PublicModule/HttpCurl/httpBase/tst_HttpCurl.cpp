// What the transport puts on the wire, seen by a raw listener: header lines, the JSON
// body, and an HTTP error status that still counts as an answer.
#include "PublicModule/HttpCurl/httpBase/HttpCurl.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <thread>

// Checks HttpCurl against a bare QTcpServer, so the test sees the exact request bytes without any
// server-side parsing.
class tst_HttpCurl : public QObject
{
    Q_OBJECT

private:
    // Runs the transfer on a thread of its own while this thread answers once with
    // `answer`; returns the raw request.
    template <typename Transfer> QByteArray exchange(Transfer transfer, const QByteArray& answer)
    {
        QTcpServer server;
        // Port 0 takes any free port. If listening fails, the empty result makes the caller's
        // startsWith checks fail.
        if (!server.listen(QHostAddress::LocalHost, 0))
            return {};
        const std::string strUrl = "http://127.0.0.1:" + std::to_string(server.serverPort());
        // The transfer blocks, so it runs on a worker thread while this thread accepts and
        // answers. The lambda captures locals by reference, which is why the join below must come
        // before returning.
        std::thread worker([&] { transfer(strUrl); });
        QByteArray request;
        if (server.waitForNewConnection(scaledMs(5000))) {
            QTcpSocket* pSocket = server.nextPendingConnection();
            // Polls until the headers are complete and the body has reached Content-Length. For
            // example, if the blank line ends at byte 100 and the length is 7, the request is
            // complete at 111 bytes.
            const bool bComplete = QTest::qWaitFor([&] {
                pSocket->waitForReadyRead(50);
                request += pSocket->readAll();
                const int nEnd = request.indexOf("\r\n\r\n");
                const int nLength = request.mid(request.indexOf("Content-Length: ") + 16)
                                        .split('\r')
                                        .first()
                                        .toInt();
                return nEnd >= 0 && request.size() >= nEnd + 4 + nLength;
            });
            if (!bComplete)
                qWarning() << "incomplete request:" << request;
            pSocket->write(answer);
            pSocket->waitForBytesWritten(scaledMs(2000));
            pSocket->disconnectFromHost();
        }
        worker.join();
        return request;
    }

private slots:
    void headerLinesAreSentAsGiven()
    {
        bool bOk = false;
        std::string strOut;
        const QByteArray request = exchange(
            [&](const std::string& strUrl) {
                HttpCurl curl(strUrl.c_str(), "/api/x");
                // The checks below expect each header sent as "name:value" with no space after the
                // colon, an empty value still sent as its own line, and the CR LF inside a value
                // removed so that "Injected" never starts a header line.
                curl.SetHearderInfo({{"Content-Type", "application/json"},
                                     {"qv-empty", ""},
                                     {"qv-split", "a\r\nInjected: 1"}});
                // The constructor argument 1 is passed as is. PostJsonRequest takes its body from
                // m_strParam.
                HTTPEvent_KX record(1);
                record.m_strParam = R"({"a":1})";
                bOk = curl.PostJsonRequest(strOut, &record);
            },
            "HTTP/1.1 404 Not Found\r\nContent-Length: 13\r\n\r\n<html></html>");
        QVERIFY(request.startsWith("POST /api/x HTTP/1.1\r\n"));
        QVERIFY(request.contains("\r\nContent-Type:application/json\r\n"));
        QVERIFY(request.contains("\r\nqv-empty:\r\n"));
        QVERIFY(request.contains("\r\nqv-split:aInjected: 1\r\n"));
        QVERIFY(!request.contains("\r\nInjected"));
        QVERIFY(request.endsWith("\r\n\r\n{\"a\":1}"));
        // The answer is a 404, yet the call succeeds and returns its body as it came.
        QVERIFY(bOk); // the status is not read
        QCOMPARE(strOut, std::string("<html></html>"));
    }

    void formPostWithoutFieldsIsAnEmptyPost()
    {
        // An empty multipart body is refused by many servers; fields with a zero byte
        // must keep it.
        const QByteArray empty = exchange(
            [](const std::string& strUrl) {
                HttpCurl curl(strUrl.c_str(), "/api/none");
                std::string strOut;
                curl.PostRequest(strOut);
            },
            "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
        QVERIFY(empty.startsWith("POST /api/none HTTP/1.1\r\n"));
        QVERIFY(empty.contains("\r\nContent-Length: 0\r\n"));
        QVERIFY(!empty.contains("multipart"));

        const QByteArray form = exchange(
            [](const std::string& strUrl) {
                HttpCurl curl(strUrl.c_str(), "/api/form");
                // The explicit length of 3 keeps the zero byte in the value.
                curl.AddPostParam("k", std::string("a\0b", 3));
                std::string strOut;
                curl.PostRequest(strOut);
            },
            "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
        QVERIFY(form.contains("multipart/form-data"));
        // The length 17 is given because the literal contains a zero byte, which would otherwise
        // end it early.
        QVERIFY(form.contains(QByteArray("name=\"k\"\r\n\r\na\0b\r\n", 17)));
    }

    void refusedGetReportsLibcurlCodeAndText()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const std::string strUrl = "http://127.0.0.1:" + std::to_string(server.serverPort());
        // Closing the listener leaves a port on loopback that refuses connections.
        server.close();
        HttpCurl curl(strUrl.c_str());
        HTTPEvent_KX record(1);
        std::string strOut;
        QVERIFY(!curl.GetRequest(strOut, &record));
        // 7 is CURLE_COULDNT_CONNECT. The record's m_nParam1 gets the code, and strOut gets
        // libcurl's text for it.
        QCOMPARE(record.m_nParam1, 7);
        QCOMPARE(strOut, std::string("Couldn't connect to server"));
        QCOMPARE(curl.GetLastCode(), CURLE_COULDNT_CONNECT);
    }

    void notFoundPageIsRecognisedByItsStartOnly()
    {
        QVERIFY(HttpCurl::IsNotFoundPage("404 page not found"));
        // The phrase only counts at the start of the answer, so a JSON answer quoting it is not a
        // not-found page, and "404" alone is too short to match.
        QVERIFY(!HttpCurl::IsNotFoundPage(R"({"msg":"404 page not found"})"));
        QVERIFY(!HttpCurl::IsNotFoundPage("404"));
    }
};

QTEST_GUILESS_MAIN(tst_HttpCurl)
#include "tst_HttpCurl.moc"
