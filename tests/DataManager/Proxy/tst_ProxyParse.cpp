/*
 * Checks how ProxyManager turns JSON arrays of proxy records into its per-list row tables.
 * Malformed items are skipped and counted, and a repeated exit collapses onto one key. Stored
 * today rows more than a day old are dropped and queued for deletion, and plan numbers are
 * rewritten under the traffic plan. The helpers encode a row's line with the Encryption singleton
 * and derive IP keys as the MD5 hex of kUser followed by the IP. initTestCase gives GlobleParam
 * that same user name, and cleanup deletes the ProxyManager singleton and resets the meal type, so
 * no rows or plan carry from one test into the next.
 */
#include "DataManager/Proxy/ProxyManager.h"
#include "Interface/GlobleParam.h"
#include "PublicModule/HttpCurl/features/Encryption.h"
#include "PublicModule/HttpCurl/features/JsonRead.h"
#include "PublicModule/HttpCurl/features/NormalJson.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QtTest>

// Registers ProxyEnum with the meta-type system so it can serve as a QTest data column and a
// QFETCH target.
Q_DECLARE_METATYPE(ProxyEnum)

namespace {

// User name handed to GlobleParam and also prefixed to each IP by md5Key; if the two differed, the
// keys the tests compute would be hashed from another text than the manager's.
const char* const kUser = "demo_user";

QString md5Key(const QString& qstrIp)
{
    return QCryptographicHash::hash((QString::fromLatin1(kUser) + qstrIp).toUtf8(),
                                    QCryptographicHash::Md5)
        .toHex();
}

// Serialises the record with toNormalString and encodes that text, giving the form a stored row's
// "line" field holds.
std::string encoded(const Json::Value& line)
{
    return Encryption::GetInstance()->encode(toNormalString(line));
}

// A line's plan and buy time are both written as strings; the default buy time is empty.
Json::Value lineOf(const char* szIp, const QString& qstrBuyTime = QString(),
                   const char* szPlan = "1")
{
    Json::Value line(Json::objectValue);
    line["ip"] = szIp;
    line["ip_time_type"] = szPlan;
    line["buy_time"] = qstrBuyTime.toStdString();
    return line;
}

// A row in the shape the local store returns: create_time is given as a string and update_time as
// a number, and storedTodayRowsAgeOut reads both back as the integers 100 and 200.
Json::Value storedRow(const char* szSession, const Json::Value& line, const char* szPort = "")
{
    Json::Value row(Json::objectValue);
    row["session"] = szSession;
    row["line"] = encoded(line);
    row["port"] = szPort;
    row["create_time"] = "100";
    row["update_time"] = 200;
    return row;
}

// Local time nSeconds before now in the buy_time format, e.g. 86400 gives the current clock time
// one day earlier.
QString buyTimeAgo(qint64 nSeconds)
{
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - nSeconds)
        .toString("yyyy-MM-dd hh:mm:ss");
}

Json::Value arrayOf(std::initializer_list<Json::Value> items)
{
    Json::Value array(Json::arrayValue);
    for (const Json::Value& item : items)
        array.append(item);
    return array;
}

Json::Value object(const char* szKey, const Json::Value& value)
{
    Json::Value result(Json::objectValue);
    result[szKey] = value;
    return result;
}

} // namespace

class tst_ProxyParse : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and deleted in cleanupTestCase; cleanup sets its meal type back
    // to 0 after each test.
    GlobleParam* m_pParam = nullptr;
    // Fetched on each use, since cleanup deletes the instance between tests.
    ProxyManager* manager() { return ProxyManager::GetInstance(); }

private slots:
    void initTestCase()
    {
        m_pParam = new GlobleParam;
        m_pParam->SetUsername(QString::fromLatin1(kUser));
    }
    void cleanupTestCase() { delete m_pParam; }
    // Deleting the singleton drops every table, and the meal type goes back to 0 because
    // trafficPlanRowsTakePlanEleven raises it.
    void cleanup()
    {
        delete ProxyManager::GetInstance();
        m_pParam->setMealType(0);
    }

    // One good record among malformed ones for every recipe key.
    void goodRecordsAmongMalformed_data()
    {
        QTest::addColumn<ProxyEnum>("enumType");
        QTest::addColumn<int>("nMode");
        // Records travel as serialised bytes and are parsed again in the test; nMode is passed
        // through to addDataByJsonArray.
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<QString>("qstrKey");
        // The count addDataByJsonArray must report: the four noise items plus the bad records the
        // row adds.
        QTest::addColumn<int>("nSkipped");

        // Four items no list accepts: a number, a string, an object without "ip", and one whose
        // "ip" is a number.
        const Json::Value noise =
            arrayOf({Json::Value(5), Json::Value("text"), object("port", "1"), object("ip", 7)});
        // Noise first, then the good record, then the row's bad ones; e.g. "stored today" holds 4
        // + 1 + 2 items and expects 4 + 2 = 6 skipped.
        auto with = [&noise](const Json::Value& good, std::initializer_list<Json::Value> bad) {
            Json::Value array = noise;
            array.append(good);
            for (const Json::Value& item : bad)
                array.append(item);
            return QByteArray::fromStdString(toNormalString(array));
        };
        const Json::Value ip = object("ip", "10.0.0.1");
        const QString qstrIpKey = md5Key("10.0.0.1");
        const Json::Value fresh = lineOf("10.0.0.1", buyTimeAgo(10));
        // A stored row with a session but no line.
        const Json::Value badLine = object("session", "s2");
        Json::Value undecodable = storedRow("s3", fresh);
        // Keeps the session but replaces the line with text that was never encoded.
        undecodable["line"] = "not encoded";
        // The service's favourite shape: the IP under "line_ip" and the encoded line under
        // "line_info".
        Json::Value favourite = object("line_ip", "10.0.0.1");
        favourite["line_info"] = encoded(fresh);

        QTest::newRow("online") << Proxy_Online << 0 << with(ip, {}) << qstrIpKey << 4;
        QTest::newRow("static") << Proxy_StaticOnline << 0 << with(ip, {}) << qstrIpKey << 4;
        QTest::newRow("program") << Proxy_ProgramLine << 0 << with(ip, {}) << qstrIpKey << 4;
        // Device lines are keyed by the plain IP, not by its hash.
        QTest::newRow("device line") << Proxy_EquipmentLine << 0 << with(ip, {}) << "10.0.0.1" << 4;
        QTest::newRow("extraction") << Proxy_Today << 2 << with(ip, {}) << qstrIpKey << 4;
        // The extra item has "line_info" but no "line_ip", so it is skipped too: 4 + 1 = 5.
        QTest::newRow("service favourite")
            << Proxy_Favorite << 1 << with(favourite, {object("line_info", "x")}) << qstrIpKey << 5;
        QTest::newRow("stored today")
            << Proxy_Today << 0 << with(storedRow("s1", fresh), {badLine, undecodable}) << "s1"
            << 6;
        QTest::newRow("service today")
            << Proxy_Today << 1 << with(storedRow("s1", fresh), {badLine, undecodable}) << "s1"
            << 6;
        QTest::newRow("stored favourite")
            << Proxy_Favorite << 0 << with(storedRow("s1", fresh), {badLine, undecodable}) << "s1"
            << 6;
        QTest::newRow("stored api history")
            << Proxy_ApiHistory << 0 << with(storedRow("s1", fresh), {badLine, undecodable}) << "s1"
            << 6;
        // Devices are keyed by serial; the one with an empty serial is skipped, giving 4 + 1 = 5.
        QTest::newRow("device") << Proxy_Equipment << 0
                                << with(object("device_sn", "d1"), {object("device_sn", "")})
                                << "d1" << 5;
    }

    void goodRecordsAmongMalformed()
    {
        QFETCH(ProxyEnum, enumType);
        QFETCH(int, nMode);
        QFETCH(QByteArray, records);
        QFETCH(QString, qstrKey);
        QFETCH(int, nSkipped);
        Json::Value array;
        QVERIFY(JsonRead::parse(records.toStdString(), array));
        // Starts at -1 so that a call which never writes the count fails the comparison.
        int nCounted = -1;
        QCOMPARE(manager()->addDataByJsonArray(array, enumType, nMode, &nCounted), 1);
        QCOMPARE(nCounted, nSkipped);
        // The good record's row must be found under the key the row names, and its session must
        // equal that key.
        ProxyDataBase* pRow = manager()->getListDataByKey(qstrKey, enumType);
        QVERIFY(pRow);
        QCOMPARE(pRow->getSession(), qstrKey);
        // A row's ping must be 0 or lie in 21–87.
        QVERIFY(pRow->getPing() == 0 || (pRow->getPing() >= 21 && pRow->getPing() <= 87));
    }

    void listParsedTwiceKeepsOneRowPerExit()
    {
        const Json::Value array =
            arrayOf({object("ip", "10.0.0.1"), object("ip", "10.0.0.1"), object("ip", "10.0.0.2")});
        for (int nPass = 0; nPass < 2; ++nPass) {
            manager()->setProxyListDataJson(array);
            manager()->beginRarseProxyListData();
            QCOMPARE(manager()->table(Proxy_Online).size(), 2);
        }
        QVERIFY(manager()->getListDataByKey(md5Key("10.0.0.2"), Proxy_Online));
    }

    void storedTodayRowsAgeOut()
    {
        // Start early in a second so that the ages below hold while the pass runs.
        QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentMSecsSinceEpoch() % 1000 < 300, scaledMs(2000));
        // "edge" is exactly 86400 s old and stays, "old" is one second older and goes to the
        // deletion queue, and "static" is two days old on plan 6 yet kept; the keyless and
        // lineless rows are skipped and not queued.
        const Json::Value old = storedRow("old", lineOf("10.0.0.2", buyTimeAgo(86401)));
        // Skipped as malformed, so never queued for deletion however old.
        const Json::Value keyless = storedRow("", lineOf("10.0.0.4", buyTimeAgo(86401)));
        const Json::Value array =
            arrayOf({storedRow("edge", lineOf("10.0.0.1", buyTimeAgo(86400)), "0"), old,
                     storedRow("static", lineOf("10.0.0.3", buyTimeAgo(2 * 86400), "6"), "50001"),
                     keyless, object("session", "lineless")});
        manager()->setLocalTodayListDataJson(const_cast<Json::Value&>(array));
        manager()->beginRarseLocalTodayListData();

        const ProxyManager::RowTable& today = manager()->table(Proxy_Today);
        QCOMPARE(today.size(), 2);
        QVERIFY(!today.contains("old"));
        auto* pEdge = static_cast<TodayList*>(today.value("edge"));
        QVERIFY(pEdge);
        // Port "0" reads back as an empty port, while "50001" is kept as given.
        QCOMPARE(pEdge->getPort(), QString());
        QCOMPARE(pEdge->getCreateTime(), 100);
        QCOMPARE(pEdge->getUpdateTime(), 200);
        QCOMPARE(static_cast<TodayList*>(today.value("static"))->getPort(), QString("50001"));
        QList<Json::Value> deletions;
        manager()->getDeleteData(deletions);
        // Only "old" is queued, and the raw JSON handed in is gone once the pass ends.
        QCOMPARE(deletions.size(), 1);
        QCOMPARE(deletions.first()["session"].asString(), std::string("old"));
        QVERIFY(manager()->getLocalTodayListDataJson().isNull());
    }

    void programLinesKeepTheLaterRecord()
    {
        Json::Value later = object("ip", "10.0.0.1");
        later["ip_time_type"] = "3";
        manager()->addDataByJsonArray(arrayOf({object("ip", "10.0.0.1"), later}),
                                      Proxy_ProgramLine, 0);
        QCOMPARE(manager()->table(Proxy_ProgramLine).size(), 1);
        QCOMPARE(manager()->getListDataByKey(md5Key("10.0.0.1"), Proxy_ProgramLine)->getIpTimeType(),
                 3);
    }

    // Online rows under the traffic plan, and an extraction the engine made for it (its
    // today row and its API history row alike).
    void trafficPlanRowsTakePlanEleven_data()
    {
        // nMealType goes into GlobleParam, nMode into addDataByJsonArray, qstrUseType into the
        // record when not empty, and lists names every list that must then hold the row with plan
        // 11.
        QTest::addColumn<int>("nMealType");
        QTest::addColumn<int>("nMode");
        QTest::addColumn<QString>("qstrUseType");
        QTest::addColumn<QList<ProxyEnum>>("lists");
        QTest::newRow("online") << 11 << 0 << "" << QList<ProxyEnum>{Proxy_Online};
        QTest::newRow("extraction, use_type 3")
            << 0 << 2 << "3" << QList<ProxyEnum>{Proxy_Today, Proxy_ApiHistory};
    }

    void trafficPlanRowsTakePlanEleven()
    {
        QFETCH(int, nMealType);
        QFETCH(int, nMode);
        QFETCH(QString, qstrUseType);
        QFETCH(QList<ProxyEnum>, lists);
        m_pParam->setMealType(nMealType);
        Json::Value record = object("ip", "10.0.0.1");
        record["ip_time_type"] = nMode == 2 ? "1" : "3"; // as the engine reports a traffic exit
        if (!qstrUseType.isEmpty())
            record["use_type"] = qstrUseType.toStdString();
        // Only the first list is passed in; for the extraction the ApiHistory row must appear as
        // well.
        manager()->addDataByJsonArray(arrayOf({record}), lists.first(), nMode);
        for (ProxyEnum enumType : lists) {
            const ProxyDataBase* pRow = manager()->getListDataByKey(md5Key("10.0.0.1"), enumType);
            QVERIFY2(pRow, qPrintable(QString::number(enumType)));
            QCOMPARE(pRow->getIpTimeType(), 11);
        }
    }

    void deviceLinesGainTheRandomEntry()
    {
        // One exit gives two rows, its own and a "Random" entry with ping 0; the empty array then
        // empties the table, Random entry included.
        manager()->addDataByJsonArray(arrayOf({object("ip", "10.0.0.1")}), Proxy_EquipmentLine, 0);
        QCOMPARE(manager()->table(Proxy_EquipmentLine).size(), 2);
        QCOMPARE(manager()->getListDataByKey("Random", Proxy_EquipmentLine)->getPing(), 0);
        manager()->addDataByJsonArray(Json::Value(Json::arrayValue), Proxy_EquipmentLine, 0);
        QVERIFY(manager()->table(Proxy_EquipmentLine).isEmpty());
    }
};

QTEST_MAIN(tst_ProxyParse)
#include "tst_ProxyParse.moc"
