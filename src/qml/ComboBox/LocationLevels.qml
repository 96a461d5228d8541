import QtQml 2.15
import Search.Param 1.0

// The one owner of a page's five location levels, country first. Its boxes show and report
// a choice or a clear; it takes the catalogue's messages for the page (110-112 reloads,
// 116-122 re-selections) and its list refresh signals, and lets go of an entry (chosen,
// typed or handed in) only when a level it depends on changes: ISP and zip depend on the
// country, the state on the country, the city on the state and the country. The pages
// sharing a catalogue share its one choice too: a page shown hands its own over again, and
// only a page shown searches, so its boxes offer what fits its levels.
QtObject {
    id: levels

    property var boxes: []
    property int nOrigin: 0
    property bool bShown: true
    // The device line popup is handed its choice by its opener, which overwrites any.
    property bool bHandOverWhenShown: true
    property bool bResetting: false
    // function (nValue): whether the page reloads its boxes on a catalogue read of nValue.
    property var takesReload: function () { return true }
    // function (nType, nValue): the page's own read of the level of message nType (110
    // areas, 111 operators, 112 postal codes) before its boxes reload.
    property var loadLevel: function () {}
    // function (): the page's operator and postal lists made anew for the catalogue's
    // country; the catalogue's refresh signals then have the boxes offer them.
    property var followCountry: function () {
        SearchManager.refreshIspByCountry(nOrigin)
        SearchManager.refreshZipByCountry(nOrigin)
    }
    // function (): what the page remakes for the catalogue's state.
    property var followState: function () {}
    // function (): the page's operator and postal lists emptied.
    property var clearLists: function () {
        SearchManager.clearIspByProxyType(nOrigin)
        SearchManager.clearZipByProxyType(nOrigin)
    }

    // The levels' codes as last chosen, re-selected, emptied or let go: typing changes none.
    property var held: ["", "", "", "", ""]
    // While a choice or clear settles (or a reload runs): the levels set in it, the levels
    // whose code changed, and the levels whose boxes were offered anew.
    property var step: null

    // The catalogue's list refreshes reload the boxes of the page that asked for them; other
    // pages' boxes offer what they offered (a hidden page searches when shown).
    property Connections refreshes: Connections {
        target: SearchManager
        function onSignal_RefreshIsp(nPage) { if (nPage === levels.nOrigin) levels.take(111, "changed", 0) }
        function onSignal_RefreshZip(nPage) { if (nPage === levels.nOrigin) levels.take(112, "changed", 0) }
        function onSignal_RefreshEquipmentState(nPage) { if (nPage === levels.nOrigin) levels.take(120, "changed", 0) }
        function onSignal_RefreshEquipmentCity(nPage) { if (nPage === levels.nOrigin) levels.take(121, "changed", 0) }
        function onSignal_RefreshEquipmentIsp(nPage) { if (nPage === levels.nOrigin) levels.showLevels([4]) }
        function onSignal_RefreshEquipmentZip(nPage) { if (nPage === levels.nOrigin) levels.showLevels([5]) }
    }

    function box(nLevel) { return boxes[nLevel - 1] }

    function offered(nLevel) {
        // Outside a step (a reset's own clears) nothing is left to offer afterwards.
        if (step && step.offered.indexOf(nLevel) < 0)
            step.offered.push(nLevel)
    }

    function offerLevel(nLevel) {
        var level = box(nLevel)
        level.dataModel = level.search("", level.typeFlag, level.nOrigin)
        offered(nLevel)
    }

    // The boxes show what matches their typed text, or their whole level.
    function showLevels(nLevels) {
        nLevels.forEach(function (nLevel) {
            box(nLevel).showMatches()
            offered(nLevel)
        })
    }

    // Every box not offered anew meanwhile offers the whole of its level as it fits the
    // levels above it.
    function offerRest() {
        [1, 2, 3, 4, 5].filter(function (nLevel) { return step.offered.indexOf(nLevel) < 0 })
            .forEach(offerLevel)
    }

    // Runs act as a step of its own unless one is running already.
    function within(act) {
        if (step) {
            act()
            return
        }
        step = { set: [], changed: [], offered: [] }
        act()
        step = null
    }

    function offer() {
        // The program page's boxes exist only once its repeater has made them.
        if (boxes.length > 0)
            within(function () {
                followCountry()
                offerRest()
            })
    }

    // The page shown searches with its own choice.
    function handOver() {
        boxes.forEach(function (level) { level.storeCode(level.currentCode, level.typeFlag, 0) })
        offer()
    }

    // The page's filter reset: every level emptied, with the page's operator and postal lists.
    function reset() {
        bResetting = true
        boxes.forEach(function (level) { level.signal_SetUiData(0, "", nOrigin) })
        bResetting = false
        held = ["", "", "", "", ""]
        // The operator and postal boxes let go of the page's lists before those are deleted.
        box(4).dataModel = []
        box(5).dataModel = []
        clearLists()
        // A hidden page searches when it is shown.
        if (bShown)
            within(offerRest)
    }

    // Level nLevel holds qstrCode now: chosen, cleared, re-selected by the catalogue, emptied
    // or let go. Within a step it counts as set, and as changed when its code is another.
    function mark(nLevel, qstrCode) {
        if (step) {
            step.set.push(nLevel)
            if (held[nLevel - 1] !== qstrCode)
                step.changed.push(nLevel)
        }
        held[nLevel - 1] = qstrCode
    }

    // The state and city depend on the country, the city on the state, ISP and zip on the
    // country.
    function dependsOn(nLevel, nOn) {
        return nOn === 1 ? nLevel > 1 : nOn === 2 && nLevel === 3
    }

    // A choice (or clear) of level nLevel begins; its box holds qstrCode.
    function begin(nLevel, qstrCode) {
        // The reset's own clears settle nothing: each would let go of and offer what the
        // reset empties anyway.
        if (bResetting)
            return
        step = { set: [], changed: [], offered: [] }
        mark(nLevel, qstrCode)
    }

    // The choice has been stored and the catalogue's messages taken: an entry whose level
    // depends on a level changed is let go, unless the step set it; the page's lists follow
    // a new country or state, and the boxes offer what fits.
    function settle() {
        // A reset's own clears begin no step: it empties every level itself.
        if (!step)
            return
        boxes.slice(1).forEach(function (level) {
            var nLevel = level.typeFlag
            if (step.set.indexOf(nLevel) < 0
                    && step.changed.some(function (nOn) { return dependsOn(nLevel, nOn) })) {
                level.forget()
                mark(nLevel, "")
            }
        })
        if (step.changed.indexOf(1) >= 0)
            followCountry()
        else if (step.changed.indexOf(2) >= 0)
            followState()
        offerRest()
        step = null
    }

    // Catalogue message 110, 111 or 112: the levels' entries were read anew (by the main
    // window, or by the page's own read). New country entries carry new operator and postal
    // texts: the page's lists follow them.
    function reload(nType, nValue) {
        if (!takesReload(nValue))
            return
        var nLevels = { 110: [1, 2, 3], 111: [4], 112: [5] }[nType]
        // Old entries are deleted by the read: no box may hold them, shown or not.
        nLevels.forEach(function (nLevel) { box(nLevel).dataModel = [] })
        loadLevel(nType, nValue)
        // A hidden page would search with another page's choice: it searches when shown.
        if (!bShown)
            return
        within(function () {
            if (nType === 110)
                followCountry()
            showLevels(nLevels.filter(function (nLevel) { return step.offered.indexOf(nLevel) < 0 }))
        })
    }

    // Message 122: the page changed the catalogue's country, which forgot state and city.
    function emptyStateAndCity() {
        [2, 3].forEach(function (nLevel) {
            box(nLevel).showName("")
            box(nLevel).currentCode = ""
            mark(nLevel, "")
        })
    }

    // The catalogue's messages by type, each given (text, value).
    readonly property var messageActions: ({
        110: function (s, n) { reload(110, n) },
        111: function (s, n) { reload(111, n) },
        112: function (s, n) { reload(112, n) },
        116: function (s) { box(1).showName(s) },
        117: function (s) { box(2).showName(s) },
        118: function (s) { box(1).currentCode = s; mark(1, s) },
        119: function (s) { box(2).currentCode = s; mark(2, s) },
        // Only the page shown offers: a hidden one searches when shown.
        120: function () { if (bShown) offerLevel(2) },
        121: function () { if (bShown) offerLevel(3) },
        122: emptyStateAndCity
    })

    // Acts on the messages 110-112 and 116-122; false for any other.
    function take(nType, qstrValue, nValue) {
        var action = messageActions[nType]
        // The program page's boxes exist only once its repeater has made them.
        if (action && boxes.length > 0)
            action(qstrValue, nValue)
        return action !== undefined
    }

    // A page's message: the owner's, else the page's own handler among handlers, if any.
    function dispatch(handlers, nType, qstrValue, nValue) {
        if (take(nType, qstrValue, nValue))
            return true
        var handler = handlers[nType]
        if (handler)
            handler(qstrValue, nValue)
        return handler !== undefined
    }

    // Only the page shown hands over: the one hidden would overwrite its choice.
    onBShownChanged: if (bShown && bHandOverWhenShown) handOver()
}
