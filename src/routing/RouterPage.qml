import QtQuick
import Ostrelo

// The screen of the current location, as the route table names it. A screen that declares
// `routeParams` gets the location's parameters (path parameters and query items), and new
// ones while the same screen stays (e.g. another site in the site log).
Loader {
    id: page
    objectName: "routerPage"
    property string loadedScreen
    CurrentRoute {
        id: current
        onChanged: {
            if (page.item && page.loadedScreen === String(current.screen) && "routeParams" in page.item)
                page.item.routeParams = current.params
        }
    }
    source: current.screen
    onLoaded: {
        loadedScreen = String(current.screen)
        if ("routeParams" in item)
            item.routeParams = current.params
    }
}
