import QtQml 2.15
import Search.Param 1.0

// The one owner of a page's five location levels, country first. Its boxes show and report
// a choice or a clear; it lets go of what no longer fits, keeps the page's operator and
// postal lists with the page's own country, and takes the catalogue's messages 116-122 for
// the page. The pages sharing a catalogue share its one choice too: a page shown hands its
// own over again, and only a page shown searches, so its boxes offer what fits its levels.
QtObject {
    id: levels

    property var boxes: []
    property int nOrigin: 0
    property bool bShown: true
    property bool bResetting: false
    // function (): the page's operator and postal lists made anew for the catalogue's country.
    property var followCountry: function () {
        SearchManager.refreshIspByCountry(nOrigin)
        SearchManager.refreshZipByCountry(nOrigin)
    }

    // function (): the page's operator and postal lists emptied.
    property var clearLists: function () {
        SearchManager.clearIspByProxyType(nOrigin)
        SearchManager.clearZipByProxyType(nOrigin)
    }

    function box(nLevel) { return boxes[nLevel - 1] }

    function offerLevel(nLevel) {
        var level = box(nLevel)
        level.dataModel = level.search("", level.typeFlag, level.nOrigin)
    }

    // The operator and postal boxes let go of the entries about to be deleted.
    function followOwnCountry() {
        box(4).dataModel = []
        box(5).dataModel = []
        followCountry()
    }

    function offerAll() { [1, 2, 3, 4, 5].forEach(offerLevel) }

    // Every box offers the whole of its level as it fits the levels above it.
    function offer() {
        if (boxes.length === 0)
            return
        followOwnCountry()
        offerAll()
    }

    // The levels' entries were made anew: what the boxes hold matches their typed text, or is
    // the level as a whole. A page hidden lets go of the old entries and searches when shown.
    function showMatches(levelsShown) {
        if (boxes.length > 0)
            levelsShown.forEach(function (nLevel) {
                if (bShown)
                    box(nLevel).showMatches()
                else
                    box(nLevel).dataModel = []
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
        box(4).dataModel = []
        box(5).dataModel = []
        clearLists()
        if (bShown)
            offerAll()
    }

    // The state and city depend on the country, the city on the state, ISP and zip on the
    // country.
    function dependsOn(nLevel, nOn) {
        return nOn === 1 ? nLevel > 1 : nOn === 2 && nLevel === 3
    }

    // After a choice (nCleared 0) or a clear of level nCleared: the levels that depend on a
    // level cleared are emptied, and a choice that no longer fits is let go.
    function narrow(nCleared) {
        if (bResetting)
            return
        if (bShown)
            followOwnCountry()
        boxes.slice(1).forEach(function (level) {
            if (dependsOn(level.typeFlag, nCleared) && level.editTextModel.text !== "")
                level.forget()
            else if (level.currentName !== "" && !level.stillFits())
                level.forget()
        })
        if (bShown)
            offerAll()
    }

    // The catalogue's messages by type; 122 (the country changed) needs nothing more than
    // the narrowing a choice brings.
    readonly property var messageActions: ({
        116: function (s) { box(1).showName(s) },
        117: function (s) { box(2).showName(s) },
        118: function (s) { box(1).currentCode = s },
        119: function (s) { box(2).currentCode = s },
        120: function () { if (bShown) offerLevel(2) },
        121: function () { if (bShown) offerLevel(3) },
        122: function () {}
    })

    // Acts on the messages 116-122; false for any other.
    function take(nType, qstrValue) {
        var action = messageActions[nType]
        if (action && boxes.length > 0)
            action(qstrValue)
        return action !== undefined
    }
}
