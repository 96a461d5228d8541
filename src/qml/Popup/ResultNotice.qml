import QtQuick 2.15
import "../Style"

// The result of a page's request: shown at full opacity, then faded out over 3 s; a refusal
// first stays until the user next acts on the page. A text longer than maxWidth wraps.
Rectangle {
    id: notice

    property bool bSuccess: true
    property alias text: label.text
    // Where a press is the user acting, when the notice is not placed straight on the page.
    property Item page: parent
    property real maxWidth: Infinity
    readonly property real nPadding: 16 * Theme.dp

    function show(qstrText, bOk) {
        label.text = qstrText
        bSuccess = bOk === true
        hold.show(bSuccess)
    }

    // Where it stands in the room of its parent from nLeft to nRight: centred on the parent as
    // far as that room allows.
    function xIn(nLeft, nRight) {
        return Math.max(nLeft, Math.min((parent.width - width) / 2, nRight - width))
    }

    implicitWidth: label.x + label.implicitWidth + nPadding
    width: label.x + label.width + nPadding
    height: Math.max(32 * Theme.dp, label.height + 12 * Theme.dp)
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
    Text {
        id: label
        objectName: "resultNoticeText"
        x: icon.x + icon.width + 8 * Theme.dp
        width: Math.min(implicitWidth, notice.maxWidth - x - notice.nPadding)
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: notice.bSuccess ? "#07AB84" : "#FC3838"
        font.family: Theme.fontFamily
        font.pixelSize: 13 * Theme.dp
    }
}
