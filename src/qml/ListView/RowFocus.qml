import QtQuick 2.15
import QtQuick.Window 2.15

// The keyboard's way through the controls of a list's rows (the star, Renew, the remark pen).
// The view makes rows only near what it shows and in no fixed order, so Tab and Shift+Tab
// are steered here: row by row in the list's order, each row scrolled into view before its
// control takes the focus, so that its ring is seen and Space never acts on a row out of
// sight. Coming in from outside, they start at the first or the last row shown; past the
// last or the first row they leave the list.
Item {
    id: rowFocus

    property ListView view: null

    property Item hooked: null
    property bool bStepping: false
    // Where the hooked control stands (its row, its place among the row's controls, the
    // rows then) and whether it came by the keys, for when its row goes away under it.
    property var held: null

    function rowOf(item) {
        for (; item && item.parent; item = item.parent) {
            if (item.parent === view.contentItem)
                return item
        }
        return null
    }

    function isInView(item) {
        for (; item; item = item.parent) {
            if (item === view)
                return true
        }
        return false
    }

    function indexOf(row) {
        return view.indexAt(row.x + 1, row.y + 1)
    }

    // Row nIndex, scrolled into view (and so made); null past either end.
    function rowAt(nIndex) {
        if (nIndex < 0 || nIndex >= view.count)
            return null
        view.positionViewAtIndex(nIndex, ListView.Contain)
        return view.itemAtIndex(nIndex)
    }

    // The row's first or last control the keys reach; null when it has none.
    function edgeControl(row, bFirst) {
        var first = row.nextItemInFocusChain(true)
        if (rowOf(first) !== row)
            return null
        var last = first
        for (var item = first.nextItemInFocusChain(true); !bFirst && item !== first && rowOf(item) === row;
             item = item.nextItemInFocusChain(true))
            last = item
        return last
    }

    // The first item the keys reach outside the list from `item`.
    function pastList(item, bForward) {
        for (var i = 0; i < 1000 && item && isInView(item); ++i)
            item = item.nextItemInFocusChain(bForward)
        return item
    }

    // The row's controls the keys reach before `control`.
    function placeOf(row, control) {
        var n = 0
        for (var item = edgeControl(row, true); item && item !== control && rowOf(item) === row;
             item = item.nextItemInFocusChain(true))
            ++n
        return n
    }

    function controlAt(row, nPlace) {
        var item = edgeControl(row, true)
        for (; item && nPlace > 0 && rowOf(item.nextItemInFocusChain(true)) === row; --nPlace)
            item = item.nextItemInFocusChain(true)
        return item
    }

    // The focus fell back to the list or a scope holding it: its control went with its row.
    function isDropped(item) {
        for (var holder = view; holder; holder = holder.parent) {
            if (holder === item)
                return true
        }
        return false
    }

    // A row removed under the keys' control: the focus goes to the same control of the row
    // that took its place, of the row before when it was the last, or past the list when
    // none is left. A row only scrolled so far out of view that it was dropped leaves the
    // rows as they were: the list keeps the keys, and Tab goes on into the rows shown.
    function takeBack(place) {
        if (!view.visible || view.count === place.nCount || !isDropped(Window.window.activeFocusItem))
            return
        var row = rowAt(Math.min(place.nIndex, view.count - 1))
        moveOn((row && controlAt(row, place.nPlace)) || pastList(view, true), true)
    }

    // A control hidden in its row (a port's Free once the port is freed) would keep the focus
    // out of sight: it goes to the control now in its place, as above. A list hidden whole
    // leaves the keys to what hid it: the focus chain is not walked from hidden items, where
    // it may never end.
    function hidden() {
        if (view.visible)
            moveOn(controlAt(rowOf(hooked), held.nPlace), held.bByKeys)
    }

    // Ringed when the control it replaces had the focus from the keys.
    function moveOn(target, bByKeys) {
        if (target && bByKeys)
            moveTo(target, true)
        else if (target)
            target.forceActiveFocus(Qt.MouseFocusReason)
    }

    function moveTo(item, bForward) {
        bStepping = true
        item.forceActiveFocus(bForward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        bStepping = false
    }

    function step(event, bForward) {
        event.accepted = true
        var from = hooked
        var row = rowOf(from)
        var next = from.nextItemInFocusChain(bForward)
        if (rowOf(next) !== row) {
            var other = rowAt(indexOf(row) + (bForward ? 1 : -1))
            next = (other && edgeControl(other, bForward)) || pastList(from, bForward)
        }
        if (next)
            moveTo(next, bForward)
    }
    function tab(event) { step(event, true) }
    function backtab(event) { step(event, false) }

    // The row shown first (Tab) or last (Shift+Tab).
    function entryIndex(bForward) {
        var nIndex = view.indexAt(1, bForward ? view.contentY + 1 : view.contentY + view.height - 1)
        return nIndex >= 0 ? nIndex : bForward ? 0 : view.count - 1
    }

    // The control the keys enter the list at, in the row shown first or last.
    function entryControl(bForward) {
        var entry = rowAt(entryIndex(bForward))
        return entry ? edgeControl(entry, bForward) : null
    }

    // From the list itself: on to the row shown first (Tab) or last (Shift+Tab).
    function fromList(event, bForward) {
        var target = entryControl(bForward)
        if (!target)
            return
        event.accepted = true
        moveTo(target, bForward)
    }

    onViewChanged: {
        if (!view)
            return
        view.Keys.tabPressed.connect(function (event) { fromList(event, true) })
        view.Keys.backtabPressed.connect(function (event) { fromList(event, false) })
    }

    // Coming in from outside: moved on to the row shown first or last once the window has
    // done with this focus change, which a move within it would undo.
    function enter(control, bForward) {
        if (hooked !== control)
            return
        var target = entryControl(bForward)
        if (target && target !== control)
            moveTo(target, bForward)
        else
            view.positionViewAtIndex(indexOf(rowOf(control)), ListView.Contain)
    }

    function arrive(control) {
        var nReason = control.focusReason
        if ((nReason === Qt.TabFocusReason || nReason === Qt.BacktabFocusReason) && !bStepping)
            Qt.callLater(enter, control, nReason === Qt.TabFocusReason)
        else if (nReason !== Qt.MouseFocusReason)
            view.positionViewAtIndex(indexOf(rowOf(control)), ListView.Contain)
    }

    // Steering moves the focus while the window tells of the last move, so it is followed
    // through the signal rather than a binding.
    Connections {
        target: rowFocus.Window.window
        function onActiveFocusItemChanged() {
            var item = rowFocus.Window.window.activeFocusItem
            if (rowFocus.hooked) {
                rowFocus.hooked.Keys.tabPressed.disconnect(rowFocus.tab)
                rowFocus.hooked.Keys.backtabPressed.disconnect(rowFocus.backtab)
                rowFocus.hooked.visibleChanged.disconnect(rowFocus.hidden)
                rowFocus.hooked = null
                if (rowFocus.held.bByKeys && rowFocus.isDropped(item))
                    Qt.callLater(rowFocus.takeBack, rowFocus.held)
            }
            var row = rowFocus.view ? rowFocus.rowOf(item) : null
            if (!row)
                return
            rowFocus.hooked = item
            rowFocus.held = { nIndex: rowFocus.indexOf(row), nPlace: rowFocus.placeOf(row, item),
                              nCount: rowFocus.view.count, bByKeys: item.focusReason !== Qt.MouseFocusReason }
            item.Keys.tabPressed.connect(rowFocus.tab)
            item.Keys.backtabPressed.connect(rowFocus.backtab)
            item.visibleChanged.connect(rowFocus.hidden)
            rowFocus.arrive(item)
        }
    }
}
