import QtQuick
import Ostrelo

// The screen of the current location.
Loader {
    id: root
    objectName: "routerPage"
    readonly property string route: AppServices.router.routeName
    readonly property bool found: AppServices.router.found

    // Titles of the screens that are still being built.
    readonly property var comingTitles: ({
        signUp: qsTr("Sign up"), home: qsTr("Dashboard"), planMonths: qsTr("Work log"),
        entryNew: qsTr("New entry"), site: qsTr("Site log"), entryNewOnSite: qsTr("New entry"),
        entryEdit: qsTr("Edit entry"), offerMonths: qsTr("Quotes"), offerNew: qsTr("New quote"),
        offerEdit: qsTr("Edit quote"), offerDetail: qsTr("Quote"), invoiceMonths: qsTr("Invoices"),
        invoiceNew: qsTr("New invoice"), invoiceEdit: qsTr("Edit invoice"), invoiceDetail: qsTr("Invoice"),
        receiptMonths: qsTr("Receipts"), receiptNew: qsTr("New receipt"), receiptEdit: qsTr("Receipt"),
        calendar: qsTr("Calendar"), measureMonths: qsTr("m² calculator"), measureNew: qsTr("New measure sheet"),
        measureEdit: qsTr("Measure sheet"), customers: qsTr("Customers"), customerNew: qsTr("New customer"),
        customerEdit: qsTr("Edit customer"), customerDetail: qsTr("Customer"), employees: qsTr("Workers"),
        employeeReport: qsTr("Hours report"), settings: qsTr("Settings"), companyProfile: qsTr("Company profile"),
        admin: qsTr("Administration"), companySetup: qsTr("Company setup")
    })

    sourceComponent: !found ? notFound
                   : route === "signIn" ? signIn
                   : route === "pending" ? pending
                   : coming

    Component { id: notFound; NotFoundScreen {} }
    Component { id: signIn; SignInScreen {} }
    Component { id: pending; PendingApprovalScreen {} }
    Component { id: coming; ComingScreen { title: root.comingTitles[root.route] || "" } }
}
