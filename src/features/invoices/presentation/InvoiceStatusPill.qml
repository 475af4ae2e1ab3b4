import QtQuick
import Ostrelo

// An invoice's status as a pill: draft neutral, sent accent (danger when overdue), paid
// success, cancelled danger.
AppPill {
    id: pill
    // The stored name: "draft", "sent", "paid" or "cancelled".
    property string status: "draft"
    property bool overdue: false
    objectName: "invoiceStatus"
    label: status === "sent" ? qsTr("Sent")
         : status === "paid" ? qsTr("Paid")
         : status === "cancelled" ? qsTr("Cancelled") : qsTr("Draft")
    tone: status === "sent" ? (overdue ? "danger" : "accent")
        : status === "paid" ? "success"
        : status === "cancelled" ? "danger" : "neutral"
}
