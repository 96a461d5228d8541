//@mock Curl.InterfaceRecv CurlInterfaceRecv
//@mock Proxy.Param ProxyManager
//@mock QelProxy.Param ProxyGoProxy
//@mock Search.Param SearchManager
//@mock Download.Param DownloadManager
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import Language.Param 1.0
import Proxy.Param 1.0
import QelProxy.Param 1.0
import Search.Param 1.0
import "helpers"

// The root window and the main screen with recording stand-ins for the native objects:
// both router levels, the side bar, the local-IP result and the saved update package.
ScaledTestCase {
    id: testCase
    name: "MainWindow"

    property var root: null
    property var curl: null
    property var frame: null
    property var received: []
    readonly property var mocks: ({ "ProxyManager": ProxyManager, "ProxyGoProxy": ProxyGoProxy,
                                    "SearchManager": SearchManager })
    readonly property var receivers: ["rectProxyListID", "rectStaticProxyListID", "rectTodayListID",
        "rectFavoriteListID", "rectApi", "rectProgram", "rectEquipmentId", "popupEquipmentLine",
        "popupBatchDisconnect", "popupCustom", "apiHistoryPopup", "radioIpBalanceId",
        "radioDayIpBalanceId", "radioStaticIpBalanceId", "radioTrafficPlanId",
        "radioDedicateStaticIpId", "radioDedicateStaticIpIdSecond", "rectSettingID", "mainLoader"]

    function initTestCase() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../src/qml/main.qml"))
        compare(component.status, Component.Ready, component.errorString())
        // Made hidden, the window is never exposed and draws no frame: start-up goes on all
        // the same once its bound has passed (and the start screen then shows the window).
        root = component.createObject(null, { "visible": false })
        var nFrames = 0
        var nFramesAtStart = -1
        root.frameSwapped.connect(function () { ++nFrames })
        findChild(root, "loaderStart").activeChanged.connect(function () { nFramesAtStart = nFrames })
        root.nDebounceMs = 50
        curl = findChild(root, "curlRecv")
        tryVerify(function () { return curl.called("getDomain").length === 1 })
        compare(nFramesAtStart, 0)
        // Closing the update offer quits while start-up runs, and only then; the window is
        // kept open here for the tests.
        var nQuits = 0
        var keep = function (close) { close.accepted = false; ++nQuits }
        root.closing.connect(keep)
        findChild(root, "popupUpdate").windowQuit(-1)
        compare(nQuits, 1)
        curl.signal_SetUiData(100, "", 0)
        frame = findChild(root, "loaderMain").item
        verify(frame)
        findChild(root, "popupUpdate").windowQuit(-1)
        compare(nQuits, 1)
        root.closing.disconnect(keep)
        compare(curl.called("mainLoadReady").length, 1)
        compare(ProxyManager.called("addPortData"), [["addPortData", 30000, 50]])
        receivers.forEach(function (name) {
            var target = name === "mainLoader" ? frame : findChild(frame, name)
            verify(target, name)
            target.signal_SetUiData.connect(function (t, s, n) { received.push([name, t, s, n]) })
        })
        findChild(root, "popupTips").signal_SetUiData.connect(function (t, s, n) {
            received.push(["popupTips", t, s, n])
        })
    }

    function cleanupTestCase() { root.destroy() }

    FocusProbe { id: probe }

    function init() {
        received = []
        curl.clear()
        for (var name in mocks)
            mocks[name].clear()
        findChild(root, "globleParam").nIsLogin = 1
        // A modal tip or the activity picture left open by an earlier test would take the clicks.
        findChild(root, "popupTips").close()
        findChild(frame, "rect_MActivity").visible = false
    }

    function send(nType, qstrValue, nValue) { curl.signal_SetUiData(nType, qstrValue, nValue) }

    // What reached one receiver, as [type, text, value].
    function got(name) {
        return received.filter(function (r) { return r[0] === name })
                       .map(function (r) { return r.slice(1) })
    }

    function calls(mock, name) { return (mock === "curl" ? curl : mocks[mock]).called(name) }

    // First level: what the root window calls and what the main screen then gets.
    function test_rootRouter_data() {
        return [
            { tag: "2 starts catalogue and local-IP check", type: 2, value: 0, text: "",
              calls: [["SearchManager", "initSearch"], ["curl", "openCheckLocalIp"]], main: [] },
            { tag: "4 datagram", type: 4, value: 7, text: "d",
              calls: [["ProxyManager", "parseApiRecv", "d", 7]], main: [] },
            { tag: "13 starts the engine", type: 13, value: 1, text: "",
              calls: [["ProxyGoProxy", "startProxy", 1]], main: [] },
            { tag: "22 signed in", type: 22, value: 1, text: "ok",
              calls: [["ProxyGoProxy", "startProxy", 1]], main: [[114, "ok", 1], [22, "ok", 1]] },
            { tag: "22 failed stays with the sign-in window", type: 22, value: 0, text: "bad",
              calls: [], main: [] },
            { tag: "23 signed out", type: 23, value: 0, text: "",
              calls: [["ProxyGoProxy", "stopProxy"]], main: [[23, "", 0], [147, "", 0]] },
            { tag: "27", type: 27, value: 0, text: "",
              calls: [["ProxyGoProxy", "startMonitorProxyProcess"]], main: [] },
            { tag: "28 to 41", type: 28, value: 0, text: "t", calls: [], main: [[41, "t", 0]] },
            { tag: "50 failed", type: 50, value: 0, text: "x", calls: [], main: [[50, "x", 0]] },
            { tag: "50 ok", type: 50, value: 3, text: "x", calls: [], main: [[50, "x", 3]] },
            { tag: "101", type: 101, value: 0, text: "",
              calls: [["ProxyManager", "refreshPortByUser"]], main: [] },
            { tag: "110 reads", type: 110, value: 0, text: "",
              calls: [["SearchManager", "beginRarseAreaData"]], main: [[110, "", 0]],
              unread: "beginRarseEquipmentAreaData" },
            { tag: "110 read by the device line popup open", type: 110, value: 0, text: "init", popup: true,
              calls: [["SearchManager", "beginRarseAreaData"], ["SearchManager", "beginRarseEquipmentAreaData", 1, true]],
              main: [[110, "init", 0]] },
            { tag: "111 read by the device line popup open", type: 111, value: 0, text: "init", popup: true,
              calls: [["SearchManager", "beginRarseIspData"], ["SearchManager", "beginRarseEquipmentIspData", 1, true]],
              main: [[111, "init", 0]] },
            { tag: "112 read by the device line popup open", type: 112, value: 0, text: "init", popup: true,
              calls: [["SearchManager", "beginRarseZipData"], ["SearchManager", "beginRarseEquipmentZipData", 1, true]],
              main: [[112, "init", 0]] },
            { tag: "110 of the proxy list's plan leaves the device line popup's", type: 110, value: 1, text: "",
              popup: true, calls: [["SearchManager", "beginRarseAreaData", true]], main: [[110, "", 1]],
              unread: "beginRarseEquipmentAreaData" },
            { tag: "111 reads anew", type: 111, value: 1, text: "",
              calls: [["SearchManager", "beginRarseIspData", true]], main: [[111, "", 1]] },
            { tag: "112 second catalogue", type: 112, value: 2, text: "",
              calls: [["SearchManager", "beginRarseZipDataSecond", true]], main: [[112, "", 2]] },
            { tag: "113 proxy list", type: 113, value: 1, text: "",
              calls: [["ProxyManager", "beginRarseProxyListData"]], main: [[113, "", 1]] },
            { tag: "113 static list", type: 113, value: 10, text: "",
              calls: [["ProxyManager", "beginRarseStaticProxyListData"]], main: [[113, "", 10]] },
            { tag: "115 as 114", type: 115, value: 4, text: "r",
              calls: [["ProxyManager", "beginRarseRemoteTodayListData"]], main: [[114, "r", 4]] },
            { tag: "125", type: 125, value: 0, text: "",
              calls: [["SearchManager", "beginRarseCarouselData"]], main: [[125, "", 0]] },
            { tag: "136 as 135", type: 136, value: 2, text: "f",
              calls: [["ProxyManager", "beginRarseRemoteFavoriteListData"]], main: [[135, "f", 2]] },
            { tag: "138 as 113", type: 138, value: 5, text: "s", calls: [], main: [[113, "s", 5]] },
            { tag: "145 connects at once", type: 145, value: 0, text: "",
              calls: [["ProxyManager", "autoProgramConnect"]], main: [] },
            { tag: "163", type: 163, value: 0, text: "",
              calls: [["ProxyManager", "beginRarseLocalApiHistoryData"]], main: [[163, "", 0]] },
            { tag: "166 refreshes balances", type: 166, value: 0, text: "",
              calls: [["curl", "pushGetIpNum"]], main: [[166, "", 0]] },
            { tag: "173 by type", type: 173, value: 11, text: "",
              calls: [["ProxyManager", "beginParseListDataByProxyType", 11, 0]], main: [[173, "", 11]] },
            { tag: "plain forward 40", type: 40, value: 1, text: "a", calls: [], main: [[40, "a", 1]] },
            { tag: "plain forward 189", type: 189, value: 3, text: "", calls: [], main: [[189, "", 3]] },
            { tag: "unknown", type: 999, value: 1, text: "", calls: [], main: [] }
        ]
    }

    function test_rootRouter(data) {
        var popup = findChild(frame, "popupEquipmentLine")
        if (data.popup)
            popup.open()
        send(data.type, data.text, data.value)
        popup.close()
        tryCompare(popup, "visible", false)
        if (data.unread)
            compare(calls("SearchManager", data.unread), [])
        data.calls.forEach(function (call) {
            tryVerify(function () { return calls(call[0], call[1]).length === 1 }, 1000, call[1])
            compare(calls(call[0], call[1])[0].slice(1), call.slice(2), call[1])
        })
        var main = got("mainLoader")
        data.main.forEach(function (message) {
            verify(main.some(function (m) { return JSON.stringify(m) === JSON.stringify(message) }),
                   JSON.stringify(message) + " not in " + JSON.stringify(main))
        })
        if (data.main.length === 0)
            compare(main, [])
    }

    // Sign-in starts the serial check, balance and unread-message timers; sign-out stops them.
    function test_sessionTimers() {
        var timers = ["snCheckTimer", "timerGetIpNum", "timer_PollingMsg"].map(function (name) {
            return findChild(root, name)
        })
        var running = function () { return timers.map(function (timer) { return timer.running }) }
        send(22, "", 1)
        compare(running(), [true, true, true])
        send(23, "", 0)
        compare(running(), [false, false, false])
    }

    // Sign-out leaves the sign-in window with the name and without the password.
    function test_signOutEmptiesThePassword() {
        var login = findChild(root, "windowLoginID")
        send(7, "alice", 0)
        send(8, "s3cret", 0)
        tryCompare(findChild(login.contentItem, "passwordEditID").editModel, "text", "s3cret")
        send(23, "", 0)
        tryCompare(findChild(login.contentItem, "passwordEditID").editModel, "text", "")
        compare(findChild(login.contentItem, "usernameEditID").editModel.text, "alice")
    }

    // The activity picture shows once per sign-in: again only after a sign-out. Over the update
    // prompt it waits, and shows as the prompt closes, once.
    function test_activityOncePerSignIn() {
        var activity = findChild(frame, "rect_MActivity")
        var prompt = findChild(root, "popupUpdate")
        var shown = []
        for (var i = 0; i < 3; ++i) {
            if (i !== 1)
                frame.signal_SetUiData(23, "", 0)
            frame.signal_SetUiData(22, "", 1)
            shown.push(activity.visible)
            activity.visible = false
        }
        compare(shown, [true, false, true])
        frame.signal_SetUiData(23, "", 0)
        send(10, "A newer version", 0)
        tryCompare(prompt, "opened", true)
        frame.signal_SetUiData(22, "", 1)
        verify(!activity.visible)
        prompt.windowQuit(-1)
        tryCompare(activity, "visible", true)
        activity.visible = false
        prompt.windowInit(2)
        prompt.windowQuit(-1)
        tryCompare(prompt, "visible", false)
        verify(!activity.visible)
    }

    // Plan cards: their balance texts; 22 checks the stored plan's card, 155 stops its
    // refresh, 161 presses its recharge; choosing a card stores its plan and asks for lines,
    // and signed out changes nothing.
    function test_planCards() {
        var param = findChild(root, "globleParam")
        var card = function (name) { return findChild(frame, name) }
        var balance = function (name, nType) { return findChild(card(name), "balance" + nType).text }
        frame.nShowPage = 1
        param.nIpNums = 7
        param.qstrTrafficPlanUnit = "GB"
        param.fTrafficPlanNums = 0
        compare([balance("radioIpBalanceId", 1), balance("radioTrafficPlanId", 11)], ["7 IPs", "0GB"])
        param.fTrafficPlanNums = 1.5
        compare(balance("radioTrafficPlanId", 11), "1.50GB")

        param.nMealType = 3
        frame.signal_SetUiData(22, "", 100)
        findChild(frame, "rect_MActivity").visible = false // shown on a sign-in
        var day = card("radioDayIpBalanceId")
        verify(day.checked && day.bIsCompleted)
        mouseClick(findChild(day, "refreshPlan3"))
        compare(curl.called("pushGetIpNum"), [["pushGetIpNum", 3]])
        var spin = findChild(day, "refreshSpin")
        frame.signal_SetUiData(155, "", 1)
        verify(spin.running)
        frame.signal_SetUiData(155, "", 3)
        verify(!spin.running)
        frame.signal_SetUiData(161, "", 3)
        compare(curl.called("openUrlExternally"), [["openUrlExternally", "recharge:3:false", 0]])

        mouseClick(card("radioIpBalanceId"))
        compare([param.nMealType, curl.called("pushGetLineList").length], [1, 1])
        param.nIsLogin = 0
        mouseClick(day)
        compare([param.nMealType, curl.called("pushGetLineList").length], [1, 1])
    }

    // Program lines (145) start the program switch, which bProxyS5Run follows; no lines
    // (28) and sign-out (23, through the program page) end it.
    function test_programSwitch_data() {
        return [{ tag: "no lines", type: 28 }, { tag: "signed out", type: 23 }]
    }
    function test_programSwitch(data) {
        var param = findChild(root, "globleParam")
        send(145, "start program", 0)
        verify(param.bProxyS5Run)
        send(data.type, "", 0)
        verify(!param.bProxyS5Run)
    }

    // A burst of 5 (or 137) leads to one re-read after the last one.
    function test_debounce_data() {
        return [{ tag: "api", type: 5, call: "beginParseApiTodayListData" },
                { tag: "favourites", type: 137, call: "runFavoriteCache" }]
    }
    function test_debounce(data) {
        for (var i = 0; i < 3; ++i)
            send(data.type, "", 0)
        compare(ProxyManager.called(data.call).length, 0)
        tryVerify(function () { return ProxyManager.called(data.call).length === 1 })
        wait(100)
        compare(ProxyManager.called(data.call).length, 1)
    }

    function test_renewStatic_data() {
        return [{ tag: "expired", value: 0, text: "", login: 1, opened: 0, tip: 1 },
                { tag: "stored address", value: 1, text: "", login: 1, opened: 1, tip: 0 },
                { tag: "signed out", value: 1, text: "", login: 0, opened: 0, tip: 0 }]
    }
    function test_renewStatic(data) {
        var param = findChild(root, "globleParam")
        param.qstrUserStaticRenewUrl = "https://w/renew?a=1"
        param.nIsLogin = data.login
        send(159, data.text, data.value)
        compare(curl.called("openUrlExternally").length, data.opened)
        if (data.opened)
            verify(curl.called("openUrlExternally")[0][1].indexOf("https://w/renew?a=1&p=linux&s=") === 0)
        compare(got("popupTips").length, data.tip)
    }

    // Second level: which receivers get a message, and under which number.
    function test_frameRouter_data() {
        var lists = ["rectProxyListID", "rectStaticProxyListID", "rectTodayListID", "rectFavoriteListID"]
        var six = ["rectProxyListID", "rectTodayListID", "rectFavoriteListID", "rectApi", "rectProgram",
                   "rectStaticProxyListID"]
        var radios = ["radioIpBalanceId", "radioDayIpBalanceId", "radioStaticIpBalanceId",
                      "radioTrafficPlanId", "radioDedicateStaticIpId"]
        return [
            { tag: "1 clears six pages", type: 1, value: 0, to: six, as: 0 },
            { tag: "22 plan radios", type: 22, value: 1, to: radios, as: 22 },
            { tag: "23", type: 23, value: 0, as: 23, to: ["rectProxyListID", "rectTodayListID",
              "rectFavoriteListID", "rectStaticProxyListID", "rectEquipmentId", "popupEquipmentLine"] },
            { tag: "40 lists and API, Program, Group Control, Settings", type: 40, value: 0, as: 40,
              to: lists.concat(["rectApi", "rectProgram", "rectEquipmentId", "rectSettingID"]) },
            { tag: "40 proxy list refused", type: 40, value: 1, to: ["rectProxyListID"], as: 40 },
            { tag: "40 static list refused", type: 40, value: 10, to: ["rectStaticProxyListID"], as: 40 },
            { tag: "40 device lines refused", type: 40, value: 12, to: ["popupEquipmentLine"], as: 40 },
            { tag: "41 lists and Group Control", type: 41, value: 0, as: 41,
              to: lists.concat(["rectEquipmentId"]) },
            { tag: "158", type: 158, value: 0, as: 158, to: ["rectProxyListID", "rectTodayListID",
              "rectFavoriteListID", "rectEquipmentId", "popupEquipmentLine"] },
            { tag: "50 API page", type: 50, value: 1, to: ["rectApi"], as: 50 },
            { tag: "110 six, Group Control and device lines", type: 110, value: 0,
              to: six.concat(["rectEquipmentId", "popupEquipmentLine"]), as: 110 },
            { tag: "116 origin 1", type: 116, value: 1, to: ["rectProxyListID"], as: 116 },
            { tag: "118 origin 4", type: 118, value: 4, to: ["rectApi"], as: 118 },
            { tag: "120 origin 6", type: 120, value: 6, to: ["rectProgram"], as: 120 },
            { tag: "122 origin 10", type: 122, value: 10, to: ["rectStaticProxyListID"], as: 122 },
            { tag: "117 origin 5 dropped", type: 117, value: 5, to: [], as: 0 },
            { tag: "119 origin 7 dropped", type: 119, value: 7, to: [], as: 0 },
            { tag: "120 origin 8 dropped", type: 120, value: 8, to: [], as: 0 },
            { tag: "121 origin 11 dropped", type: 121, value: 11, to: [], as: 0 },
            { tag: "135 as 134", type: 135, value: 0, to: ["rectFavoriteListID"], as: 134 },
            { tag: "155 radios and device lines", type: 155, value: 3, as: 155,
              to: radios.concat(["popupEquipmentLine"]) },
            { tag: "160 row popup", type: 160, value: 0, to: ["popupCustom"], as: 160 },
            { tag: "165 proxy page", type: 165, value: 1, to: ["rectProxyListID"], as: 165 },
            { tag: "169 static page as 165", type: 169, value: 1, to: ["rectStaticProxyListID"], as: 165 },
            { tag: "172 as 165", type: 172, value: 0, to: ["rectEquipmentId"], as: 165 },
            { tag: "180 device page", type: 180, value: 0, to: ["rectEquipmentId"], as: 180 },
            { tag: "185 as 113", type: 185, value: 0, to: ["popupEquipmentLine"], as: 113 },
            { tag: "177", type: 177, value: 0, as: 177,
              to: ["rectEquipmentId", "popupEquipmentLine", "popupBatchDisconnect"] },
            { tag: "2 on the proxy page", type: 2, value: 0, to: [], as: 0 },
            { tag: "unknown", type: 998, value: 0, to: [], as: 0 }
        ]
    }

    function test_frameRouter(data) {
        frame.nShowPage = 1
        frame.signal_SetUiData(data.type, "t", data.value)
        var reached = received.filter(function (r) { return r[0] !== "mainLoader" && r[1] === data.as })
                              .map(function (r) { return r[0] })
        compare(reached.sort(), data.to.slice().sort())
    }

    function test_recheckVisibleList_data() {
        return [{ tag: "today", page: 2, receiver: "rectTodayListID", call: "checkArraySn" },
                { tag: "favourites", page: 3, receiver: "rectFavoriteListID", call: "checkFavoriteArraySn" }]
    }
    function test_recheckVisibleList(data) {
        frame.nShowPage = data.page
        frame.signal_SetUiData(0, "", data.page)
        compare(got(data.receiver), [[2, "unenable", 0]])
        compare(ProxyManager.called(data.call), [[data.call, data.page]])
        findChild(root, "globleParam").nIsLogin = 0
        frame.signal_SetUiData(0, "", data.page)
        compare(ProxyManager.called(data.call).length, 1)
        frame.nShowPage = 1
    }

    function test_countsNeverBelowZero() {
        var param = findChild(root, "globleParam")
        param.nIpNums = 1
        param.nDayIpNums = 0
        param.nStaticIpNums = 5
        frame.signal_SetUiData(126, "", 1)
        frame.signal_SetUiData(126, "", 1)
        frame.signal_SetUiData(126, "", 3)
        frame.signal_SetUiData(126, "", 6)
        compare([param.nIpNums, param.nDayIpNums, param.nStaticIpNums], [0, 0, 5])
    }

    // UI 3: only a real result acts; the first after start or sign-out shows no tip.
    function test_localIpResult() {
        var warning = findChild(frame, "localWrongTipID")
        curl.localIpResult = {}
        frame.signal_SetUiData(3, "{\"code\":1}", 0)
        compare([warning.visible, frame.bchecked, got("popupTips").length], [false, false, 0])
        curl.localIpResult = { "code": 1, "msg": "mainland" }
        frame.signal_SetUiData(3, "r", 0)
        compare([warning.visible, frame.bchecked, got("popupTips").length], [true, true, 0])
        curl.localIpResult = { "code": 0, "msg": "fine" }
        frame.signal_SetUiData(3, "r", 0)
        compare([warning.visible, got("popupTips")], [false, [[1, "fine", 0]]])
        frame.signal_SetUiData(23, "", 0)
        frame.signal_SetUiData(3, "r", 0)
        compare(got("popupTips").length, 1)
    }

    // Every shown side-bar entry shows its icon and sets its page; Program (5) is shown too.
    function test_sideBarEntries_data() {
        return [1, 2, 3, 4, 5, 11, 6].map(function (n) { return { tag: "entry " + n, number: n } })
    }
    function test_sideBarEntries(data) {
        var entry = findChild(frame, "sideEntry" + data.number)
        verify(entry.visible)
        compare(findChild(entry, "entryIcon").status, Image.Ready)
        compare(findChild(entry, "entryBadge").visible, data.number === 11)
        mouseClick(entry)
        compare([frame.nShowPage, frame.nProxyType], [data.number, data.number])
    }

    // The header's language button shows the current language's flag, after a switch too.
    function test_languageFlag_data() {
        return [{ tag: "German", code: "_de" }, { tag: "English", code: "_en" }]
    }
    function test_languageFlag(data) {
        LanguageManager.changeLanguage(data.code)
        send(154, "", 0)
        var flag = findChild(findChild(frame, "headerLanguage"), "languageFlag")
        compare(flag.source.toString(), LanguageManager.getCurrentLanguageImg())
        compare(flag.status, Image.Ready)
    }

    function test_programEntryByMessage_data() {
        return [{ tag: "102", type: 102 }, { tag: "162", type: 162 }]
    }
    function test_programEntryByMessage(data) {
        findChild(frame, "sideEntry1").checked = true
        frame.signal_SetUiData(data.type, "", 0)
        compare(frame.nShowPage, 5)
    }

    // UI 10: the update's description is service text: markup in it is shown, never loaded.
    function test_updateDescriptionLoadsNothing() {
        var popup = findChild(root, "popupUpdate")
        send(10, '<img src="http://127.0.0.1:' + connectionCounter.port + '/u.png">', 0)
        tryCompare(popup, "opened", true)
        wait(500)
        compare(connectionCounter.count(), 0)
        popup.windowQuit(-1)
        tryCompare(popup, "opened", false)
    }

    // UI 18 ends the download's wait with the failure panel, whose button closes the prompt;
    // without a download running it opens nothing.
    function test_updateFailed() {
        var popup = findChild(root, "popupUpdate")
        send(18, "update failed", 0)
        wait(50)
        verify(!popup.opened)
        popup.windowInit(4)
        send(18, "update failed", 0)
        verify(findChild(popup.contentItem, "failedPanel").visible)
        mouseClick(findChild(popup.contentItem, "failedCloseButton"))
        tryCompare(popup, "opened", false)
        verify(root.visible)
        compare(curl.called("cancelDownloadUpdateExe").length, 0)
    }

    // UI 17: the saved package's path, selectable; OK or Escape closes; the client keeps running.
    function test_updateSaved_data() {
        return [{ tag: "OK", button: "savedOkButton" }, { tag: "Escape", button: "" }]
    }
    function test_updateSaved(data) {
        var popup = findChild(root, "popupUpdate")
        send(17, "/opt/qel/temp/exe/updatepack.exe", 0)
        tryCompare(popup, "opened", true)
        var path = findChild(popup.contentItem, "packagePath")
        compare(path.text, "/opt/qel/temp/exe/updatepack.exe")
        verify(path.selectByMouse && path.readOnly)
        if (data.button) {
            mouseClick(findChild(popup.contentItem, data.button))
        } else {
            // The key goes to the window with the focus, which the sign-in window may hold.
            findChild(root, "windowLoginID").close()
            root.requestActivate()
            tryCompare(root, "active", true)
            keyClick(Qt.Key_Escape)
        }
        tryCompare(popup, "opened", false)
        verify(root.visible)
        compare(curl.called("openUrlExternally").length, 0)
    }

    // Every modal popup holds the keys, sent to the window as a person's are: 30 Tabs and
    // 30 Shift+Tabs (Backtab, as the window system sends it) focus its own controls only,
    // each ringed while it has the focus and none keeping the key; Escape closes it and the
    // account button behind, which had the focus, has it again, ringed.
    function test_modalPopupHoldsTheKeys_data() {
        var init = function (popup) { popup.windowInit(0) }
        var open = function (popup) { popup.open() }
        var ui = function (nType, nValue) {
            return function (popup) { popup.signal_SetUiData(nType, "t", nValue) }
        }
        return [
            { tag: "update", name: "popupUpdate", open: function (popup) { popup.windowInit(1) } },
            { tag: "tips", name: "popupTips", open: ui(1, 0) },
            { tag: "port list", name: "popupPortForwardList", open: init },
            { tag: "feedback", name: "popupFeedback", open: init },
            { tag: "notice", name: "popupNotice", open: init },
            { tag: "browser", name: "popupBrowser", open: init },
            { tag: "account menu", name: "popMenuId", open: function () { keyClick(Qt.Key_Space) } },
            { tag: "row menu", name: "popupForwared", open: function (popup) { popup.openAt(300, 200, false) } },
            { tag: "program menu", name: "programMenuPopup", open: function (popup) { popup.openAt(null, frame, 300, 200) } },
            { tag: "port array", name: "popupCustom", open: open },
            { tag: "device switch", name: "popupBatchDisconnect", open: ui(100, 1) },
            { tag: "program history", name: "programHistoryPopup", open: ui(100, 1) },
            { tag: "device lines", name: "popupEquipmentLine", open: open },
            { tag: "CDK", name: "cdkPopup", open: ui(100, 1) },
            { tag: "activity picture", name: "rect_MActivity", open: function () {
                frame.bShowMidImg = true
                frame.signal_SetUiData(152, "", 0)
            } }
        ]
    }
    function test_modalPopupHoldsTheKeys(data) {
        findChild(root, "windowLoginID").close()
        root.requestActivate()
        tryCompare(root, "active", true)
        var behind = findChild(frame, "userInfoBtn").checkModel
        behind.forceActiveFocus(Qt.TabFocusReason)
        var popup = findChild(root, data.name) || findChild(frame, data.name)
        data.open(popup)
        tryCompare(popup, "opened", true)
        var focused = []
        var record = function () { focused.push(root.activeFocusItem) }
        var frameItem = popup.contentItem.parent
        // What each press left focused: the popup itself is never ringed.
        var steps = []
        var press = function (nKey, nModifiers) {
            keyClick(nKey, nModifiers)
            var item = root.activeFocusItem
            steps.push({ item: item, name: String(item) + " < " + probe.names(item),
                         ringed: item === frameItem || probe.ringShown(item) })
        }
        var names = function (list) {
            return list.map(function (step) { return step.name })
                       .filter(function (name, i, all) { return all.indexOf(name) === i })
        }
        root.activeFocusItemChanged.connect(record)
        for (var i = 0; i < 30; ++i)
            press(Qt.Key_Tab, Qt.NoModifier)
        for (i = 0; i < 30; ++i)
            press(Qt.Key_Backtab, Qt.ShiftModifier)
        root.activeFocusItemChanged.disconnect(record)
        var outside = focused.filter(function (item) {
            for (var up = item; up; up = up.parent) {
                if (up === frameItem)
                    return false
            }
            return true
        })
        keyClick(Qt.Key_Escape)
        tryCompare(popup, "visible", false)
        compare(root.activeFocusItem, behind)
        verify(probe.ringShown(behind), "given back without its ring")
        compare(outside.map(String), [], "focused behind the popup")
        compare(names(steps.filter(function (step) { return !step.ringed })), [], "focused without a ring")
        // With more than one control, every press moves on: none keeps the key for itself.
        var kept = steps.filter(function (step, i) { return i > 0 && step.item === steps[i - 1].item })
        if (names(steps).length > 1)
            compare(names(kept), [], "kept the focus on Tab")
    }

    // The header's update link, the side bar's link to the site and the update prompt's link to
    // the website take Tab, ringed, and open on Space or Return.
    function test_linksByKeys_data() {
        var header = {
            open: function () {
                findChild(root, "globleParam").bUpdateImmediately = true
                findChild(frame, "sideEntry6").radioModel.forceActiveFocus(Qt.TabFocusReason)
                return findChild(frame, "updateImmediately")
            },
            close: function () { findChild(root, "globleParam").bUpdateImmediately = false },
            call: "pushVersionInfo"
        }
        var site = {
            open: function () {
                findChild(frame, "sideEntry6").radioModel.forceActiveFocus(Qt.TabFocusReason)
                return findChild(frame, "domainLink")
            },
            close: function () {},
            call: "openUrlExternally"
        }
        var prompt = {
            open: function () {
                findChild(frame, "userInfoBtn").checkModel.forceActiveFocus(Qt.TabFocusReason)
                var popup = findChild(root, "popupUpdate")
                popup.windowInit(1)
                tryCompare(popup, "opened", true)
                return findChild(popup.contentItem, "websiteLink")
            },
            close: function () {
                findChild(root, "popupUpdate").windowQuit(-1)
                tryCompare(findChild(root, "popupUpdate"), "opened", false)
            },
            call: "openUrlExternally"
        }
        // An empty Favorite List's link opens the Proxy List, which takes the keys at its first box.
        var goToUse = {
            open: function () {
                frame.checkEntry(3)
                findChild(frame, "searchButton3").btnModel.forceActiveFocus(Qt.TabFocusReason)
                return findChild(findChild(frame, "rectFavoriteListID"), "goToUse")
            },
            close: function () {},
            landing: "countryCombo1"
        }
        return [
            { tag: "go to use, Space", link: goToUse, key: Qt.Key_Space },
            { tag: "update link, Space", link: header, key: Qt.Key_Space },
            { tag: "update link, Return", link: header, key: Qt.Key_Return },
            { tag: "site link, Space", link: site, key: Qt.Key_Space },
            { tag: "website link, Space", link: prompt, key: Qt.Key_Space },
            { tag: "website link, Return", link: prompt, key: Qt.Key_Return }
        ]
    }
    function test_linksByKeys(data) {
        findChild(root, "windowLoginID").close()
        root.requestActivate()
        tryCompare(root, "active", true)
        var link = data.link.open()
        var bReached = probe.reach(testCase, root, Qt.Key_Tab, link, 10)
        var bRinged = probe.ringShown(root.activeFocusItem)
        keyClick(data.key)
        var made = curl.called(data.link.call)
        data.link.close()
        verify(bReached && bRinged, probe.names(root.activeFocusItem))
        if (!data.link.landing)
            return compare(made.length, 1)
        var landing = findChild(frame, data.link.landing)
        tryVerify(function () { return probe.isIn(root.activeFocusItem, landing) })
        verify(probe.ringShown(root.activeFocusItem))
    }

    // Space on a plan card chooses it; the cards wait while the list is asked for, and the
    // chosen one then has the focus again, ringed.
    function test_planCardBySpace() {
        findChild(root, "windowLoginID").close()
        root.requestActivate()
        tryCompare(root, "active", true)
        frame.nShowPage = 1
        var radio = findChild(frame, "planRadio3")
        radio.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        send(165, "disable", 0)
        send(165, "enable", 1)
        compare(findChild(root, "globleParam").nMealType, 3)
        compare(root.activeFocusItem, radio)
        verify(probe.ringShown(radio))
    }

    // The popups are made once the window has shown its first frame; a message that came
    // before then reaches its popup when it exists.
    function test_popupsAfterFirstFrame() {
        var component = Qt.createComponent(Qt.resolvedUrl("../../src/qml/main.qml"))
        var hidden = component.createObject(null, { "visible": false })
        compare(findChild(hidden, "popupTips"), null)
        findChild(hidden, "curlRecv").signal_SetUiData(144, "held", 0)
        hidden.visible = true
        tryVerify(function () {
            var tips = findChild(hidden, "popupTips")
            return tips !== null && tips.opened
        })
        hidden.destroy()
    }

    // The popups' bound starts with the start screen: made without a frame, they wait a whole
    // bound after it, however late in its own bound a frame made the start screen.
    function test_popupsBoundFromTheStartScreen() {
        var nBoundMs = 1000
        var component = Qt.createComponent(Qt.resolvedUrl("../../src/qml/main.qml"))
        var hidden = component.createObject(null, { "visible": false, "nFirstFrameBoundMs": nBoundMs })
        var nMadeAt = 0
        hidden.bPopupsMadeChanged.connect(function () { nMadeAt = Date.now() })
        wait(nBoundMs / 2)
        var startScreen = findChild(hidden, "loaderStart")
        if (startScreen.active) {
            hidden.destroy()
            skip("the machine held the test past the first bound")
        }
        var nShownAt = Date.now()
        hidden.frameSwapped()
        verify(startScreen.active)
        // The start screen shows the window, whose next frame would make the popups at once.
        hidden.visible = false
        tryVerify(function () { return nMadeAt > 0 }, 3 * nBoundMs)
        verify(nMadeAt - nShownAt >= nBoundMs - 100, nMadeAt - nShownAt)
        hidden.destroy()
    }

    // Tab goes down the side bar, its link to the site, and on through the header, each control
    // ringed in turn.
    // Shift+Tab gets there from the list pages' filter bar, where a signed-in user starts.
    function test_sideBarAndHeaderRings_data() {
        return [
            { tag: "from the proxy list", page: 1, start: "countryCombo1" },
            { tag: "from the static list", page: 10, start: "countryCombo10" }
        ]
    }
    function test_sideBarAndHeaderRings(data) {
        findChild(root, "windowLoginID").close()
        root.requestActivate()
        tryCompare(root, "active", true)
        frame.nShowPage = data.page
        findChild(frame, data.start).editTextModel.forceActiveFocus(Qt.TabFocusReason)
        var order = [1, 2, 3, 4, 5, 11, 6].map(function (n) { return "sideEntry" + n })
                    .concat(["domainLink", "headerLanguage", "userInfoBtn", "cdkButton", "helpButton",
                             "minimiseButton", "closeButton"])
                    .map(function (name) { return findChild(frame, name) })
        verify(probe.reach(testCase, root, Qt.Key_Backtab, order[0], 300))
        verify(probe.ringShown(root.activeFocusItem))
        compare(probe.walk(testCase, root, Qt.Key_Tab, order.slice(1)), [])
        frame.nShowPage = 1
    }
}
