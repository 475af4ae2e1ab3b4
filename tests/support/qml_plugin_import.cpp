#include <QtQml/qqmlextensionplugin.h>

// The QML module lives in a static library; its plugin is linked in and imported here.
Q_IMPORT_QML_PLUGIN(OstreloPlugin)
