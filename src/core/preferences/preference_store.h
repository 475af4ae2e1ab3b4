#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>
#include <qcoro/qcorotask.h>

class QSettings;

namespace ostrelo {

// The key-value store of user preferences that survives restarts. Reads are immediate;
// writes are asynchronous and fail with an exception when the value could not be stored.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::optional<QString> string(const QString& key) const = 0;
    virtual std::optional<bool> boolean(const QString& key) const = 0;
    virtual QCoro::Task<void> setString(QString key, QString value) = 0;
    virtual QCoro::Task<void> setBoolean(QString key, bool value) = 0;
    virtual QCoro::Task<void> remove(QString key) = 0;
};

// The store on disk (QSettings in INI form under the user's configuration folder).
class SettingsPreferenceStore final : public PreferenceStore {
public:
    explicit SettingsPreferenceStore(std::unique_ptr<QSettings> settings);
    ~SettingsPreferenceStore() override;

    std::optional<QString> string(const QString& key) const override;
    std::optional<bool> boolean(const QString& key) const override;
    QCoro::Task<void> setString(QString key, QString value) override;
    QCoro::Task<void> setBoolean(QString key, bool value) override;
    QCoro::Task<void> remove(QString key) override;

private:
    void flush();
    std::unique_ptr<QSettings> m_settings;
};

// A store in memory: for tests and screenshots, so nothing of the user's is touched.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    explicit MemoryPreferenceStore(QHash<QString, QVariant> values = {})
        : m_values(std::move(values)) {}

    std::optional<QString> string(const QString& key) const override;
    std::optional<bool> boolean(const QString& key) const override;
    QCoro::Task<void> setString(QString key, QString value) override;
    QCoro::Task<void> setBoolean(QString key, bool value) override;
    QCoro::Task<void> remove(QString key) override;

    // Makes every later write fail (to test what happens when the disk refuses).
    void setFailWrites(bool fail) { m_failWrites = fail; }
    const QHash<QString, QVariant>& values() const { return m_values; }

private:
    void checkWritable() const;
    QHash<QString, QVariant> m_values;
    bool m_failWrites = false;
};

} // namespace ostrelo
