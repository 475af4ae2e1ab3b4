#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

namespace ostrelo {

// One person card of the entry editor, ready to show: the shift's values and their texts.
struct ShiftCard {
    Q_GADGET
    Q_PROPERTY(QString shiftId MEMBER id CONSTANT)
    Q_PROPERTY(int number MEMBER number CONSTANT)
    Q_PROPERTY(QString workerName MEMBER workerName CONSTANT)
    Q_PROPERTY(int startMinutes MEMBER startMinutes CONSTANT)
    Q_PROPERTY(int endMinutes MEMBER endMinutes CONSTANT)
    Q_PROPERTY(int breakMinutes MEMBER breakMinutes CONSTANT)
    Q_PROPERTY(QString startText MEMBER startText CONSTANT)
    Q_PROPERTY(QString endText MEMBER endText CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(QString minutesText MEMBER minutesText CONSTANT)
public:
    QString id;
    int number = 0; // from 1
    QString workerName;
    int startMinutes = 0;
    int endMinutes = 0;
    int breakMinutes = 0;
    QString startText; // 08:00
    QString endText;
    QString note;
    QString minutesText; // the shift minutes as hours and minutes
    friend bool operator==(const ShiftCard&, const ShiftCard&) = default;
};

// One custom column's field in the entry editor.
struct CustomField {
    Q_GADGET
    Q_PROPERTY(QString columnId MEMBER id CONSTANT)
    Q_PROPERTY(QString columnLabel MEMBER label CONSTANT)
    Q_PROPERTY(bool isNumber MEMBER isNumber CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
public:
    QString id; // the column's id
    QString label;
    bool isNumber = false;
    QString value; // the entry's value, empty when none
    friend bool operator==(const CustomField&, const CustomField&) = default;
};

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::ShiftCard)
Q_DECLARE_METATYPE(ostrelo::CustomField)
