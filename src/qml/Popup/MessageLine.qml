import QtQuick 2.15

// One line under a form for errors and confirmations; a confirmation clears itself 2000 ms
// after it shows, an error 2000 ms after the user next acts on the form. A longer text wraps
// onto the lines its room holds, centred on the line's place, and the last is cut with an
// ellipsis: the room is the line's height and the form's spacing round it (nRoomHeight), so
// the form keeps its layout and the text covers none of its controls.
Item {
    id: messageLine

    property alias text: label.text
    property bool positive: false
    // The form: where a press is the user acting.
    property Item page: parent
    property real nRoomHeight: height

    function show(qstrText, bPositive) {
        text = qstrText
        positive = bPositive === true
        hold.show(positive)
    }

    RoomText {
        id: label
        objectName: "messageLineText"
        anchors.verticalCenter: parent.verticalCenter
        nRoomWidth: messageLine.width
        nRoomHeight: messageLine.nRoomHeight
        color: messageLine.positive ? "#12A150" : "#F43D60"
        font.pixelSize: 12
    }

    NoticeHold {
        id: hold
        parent: messageLine.page
        notice: messageLine
        leaving: clearing
    }
    SequentialAnimation {
        id: clearing
        PauseAnimation { duration: 2000 }
        ScriptAction { script: messageLine.text = "" }
    }
}
