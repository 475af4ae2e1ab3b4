#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The state behind the 24-hour time picker: a time of day in minutes, set by stepping the
// hour or minute or by typing it ("8", "8:30", "0830").
class TimePickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int minutes READ minutes WRITE setMinutes NOTIFY changed)
    Q_PROPERTY(int hour READ hour NOTIFY changed)
    Q_PROPERTY(int minute READ minute NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    using QObject::QObject;

    int minutes() const { return m_minutes; }
    // Any number of minutes is taken as a time of day (1500 is 01:00).
    void setMinutes(int minutes);
    int hour() const { return m_minutes / 60; }
    int minute() const { return m_minutes % 60; }
    QString text() const;

    Q_INVOKABLE void setHour(int hour);
    Q_INVOKABLE void setMinute(int minute);
    // Steps wrap around the day (23 + 1 is 0) and leave the other part alone.
    Q_INVOKABLE void stepHour(int delta);
    Q_INVOKABLE void stepMinute(int delta);
    // Takes a typed time; false (and nothing changed) when it is not one.
    Q_INVOKABLE bool setText(const QString& text);

signals:
    void changed();

private:
    int m_minutes = 8 * 60;
};

} // namespace ostrelo
