import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Style"

// One row of the device line popup's lists: a choice mark, then one cell per column of the
// list's table (Rect/EquipmentLineTable), its text from the table's `cellText`.
// The row with latency 0 stands for "any line" and is chosen while no line is.
Rectangle {
    id: lineRow

    // The row object (modelData) and the table that shows it.
    property var row: null
    property Item table: null
    property color colorText: "#042040"
    // What the row shows after its cells (e.g. a button).
    default property alias tail: tailArea.data

    readonly property bool bRandom: row !== null && row.nPing === 0
    readonly property string currentLineSession: table ? table.currentLineSession : ""
    readonly property bool bChosen: row !== null
                                    && (bRandom ? currentLineSession === "" : currentLineSession === row.qstrSession)

    height: 36 * Theme.dp
    color: bChosen ? "#FFF0EB" : rowArea.containsMouse ? "#F6F7F8" : "white"

    // The popup keeps the row's key; none for the "any line" row.
    function choose() { table.lineChosen(bRandom ? "" : row.qstrSession) }

    MouseArea {
        id: rowArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: lineRow.choose()
    }

    Row {
        anchors.fill: parent

        // The row's stop for the keys: Space or Return chooses it; the mouse has the whole row.
        AbstractButton {
            objectName: "lineChoice"
            width: 32 * Theme.dp
            height: parent.height
            focusPolicy: Qt.TabFocus
            // The row's hover shade stays the row's.
            hoverEnabled: false
            onClicked: lineRow.choose()
            contentItem: Item {
                Image {
                    anchors.centerIn: parent
                    width: 14 * Theme.dp
                    height: width
                    source: lineRow.bChosen ? "qrc:/image/RadioBtn_checked.png" : "qrc:/image/RadioBtn_unchecked.png"
                }
            }
            FocusRing { nOutset: -4 }
        }
        Repeater {
            model: lineRow.table ? lineRow.table.columns : []
            delegate: Text {
                textFormat: Text.PlainText
                width: modelData.width * lineRow.table.nUnit
                height: lineRow.height
                rightPadding: 6 * Theme.dp
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: lineRow.row ? lineRow.table.cellText(lineRow.row, modelData.key) : ""
                color: lineRow.colorText
                font.family: Theme.fontFamily
                font.pixelSize: 13 * Theme.dp
            }
        }
        Item {
            id: tailArea
            width: lineRow.table ? lineRow.table.nTailWidth : 0
            height: parent.height
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#F0F2F7"
    }
}
