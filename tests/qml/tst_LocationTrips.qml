//@sandbox
//@mock QelProxy.Param ProxyGoProxy
import QtQuick 2.15
import QtTest 1.15
import "helpers"

// The real root window over the real catalogue and service object (pointed at the stand-in):
// trips between the pages with location boxes, shown through the side bar.
ScaledTestCase {
    id: testCase
    name: "LocationTrips"

    property var root: null
    LocationSequences { id: sequences }

    function named(strName) { return findChild(root, strName) }

    function initTestCase() {
        // The side bar keeps its own entries, without the service's icons.
        verify(sandbox.script(JSON.stringify({ "route": "/api/client/get_column_v2", "mode": "status",
                                               "status": 500, "times": -1 })))
        ;[3, 6].forEach(proxyFixture.storeCatalogue)
        var component = Qt.createComponent(Qt.resolvedUrl("../../src/qml/main.qml"))
        compare(component.status, Component.Ready, component.errorString())
        root = component.createObject(null)
        sandbox.attach(named("curlRecv"))
        named("curlRecv").signal_SetUiData(100, "", 0)
        tryVerify(function () { var main = named("loaderMain"); return main && main.item })
        var globals = named("globleParam")
        globals.nRunMode = 1
        globals.nIsLogin = 1
        ;[110, 111, 112].forEach(function (nType) { named("curlRecv").signal_SetUiData(nType, "init", 0) })
    }

    function cleanupTestCase() { root.destroy() }

    function init() {
        named("loaderMain").item.checkEntry(1)
        ;["rectTodayListID", "rectFavoriteListID", "rectStaticProxyListID", "rectApi", "rectProgram"]
            .map(named).forEach(function (page) { page.signal_SetUiData(0, "clear", page.nOrigin) })
    }

    function test_trip_data() { return sequences.trips }
    function test_trip(data) {
        sequences.runTrip(testCase, data, function (nEntry) {
            named("loaderMain").item.checkEntry(nEntry)
            tryCompare(named("loaderMain").item, "nShowPage", nEntry)
        }, root.contentItem)
    }
}
