#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The six single-digit boxes of a code entry: what each box holds, which box has focus, and
// the rules for typing, pasting and backspace.
class OtpModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList boxes READ boxes NOTIFY boxesChanged)
    Q_PROPERTY(int focusIndex READ focusIndex NOTIFY focusIndexChanged)
    Q_PROPERTY(QString value READ value NOTIFY boxesChanged)
    Q_PROPERTY(int length READ length CONSTANT)
public:
    static constexpr int codeLength = 6;
    explicit OtpModel(QObject* parent = nullptr);

    QStringList boxes() const { return m_boxes; }
    int focusIndex() const { return m_focus; }
    QString value() const { return m_boxes.join(QString()); }
    int length() const { return codeLength; }

    // Box `index` now holds `text` (as typed or pasted): digits only; several digits fill
    // the following boxes.
    Q_INVOKABLE void edit(int index, const QString& text);
    // Backspace in box `index`: when it is empty (and not the first), clears the box before
    // it and moves there. Returns whether it did so (otherwise the box handles the key).
    Q_INVOKABLE bool backspace(int index);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void setFocusIndex(int index);

signals:
    void boxesChanged();
    void focusIndexChanged();
    void changed(const QString& value);
    void completed(const QString& value);

private:
    void report();
    QStringList m_boxes;
    int m_focus = 0;
};

} // namespace ostrelo
