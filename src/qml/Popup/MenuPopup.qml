import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Style"

// The base of the right-click menus. It opens with the focus on its first entry, and so holds
// the keys while open: Tab and Shift+Tab go round its entries, no key reaches the page behind
// it, and Escape closes it and gives the focus back to the control that had it.
Popup {
    // The entry it opens on. Opened for a row each time, it opens there, ringed, not on the
    // entry the keys left it on, so that Space acts where a new reader expects.
    property Item firstEntry: null
    property real nRadius: 4

    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: firstEntry.btnModel.forceActiveFocus(Qt.TabFocusReason)

    background: Rectangle {
        radius: nRadius * Theme.dp
        color: "white"
        border.color: Theme.border
    }
}
