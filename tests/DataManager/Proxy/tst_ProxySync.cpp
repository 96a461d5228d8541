// Today and favourite rows through the account database, the favourite cache, the serial
// checks and the line list answers. Answers are fabricated; requests go to a closed port.
#include "EngineTestKit.h"

#include "DataManager/Proxy/ProxyManager.h"
#include "DataManager/Sqllite/MySqllite.h"
#include "Interface/GlobleParam.h"
#include "Interface/InterfaceRecv.h"
#include "PublicModule/HttpCurl/features/Encryption.h"
#include "PublicModule/HttpCurl/features/JsonRead.h"
#include "PublicModule/HttpCurl/features/NormalJson.h"
#include "PublicModule/HttpCurl/httpBase/MyThreadPoolBase.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Ten seconds, scaled by QEL_TIME_FACTOR, bounds each wait for a worker or for the failed request
// to the closed port.
constexpr int kWaitMs = 10000 * QEL_TIME_FACTOR;

// The serial is stored encoded with the Encryption singleton, and the buy time is the current
// local time.
QJsonObject lineOf(const QString& qstrIp, const char* szPlan, const QString& qstrSerial)
{
    return {
        {"ip", qstrIp},
        {"ip_time_type", szPlan},
        {"sn", QString::fromStdString(Encryption::GetInstance()->encode(qstrSerial.toStdString()))},
        {"buy_time", QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss")}};
}

// The key serves as both IP and session; the line is kept parsed and also encoded as compact JSON,
// and port and times are fixed values so rowsReturnAfterAnotherAccount can tell they came back
// from the database.
TodayList* todayRow(const QString& qstrKey, const char* szPlan, const QString& qstrSerial)
{
    auto* pRow = new TodayList;
    const QJsonObject line = lineOf(qstrKey, szPlan, qstrSerial);
    pRow->setIp(qstrKey);
    pRow->setSession(qstrKey);
    pRow->setqjsonLine(line);
    pRow->setLine(QString::fromStdString(Encryption::GetInstance()->encode(
        QJsonDocument(line).toJson(QJsonDocument::Compact).toStdString())));
    pRow->setPort("50001");
    pRow->setCreateTime(1000);
    pRow->setUpdateTime(2000);
    return pRow;
}

// The parse result is ignored, so a body that is not JSON still yields an event whose raw text
// sits in m_strValue; nTag is carried in m_nParam6, as serialChecks and the page rows of
// lineListAnswers need.
std::unique_ptr<HTTPEvent_KX> answer(int nCmd, const QByteArray& body, int nTag = 0)
{
    auto pEvent = std::make_unique<HTTPEvent_KX>(nCmd);
    JsonRead::parse(body.toStdString(), pEvent->m_jsValue);
    pEvent->m_strValue = body.toStdString();
    pEvent->m_nParam6 = nTag;
    return pEvent;
}

} // namespace

class tst_ProxySync : public QObject
{
    Q_OBJECT

private:
    // Made the working directory in initTestCase, so files written under relative paths land
    // inside it.
    QTemporaryDir m_dir;
    // Login and VIP domains both point here, so every request the code under test sends fails
    // without leaving the machine.
    ClosedPort m_closed;
    std::unique_ptr<GlobleParam> m_param;
    std::unique_ptr<InterfaceRecv> m_recv;
    QString m_qstrAccount;
    QString m_qstrOther;
    // Numbers each test so init can give it account names no earlier test used, keeping their
    // stored rows apart.
    int m_nRun = 0;
    ProxyManager* manager() { return ProxyManager::GetInstance(); }

    // The user name is set before that user's database is opened.
    void openAccount(const QString& qstrUser)
    {
        m_param->SetUsername(qstrUser);
        MySqllite::GetInstance()->createMySqllite(qstrUser, 0);
    }

    // Reads the account's stored lists back into the manager.
    void reload()
    {
        // Drops the loaded rows and waits for queued database jobs, so the reads that follow see
        // every write made before.
        manager()->clearAllData(1);
        MySqllite::GetInstance()->waitForJobs();
        MySqllite::GetInstance()->getFavouriteAllData();
        MySqllite::GetInstance()->getTodayAllData();
        manager()->beginRarseLocalFavouriteListData();
        manager()->beginRarseLocalTodayListData();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(m_dir.path()));
        m_param.reset(new GlobleParam);
        m_recv.reset(new InterfaceRecv);
        QVERIFY(m_closed.port() > 0);
        m_recv->SetLoginDomian(m_closed.url());
        m_recv->SetVipDomian(m_closed.url());
    }
    // The uploads the edits sent finish, and their workers end, before the test does.
    void cleanupTestCase()
    {
        // Waits for pooled uploads, then delivers their queued results while the receiver still
        // exists.
        MyThreadPoolBase::GetInstance()->waitForDone(kWaitMs);
        QCoreApplication::processEvents();
        m_recv.reset();
        delete ProxyManager::GetInstance();
    }
    // Each test has accounts of its own.
    void init()
    {
        ++m_nRun;
        m_qstrAccount = QStringLiteral("alice%1").arg(m_nRun);
        m_qstrOther = QStringLiteral("bob%1").arg(m_nRun);
        // Every test starts signed in to its first account.
        openAccount(m_qstrAccount);
    }
    void cleanup() { manager()->clearAllData(0); }

    // A row inserted and favourited under one account must be absent under the other, and must
    // come back under the first with its port, times, line and favourite flag.
    void rowsReturnAfterAnotherAccount()
    {
        TodayList* pRow = todayRow("k1", "1", "sn1");
        manager()->addData(pRow);
        manager()->runInsertSqlData(pRow);
        manager()->setFavoriteByParam("k1", Proxy_Today, true);
        // Flushes the pending favourite job before the account changes.
        manager()->runFavoriteCache();
        openAccount(m_qstrOther);
        reload();
        QVERIFY(manager()->table(Proxy_Today).isEmpty());
        QVERIFY(manager()->table(Proxy_Favorite).isEmpty());
        openAccount(m_qstrAccount);
        reload();
        auto* pBack = static_cast<TodayList*>(manager()->getListDataByKey("k1", Proxy_Today));
        QVERIFY(pBack);
        QCOMPARE(pBack->getPort(), QString("50001"));
        QCOMPARE(pBack->getCreateTime(), 1000);
        QCOMPARE(pBack->getUpdateTime(), 2000);
        QCOMPARE(pBack->getqjsonLine().value("ip").toString(), QString("k1"));
        QVERIFY(pBack->getFavorite());
        QVERIFY(manager()->getListDataByKey("k1", Proxy_Favorite));
    }

    void favouriteEditsBeforeTheFlush_data()
    {
        QTest::addColumn<QStringList>("edits"); // "+" add, "-" remove, other: a remark
        // qstrAction is the kind of job left pending after the edits; bStored and qstrRemark
        // describe the favourite after the flush and a reload.
        QTest::addColumn<QString>("qstrAction");
        QTest::addColumn<bool>("bStored");
        QTest::addColumn<QString>("qstrRemark");
        // Adding then removing before a flush leaves a "delete" job and no stored row.
        QTest::newRow("add then remove") << QStringList{"+", "-"} << "delete" << false << "";
        QTest::newRow("add then edit") << QStringList{"+", "r1"} << "insert" << true << "r1";
        // After the flush at "!", the remark edits queue an "update" carrying only the last
        // remark.
        QTest::newRow("three remark edits")
            << QStringList{"+", "!", "r1", "r2", "r3"} << "update" << true << "r3";
        QTest::newRow("adding twice") << QStringList{"+", "+"} << "insert" << true << "";
    }

    void favouriteEditsBeforeTheFlush()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, qstrAction);
        QFETCH(bool, bStored);
        QFETCH(QString, qstrRemark);
        manager()->addData(todayRow("k1", "1", "sn1"));
        QSignalSpy spy(m_recv.get(), &InterfaceProcBase::signal_SetUiData);
        for (const QString& edit : edits) {
            if (edit == "+")
                manager()->setFavoriteByParam("k1", Proxy_Today, true);
            else if (edit == "-")
                manager()->setFavoriteByParam("k1", Proxy_Favorite, false);
            else if (edit == "!") // saved before the remark edits
                manager()->runFavoriteCache();
            else
                manager()->setFavoriteRemark("k1", edit);
        }
        // However many edits were made, one job is pending for the key.
        QCOMPARE(manager()->favoriteCache().size(), 1);
        QCOMPARE(manager()->favoriteCache().first()->getSqlType(), qstrAction);
        // The flush empties the cache, and the reload shows what reached the database.
        manager()->runFavoriteCache();
        QVERIFY(manager()->favoriteCache().isEmpty());
        reload();
        auto* pStored =
            static_cast<FavoriteList*>(manager()->getListDataByKey("k1", Proxy_Favorite));
        QCOMPARE(pStored != nullptr, bStored);
        if (pStored)
            QCOMPARE(pStored->getRemark(), qstrRemark);
    }

    // A repeat add only refreshes the lists: no second row, job or upload.
    void favouriteAddedTwice()
    {
        manager()->addData(todayRow("k1", "1", "sn1"));
        manager()->setFavoriteByParam("k1", Proxy_Today, true);
        QVERIFY(manager()->getListDataByKey("k1", Proxy_Today)->getFavorite());
        manager()->runFavoriteCache();
        QSignalSpy spy(m_recv.get(), &InterfaceProcBase::signal_SetUiData);
        manager()->setFavoriteByParam("k1", Proxy_Today, true);
        // The repeat sends just the refresh message for the today list.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first(), (QVariantList{135, "refresh", int(Proxy_Today)}));
        QVERIFY(manager()->favoriteCache().isEmpty());
        QCOMPARE(manager()->table(Proxy_Favorite).size(), 1);
    }

    void editsBeforeSignOutStayInThatAccount_data()
    {
        // Four ways an account's session ends: the sign-out request, its answer, clearing all
        // data, and the application's quit.
        QTest::addColumn<QString>("qstrPath");
        QTest::newRow("sign-out request") << "request";
        QTest::newRow("sign-out answer") << "answer";
        QTest::newRow("clear all") << "clear";
        QTest::newRow("quit") << "quit";
    }

    void editsBeforeSignOutStayInThatAccount()
    {
        QFETCH(QString, qstrPath);
        manager()->addData(todayRow("k1", "1", "sn1"));
        manager()->setFavoriteByParam("k1", Proxy_Today, true);
        QSignalSpy spy(m_recv.get(), &InterfaceProcBase::signal_SetUiData);
        // On the request path the test waits for a message whose first value is 23.
        const auto signedOut = [](const QVariantList& message) { return message.first() == 23; };
        if (qstrPath == "request")
            m_recv->pushLogOut();
        else if (qstrPath == "answer")
            m_recv->logOutStep();
        else if (qstrPath == "clear")
            manager()->clearAllData(1);
        else
            QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));
        // Every path must flush the pending favourite while the account that made it is still
        // open.
        QVERIFY(manager()->favoriteCache().isEmpty());
        // The request to the closed port fails and ends the session within this row.
        if (qstrPath == "request")
            QTRY_VERIFY_WITH_TIMEOUT(std::any_of(spy.cbegin(), spy.cend(), signedOut), kWaitMs);
        // Switching away and back shows the favourite is stored under the first account only.
        openAccount(m_qstrOther);
        reload();
        QVERIFY(manager()->table(Proxy_Favorite).isEmpty());
        openAccount(m_qstrAccount);
        reload();
        QVERIFY(manager()->getListDataByKey("k1", Proxy_Favorite));
    }

    void serialChecks()
    {
        manager()->addData(todayRow("k1", "1", "sn1"));
        // k3 is on plan 3: after the check starts only the plan 1 row is found by its serial.
        manager()->addData(todayRow("k3", "3", "sn3"));
        QSignalSpy spyUi(m_recv.get(), &InterfaceProcBase::signal_SetUiData);
        manager()->checkArraySn(7);
        QVERIFY(manager()->getTodayBySn("sn1"));
        QVERIFY(!manager()->getTodayBySn("sn3"));
        auto* pRow = static_cast<TodayList*>(manager()->getListDataByKey("k1", Proxy_Today));
        // Spies on the k1 row itself, so only its own online changes are counted.
        QSignalSpy spyOnline(pRow, &TodayList::nOnlineChanged);
        const QByteArray body =
            R"({"code":0,"data":[{"sn":"sn1","exist":0},{"sn":"zz","exist":1}]})";
        // The same answer is posted twice, yet the online flag changes once and ends at 0.
        m_recv->PostEventInterface(answer(SN_IS_EXIST_RESULT, body, 7).get());
        m_recv->PostEventInterface(answer(SN_IS_EXIST_RESULT, body, 7).get());
        QCOMPARE(spyOnline.count(), 1);
        QCOMPARE(pRow->getOnline(), 0);
        // The request itself went to a closed port: its failure still ends the wait.
        QTRY_VERIFY_WITH_TIMEOUT(spyUi.count() >= 3, kWaitMs);
        // Whether sent by an answer or by the failed request, each message is the same stop
        // message for tag 7.
        for (const QVariantList& message : spyUi)
            QCOMPARE(message, (QVariantList{113, "stop", 7}));

        // With no today rows left, a check sends one "enable" message for its tag.
        manager()->clearDataByType(Proxy_Today);
        QVERIFY(!manager()->getTodayBySn("sn1"));
        spyUi.clear();
        manager()->checkArraySn(2);
        QCOMPARE(spyUi.count(), 1);
        QCOMPARE(spyUi.first(), (QVariantList{113, "enable", 2}));
    }

    void lineListAnswers_data()
    {
        // Every row starts from two online rows; nRows is the table size afterwards, and codes
        // lists the first value of each UI message the answer caused.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("nTag");
        QTest::addColumn<int>("nRows");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("list") << QByteArray(R"({"code":0,"data":[{"ip":"1.1.1.1"}]})") << 0 << 1
                              << QList<int>{113, 165};
        // An object in place of the list empties the table once parsed, while a refusal or a body
        // that is not JSON keeps both rows.
        QTest::newRow("object empties")
            << QByteArray(R"({"code":0,"data":{}})") << 0 << 0 << QList<int>{113, 165};
        QTest::newRow("refusal keeps")
            << QByteArray(R"({"code":3,"data":[]})") << 0 << 2 << QList<int>{40, 165};
        QTest::newRow("not JSON keeps")
            << QByteArray("Internal Server Error") << 0 << 2 << QList<int>{40, 165};
        // A tag of 10 marks a page answer: an object keeps the rows, and an empty array sends 168,
        // after which the append pass leaves both rows.
        QTest::newRow("page object keeps")
            << QByteArray(R"({"code":0,"data":{}})") << 10 << 2 << QList<int>{165};
        QTest::newRow("empty page")
            << QByteArray(R"({"code":0,"data":[]})") << 10 << 2 << QList<int>{168, 165};
    }

    void lineListAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, nTag);
        QFETCH(int, nRows);
        QFETCH(QList<int>, codes);
        manager()->addDataByJsonArray(
            answer(0, R"([{"ip":"2.2.2.2"},{"ip":"3.3.3.3"}])")->m_jsValue, Proxy_Online, 0);
        QSignalSpy spy(m_recv.get(), &InterfaceProcBase::signal_SetUiData);
        m_recv->PostEventInterface(answer(GET_LINE_LIST_RESULT, body, nTag).get());
        QList<int> received;
        for (const QVariantList& message : spy)
            received << message.at(0).toInt();
        QCOMPARE(received, codes);
        // The test runs the fresh parse on 113 and the append on 168; any other answer leaves the
        // table as it was.
        if (received.first() == 113)
            manager()->beginRarseProxyListData();
        else if (received.first() == 168)
            manager()->appendRarseProxyListData();
        QCOMPARE(manager()->table(Proxy_Online).size(), nRows);
    }
};

QTEST_MAIN(tst_ProxySync)
#include "tst_ProxySync.moc"
