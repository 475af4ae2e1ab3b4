import QtQuick
import QtQuick.Layouts
import Ostrelo

// The home of the signed-in person: the console for those who lead a team, the personal hub
// for workers.
PageBody {
    id: root
    objectName: "homeHubScreen"
    maximumWidth: 1200

    HomeHubViewModel { id: vm }

    Loader {
        anchors.fill: parent
        sourceComponent: vm.kind === "console" ? consoleHome : vm.kind === "hub" ? workerHome : null
    }
    Component {
        id: consoleHome
        ForemanConsole {}
    }
    Component {
        id: workerHome
        WorkerHub {}
    }
}
