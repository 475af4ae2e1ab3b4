import QtQuick
import QtQuick.Layouts
import Ostrelo

// Picks one day between optional bounds. `openAt("2027-03-15")` shows that day; a tap on a
// day or the keys choose it, "OK" or Enter hands it to `picked(isoDate)`.
PickerDialog {
    id: dialog
    objectName: "datePicker"
    property alias minimumDate: pickerModel.minimumDate
    property alias maximumDate: pickerModel.maximumDate
    signal picked(string isoDate)

    function openAt(isoDate) {
        pickerModel.reset(isoDate)
        open()
    }

    headline: pickerModel.selectedLabel
    onAcceptedByUser: picked(pickerModel.selected)
    onOpened: calendar.forceActiveFocus()

    DatePickerModel {
        id: pickerModel
        language: Preferences.locale.language
    }

    MonthCalendar {
        id: calendar
        model: pickerModel
        Layout.fillWidth: true
        onActivated: dialog.accept()
    }
}
