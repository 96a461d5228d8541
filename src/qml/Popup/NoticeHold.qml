import QtQuick 2.15
import QtQuick.Window 2.15

// How a notice leaves: a success at once; a refusal, which says why the user's action did
// not happen, stays to be read until the user next acts on the page (a press there, or the
// focus moving), and leaves then. It spans the page it is put in, so that it sees each press
// there, and lets the press go on to what it is on.
MouseArea {
    id: hold

    property Item notice
    property int nFadeMs: 3000
    // What takes the notice away; by default it fades out.
    property Animation leaving: fade
    property bool bHeld: false

    function show(bSuccess) {
        leaving.stop()
        notice.opacity = 1
        bHeld = !bSuccess
        if (bSuccess)
            leaving.start()
    }

    function takeAway() {
        leaving.stop()
        bHeld = false
        notice.opacity = 0
    }

    function release() {
        if (bHeld && notice.visible) {
            bHeld = false
            leaving.start()
        }
    }

    anchors.fill: parent
    z: 1
    acceptedButtons: Qt.AllButtons
    onPressed: {
        release()
        mouse.accepted = false
    }

    // The focus moving from one control to another. A control that is disabled while it asks
    // the service loses the focus, and has it back as it is enabled again with the answer: the
    // focus has not moved then.
    readonly property Item focusedItem: Window.activeFocusItem
    property Item lastControl: null
    onFocusedItemChanged: {
        if (!focusedItem || !focusedItem.activeFocusOnTab || focusedItem === lastControl)
            return
        lastControl = focusedItem
        release()
    }

    NumberAnimation {
        id: fade
        target: hold.notice
        property: "opacity"
        from: 1
        to: 0
        duration: hold.nFadeMs
    }
}
