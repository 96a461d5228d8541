// First dispatch, download events, the shell entry points, the shared answer handlers and
// the thread behaviour of the UI message channel; no network.
#include "RecordingInterfaceRecv.h"

#include "PublicModule/HttpCurl/features/JsonRead.h"

#include <QDesktopServices>
#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QVector>

#include <memory>

namespace {

// Builds a heap record for command nCmd whose m_jsValue is filled by JsonRead::parse from szJson;
// the caller owns it, and answer() wraps it in a unique_ptr so it is freed after posting.
HTTPEvent_KX* answerRecord(int nCmd, const char* szJson)
{
    auto* pEvent = new HTTPEvent_KX(nCmd);
    JsonRead::parse(szJson, pEvent->m_jsValue);
    return pEvent;
}

// Records each UI message with the thread it arrived on.
class UiSink : public QObject
{
public:
    // Locks before appending so that concurrent appends still leave a whole list. If messages were
    // delivered on the pool threads, the thread check in the test would report it rather than a
    // damaged list.
    void take(int nType, const QString& qstrValue)
    {
        QMutexLocker lock(&mutex);
        arrivals.append({nType, qstrValue, QThread::currentThread()});
    }
    // pThread is the thread that ran take(); the pool test compares it with the test's own thread.
    struct Arrival
    {
        int nType;
        QString qstrValue;
        QThread* pThread;
    };
    QMutex mutex;
    QList<Arrival> arrivals;
};

} // namespace

// Stands in for the desktop's opener of every scheme a saved file could be opened with.
class OpenRecorder : public QObject
{
    Q_OBJECT
public:
    // Registers this object's open slot for each scheme, so any QDesktopServices::openUrl call
    // lands in urls instead of reaching the desktop. The empty scheme catches URLs without one,
    // such as bare paths.
    OpenRecorder()
    {
        for (const QString& scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Unregisters every scheme, so the handlers do not outlive the one test that keeps this object
    // on its stack.
    ~OpenRecorder() override
    {
        for (const QString& scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }

private:
    const QStringList kSchemes{"", "file", "http", "https"};
};

class tst_InterfaceRecvBase : public QObject
{
    Q_OBJECT

private:
    // A new receiver is made in init() and dropped in cleanup(); instanceFollowsTheServiceObject
    // also drops it mid-test to watch the global instance clear.
    std::unique_ptr<RecordingInterfaceRecv> m_recv;

    // Feeds the download hook the given percentages for one record, as the transport does.
    QList<QVariantList> feedProgress(HTTPEvent_KX& event, const QList<int>& percents)
    {
        // The spy lives only for this call, so the returned list holds just the messages emitted
        // while these percentages were fed.
        QSignalSpy spy(m_recv.get(), &InterfaceProcBase::signal_SetUiData);
        for (int nPercent : percents) {
            // The same record is reused across calls, so the values the hook leaves in it, such as
            // m_nParam6 and m_nParam7, carry into the next percentage and the next feedProgress
            // call.
            event.m_nParam5 = nPercent;
            m_recv->SetDownloadEvent(&event);
        }
        QList<QVariantList> messages;
        for (const QList<QVariant>& args : spy)
            messages.append(args);
        return messages;
    }

    // Clears the recorded UI messages first and reads them right after PostEvent returns, so only
    // messages emitted during that call are returned.
    QList<QVariantList> answer(int nCmd, const char* szJson)
    {
        std::unique_ptr<HTTPEvent_KX> pEvent(answerRecord(nCmd, szJson));
        m_recv->ui.clear();
        m_recv->PostEvent(pEvent.get());
        return m_recv->ui;
    }

private slots:
    void init() { m_recv.reset(new RecordingInterfaceRecv); }
    void cleanup() { m_recv.reset(); }

    void instanceFollowsTheServiceObject()
    {
        QCOMPARE(InterfaceRecvBase::GetInstance(), m_recv.get());
        QCOMPARE(g_pWebRecv, static_cast<WebRecv*>(m_recv.get()));
        m_recv.reset();
        QVERIFY(InterfaceRecvBase::GetInstance() == nullptr);
    }

    // Both the known command and the unknown 140 pass through to PostEventInterface, recorded with
    // their numbers (INSTALL_RECORD_RESULT shows as 2), and the error path reaches
    // PostEventInterfaceError; none of them shows anything on the UI.
    void everyAnswerReachesTheApplicationLayer()
    {
        HTTPEvent_KX install(INSTALL_RECORD_RESULT);
        HTTPEvent_KX unknown(140);
        m_recv->PostEventInterfaceBase(&install);
        m_recv->PostEventInterfaceBase(&unknown);
        m_recv->PostEventError(&unknown);
        QCOMPARE(m_recv->calls, QStringList({"PostEventInterface:2", "PostEventInterface:140",
                                             "PostEventInterfaceError:140"}));
        QVERIFY(m_recv->ui.isEmpty());
    }

    // A percentage equal to the stored one is not reported. From {0,0,1,1,2,2,3}, the zeros and
    // repeats give nothing and 1, 2 and 3 give one message each; m_nParam6 keeps the last value,
    // 3.
    void downloadStepsAreReportedOncePerPercent()
    {
        HTTPEvent_KX update(DOWNLOAD_UPDATE_EXE);
        const QList<QVariantList> steps = feedProgress(update, {0, 0, 1, 1, 2, 2, 3});
        QCOMPARE(steps, (QList<QVariantList>{{20, "DOWNLOAD_UPDATE_EXE", 1},
                                             {20, "DOWNLOAD_UPDATE_EXE", 2},
                                             {20, "DOWNLOAD_UPDATE_EXE", 3}}));
        QCOMPARE(update.m_nParam6, std::int64_t(3));

        HTTPEvent_KX zip(DOWNLOAD_UPDATE_ZIP);
        HTTPEvent_KX driver(DRIVER_UPDATE);
        QCOMPARE(feedProgress(zip, {5}), (QList<QVariantList>{{20, "DOWNLOAD_UPDATE_ZIP", 5}}));
        QCOMPARE(feedProgress(driver, {7}), (QList<QVariantList>{{20, "DRIVER_UPDATE", 7}}));

        // Picture downloads and uploads other than the file upload stay silent.
        HTTPEvent_KX picture(105);
        // These records are still tracked even though they stay silent: after 10 and 50,
        // picture.m_nParam6 holds 50.
        HTTPEvent_KX crashLog(RECV_ABNORMAL_LOG);
        crashLog.m_nParam8 = 20;
        QVERIFY(feedProgress(picture, {10, 50}).isEmpty());
        QVERIFY(feedProgress(crashLog, {100}).isEmpty());
        QCOMPARE(picture.m_nParam6, std::int64_t(50));

        // The file upload reports with type 30 and m_strMd5 as the text. The starting 0 is
        // dropped, so {0, 100} yields a single message for 100.
        HTTPEvent_KX upload(UPLOAD_FILE);
        upload.m_nParam8 = 20;
        upload.m_strMd5 = "d41d8cd98f00b204e9800998ecf8427e";
        QCOMPARE(feedProgress(upload, {0, 100}),
                 (QList<QVariantList>{{30, "d41d8cd98f00b204e9800998ecf8427e", 100}}));
    }

    // After SetCancelUpdate(true), the hook writes 0 into the update record's m_nParam7 even for
    // an unchanged percentage and emits nothing. The driver and picture records fed afterwards
    // keep 1 there.
    void cancelStopsOnlyTheUpdateDownload()
    {
        HTTPEvent_KX update(DOWNLOAD_UPDATE_EXE);
        QCOMPARE(feedProgress(update, {1}).size(), 1);
        m_recv->SetCancelUpdate(true);
        // Stopped at once, even before the percentage moves, and nothing more is shown.
        QVERIFY(feedProgress(update, {1, 2}).isEmpty());
        QCOMPARE(update.m_nParam7, std::int64_t(0));

        HTTPEvent_KX driver(DRIVER_UPDATE);
        HTTPEvent_KX picture(154);
        QCOMPARE(feedProgress(driver, {4}).size(), 1);
        feedProgress(picture, {4});
        QCOMPARE(driver.m_nParam7, std::int64_t(1));
        QCOMPARE(picture.m_nParam7, std::int64_t(1));
    }

    // ResetAppStateBase(1) emits its UI message before calling ResetAppState(1), as the order in
    // calls shows. Later, ui records every signal_SetUiData emission, including a direct emit
    // whose third argument defaults to 0.
    void shellEntryPoints()
    {
        m_recv->ResetAppStateBase(1);
        QCOMPARE(m_recv->calls, QStringList({"ui:1", "ResetAppState:1"}));
        QCOMPARE(m_recv->ui.value(0), (QVariantList{1, "Show Main", 1}));

        m_recv->ui.clear();
        m_recv->setAppSendValue(4, "{\"code\":2}", 0);
        m_recv->setAppSendValue(3, "reply", 7);
        emit m_recv->signal_SetUiData(13, "start proxy");
        QCOMPARE(m_recv->ui, (QList<QVariantList>{
                                 {4, "{\"code\":2}", 0}, {3, "reply", 7}, {13, "start proxy", 0}}));
    }

    // Type 11 is emitted only when code is the number 200 and result is an object carrying
    // web_privacy. A wrong code, a missing or non-object result, or a code given as an array all
    // give nothing.
    void privacyAnswer()
    {
        QCOMPARE(answer(GET_PRIVACY, R"({"code":200,"result":{"web_privacy":"terms"}})"),
                 (QList<QVariantList>{{11, "terms", 0}}));
        QVERIFY(answer(GET_PRIVACY, R"({"code":0,"result":{"web_privacy":"terms"}})").isEmpty());
        QVERIFY(answer(GET_PRIVACY, R"({"code":200})").isEmpty());
        QVERIFY(answer(GET_PRIVACY, R"({"code":200,"result":"terms"})").isEmpty());
        QVERIFY(answer(GET_PRIVACY, R"({"code":[200],"result":{}})").isEmpty());
    }

    // With ret 0 and an object ret_data, the fields company, privacy and user become types 10, 11
    // and 12, in that order. A missing ret is still accepted, and a non-text company gives an
    // empty string. A nonzero ret, an array ret_data or a null document give nothing.
    void companyAnswer()
    {
        QCOMPARE(answer(GET_ABOUTT, R"({"ret":0,"ret_data":{"user":"u"}})"),
                 (QList<QVariantList>{{12, "u", 0}}));
        QCOMPARE(
            answer(GET_ABOUTT, R"({"ret":0,"ret_data":{"user":"u","privacy":"p","company":"c"}})"),
            (QList<QVariantList>{{10, "c", 0}, {11, "p", 0}, {12, "u", 0}}));
        QCOMPARE(answer(GET_ABOUTT, R"({"ret_data":{"company":{"x":1}}})"),
                 (QList<QVariantList>{{10, "", 0}}));
        QVERIFY(answer(GET_ABOUTT, R"({"ret":1,"ret_data":{"user":"u"}})").isEmpty());
        QVERIFY(answer(GET_ABOUTT, R"({"ret":0,"ret_data":["user"]})").isEmpty());
        QVERIFY(answer(GET_ABOUTT, "null").isEmpty());
    }

    void installAndUpdateAnswers()
    {
        HTTPEvent_KX install(GET_INSTALL_RESULT);
        install.m_strFilePath = "/opt/qel/QelProxy";
        install.m_nParam1 = 1;
        m_recv->PostEventInterfaceBase(&install);
        // The install result is reported as type 3, carrying m_strFilePath and m_nParam1.
        QCOMPARE(m_recv->ui.value(0), (QVariantList{3, "/opt/qel/QelProxy", 1}));

        // The package cannot be started here: the client says where it is, stays open and
        // hands the package to no opener.
        m_recv->ui.clear();
        OpenRecorder opener;
        HTTPEvent_KX update(DOWNLOAD_UPDATE_EXE);
        update.m_strFilePath = "/opt/qel/temp/exe/updatepack.exe";
        m_recv->PostEventInterfaceBase(&update);
        // Lets any queued work run before the checks, so a deferred openUrl would also be caught
        // by the recorder.
        QCoreApplication::processEvents();
        QCOMPARE(m_recv->ui, (QList<QVariantList>{{17, "/opt/qel/temp/exe/updatepack.exe", 0}}));
        QVERIFY(opener.urls.isEmpty());
    }

    // Four pool threads each send 200 messages, using type 100+s and the text i. All 800 must
    // arrive on the test's thread, and each sender's messages must arrive in sending order.
    void poolThreadMessagesArriveOnTheGuiThreadInOrder()
    {
        UiSink sink;
        // The connection's context object lives on the test's thread, so emissions from pool
        // threads are queued and run there.
        connect(m_recv.get(), &InterfaceProcBase::signal_SetUiData, &sink,
                [&sink](int nType, QString qstrValue, int) { sink.take(nType, qstrValue); });
        QThreadPool pool;
        pool.setMaxThreadCount(4);
        constexpr int kSenders = 4;
        constexpr int kEach = 200;
        for (int s = 0; s < kSenders; ++s) {
            pool.start([this, s] {
                for (int i = 0; i < kEach; ++i)
                    m_recv->setAppSendValue(100 + s, QString::number(i), 0);
            });
        }
        QVERIFY(pool.waitForDone(scaledMs(10000)));
        // QTRY_COMPARE spins the event loop, which is what lets the queued deliveries run at all.
        QTRY_COMPARE(sink.arrivals.size(), kSenders * kEach);
        // next[s] is the index expected next from sender s. Messages from different senders may
        // interleave, but any reordering within one sender fails the comparison.
        QVector<int> next(kSenders, 0);
        for (const UiSink::Arrival& arrival : sink.arrivals) {
            QCOMPARE(arrival.pThread, QThread::currentThread());
            const int s = arrival.nType - 100;
            QCOMPARE(arrival.qstrValue.toInt(), next[s]++);
        }
    }
};

// The core application object provides the event loop that queued delivery and processEvents need.
QTEST_GUILESS_MAIN(tst_InterfaceRecvBase)
#include "tst_InterfaceRecvBase.moc"
