import QtQuick 2.15
import "../Style"

// The base of the location boxes: a choice or a clear hands the entry's code to
// `SearchManager` through `storeCode`, typing narrows the rows through `search` and a clear
// widens them to the whole level again. A box of a page's five levels reports each choice
// and clear to their owner (`levels`, a LocationLevels), which keeps the other levels in
// step. Boxes that notify their page (`bNotifyPage`) send it 120 (reload states) after a
// country and 121 (reload cities) after a country or state, by the page's origin, and emit
// their signals once the levels are in step.
ComboBase {
    id: location

    property var service: null
    property int nOrigin: 0
    // The catalogue level of the box (1 country ... 5 postal code, 8 and 9 device states).
    property int typeFlag: 1
    property bool bNotifyPage: true
    // A choice puts the entry's name into the text; otherwise the page sets the text.
    property bool bShowChoice: true
    // Message 0 empties the text before it clears the box.
    property bool bResetText: true
    // function (qstrCode, nType, nOrigin)
    property var storeCode: function () {}
    // function (qstrKey, nType, nOrigin) giving the rows; without it typing only opens.
    property var search: null
    // function (), run at the end of a clear.
    property var afterClear: function () {}
    // The owner of the page's five levels; none for a box standing alone.
    property var levels: null

    signal signal_ClickSel()
    signal signal_CodeChanged(string qstrCode)

    // The levels whose boxes the page offers anew on the messages that follow a choice or
    // clear of level nLevel.
    function pageOffers(nLevel) {
        if (!bNotifyPage)
            return []
        return nLevel === 1 ? [2, 3] : nLevel === 2 ? [3] : []
    }

    function askPage(nLevel) {
        pageOffers(nLevel).forEach(function (nOffered) {
            service.signal_SetUiData(nOffered === 2 ? 120 : 121, "", nOrigin)
        })
    }

    function tellPage() {
        if (!bNotifyPage)
            return
        signal_ClickSel()
        signal_CodeChanged(currentCode)
    }

    // The rows for what the box holds: the entries its typed text matches, or the whole
    // level when it holds a choice or nothing. A search typed before the catalogue came is
    // answered when the page calls this on the catalogue's arrival.
    function showMatches() {
        if (!search)
            return
        var qstrKey = editTextModel.text === currentName ? "" : editTextModel.text
        dataModel = search(qstrKey, typeFlag, nOrigin)
        if (qstrKey !== "" && editTextModel.activeFocus)
            openList()
    }

    function showName(qstrName) {
        editTextModel.text = qstrName
        currentName = qstrName
    }

    // Also in the catalogue, without messages.
    function forget() {
        currentName = ""
        currentCode = ""
        editTextModel.text = ""
        storeCode("", typeFlag, 0)
    }

    // Around the store of a choice or clear: the owner keeps the other levels in step with
    // it and with what the catalogue answers it with.
    function store(qstrCode, nType) {
        if (levels)
            levels.begin(typeFlag, qstrCode)
        storeCode(qstrCode, nType, nOrigin)
    }

    function settle(nLevel) {
        askPage(nLevel)
        if (levels)
            levels.settle()
        tellPage()
    }

    defaultText: qsTr("e.g., US") + Theme.emptyString

    onEntryChosen: {
        currentName = entry.qstrName
        currentCode = entry.qstrCode
        store(entry.qstrCode, entry.enumDataType)
        if (bShowChoice)
            editTextModel.text = entry.qstrName
        settle(entry.enumDataType)
    }
    onEdited: {
        currentCode = qstrText
        if (search)
            dataModel = search(qstrText, typeFlag, nOrigin)
        openList()
    }
    onWholeListAsked: if (search) dataModel = search("", typeFlag, nOrigin)
    onCleared: {
        store("", typeFlag)
        showMatches()
        settle(typeFlag)
        afterClear()
    }

    // Message 0 is every box's reset.
    onSignal_SetUiData: {
        if (nType !== 0)
            return
        if (bResetText)
            editTextModel.text = ""
        clear()
    }
}
