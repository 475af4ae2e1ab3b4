/*
 * Holds a one-time code as separate digit boxes and moves the focus while the user types, pastes
 * or deletes. Edits end in report, which announces the current value and, once it is full, its
 * completion.
 */
#include "features/auth/presentation/otp_model.h"

namespace ostrelo {

OtpModel::OtpModel(QObject* parent)
    : QObject(parent) {
    for (int i = 0; i < codeLength; ++i)
        m_boxes << QString();
}

void OtpModel::setFocusIndex(int index) {
    // Out-of-range requests are moved to the nearest box, so callers may pass index + 1 unchecked.
    index = std::clamp(index, 0, codeLength - 1);
    if (index != m_focus) {
        m_focus = index;
        emit focusIndexChanged();
    }
}

void OtpModel::edit(int index, const QString& text) {
    if (index < 0 || index >= codeLength)
        return;
    QString digits;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    // Text without a digit empties the box and leaves the focus where it is.
    if (digits.size() <= 1) {
        m_boxes[index] = digits;
        if (digits.size() == 1 && index < codeLength - 1)
            setFocusIndex(index + 1);
    } else {
        // Paste or autofill: spread the digits over this box and the following ones.
        for (int i = 0; i < digits.size() && index + i < codeLength; ++i)
            m_boxes[index + i] = digits.at(i);
        // With six boxes, pasting "12 34" at index 3 fills the last three with 1, 2 and 3, drops
        // the 4 and sets the focus to min(3 + 4, 5) = 5.
        setFocusIndex(std::min(index + int(digits.size()), codeLength - 1));
    }
    emit boxesChanged();
    report();
}

bool OtpModel::backspace(int index) {
    // Acts only on an empty box that has one before it; otherwise false tells the caller that
    // nothing changed.
    if (index <= 0 || index >= codeLength || !m_boxes[index].isEmpty())
        return false;
    m_boxes[index - 1].clear();
    setFocusIndex(index - 1);
    emit boxesChanged();
    // A box was just emptied, so the code cannot be complete and report is not needed.
    emit changed(value());
    return true;
}

void OtpModel::clear() {
    for (QString& box : m_boxes)
        box.clear();
    setFocusIndex(0);
    emit boxesChanged();
    emit changed(value());
}

void OtpModel::report() {
    const QString joined = value();
    emit changed(joined);
    // Changing a digit in a full code emits completed again, so receivers must expect repeats.
    if (joined.size() == codeLength)
        emit completed(joined);
}

} // namespace ostrelo
