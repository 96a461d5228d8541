import QtQuick 2.15

// A text that stays within the room its owner gives it: as wide as it needs up to
// nRoomWidth, wrapped onto the lines nRoomHeight holds, the last one cut with an ellipsis.
// Service texts come at any length, untranslated.
Text {
    id: roomText

    required property real nRoomWidth
    required property real nRoomHeight

    width: Math.min(implicitWidth, nRoomWidth)
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    elide: Text.ElideRight
    maximumLineCount: Math.max(1, Math.floor(nRoomHeight / lineMetrics.height))

    FontMetrics {
        id: lineMetrics
        font: roomText.font
    }
}
