import QtQuick 2.15
import Search.Param 1.0

// Location choices made through a page's five boxes (country first) as a person makes them:
// typed text (left as typed, or followed by a click on the row of the open list), or a
// click on a box's clear icon.
// After each step: the boxes' texts, the rows some of them offer, and their codes. The
// catalogue's messages to the page (116-122, by its origin) reach it from `service` as the
// main screen routes them.
Item {
    property var service: null
    property Item page: null
    property int nOrigin: 0
    // function (nPlan): the catalogue of that plan arrives at the page, after a step that
    // names it (`arrives`).
    property var arrive: null

    Connections {
        target: service
        function onSignal_SetUiData(nType, qstrValue, nValue) {
            if (nType >= 116 && nType <= 122 && nValue === nOrigin)
                page.signal_SetUiData(nType, qstrValue, nValue)
        }
    }

    readonly property var sequences: [
        { tag: "city, then a state of its country, then ISP, then the country cleared", steps: [
            { act: "pick", level: 3, typed: "San", name: "San Francisco",
              holds: ["United States", "California", "San Francisco", "", ""],
              codes: ["US", "CA", "SFO", "", ""],
              offers: { 2: ["California", "New York"], 3: ["Los Angeles", "San Francisco"],
                        4: ["Comcast", "AT&T"] } },
            { act: "pick", level: 2, typed: "New", name: "New York",
              holds: ["United States", "New York", "", "", ""], codes: ["US", "NY", "", "", ""],
              offers: { 3: ["New York City"] } },
            { act: "pick", level: 4, typed: "Com", name: "Comcast",
              holds: ["United States", "New York", "", "Comcast", ""],
              codes: ["US", "NY", "", "Comcast", ""], offers: {} },
            { act: "clear", level: 1, holds: ["", "", "", "", ""], codes: ["", "", "", "", ""],
              offers: { 2: ["California", "New York", "Île-de-France"] } }
        ] },
        { tag: "country, its city and ISP, then the state cleared", steps: [
            { act: "pick", level: 1, typed: "Fr", name: "France",
              holds: ["France", "", "", "", ""], codes: ["FR", "", "", "", ""],
              offers: { 2: ["Île-de-France"], 3: ["Paris"], 4: ["Orange"], 5: ["75001"] } },
            { act: "pick", level: 3, typed: "Par", name: "Paris",
              holds: ["France", "Île-de-France", "Paris", "", ""], codes: ["FR", "IDF", "PAR", "", ""],
              offers: { 2: ["Île-de-France"] } },
            { act: "pick", level: 4, typed: "Ora", name: "Orange",
              holds: ["France", "Île-de-France", "Paris", "Orange", ""],
              codes: ["FR", "IDF", "PAR", "Orange", ""], offers: {} },
            { act: "clear", level: 2, holds: ["France", "", "", "Orange", ""],
              codes: ["FR", "", "", "Orange", ""], offers: { 3: ["Paris"], 4: ["Orange"] } },
            { act: "clear", level: 1, holds: ["", "", "", "", ""], codes: ["", "", "", "", ""],
              offers: {} }
        ] },
        { tag: "a state typed over a chosen one kept over an operator choice, the operator over the same state chosen again", steps: [
            { act: "pick", level: 2, typed: "Fra", name: "Île-de-France",
              holds: ["France", "Île-de-France", "", "", ""], codes: ["FR", "IDF", "", "", ""], offers: {} },
            { act: "type", level: 2, typed: "New", holds: ["France", "New", "", "", ""],
              codes: ["FR", "New", "", "", ""], offers: {} },
            { act: "pick", level: 4, typed: "Ora", name: "Orange", holds: ["France", "New", "", "Orange", ""],
              codes: ["FR", "New", "", "Orange", ""], offers: {} },
            { act: "pick", level: 2, typed: "Fra", name: "Île-de-France",
              holds: ["France", "Île-de-France", "", "Orange", ""], codes: ["FR", "IDF", "", "Orange", ""], offers: {} },
            { act: "clear", level: 1, holds: ["", "", "", "", ""], codes: ["", "", "", "", ""], offers: {} }
        ] },
        { tag: "a typed operator kept when a city choice re-selects the country", steps: [
            { act: "type", level: 4, typed: "Ora", holds: ["", "", "", "Ora", ""],
              codes: ["", "", "", "Ora", ""], offers: {} },
            { act: "pick", level: 3, typed: "Par", name: "Paris",
              holds: ["France", "Île-de-France", "Paris", "Ora", ""], codes: ["FR", "IDF", "PAR", "Ora", ""],
              offers: { 2: ["Île-de-France"] } },
            { act: "clear", level: 1, holds: ["", "", "", "", ""], codes: ["", "", "", "", ""], offers: {} }
        ] },
        { tag: "an operator chosen before its country kept", steps: [
            { act: "pick", level: 4, typed: "Ora", name: "Orange", holds: ["", "", "", "Orange", ""],
              codes: ["", "", "", "Orange", ""], offers: {} },
            { act: "pick", level: 1, typed: "Fr", name: "France", holds: ["France", "", "", "Orange", ""],
              codes: ["FR", "", "", "Orange", ""], offers: { 2: ["Île-de-France"], 4: ["Orange"] } }
        ] },
        { tag: "a postal code chosen before a city of its country kept", steps: [
            { act: "pick", level: 5, typed: "750", name: "75001", holds: ["", "", "", "", "75001"],
              codes: ["", "", "", "", "75001"], offers: {} },
            { act: "pick", level: 3, typed: "Par", name: "Paris",
              holds: ["France", "Île-de-France", "Paris", "", "75001"], codes: ["FR", "IDF", "PAR", "", "75001"],
              offers: { 5: ["75001"] } }
        ] },
        { tag: "an operator chosen before another country let go", steps: [
            { act: "pick", level: 4, typed: "Viv", name: "Vivo", holds: ["", "", "", "Vivo", ""],
              codes: ["", "", "", "Vivo", ""], offers: {} },
            { act: "pick", level: 1, typed: "Fr", name: "France", holds: ["France", "", "", "", ""],
              codes: ["FR", "", "", "", ""], offers: { 4: ["Orange"] } }
        ] },
        { tag: "a country's operator let go and its postal code kept under a country without postal codes", steps: [
            { act: "pick", level: 1, typed: "Fr", name: "France", holds: ["France", "", "", "", ""],
              codes: ["FR", "", "", "", ""], offers: {} },
            { act: "pick", level: 4, typed: "Ora", name: "Orange", holds: ["France", "", "", "Orange", ""],
              codes: ["FR", "", "", "Orange", ""], offers: {} },
            { act: "pick", level: 5, typed: "750", name: "75001", holds: ["France", "", "", "Orange", "75001"],
              codes: ["FR", "", "", "Orange", "75001"], offers: {} },
            { act: "pick", level: 1, typed: "Bra", name: "Brasil", holds: ["Brasil", "", "", "", "75001"],
              codes: ["BR", "", "", "", "75001"], offers: { 4: ["Vivo", "Tim"], 5: ["75001"] } }
        ] }
    ]

    // A device's line handed to the device line popup, then a choice made there.
    readonly property var handedIn: [
        { tag: "a line of France handed in, then another country and one of its operators",
          line: ["FR", "IDF", "PAR", "Orange", "75001"], steps: [
            { act: "pick", level: 1, typed: "Uni", name: "United States",
              holds: ["United States", "", "", "", ""], codes: ["US", "", "", "", ""],
              offers: { 4: ["Comcast", "AT&T"], 5: ["10001"] } },
            { act: "pick", level: 4, typed: "Com", name: "Comcast",
              holds: ["United States", "", "", "Comcast", ""], codes: ["US", "", "", "Comcast", ""],
              offers: { 5: ["10001"] } }
        ] },
        { tag: "an operator and a postal code the catalogue does not know handed in, kept over a city choice",
          line: ["FR", "IDF", "VER", "Free", "78000"], steps: [
            { act: "pick", level: 3, typed: "Par", name: "Paris",
              holds: ["France", "Île-de-France", "Paris", "Free", "78000"],
              codes: ["FR", "IDF", "PAR", "Free", "78000"], offers: {} },
            { act: "pick", level: 1, typed: "Uni", name: "United States",
              holds: ["United States", "", "", "", ""], codes: ["US", "", "", "", ""],
              offers: { 4: ["Comcast", "AT&T"], 5: ["10001"] } }
        ] },
        { tag: "an operator and a postal code handed in without a place kept over a city of their country",
          line: ["", "", "", "Orange", "75001"], steps: [
            { act: "pick", level: 3, typed: "Par", name: "Paris",
              holds: ["France", "Île-de-France", "Paris", "Orange", "75001"],
              codes: ["FR", "IDF", "PAR", "Orange", "75001"], offers: {} }
        ] },
        { tag: "the country handed in chosen again shows its name", line: ["FR", "", "", "", ""], steps: [
            { act: "pick", level: 1, typed: "Fra", name: "France", holds: ["France", "", "", "", ""],
              codes: ["FR", "", "", "", ""], offers: {} }
        ] },
        { tag: "a state and a country typed over a line handed in sent as typed",
          line: ["FR", "IDF", "PAR", "", ""], steps: [
            { act: "type", level: 2, typed: "Rio", holds: ["France", "Rio", "Paris", "", ""],
              codes: ["FR", "Rio", "PAR", "", ""], offers: {} },
            { act: "type", level: 1, typed: "Bra", holds: ["Bra", "Rio", "Paris", "", ""],
              codes: ["Bra", "Rio", "PAR", "", ""], offers: {} }
        ] },
        { tag: "a line handed in, a city cleared and an operator typed before the plan's catalogue arrives kept",
          meal: 6, line: ["FR", "IDF", "PAR", "", ""], steps: [
            { act: "clear", level: 3, holds: ["FR", "IDF", "", "", ""], codes: ["FR", "IDF", "", "", ""],
              offers: { 1: [] } },
            { act: "type", level: 4, typed: "Ora", arrives: 6, holds: ["France", "Île-de-France", "", "Ora", ""],
              codes: ["FR", "IDF", "", "Ora", ""],
              offers: { 1: ["United States", "France", "Brasil"], 3: ["Paris"], 4: ["Orange"] } }
        ] }
    ]

    // Trips between two pages: a choice on the first, another on the second, back to the
    // first and to the second again. What each page's boxes hold and offer for its own choice
    // (the static list page keeps no operators or postal codes of its own: with a country its
    // ISP box offers none and its Zip box every postal code). Showing the static list page reads the catalogue anew for
    // its plan, which empties every page's choice.
    readonly property var noPlace: ({ holds: ["", "", "", "", ""],
        offers: { 2: ["California", "New York", "Île-de-France"],
                  3: ["Los Angeles", "San Francisco", "New York City", "Paris"],
                  4: ["Comcast", "AT&T", "Orange", "SFR", "Vivo", "Tim"], 5: ["10001", "75001"] } })
    readonly property var tripPlaces: [
        { level: 1, typed: "Fr", name: "France", holds: ["France", "", "", "", ""],
          offers: { 2: ["Île-de-France"], 3: ["Paris"], 4: ["Orange"], 5: ["75001"] } },
        { level: 3, typed: "San", name: "San Francisco",
          holds: ["United States", "California", "San Francisco", "", ""],
          offers: { 2: ["California", "New York"], 3: ["Los Angeles", "San Francisco"],
                    4: ["Comcast", "AT&T"], 5: ["10001"] } }
    ]
    readonly property var tripPages: [
        { name: "today", entry: 2, page: "rectTodayListID", boxes: ["countryCombo2", "stateCombo2", "cityCombo2", "ispCombo2", "zipCombo2"] },
        { name: "favourite", entry: 3, page: "rectFavoriteListID", boxes: ["countryCombo3", "stateCombo3", "cityCombo3", "ispCombo3", "zipCombo3"] },
        { name: "static", entry: 10, page: "rectStaticProxyListID", boxes: ["countryCombo10", "stateCombo10", "cityCombo10", "ispCombo10", "zipCombo10"],
          own: { 4: [], 5: ["10001", "75001"] }, resets: true },
        { name: "program", entry: 5, page: "rectProgram", boxes: ["programBox1", "programBox2", "programBox3", "programBox4", "programBox5"] },
        { name: "extraction", entry: 4, page: "rectApi", boxes: ["apiCountryBox", "apiStateBox", "apiCityBox", "apiIspBox", "apiZipBox"] }
    ]
    readonly property var trips: tripPages.reduce(function (rows, first) {
        return rows.concat(tripPages.filter(function (second) { return second !== first })
                           .map(function (second) {
            return { tag: first.name + ", " + second.name + " and back", pages: [first, second] }
        }))
    }, []).concat([{ tag: "a country typed on today, favourite and back", pages: tripPages.slice(0, 2),
                     places: [{ act: "type", level: 1, typed: "Fra", holds: ["Fra", "", "", "", ""],
                                offers: noPlace.offers }, tripPlaces[1]] }])

    function names(model) {
        var result = []
        for (var i = 0; i < (model ? model.length : 0); ++i)
            result.push(model[i].qstrName)
        return result
    }

    // act: "pick" (type, then click the named row), "type" (and leave it) or "clear".
    function act(t, box, step) {
        if (step.act === "clear") {
            t.mouseClick(t.findChild(box, "comboClear"))
            return
        }
        t.mouseClick(box.editTextModel)
        t.keyClick(Qt.Key_A, Qt.ControlModifier)
        step.typed.split("").forEach(function (qstrKey) { t.keyClick(qstrKey) })
        if (step.act === "type")
            return
        var nRow = names(box.dataModel).indexOf(step.name)
        t.verify(nRow >= 0, step.name + " is offered")
        var rows = box.comboBoxModel.contentItem
        t.tryVerify(function () { return rows.itemAtIndex(nRow) !== null })
        t.mouseClick(rows.itemAtIndex(nRow))
    }

    function boxCodes(boxes) { return boxes.map(function (box) { return box.currentCode }) }

    // codes: function () giving what the page hands to its request (by default the boxes'
    // codes), called after each step once its offers are read. A page starts from its
    // filters reset.
    function run(t, boxes, steps, codes) {
        if (page)
            page.signal_SetUiData(0, "clear", nOrigin)
        steps.forEach(function (step, nStep) {
            var where = "step " + (nStep + 1) + ": "
            act(t, boxes[step.level - 1], step)
            if (step.arrives)
                arrive(step.arrives)
            var offered = boxes.map(function (box) { return names(box.dataModel) })
            var sent = codes ? codes() : boxCodes(boxes)
            t.compare(boxes.map(function (box) { return box.editTextModel.text }), step.holds, where + "texts")
            for (var nLevel in step.offers)
                t.compare(offered[nLevel - 1], step.offers[nLevel], where + "level " + nLevel)
            t.compare(sent, step.codes, where + "codes")
        })
    }

    function checkPlace(t, boxes, place, own, where) {
        t.compare(boxes.map(function (box) { return box.editTextModel.text }), place.holds, where + "texts")
        for (var nLevel = 2; nLevel <= 5; ++nLevel)
            t.compare(names(boxes[nLevel - 1].dataModel),
                      own && place.holds[0] !== "" && own[nLevel] ? own[nLevel] : place.offers[nLevel],
                      where + "level " + nLevel)
    }

    // show: function (nEntry) showing a page; within: the item holding the pages.
    function runTrip(t, trip, show, within) {
        var pages = trip.pages
        var places = trip.places || tripPlaces
        var boxes = pages.map(function (page) {
            var shown = t.findChild(within, page.page)
            return page.boxes.map(function (name) { return t.findChild(shown, name) })
        })
        var held = [noPlace, noPlace]
        function visit(page) {
            show(page.entry)
            if (page.resets)
                held = [noPlace, noPlace]
        }
        pages.forEach(function (page, nPage) {
            visit(page)
            act(t, boxes[nPage][places[nPage].level - 1], places[nPage])
            held[nPage] = places[nPage]
            checkPlace(t, boxes[nPage], held[nPage], page.own, page.name + ": ")
        })
        pages.forEach(function (page, nPage) {
            visit(page)
            checkPlace(t, boxes[nPage], held[nPage], page.own, "back, " + page.name + ": ")
        })
    }

    // On a list page's location filter.
    function loadCatalogue() {
        SearchManager.beginRarseAreaData(true)
        SearchManager.beginRarseIspData(true)
        SearchManager.beginRarseZipData(true)
        ;[110, 111, 112].forEach(function (nType) { page.signal_SetUiData(nType, "", 0) })
    }

    function runBar(t, steps) {
        loadCatalogue()
        run(t, ["country", "state", "city", "isp", "zip"].map(function (name) {
            return t.findChild(page, name + "Combo" + nOrigin)
        }), steps)
    }
}
