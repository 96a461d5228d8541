import QtQuick 2.15
import "../Style"

// The result of a page's request: shown at full opacity, then faded out over 3 s; a refusal
// first stays until the user next acts on the page. It stands in its room, the free space
// its page keeps for it beside the page's controls and inside the page's card: centred
// there, as wide as its text up to the room's width, the text wrapped onto the lines the
// room's height holds and the last of them cut with an ellipsis. So at any length it covers
// no control and never leaves the card.
Rectangle {
    id: notice

    property bool bSuccess: true
    property alias text: label.text
    required property Item room
    // Where a press is the user acting.
    required property Item page
    property alias nFadeMs: hold.nFadeMs
    readonly property real nPadding: 16 * Theme.dp
    readonly property real nLinePadding: 4 * Theme.dp

    function show(qstrText, bOk) {
        label.text = qstrText
        bSuccess = bOk === true
        hold.show(bSuccess)
    }

    // At once, when what it tells no longer holds.
    function takeAway() { hold.takeAway() }

    parent: room
    anchors.centerIn: parent
    width: label.x + label.width + nPadding
    height: Math.max(32 * Theme.dp, label.height + 2 * nLinePadding)
    radius: 4 * Theme.dp
    opacity: 0
    visible: opacity > 0
    color: bSuccess ? "#E9FCF7" : "#FFF0F0"
    border.color: bSuccess ? "#B5EDDF" : "#F4BCBC"

    NoticeHold {
        id: hold
        parent: notice.page
        notice: notice
    }

    Image {
        id: icon
        x: notice.nPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 16 * Theme.dp
        height: width
        source: notice.bSuccess ? "qrc:/image/ico_success.png" : "qrc:/image/ico_fail.png"
    }
    RoomText {
        id: label
        objectName: "resultNoticeText"
        x: icon.x + icon.width + 8 * Theme.dp
        nRoomWidth: notice.room.width - x - notice.nPadding
        nRoomHeight: notice.room.height - 2 * notice.nLinePadding
        anchors.verticalCenter: parent.verticalCenter
        color: notice.bSuccess ? "#07AB84" : "#FC3838"
        font.family: Theme.fontFamily
        font.pixelSize: 13 * Theme.dp
    }
}
