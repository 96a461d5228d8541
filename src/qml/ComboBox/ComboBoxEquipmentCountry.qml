import QtQuick 2.15
import Search.Param 1.0
import "../Style"

// A location box of the device line popup; the popup shows the catalogue's choice, and the
// box the entry chosen in it, which may be the catalogue's already.
ComboLocation {
    textTitle: qsTr("Country") + Theme.emptyString
    bFixedRows: true
    bNotifyPage: false
    storeCode: function (qstrCode, nType, nOrigin) { SearchManager.setEquipmentCurrentCode(qstrCode, nType, nOrigin) }
    search: function (qstrKey, nType, nOrigin) { return SearchManager.getEquipmentDataByKeyAndType(qstrKey, nType, nOrigin) }
}
