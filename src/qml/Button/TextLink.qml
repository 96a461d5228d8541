import QtQuick 2.15
import "../Style"

// A text that opens something, as a link does: on a click, or on Space or Return while Tab
// has given it the focus, which its ring then shows.
Text {
    id: link

    signal clicked()
    readonly property alias hovered: area.containsMouse

    activeFocusOnTab: true
    textFormat: Text.PlainText
    // Return and Enter are the ring's.
    Keys.onSpacePressed: if (!event.isAutoRepeat) clicked()

    FocusRing { nOutset: 2; nRadius: 2 }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: link.clicked()
    }
}
