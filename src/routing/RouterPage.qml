import QtQuick
import Ostrelo

// The screen of the current location, as the route table names it.
Loader {
    objectName: "routerPage"
    CurrentRoute { id: current }
    source: current.screen
}
