import QtQuick
import Ostrelo

// The screen of the current location, as the route table names it. Screens read the
// location's parameters from `Navigator.params`.
Loader {
    objectName: "routerPage"
    CurrentRoute { id: current }
    source: current.screen
}
