/*
 * Implements the preference store twice, over QSettings and over a hash in memory. In both, a
 * missing key reads as nullopt, so callers choose their own defaults. The writes are coroutines
 * that do their work without suspending; a failure thrown inside one is kept in the returned task
 * and reaches whoever awaits it.
 */
#include "core/preferences/preference_store.h"

#include "core/reactive/error_info.h"

#include <QSettings>

namespace ostrelo {

SettingsPreferenceStore::SettingsPreferenceStore(std::unique_ptr<QSettings> settings)
    : m_settings(std::move(settings)) {}

// Defined here, where QSettings is a complete type; the header only forward-declares it, and the
// unique_ptr needs the full type to delete it.
SettingsPreferenceStore::~SettingsPreferenceStore() = default;

std::optional<QString> SettingsPreferenceStore::string(const QString& key) const {
    const QVariant v = m_settings->value(key);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

std::optional<bool> SettingsPreferenceStore::boolean(const QString& key) const {
    const QVariant v = m_settings->value(key);
    if (!v.isValid())
        return std::nullopt;
    // An INI file gives the value back as text, and QVariant turns text into false only when it is
    // empty, "0" or "false". A file edited by hand to say "no" therefore reads as true.
    return v.toBool();
}

// setValue and remove only change what QSettings holds in memory. sync() forces the write to
// happen now, so that status() can report its error to this call and not at some later time.
void SettingsPreferenceStore::flush() {
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        throw Failure(
            QStringLiteral("preferences could not be written to %1").arg(m_settings->fileName()));
}

QCoro::Task<void> SettingsPreferenceStore::setString(QString key, QString value) {
    m_settings->setValue(key, value);
    flush();
    // Makes this function a coroutine; without it, the exception from flush() would leave the call
    // directly and not travel in the task.
    co_return;
}

QCoro::Task<void> SettingsPreferenceStore::setBoolean(QString key, bool value) {
    m_settings->setValue(key, value);
    flush();
    co_return;
}

QCoro::Task<void> SettingsPreferenceStore::remove(QString key) {
    m_settings->remove(key);
    flush();
    co_return;
}

std::optional<QString> MemoryPreferenceStore::string(const QString& key) const {
    const auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return std::nullopt;
    return it->toString();
}

std::optional<bool> MemoryPreferenceStore::boolean(const QString& key) const {
    const auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return std::nullopt;
    return it->toBool();
}

void MemoryPreferenceStore::checkWritable() const {
    if (m_failWrites)
        throw Failure(QStringLiteral("preference store refused the write"));
}

QCoro::Task<void> MemoryPreferenceStore::setString(QString key, QString value) {
    // Checked before the hash is touched, so a refused write leaves the old value in place.
    checkWritable();
    m_values.insert(key, value);
    co_return;
}

QCoro::Task<void> MemoryPreferenceStore::setBoolean(QString key, bool value) {
    checkWritable();
    m_values.insert(key, value);
    co_return;
}

QCoro::Task<void> MemoryPreferenceStore::remove(QString key) {
    checkWritable();
    m_values.remove(key);
    co_return;
}

} // namespace ostrelo
