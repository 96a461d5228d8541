/*
 * Tests ProxyListModel and ProxyManager together: row setters that notify only on change, model
 * signals that stay consistent with the manager's tables under QAbstractItemModelTester, sorted
 * insertion and ties, per-row cost on long lists, the singleton's lifetime across deletion and QML
 * engines, the JSON caches and two converters. cleanup deletes the singleton after every test, so
 * each test gets a fresh, empty store from GetInstance. Helpers build today rows and JSON records
 * in three shapes: extraction records, service records with an encrypted line, and device records.
 */
#include "AppCustom.h"
#include "DataManager/Proxy/ProxyListModel.h"
#include "DataManager/Proxy/ProxyManager.h"
#include "DataManager/Search/SearchManager.h"
#include "Interface/GlobleParam.h"
#include "PublicModule/HttpCurl/features/Encryption.h"
#include "PublicModule/HttpCurl/features/NormalJson.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <ctime>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Session and ip hold the same text, so the rows can be found by either; the caller owns the row
// until it is filed with addData.
TodayList* todayRow(const QString& qstrSession, const QString& qstrBuyTime)
{
    auto* pRow = new TodayList;
    pRow->setSession(qstrSession);
    pRow->setIp(qstrSession);
    pRow->setBuyTime(qstrBuyTime);
    return pRow;
}

// Duplicate ips are kept, so the test can file one record twice.
Json::Value extractionRecords(std::initializer_list<const char*> ips)
{
    Json::Value records(Json::arrayValue);
    for (const char* szIp : ips) {
        Json::Value record;
        record["ip"] = szIp;
        record["ip_time_type"] = "1";
        records.append(record);
    }
    return records;
}

Json::Value serviceTodayRecord(const char* szSession, const char* szIp)
{
    Json::Value line;
    line["ip"] = szIp;
    line["ip_time_type"] = "1";
    Json::Value record;
    record["session"] = szSession;
    // The line field is the encrypted text of a JSON object carrying the ip and its time type.
    record["line"] = Encryption::GetInstance()->encode(toNormalString(line));
    record["create_time"] = "5";
    return record;
}

// Devices keyed and signed in at the given times.
Json::Value devices(const QList<int>& logins)
{
    Json::Value records(Json::arrayValue);
    for (int nLogin : logins) {
        Json::Value record;
        // The serial and the sign-in time both come from one number, so a larger number is a newer
        // sign-in and a distinct key.
        record["device_sn"] = QStringLiteral("DEV-%1").arg(nLogin).toStdString();
        record["last_login_time"] = nLogin;
        records.append(record);
    }
    return records;
}

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds combined into one count of nanoseconds.
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// A model showing that many devices, each read by a view, then each ticked or offered again.
qint64 perRowWorkNs(int nRows, bool bOffer)
{
    ProxyListModel model(&EquipmentList::staticMetaObject, nullptr);
    // The rows are owned here by unique_ptr; the model is given plain pointers to them.
    std::vector<std::unique_ptr<EquipmentList>> owned;
    QList<QObject*> rows;
    for (int nRow = 0; nRow < nRows; ++nRow) {
        owned.push_back(std::make_unique<EquipmentList>());
        rows.append(owned.back().get());
    }
    model.setRows(rows);
    // Every row is read through get before timing starts, as a view would have read it.
    for (int nRow = 0; nRow < nRows; ++nRow)
        model.get(nRow);
    // This thread's own time: other tests running beside do not count.
    const qint64 nStartNs = threadCpuNs();
    // Only this loop is timed: one setSelected or one offerRow per row.
    for (QObject* pRow : qAsConst(rows)) {
        if (bOffer)
            model.offerRow(pRow);
        else
            static_cast<EquipmentList*>(pRow)->setSelected(true);
    }
    return threadCpuNs() - nStartNs;
}

QList<QObject*> shownRows(const ProxyListModel& model)
{
    QList<QObject*> rows;
    for (int nRow = 0; nRow < model.rowCount(); ++nRow)
        rows << model.get(nRow);
    return rows;
}

int roleOf(const QAbstractItemModel& model, const QByteArray& name)
{
    // Returns -1 when the model has no role of that name.
    return model.roleNames().key(name, -1);
}

} // namespace

class tst_ProxyModel : public QObject
{
    Q_OBJECT

private slots:
    // Deleting the singleton after each test gives the next one an empty store.
    void cleanup() { delete ProxyManager::GetInstance(); }

    void writeNotifiesOnlyOnChange()
    {
        TodayList row;
        QSignalSpy spyPort(&row, &TodayList::qstrPortChanged);
        QSignalSpy spyLine(&row, &ProxyDataBase::qjsonLineChanged);
        row.setPort(QStringLiteral("50001"));
        row.setPort(QStringLiteral("50001"));
        row.setqjsonLine(QJsonObject{{"ip", "1.2.3.4"}});
        row.setqjsonLine(QJsonObject{{"ip", "1.2.3.4"}});
        QCOMPARE(spyPort.count(), 1);
        QCOMPARE(spyLine.count(), 1);
        QCOMPARE(spyPort.at(0).at(0).toString(), QStringLiteral("50001"));
        // A new row defaults to buy type 1, and its create and update times are equal.
        QCOMPARE(row.getBuyType(), 1);
        QCOMPARE(row.getCreateTime(), row.getUpdateTime());
    }

    void modelFollowsTableUnderTester()
    {
        ProxyManager* pManager = ProxyManager::GetInstance();
        auto* pModel = qobject_cast<ProxyListModel*>(pManager->getListModel(Proxy_Today));
        QVERIFY(pModel);
        // The tester checks every signal the model sends for the rest of the test and fails the
        // test through QtTest.
        QAbstractItemModelTester tester(pModel,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(roleOf(*pModel, "qstrPort") >= 0 && roleOf(*pModel, "modelData") >= 0);

        pManager->addData(todayRow("b", "2026-01-02 00:00:00"));
        pManager->addData(todayRow("d", "2026-01-04 00:00:00"));
        // Compares buy times as text; with this fixed-width format, text order is also time order.
        const auto byBuyTime = [](QObject* a, QObject* b) {
            return static_cast<TodayList*>(a)->getBuyTime() <
                   static_cast<TodayList*>(b)->getBuyTime();
        };
        QList<QObject*> shown;
        for (ProxyDataBase* pRow : pManager->table(Proxy_Today))
            shown.append(pRow);
        std::sort(shown.begin(), shown.end(), byBuyTime);
        // The comparator is given as well, so that rows filed later are inserted where it says
        // they belong.
        pModel->setRows(shown, {}, byBuyTime);

        QSignalSpy spyInserted(pModel, &QAbstractItemModel::rowsInserted);
        pManager->addData(todayRow("c", "2026-01-03 00:00:00"));
        QCOMPARE(spyInserted.count(), 1);
        // c's buy time lies between b's and d's, so it is inserted at row 1.
        QCOMPARE(spyInserted.at(0).at(1).toInt(), 1);

        // A row filed again under its key displaces the old one in place of being added.
        pManager->addData(todayRow("c", "2026-01-05 00:00:00"));
        // The replacement carries the latest buy time, so c moves to the last row, row 2.
        QCOMPARE(pModel->rowCount(), 3);
        QCOMPARE(pModel->data(pModel->index(2), roleOf(*pModel, "qstrIp")).toString(),
                 QStringLiteral("c"));

        QSignalSpy spyChanged(pModel, &QAbstractItemModel::dataChanged);
        auto* pFirst = static_cast<TodayList*>(pModel->get(0));
        pFirst->setPort(QStringLiteral("50002"));
        pFirst->setPort(QStringLiteral("50002"));
        // The second, identical setPort emits nothing, and the one change names only the qstrPort
        // role.
        QCOMPARE(spyChanged.count(), 1);
        QCOMPARE(spyChanged.at(0).at(2).value<QVector<int>>(),
                 QVector<int>{roleOf(*pModel, "qstrPort")});
        QCOMPARE(pModel->data(pModel->index(0), roleOf(*pModel, "modelData")).value<QObject*>(),
                 static_cast<QObject*>(pFirst));

        pManager->removeData(pFirst);
        QCOMPARE(pModel->rowCount(), 2);
        QSignalSpy spyReset(pModel, &QAbstractItemModel::modelReset);
        // Clearing the type resets the model once, where row-by-row removals would otherwise be
        // signalled.
        pManager->clearDataByType(Proxy_Today);
        QCOMPARE(spyReset.count(), 1);
        QCOMPARE(pModel->rowCount(), 0);
        QVERIFY(pManager->table(Proxy_Today).isEmpty());
    }

    // Parse, view change, remote merge, favourite removal and clear, under the tester.
    void modelSignalsMatchTheLists()
    {
        GlobleParam param;
        ProxyManager* pManager = ProxyManager::GetInstance();
        ProxyListModel* pToday = pManager->listModel(Proxy_Today);
        ProxyListModel* pFavorites = pManager->listModel(Proxy_Favorite);
        using Mode = QAbstractItemModelTester::FailureReportingMode;
        QAbstractItemModelTester todayTester(pToday, Mode::QtTest);
        QAbstractItemModelTester favoriteTester(pFavorites, Mode::QtTest);

        // Shows view 0 of the today list, so that the filing below is seen by a live model.
        pManager->getDataType(Proxy_Today, 0);
        // A list filed while shown: one insertion, in the order of a fresh view, a record
        // filed twice shown once.
        QSignalSpy spyInserted(pToday, &QAbstractItemModel::rowsInserted);
        // Four records with one ip twice: three rows in a single insertion.
        pManager->addDataByJsonArray(
            extractionRecords({"20.0.0.3", "10.0.0.1", "10.0.0.2", "10.0.0.1"}), Proxy_Today, 2);
        QCOMPARE(spyInserted.count(), 1);
        const QList<QObject*> shown = shownRows(*pToday);
        QCOMPARE(shown, pManager->getDataType(Proxy_Today, 0));
        QCOMPARE(pToday->rowCount(), 3);
        // The model follows the search, so only the two 10.0 rows stay shown.
        SearchManager::GetInstance()->setIpSearch("10.0");
        QCOMPARE(pManager->getDataType(Proxy_Today, 1).size(), 2);
        QCOMPARE(pToday->rowCount(), 2);
        Json::Value remote(Json::arrayValue);
        remote.append(serviceTodayRecord("r1", "10.0.0.9"));
        remote.append(serviceTodayRecord("r2", "30.0.0.9"));
        // Only r1's ip matches the search, so the remote merge adds one shown row.
        pManager->addDataByJsonArray(remote, Proxy_Today, 1);
        QCOMPARE(pToday->rowCount(), 3);
        SearchManager::GetInstance()->setIpSearch(QString());

        pManager->getDataType(Proxy_Favorite, 0);
        // Marking r1 as a favourite from the today list adds it to the shown favourites; unmarking
        // it from the favourites removes it.
        pManager->setFavoriteByParam("r1", Proxy_Today, true);
        QCOMPARE(pFavorites->rowCount(), 1);
        pManager->setFavoriteByParam("r1", Proxy_Favorite, false);
        QCOMPARE(pFavorites->rowCount(), 0);
        // A sign-out clear (1) still empties the today model.
        pManager->clearAllData(1);
        QCOMPARE(pToday->rowCount(), 0);
    }

    // Devices filed into a list shown newest sign-in first: one insert when they all go to one
    // place (the view keeps its position), else one reset, in the order of a fresh view.
    void devicesFiledWhileShown_data()
    {
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<QList<int>>("filed");
        QTest::addColumn<int>("nInserts");
        // Both filed devices are newer than any held device, so both go to the top together.
        QTest::newRow("all newer") << QList<int>{30, 20} << QList<int>{50, 40} << 1;
        // 25 falls between the held devices and 10 below them, so the places differ and the model
        // is reset.
        QTest::newRow("among the held") << QList<int>{30, 20} << QList<int>{50, 25, 10} << 0;
    }

    void devicesFiledWhileShown()
    {
        QFETCH(QList<int>, held);
        QFETCH(QList<int>, filed);
        ProxyManager* pManager = ProxyManager::GetInstance();
        ProxyListModel* pModel = pManager->listModel(Proxy_Equipment);
        QAbstractItemModelTester tester(pModel,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Filed before the view is shown, so only the second batch is seen while shown.
        pManager->addDataByJsonArray(devices(held), Proxy_Equipment, 0);
        pManager->getDataType(Proxy_Equipment, 0);
        QSignalSpy spyInserted(pModel, &QAbstractItemModel::rowsInserted);
        QSignalSpy spyReset(pModel, &QAbstractItemModel::modelReset);
        pManager->modifyDataByJsonArray(devices(filed), Proxy_Equipment, 0);
        QFETCH(int, nInserts);
        QCOMPARE(spyInserted.count(), nInserts);
        // Exactly one of the two signals fires: one insertion or one reset.
        QCOMPARE(spyReset.count(), 1 - nInserts);
        QCOMPARE(shownRows(*pModel), pManager->getDataType(Proxy_Equipment, 0));
    }

    // A change or an offer of each row of a long list costs about the same for each row:
    // sixteen times the rows take 15 to 60 times as long, caches missed included (a walk of
    // the list per row: hundreds).
    void workPerRowStaysFlat_data()
    {
        QTest::addColumn<bool>("bOffer");
        QTest::newRow("every row the view read changed") << false;
        QTest::newRow("every shown row offered again") << true;
    }

    void workPerRowStaysFlat()
    {
        QFETCH(bool, bOffer);
        // The best of three runs is taken, so that a stall in one run does not count.
        const auto bestOf = [bOffer](int nRows) {
            qint64 nBestNs = std::numeric_limits<qint64>::max();
            for (int nRun = 0; nRun < 3; ++nRun)
                nBestNs = std::min(nBestNs, perRowWorkNs(nRows, bOffer));
            return nBestNs;
        };
        const qint64 nFewNs = bestOf(1000);
        const qint64 nManyNs = bestOf(16000);
        // 16000 rows are allowed up to 100 times the 1000-row time plus 2 ms: if 1000 rows take 1
        // ms, 16000 may take 102 ms, well below the roughly 256 ms a walk of the list per row
        // would add.
        QVERIFY2(nManyNs < 100 * nFewNs + 2000000,
                 qPrintable(QStringLiteral("%1 ns, then %2 ns").arg(nFewNs).arg(nManyNs)));
    }

    void tiedRowsKeepTheirPlaces_data()
    {
        QTest::addColumn<int>("enumType");
        QTest::addColumn<int>("nView");
        QTest::newRow("today, one buy time") << int(Proxy_Today) << 0;
        // Views 5 and 6 sort the main list by country, ascending and descending.
        QTest::newRow("main list, one country ascending") << int(Proxy_Online) << 5;
        QTest::newRow("main list, one country descending") << int(Proxy_Online) << 6;
    }

    // Rows with equal keys, filed one by one while shown, stay where they are in a fresh view.
    void tiedRowsKeepTheirPlaces()
    {
        QFETCH(int, enumType);
        QFETCH(int, nView);
        ProxyManager* pManager = ProxyManager::GetInstance();
        ProxyListModel* pModel = pManager->listModel(enumType);
        // The view is shown before any row is filed, so each row is placed as it arrives.
        pManager->getDataType(enumType, nView);
        QList<QObject*> filed;
        for (int nRow = 0; nRow < 40; ++nRow) {
            const QString qstrName = QStringLiteral("s%1").arg(nRow);
            // Today rows all share one buy time, and main-list rows all share the country US, so
            // every key is tied.
            ProxyDataBase* pRow = enumType == Proxy_Today
                                      ? todayRow(qstrName, "2026-01-02 00:00:00")
                                      : static_cast<ProxyDataBase*>(new ProxyList);
            pRow->setSession(qstrName);
            pRow->setqjsonLine({{"ip", qstrName}, {"country", "US"}});
            pManager->addData(pRow);
            filed.append(pRow);
        }
        // Tied rows stay in filing order, both in the live model and in a fresh view.
        QCOMPARE(shownRows(*pModel), filed);
        QCOMPARE(pManager->getDataType(enumType, nView), filed);
    }

    // The engine owns the singleton it received; the next engine gets a new store.
    void secondEngineGetsAFreshStore()
    {
        // RegisterCpp runs at most once per process, although this test may run more than once.
        static bool bRegistered = false;
        if (!bRegistered)
            CAppCustom().RegisterCpp();
        bRegistered = true;
        QPointer<QObject> pFirst;
        for (int nEngine = 0; nEngine < 2; ++nEngine) {
            QQmlEngine engine;
            QQmlComponent component(&engine);
            // The QML reads the registered ProxyManager singleton into a property, so the test can
            // compare it with GetInstance.
            component.setData("import QtQml 2.15; import Proxy.Param 1.0\n"
                              "QtObject { property QtObject store: ProxyManager }",
                              QUrl());
            std::unique_ptr<QObject> pRoot(component.create());
            QVERIFY2(pRoot, qPrintable(component.errorString()));
            QObject* pStore = pRoot->property("store").value<QObject*>();
            QCOMPARE(pStore, static_cast<QObject*>(ProxyManager::GetInstance()));
            if (nEngine == 0) {
                // A row filed through the first engine's store must not be seen by the second
                // engine.
                ProxyManager::GetInstance()->addDataByJsonArray(extractionRecords({"10.0.0.1"}),
                                                                Proxy_Today, 2);
                pFirst = pStore;
            } else {
                // The first engine's store went with that engine, so the second engine gets an
                // empty one.
                QVERIFY(ProxyManager::GetInstance()->table(Proxy_Today).isEmpty());
            }
            pRoot.reset();
        }
        // The QPointer is null, which shows that the first store was deleted with its engine.
        QVERIFY(pFirst.isNull());
    }

    void instanceIsBuiltAnewAfterDeletion()
    {
        ProxyManager* pFirst = ProxyManager::GetInstance();
        QPointer<QObject> pModel = pFirst->getListModel(Proxy_Favorite);
        delete pFirst;
        // Deleting the manager also deletes the models it handed out.
        QVERIFY(pModel.isNull());
        QVERIFY(ProxyManager::GetInstance());
    }

    void cachesKeepOnlyTheirTypes_data()
    {
        QTest::addColumn<int>("enumType");
        QTest::addColumn<bool>("bKept");
        QTest::newRow("devices") << int(Proxy_Equipment) << true;
        QTest::newRow("device history") << int(Proxy_EquipmentLineHistory) << true;
        QTest::newRow("today") << int(Proxy_Today) << false;
        // 14 is an out-of-range type.
        QTest::newRow("out of range") << 14 << false;
    }

    void cachesKeepOnlyTheirTypes()
    {
        QFETCH(int, enumType);
        QFETCH(bool, bKept);
        ProxyManager* pManager = ProxyManager::GetInstance();
        Json::Value array(Json::arrayValue);
        array.append(Json::Value(Json::objectValue));
        // Only the device types keep a cached array; any other type gives back a non-array.
        pManager->setDataJsonByProxyType(array, enumType);
        QCOMPARE(pManager->getDataJsonByProxyType(enumType).isArray(), bKept);
        pManager->clearDataJsonByProxyType(enumType);
        // After a clear, every type gives back a null value.
        QVERIFY(pManager->getDataJsonByProxyType(enumType).isNull());
    }

    void converters()
    {
        // Only a JSON object converts; an array or text that is not JSON gives an empty object.
        QVERIFY(ProxyManager::StringToJson("[1,2]").isEmpty());
        QVERIFY(ProxyManager::StringToJson("not json").isEmpty());
        QCOMPARE(ProxyManager::StringToJson("{\"a\":1}").value("a").toInt(), 1);
        ProxyManager* pManager = ProxyManager::GetInstance();
        // The session for a key is always the same: the MD5 hex of "0" followed by the key.
        QCOMPARE(pManager->buildRandSession("key"), pManager->buildRandSession("key"));
        QCOMPARE(pManager->buildRandSession("key"),
                 QString(QCryptographicHash::hash("0key", QCryptographicHash::Md5).toHex()));
    }
};

QTEST_MAIN(tst_ProxyModel)
#include "tst_ProxyModel.moc"
