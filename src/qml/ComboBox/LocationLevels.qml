import QtQml 2.15
import Search.Param 1.0

// The one owner of a page's five location levels, country first. Its boxes show and report
// a choice or a clear; it takes the catalogue's messages for the page (110-112 reloads,
// 116-122 re-selections) and its list refresh signals, and keeps the levels in step when one
// changes. Each step is done once, by one path: the catalogue and the page do what they are
// asked to (122 empties state and city after the page changed the country; 120 and 121 offer
// the states and cities anew; the page's lists follow a new country or state and their
// refresh offers them); the owner does the rest. The pages sharing a catalogue share its one
// choice too: a page shown hands its own over again, and only a page shown searches, so its
// boxes offer what fits its levels.
QtObject {
    id: levels

    property var boxes: []
    property int nOrigin: 0
    property bool bShown: true
    // The device line popup is handed its choice by its opener, which overwrites any.
    property bool bHandOverWhenShown: true
    // The catalogue empties state and city (message 122) when the page changes the country;
    // where it sends nothing (the device line popup), the owner lets go of them.
    property bool bCatalogueEmptiesLevels: true
    // The levels in the order their boxes hand their codes over at a search.
    property var handOverOrder: [1, 2, 3, 4, 5]
    property bool bResetting: false
    // function (nValue): whether the page reloads its boxes on a catalogue read of nValue.
    property var takesReload: function () { return true }
    // function (nType, nValue): the page's own read of the level of message nType (110
    // areas, 111 operators, 112 postal codes) before its boxes reload.
    property var loadLevel: function () {}
    // function (): the page's lists made anew for the catalogue's country; the catalogue's
    // refresh signals then have the boxes of `countryFollowers` offer them.
    property var followCountry: function () {
        SearchManager.refreshIspByCountry(nOrigin)
        SearchManager.refreshZipByCountry(nOrigin)
    }
    property var countryFollowers: [4, 5]
    // function (): the same for the catalogue's state.
    property var followState: function () {}
    property var stateFollowers: []
    // function (): the page's operator and postal lists emptied.
    property var clearLists: function () {
        SearchManager.clearIspByProxyType(nOrigin)
        SearchManager.clearZipByProxyType(nOrigin)
    }

    // The levels' codes as last chosen, handed in, re-selected, emptied or let go: typing
    // changes none, so a box whose code differs from its level's holds typed text.
    property var held: ["", "", "", "", ""]
    // While a choice or clear settles: the level chosen or cleared, the levels set in it and
    // the levels whose code changed.
    property var step: null
    // While the boxes hand their codes over: they keep what they show whatever the catalogue
    // makes of it.
    property bool bHandingOver: false

    // The catalogue's list refreshes reload the boxes of the page that asked for them, the
    // operators and postal codes as messages 111 and 112 of value 0 (on the extraction page
    // also a read of its own catalogue's level); other pages' boxes offer what they offered
    // (a hidden page searches when shown).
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

    function typed(nLevel) { return box(nLevel).currentCode !== held[nLevel - 1] }

    // The levels of nLevels but those of nOthers.
    function without(nLevels, nOthers) {
        return nLevels.filter(function (nLevel) { return nOthers.indexOf(nLevel) < 0 })
    }

    // The box offers the whole of its level as it fits the levels above it.
    function offerLevel(nLevel) {
        var level = box(nLevel)
        level.dataModel = level.search("", level.typeFlag, level.nOrigin)
    }

    // The boxes show what matches their typed text, or their whole level.
    function showLevels(nLevels) {
        nLevels.forEach(function (nLevel) { box(nLevel).showMatches() })
    }

    // Whether the box of nLevel offers the entry of qstrCode, its level's choice in the
    // catalogue, under the levels above it.
    function offers(nLevel, qstrCode) {
        var level = box(nLevel)
        var rows = level.search("", level.typeFlag, level.nOrigin)
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].qstrCode === qstrCode)
                return true
        }
        return false
    }

    // The catalogue takes the levels' codes, in handOverOrder.
    function storeCodes(codes) {
        handOverOrder.forEach(function (nLevel) { box(nLevel).storeCode(codes[nLevel - 1], nLevel, 0) })
    }

    // A search hands over what the boxes hold, typed text as typed.
    function handOver() {
        bHandingOver = true
        storeCodes(boxes.map(function (level) { return level.currentCode }))
        bHandingOver = false
        offer()
    }

    // The page's lists follow the catalogue's country, and every other box offers its level.
    function offer() {
        followCountry()
        without([1, 2, 3, 4, 5], countryFollowers).forEach(offerLevel)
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
            [1, 2, 3, 4, 5].forEach(offerLevel)
    }

    // Level nLevel holds qstrCode now: chosen, cleared, handed in, re-selected by the
    // catalogue, emptied or let go. Within a step it counts as set, and as changed when its
    // code is another.
    function mark(nLevel, qstrCode) {
        if (step) {
            step.set.push(nLevel)
            if (held[nLevel - 1] !== qstrCode)
                step.changed.push(nLevel)
        }
        held[nLevel - 1] = qstrCode
    }

    function letGo(nLevel) {
        box(nLevel).forget()
        mark(nLevel, "")
    }

    // A choice (or clear) of level nLevel begins; its box holds qstrCode.
    function begin(nLevel, qstrCode) {
        // The reset's own clears settle nothing: each would let go of and offer what the
        // reset empties anyway.
        if (bResetting)
            return
        step = { chosen: nLevel, set: [], changed: [] }
        mark(nLevel, qstrCode)
    }

    // The levels, not set in this step, that depend on a changed one and go with it: the city
    // with another state; state and city with another country where no 122 empties them.
    function dependants(bCountry, bState) {
        var nLevels = bCountry && !bCatalogueEmptiesLevels ? [2, 3] : bState ? [3] : []
        return without(nLevels, step.set)
    }

    // After another country, the operator or postal code of nLevel goes unless its box still
    // offers it: a chosen or handed-in one the country does not offer, or any when the country
    // is cleared. Typed text stays, to be sent as typed. No path of the catalogue or the page
    // lets go of these: only the owner does.
    function goesWithCountry(nLevel) {
        if (step.set.indexOf(nLevel) >= 0 || held[nLevel - 1] === "" && !typed(nLevel))
            return false
        if (held[0] === "")
            return true
        return !typed(nLevel) && !offers(nLevel, held[nLevel - 1])
    }

    // The choice has been stored and the catalogue's messages taken: the levels that go with
    // a changed one are let go, the page's lists follow a new country or state, and each box
    // no path offered anew offers what fits.
    function settle() {
        // A reset's own clears begin no step: it empties every level itself.
        if (!step)
            return
        var bCountry = step.changed.indexOf(1) >= 0
        var bState = step.changed.indexOf(2) >= 0
        dependants(bCountry, bState).forEach(letGo)
        var nOffered = box(step.chosen).pageOffers(step.chosen)
        if (bCountry) {
            followCountry()
            nOffered = nOffered.concat(countryFollowers)
        } else if (bState) {
            followState()
            nOffered = nOffered.concat(stateFollowers)
        }
        var nGone = bCountry ? [4, 5].filter(goesWithCountry) : []
        nGone.forEach(letGo)
        without([1, 2, 3, 4, 5], without(nOffered, nGone)).forEach(offerLevel)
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
        if (nType === 110) {
            followCountry()
            nLevels = without(nLevels, countryFollowers)
        }
        showLevels(nLevels)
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

    // Only the page shown hands over: the one hidden would overwrite its choice. It hands over
    // its levels' codes, not what is typed in its boxes, so they offer what they offered.
    onBShownChanged: {
        // The program page's boxes exist only once its repeater has made them.
        if (bShown && bHandOverWhenShown && boxes.length > 0) {
            storeCodes(held)
            offer()
        }
    }
}
