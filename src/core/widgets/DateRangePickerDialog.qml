import QtQuick
import QtQuick.Layouts
import Ostrelo

// Picks a range of days: the first tap (or Enter) chooses the first day, the second the
// last; "OK" hands both to `picked(isoStart, isoEnd)`.
PickerDialog {
    id: dialog
    objectName: "dateRangePicker"
    property alias minimumDate: pickerModel.minimumDate
    property alias maximumDate: pickerModel.maximumDate
    signal picked(string isoStart, string isoEnd)

    function openAt(isoStart, isoEnd) {
        pickerModel.resetRange(isoStart, isoEnd)
        open()
    }

    headline: pickerModel.selectedLabel.length > 0 ? pickerModel.selectedLabel
                                                    : qsTr("Choose the first day")
    acceptable: pickerModel.complete
    onAcceptedByUser: picked(pickerModel.rangeStart, pickerModel.rangeEnd)
    onOpened: calendar.forceActiveFocus()

    DatePickerModel {
        id: pickerModel
        rangeMode: true
        language: Preferences.locale.language
    }

    MonthCalendar {
        id: calendar
        model: pickerModel
        Layout.fillWidth: true
        onActivated: dialog.accept()
    }
}
