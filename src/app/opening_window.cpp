/*
 * Shows a small QML window with a message and a progress value while a data file is being opened,
 * if that takes longer than a set delay. The constructor starts a one-shot timer whose timeout
 * builds and shows the window. Progress may be reported at any time: the latest report is stored,
 * and it reaches the window once there is one.
 */
#include "app/opening_window.h"

#include "core/theme/theme.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace ostrelo {

namespace {

using Stage = LocalStore::OpeningProgress::Stage;

QString messageFor(const LocalStore::OpeningProgress& progress) {
    switch (progress.stage) {
    case Stage::Checking:
        return QCoreApplication::translate("OpeningWindow", "Checking your data…");
    case Stage::Copying:
        return QCoreApplication::translate("OpeningWindow",
                                           "Keeping a copy of your data before the update…");
    case Stage::Updating:
        return QCoreApplication::translate("OpeningWindow", "Updating your data for this version…");
    case Stage::Reading:
        break;
    }
    return QCoreApplication::translate("OpeningWindow", "Loading your data…");
}

// How much of the stage is done, 0 to 1; -1 while that is not known.
qreal fractionOf(const LocalStore::OpeningProgress& progress) {
    // The check on total also keeps the division below from dividing by zero. With done 30 of 120
    // the result is 0.25; 130 of 120 is held at 1.
    if (progress.total <= 0 || progress.stage == Stage::Checking ||
        progress.stage == Stage::Copying)
        return -1;
    return qBound(0.0, qreal(progress.done) / qreal(progress.total), 1.0);
}

} // namespace

OpeningWindow::OpeningWindow(bool dark, std::chrono::milliseconds delay)
    : m_dark(dark) {
    m_delay.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, &OpeningWindow::show);
    m_delay.start(delay);
}

OpeningWindow::~OpeningWindow() {
    // The engine made the window's objects, so the window has to go first.
    m_window.reset();
    m_engine.reset();
}

void OpeningWindow::report(const LocalStore::OpeningProgress& progress) {
    m_progress = progress;
    update();
}

void OpeningWindow::show() {
    // An engine of its own: the application's is made only once the data is there.
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(m_engine.get(),
                            QUrl(QStringLiteral("qrc:/Ostrelo/app/OpeningWindow.qml")));
    const Palette palette = m_dark ? Palette::dark() : Palette::light();
    QObject* made = component.createWithInitialProperties({
        {QStringLiteral("surface"), palette.surface},
        {QStringLiteral("onSurface"), palette.onSurface},
        {QStringLiteral("track"), palette.surfaceHigh},
        {QStringLiteral("primary"), palette.primary},
    });
    m_window.reset(qobject_cast<QQuickWindow*>(made));
    // Null when the component could not be created or its root is not a QQuickWindow. In the
    // second case the object must be deleted here, since m_window did not take it. Later reports
    // are then just stored, as update returns on null.
    if (!m_window) {
        delete made;
        qWarning("the opening window could not be made: %s", qPrintable(component.errorString()));
        return;
    }
    // Reports that came before the window existed are only in m_progress, so they are applied
    // before the window appears.
    update();
    m_window->show();
}

void OpeningWindow::update() {
    if (!m_window)
        return;
    m_window->setProperty("message", messageFor(m_progress));
    m_window->setProperty("progress", fractionOf(m_progress));
}

} // namespace ostrelo
