/*
 * Keeps a time of day as minutes since midnight; changes pass through setMinutes(), which brings
 * them into 0 to 1439 and signals only a real difference.
 */
#include "core/widgets/time_picker_model.h"

#include "core/utils/formatting.h"

namespace ostrelo {

namespace {

// In C++ -1 % 60 is -1; adding 60 and reducing again gives 59.
int wrap(int value, int modulus) {
    return ((value % modulus) + modulus) % modulus;
}

} // namespace

void TimePickerModel::setMinutes(int minutes) {
    minutes = wrap(minutes, 24 * 60);
    if (minutes == m_minutes)
        return;
    m_minutes = minutes;
    emit changed();
}

QString TimePickerModel::text() const {
    return asClockTime(m_minutes);
}

void TimePickerModel::setHour(int hour) {
    setMinutes(wrap(hour, 24) * 60 + minute());
}

void TimePickerModel::setMinute(int minute) {
    setMinutes(hour() * 60 + wrap(minute, 60));
}

void TimePickerModel::stepHour(int delta) {
    setHour(hour() + delta);
}

void TimePickerModel::stepMinute(int delta) {
    // From 8:59 one step gives 8:00, with no carry into the hour.
    setMinute(minute() + delta);
}

bool TimePickerModel::setText(const QString& text) {
    const std::optional<int> parsed = parseClockTime(text);
    if (!parsed)
        return false;
    setMinutes(*parsed);
    return true;
}

} // namespace ostrelo
