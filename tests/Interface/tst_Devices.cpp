// The group control page's devices against the stand-in service: the list, ticks, the
// filter, the saves and what the screen hears when a request fails.
#include "ServiceClientFixture.h"

#include "DataManager/Proxy/ProxyManager.h"
#include "DataManager/Search/SearchManager.h"
#include "Interface/GlobleParam.h"
#include "PublicModule/HttpCurl/features/JsonRead.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Exercises the device side of ProxyManager against the scripted service m_service, with requests
// run through m_recv by runAndWait. init waits for earlier requests to finish and clears every
// filter. It then fetches a fresh list with value 0 and clears the service log, so each test
// starts from the same five rows and sees only its own requests. Tests check the rows built from
// the list, the tick count kept in GlobleParam, filtered select-all, and the form fields each save
// posts. They also check the signal_SetUiData code/text/value triples sent on success, refusal and
// dropped connections.
constexpr int kWaitMs = 10000 * QEL_TIME_FACTOR;

using Call = std::function<void(InterfaceRecv&)>;

// The service log stores each request as JSON, and entryFor matches its "path" text against a
// route.
QString textOf(const Json::Value& object, const char* szKey)
{
    return QString::fromStdString(JsonRead::getText(object, szKey));
}

// The static_cast assumes every row is a ProxyDataBase; sessions come back in list order, so
// comparisons against them also check the order.
QStringList keysOf(const QList<QObject*>& rows)
{
    QStringList keys;
    for (QObject* pRow : rows)
        keys << static_cast<ProxyDataBase*>(pRow)->getSession();
    return keys;
}

// The device filter's combos; "random" is any.
void filterBy(const QString& qstrCountry, const QString& qstrStatus, const QString& qstrLine)
{
    // All three combos are set on every call, so a filter from an earlier row or test never
    // carries over once init sets them back to "random".
    SearchManager* pSearch = SearchManager::GetInstance();
    pSearch->setDeviceCurrentCountryCode(qstrCountry);
    pSearch->setDeviceCurrentStatusCode(qstrStatus);
    pSearch->setDeviceCurrentLineStatusCode(qstrLine);
}

ProxyManager* manager()
{
    return ProxyManager::GetInstance();
}

// The cast assumes the Proxy_Equipment entry is an EquipmentList; rowsFromTheList checks the
// pointer before using it.
EquipmentList* device(const QString& qstrKey)
{
    return static_cast<EquipmentList*>(manager()->getListDataByKey(qstrKey, Proxy_Equipment));
}

// Captures by value so the Call stays valid while stored in a data row and run later. Rows pass an
// empty key for saves aimed at the ticked devices.
Call saveOf(const QString& qstrKey, const QString& qstrName, const QString& qstrValue, int nCode)
{
    return [=](InterfaceRecv&) {
        manager()->setEquipmentInterfaceBySession(qstrKey, qstrName, qstrValue, nCode);
    };
}

} // namespace

// Lets a Call be used as a QTest column type through addColumn<Call>.
Q_DECLARE_METATYPE(Call)

class tst_Devices : public ServiceClientFixture
{
    Q_OBJECT

private:
    // Asks for the list with `nValue` and builds or updates the rows as the main window does.
    void fetchDevices(int nValue)
    {
        QVERIFY(runAndWait([nValue](InterfaceRecv& r) { r.pushGetDeviceList(nValue); }));
        // Value 1 updates the existing rows in place and any other value rebuilds them.
        // refreshInPlaceKeepsRowsAndTicksRebuildRecounts relies on this: the same object and its
        // tick survive 1, while 2 clears the ticks.
        if (nValue == 1)
            manager()->modifyParseListDataByProxyType(Proxy_Equipment);
        else
            manager()->beginParseListDataByProxyType(Proxy_Equipment);
    }

    // The last request to `route`: a bind's history upload may arrive after it.
    Json::Value entryFor(const QString& route)
    {
        // Each match overwrites the previous one, so the last request wins; with no match the
        // result is a null Json::Value.
        Json::Value found;
        for (const Json::Value& entry : m_service.log()) {
            if (textOf(entry, "path") == route)
                found = entry;
        }
        return found;
    }

private slots:
    void initTestCase() { startSignedIn(); }
    void cleanupTestCase() { tearDown(); }

    void init()
    {
        // Waiting first keeps a request still running from the previous test out of this test's
        // log. The second reset drops the set-up fetch from the log.
        QVERIFY(m_recv->settle(kWaitMs));
        m_service.reset();
        filterBy("random", "random", "random");
        m_param->setEquipmentMealType(1);
        fetchDevices(0);
        m_service.reset();
    }

    // Three of the five devices, each with the proxy flag, line binding, last sign-in time and
    // operate fields the list should produce.
    void rowsFromTheList_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("bIsProxy");
        QTest::addColumn<bool>("bIsBindLine");
        QTest::addColumn<int>("nLastLoginTime");
        QTest::addColumn<int>("nMealType");
        QTest::addColumn<QString>("country");
        QTest::newRow("bound, proxy on, partial operate")
            << "DEV-A" << true << true << 1767200000 << 3 << "US";
        QTest::newRow("session but no line, operate not JSON")
            << "DEV-B" << false << false << 1767300000 << 0 << "";
        QTest::newRow("no operate") << "DEV-C" << false << false << 1767100000 << 0 << "";
    }

    void rowsFromTheList()
    {
        QFETCH(QString, key);
        QSignalSpy ui(m_recv.get(), &InterfaceProcBase::signal_SetUiData);
        fetchDevices(0);
        // Only the first three messages of the fetch are checked, in this order; any later ones
        // are ignored.
        QCOMPARE(ui.at(0), (QVariantList{172, "unenable", 0}));
        QCOMPARE(ui.at(1), (QVariantList{173, "success", 11}));
        QCOMPARE(ui.at(2), (QVariantList{174, "enable", 0}));
        QCOMPARE(manager()->getEquipmentSize(), 5);
        const EquipmentList* pDevice = device(key);
        QVERIFY(pDevice);
        QTEST(pDevice->getIsProxy(), "bIsProxy");
        QTEST(pDevice->getIsBindLine(), "bIsBindLine");
        QTEST(pDevice->getLastLoginTime(), "nLastLoginTime");
        const QJsonObject operate = pDevice->getJsonOperate();
        // Every row's operate holds eight keys, even DEV-B (operate not JSON) and DEV-C (no
        // operate), with meal_type 0 and empty strings filled in.
        QCOMPARE(operate.size(), 8);
        QTEST(operate.value("meal_type").toInt(), "nMealType");
        QTEST(operate.value("combo_country").toString(), "country");
        QCOMPARE(operate.value("combo_state").toString(), QString());
    }

    void refreshInPlaceKeepsRowsAndTicksRebuildRecounts()
    {
        // Ticking DEV-A twice counts once: after DEV-A, DEV-A, DEV-C the count is 2, not 3.
        manager()->setEquipmentStatus("DEV-A", true);
        manager()->setEquipmentStatus("DEV-A", true);
        manager()->setEquipmentStatus("DEV-C", true);
        QCOMPARE(m_param->getSelectedDevice(), 2);
        // The pointer is kept to prove the in-place refresh reuses the same object instead of
        // building a new one.
        const EquipmentList* pBefore = device("DEV-C");
        // Turning proxy on for DEV-C at the service gives the refresh a changed value to copy into
        // the existing row.
        QVERIFY(runAndWait(saveOf("DEV-C", "proxy_status", "1", 7)));

        QSignalSpy ui(m_recv.get(), &InterfaceProcBase::signal_SetUiData);
        fetchDevices(1);
        QCOMPARE(ui.at(1), (QVariantList{175, "success", 11}));
        // Same object, tick kept, proxy flag taken from the new list, and the count still 2.
        QCOMPARE(device("DEV-C"), pBefore);
        QVERIFY(pBefore->getSelected());
        QVERIFY(pBefore->getIsProxy());
        QCOMPARE(m_param->getSelectedDevice(), 2);

        // A rebuild keeps all five rows but drops every tick, so the count goes back to 0.
        fetchDevices(2);
        QCOMPARE(manager()->getEquipmentSize(), 5);
        QVERIFY(!device("DEV-C")->getSelected());
        QCOMPARE(m_param->getSelectedDevice(), 0);
    }

    // Combos are country, online status and proxy status; shown lists the expected sessions in
    // display order.
    void selectAllUnderAFilterTicksShownRowsOnly_data()
    {
        QTest::addColumn<QStringList>("combos"); // country, online status, proxy status
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        const QStringList any{"random", "random", "random"};
        // Newest sign-in first: among the known times DEV-B 1767300000 comes before DEV-A
        // 1767200000, which comes before DEV-C 1767100000.
        QTest::newRow("any, newest sign-in first")
            << any << "" << QStringList{"DEV-D", "DEV-B", "DEV-E", "DEV-A", "DEV-C"};
        QTest::newRow("country") << QStringList{"US", "random", "random"} << ""
                                 << QStringList{"DEV-A", "DEV-C"};
        QTest::newRow("online") << QStringList{"random", "1", "random"} << ""
                                << QStringList{"DEV-D", "DEV-E", "DEV-A", "DEV-C"};
        QTest::newRow("proxy off")
            << QStringList{"random", "random", "0"} << "" << QStringList{"DEV-B", "DEV-E", "DEV-C"};
        // The text is matched case-insensitively against the name, and against the address in the
        // next row.
        QTest::newRow("name, any case") << any << "PIXEL" << QStringList{"DEV-A", "DEV-C"};
        QTest::newRow("address") << any << "198.51" << QStringList{"DEV-B"};
        QTest::newRow("nothing") << QStringList{"FR", "0", "random"} << "" << QStringList{};
    }

    void selectAllUnderAFilterTicksShownRowsOnly()
    {
        QFETCH(QStringList, combos);
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        // DEV-B is ticked before filtering to show that select-all leaves hidden rows' ticks
        // alone.
        manager()->setEquipmentStatus("DEV-B", true);
        filterBy(combos[0], combos[1], combos[2]);
        QSignalSpy ui(m_recv.get(), &InterfaceProcBase::signal_SetUiData);
        // searchDeviceByKey applies the SearchManager combos as well as the text.
        QCOMPARE(keysOf(manager()->searchDeviceByKey(text)), shown);
        // value(0) yields an empty list when nothing was emitted, so a missing message fails the
        // comparison instead of indexing out of range.
        QCOMPARE(ui.value(0), (QVariantList{178, "unchecked", 0}));

        manager()->setAllEquipmentStatus(true);
        // Worked example: in the "country" row only DEV-A and DEV-C are shown, so the count is 2 +
        // 1 for the hidden, already ticked DEV-B = 3. In the "any" row DEV-B is among the five
        // shown, so the count is 5 + 0.
        const int nTickedBefore = shown.contains("DEV-B") ? 0 : 1;
        QCOMPARE(m_param->getSelectedDevice(), shown.size() + nTickedBefore);
        for (const char* szKey : {"DEV-A", "DEV-C", "DEV-D"})
            QCOMPARE(device(szKey)->getSelected(), shown.contains(szKey));
        QVERIFY(device("DEV-B")->getSelected());
    }

    // Each change is sent with its own set of fields and changes what the list serves next.
    void savesSendTheirFieldsAndChangeTheList_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("nCode");
        QTest::addColumn<QString>("changed"); // device, then a field the list serves next
        QTest::addColumn<QString>("value");
        // The full set of fields sent when a single device key is given; saves on the ticked
        // devices send only device_sn and the changed field.
        const QStringList all{"city_code",    "continent", "country_code", "device_sn",
                              "ip_sn",        "isp_code",  "out_ip",       "pc_extra",
                              "proxy_status", "remark",    "server_ip",    "session_id",
                              "st_code",      "time_type", "zip_code"};
        const QString save = "/api/client/save_device";
        // changed is "device field", split at the space after the refresh; nCode is handed to the
        // save and echoed in the start and result messages.
        QTest::newRow("remark of the selected")
            << saveOf("", "remark", "hello", 0) << save << QStringList{"device_sn", "remark"} << 4
            << "DEV-C remark_decode"
            << "hello";
        QTest::newRow("proxy on of the selected")
            << saveOf("", "proxy_status", "1", 0) << save
            << QStringList{"device_sn", "proxy_status"} << 8 << "DEV-C proxy_status"
            << "1";
        // With DEV-A and DEV-C ticked, turning proxy off is checked on DEV-A, while the on and
        // remark rows are checked on DEV-C.
        QTest::newRow("proxy off of the selected")
            << saveOf("", "proxy_status", "0", 8) << save
            << QStringList{"device_sn", "proxy_status"} << 5 << "DEV-A proxy_status"
            << "0";
        QTest::newRow("remark of one")
            << saveOf("DEV-B", "remark", "lab", 1) << save << all << 1 << "DEV-B remark_decode"
            << "lab";
        QTest::newRow("proxy off of one")
            << saveOf("DEV-D", "proxy_status", "0", 3) << save << all << 3 << "DEV-D proxy_status"
            << "0";
        // Binds the given line to the ticked devices through save_session_id; DEV-C ends up with
        // that IP as out_ip.
        QTest::newRow("one line for the selected")
            << Call([](InterfaceRecv&) { manager()->bindEquipmentAndLine("", "172.16.0.10", 0); })
            << "/api/client/save_session_id"
            << QStringList{"city_code", "continent", "country_code", "data",
                           "ip_sn",     "isp_code",  "out_ip",       "pc_extra",
                           "server_ip", "st_code",   "time_type",    "zip_code"}
            << 6 << "DEV-C out_ip"
            << "172.16.0.10";
        // The batch route sends only data, pc_extra and time_type, yet DEV-C still gets the first
        // registered line's IP.
        QTest::newRow("a line each")
            << Call([](InterfaceRecv&) { manager()->bindEquipmentAndLineWidthEnable("", "", 0); })
            << "/api/client/batch_save_device" << QStringList{"data", "pc_extra", "time_type"} << 6
            << "DEV-C out_ip"
            << "172.16.0.10";
    }

    void savesSendTheirFieldsAndChangeTheList()
    {
        QFETCH(Call, call);
        QFETCH(int, nCode);
        QFETCH(QString, changed);
        // Two lines are registered as Proxy_EquipmentLine so the bind rows have lines to hand out;
        // both bind rows expect DEV-C to get the first one.
        Json::Value lines(Json::arrayValue);
        for (const char* szIp : {"172.16.0.10", "172.16.1.11"}) {
            Json::Value line;
            line["ip"] = szIp;
            line["sn"] = "SN";
            lines.append(line);
        }
        manager()->addDataByJsonArray(lines, Proxy_EquipmentLine, 0);
        // Ticking DEV-A and DEV-C defines "the selected" for the rows that pass an empty key.
        manager()->setEquipmentStatus("DEV-A", true);
        manager()->setEquipmentStatus("DEV-C", true);

        QSignalSpy ui(m_recv.get(), &InterfaceProcBase::signal_SetUiData);
        QVERIFY(runAndWait(call));
        QFETCH(QString, route);
        const Json::Value entry = entryFor(route);
        QStringList fields;
        // Form keys are collected and sorted, so the order they were posted in does not matter;
        // the data rows list them already sorted.
        for (const std::string& strName : JsonRead::member(entry, "form").getMemberNames())
            fields << QString::fromStdString(strName);
        fields.sort();
        QTEST(fields, "fields");
        // The first message carries nCode, the second to last reports success, and the last
        // carries nCode again.
        QCOMPARE(ui.first(), (QVariantList{179, "start", nCode}));
        QCOMPARE(ui.at(ui.count() - 2), (QVariantList{176, "success", 0}));
        QCOMPARE(ui.last(), (QVariantList{177, "result", nCode}));

        // Reloading in place then reading the field through toVariant().toString() makes numeric
        // and text values compare the same way, so "1" matches either.
        fetchDevices(1);
        const QStringList target = changed.split(' ');
        QTEST(device(target[0])->getqjsonLine().value(target[1]).toVariant().toString(), "value");
    }

    // A refusal carries the service's reason, or ours when it gave none, and keeps the rows.
    // A list that is not a list is refused too, rather than taken as an empty account.
    void listRefusalSaysWhyThenEnables_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("told");
        // Used when msg is empty, and also when "list" is an object or null, even though code is
        // 0.
        const QString ours = "The device list could not be loaded.";
        QTest::newRow("the service's reason") << R"({"code":3,"msg":"busy"})" << "busy";
        QTest::newRow("no reason") << R"({"code":3,"msg":""})" << ours;
        QTest::newRow("a list that is an object")
            << R"({"code":0,"msg":"success","ret_data":{"list":{}}})" << ours;
        QTest::newRow("a list of null")
            << R"({"code":0,"msg":"success","ret_data":{"list":null}})" << ours;
    }

    void listRefusalSaysWhyThenEnables()
    {
        QFETCH(QString, answer);
        QFETCH(QString, told);
        Json::Value script;
        // The script replaces the list route's reply with the parsed answer body; parsing must
        // succeed or the row would test nothing.
        script["route"] = "/api/client/get_device_list";
        script["mode"] = "body";
        QVERIFY(JsonRead::parse(answer.toStdString(), script["body"]));
        QVERIFY(m_service.script(script));
        QSignalSpy ui(m_recv.get(), &InterfaceProcBase::signal_SetUiData);
        // Exactly three messages: the refusal text with 11, then enable carrying the requested
        // value 2. The five rows from init remain.
        QVERIFY(runAndWait([](InterfaceRecv& r) { r.pushGetDeviceList(2); }));
        QCOMPARE(ui.count(), 3);
        QCOMPARE(ui.at(1), (QVariantList{180, told, 11}));
        QCOMPARE(ui.at(2), (QVariantList{174, "enable", 2}));
        QCOMPARE(manager()->getEquipmentSize(), 5);
    }

    void lostRequestsUnlockTheScreens_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("route");
        // Triples are flattened, so a row with six entries checks the last two messages.
        QTest::addColumn<QVariantList>("ends"); // the last messages: code, text, value ...
        QTest::newRow("device list")
            << Call([](InterfaceRecv& r) { r.pushGetDeviceList(2); })
            << "/api/client/get_device_list"
            << QVariantList{180, InterfaceRecv::unreachableText(), 11, 174, "enable", 2};
        QTest::newRow("device lines")
            << Call([](InterfaceRecv& r) { r.pushGetEquipmentLineList(1, 0); })
            << "/api/get_line_list" << QVariantList{171, "enable", 1};
        QTest::newRow("line history")
            << Call([](InterfaceRecv& r) { r.pushGetEquipmentListHistory(1, 0); })
            << "/api/client/get_todaylist" << QVariantList{186, "enable", 1};
        // The 176 text is translated, so the data gives it as empty, and the loop below only
        // checks that it is non-empty.
        QTest::newRow("device save")
            << saveOf("DEV-A", "remark", "r", 1) << "/api/client/save_device"
            << QVariantList{176, "", -1, 177, "result", 1};
    }

    void lostRequestsUnlockTheScreens()
    {
        QFETCH(Call, call);
        QFETCH(QString, route);
        QFETCH(QVariantList, ends);
        Json::Value script;
        script["route"] = route.toStdString();
        // The route's connections are closed instead of answered, so every request to it fails at
        // the transport level.
        script["mode"] = "close";
        script["times"] = -1;
        QVERIFY(m_service.script(script));
        QSignalSpy ui(m_recv.get(), &InterfaceProcBase::signal_SetUiData);
        QVERIFY(runAndWait(call));
        // Worked example: the device list row has six entries, so nEnds is 2 and the last two
        // emitted messages are compared.
        const int nEnds = ends.size() / 3;
        QVERIFY(ui.count() >= nEnds);
        for (int i = 0; i < nEnds; ++i) {
            QVariantList message = ui.at(ui.count() - nEnds + i);
            // The failure text is translated; only that there is one matters.
            if (ends.at(i * 3).toInt() == 176) {
                QVERIFY(!message.at(1).toString().isEmpty());
                message[1] = "";
            }
            QCOMPARE(message, ends.mid(i * 3, 3));
        }
    }
};

// QTEST_MAIN creates the application object and runs every private slot as a test.
QTEST_MAIN(tst_Devices)
#include "tst_Devices.moc"
