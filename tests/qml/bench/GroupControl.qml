import QtQuick 2.15
import QtQuick.Window 2.15
import Curl.InterfaceRecv 1.0
import Proxy.Param 1.0
import "../../../src/qml/Rect"

// The group control page where the main window shows it, over the real ProxyManager and
// service object (globleParam comes from the benchmark). The popups and the main screen's
// objects the page reaches are stood in for; route() hands the page the service object's
// device list messages as the main window does.
Window {
    id: window_main

    function showLogin() {}

    function route(nType, qstrValue, nValue) {
        if (nType === 173) {
            ProxyManager.beginParseListDataByProxyType(nValue, 0)
            nType = 113
        } else if (nType === 175) {
            ProxyManager.modifyParseListDataByProxyType(nValue, 0)
        } else if (nType === 172) {
            nType = 165
        }
        rectEquipmentId.signal_SetUiData(nType, qstrValue, nValue)
    }

    width: 1210
    height: 800
    visible: true

    CurlInterfaceRecv { id: curlRecv }
    QtObject { id: mainLoader; property int nRectPage: 0 }
    QtObject { id: popupTips; function signal_SetUiData(nType, qstrValue, nValue) {} }
    QtObject { id: remarkPopup; function signal_SetUiData(nType, qstrValue, nValue) {} }
    QtObject { id: popupEquipmentLine; function windowInit(nMeal) {} }
    QtObject { id: popupBatchDisconnect; function signal_SetUiData(nType, qstrValue, nValue) {} }

    // The main frame's page area: right of the side bar, below the title bar.
    Item {
        anchors.fill: parent
        anchors.leftMargin: 200
        anchors.topMargin: 60
        anchors.rightMargin: 16
        anchors.bottomMargin: 16

        RectEquipment {
            id: rectEquipmentId
            objectName: "rectEquipmentId"
            anchors.fill: parent
            // No refresh of its own: the benchmark sends each list.
            nRefreshMs: 86400000
        }
    }
}
