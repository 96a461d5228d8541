import QtQuick 2.15

// One line under a form for errors and confirmations; a confirmation clears itself 2000 ms
// after it shows, an error 2000 ms after the user next acts on the form.
Text {
    textFormat: Text.PlainText
    id: messageLine

    property bool positive: false
    // The form: where a press is the user acting.
    property Item page: parent

    function show(qstrText, bPositive) {
        text = qstrText
        positive = bPositive === true
        hold.show(positive)
    }

    color: positive ? "#12A150" : "#F43D60"
    font.pixelSize: 12
    elide: Text.ElideRight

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
