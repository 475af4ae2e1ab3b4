#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/controller.h"
#include "core/utils/clock.h"
#include "core/utils/period.h"
#include "core/widgets/async_status.h"
#include "core/widgets/value_list_model.h"
#include "core/widgets/view_model.h"
#include "features/measures/data/measures_controller.h"
#include "features/measures/domain/measure_sheet.h"

#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ostrelo {

// One sheet of the list: its name (or "New calculation"), total, surfaces and photos.
struct MeasureSheetCard {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString sheetId MEMBER id CONSTANT)
    Q_PROPERTY(QString heading MEMBER heading CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString periodText MEMBER periodText CONSTANT)
    Q_PROPERTY(QString areaText MEMBER areaText CONSTANT)
    Q_PROPERTY(QString itemsText MEMBER itemsText CONSTANT)
    Q_PROPERTY(int photoCount MEMBER photoCount CONSTANT)
public:
    QString id;
    QString heading;    // the name, else "New calculation"
    QString name;       // as stored (the delete dialog names it)
    QString periodText; // the sheet's month in words
    QString areaText;   // "172.0 m²"
    QString itemsText;  // "2× Area"
    int photoCount = 0;
    friend bool operator==(const MeasureSheetCard&, const MeasureSheetCard&) = default;
};

// The sheets whose month lies in the period (as seen on `today`), newest month first.
QList<MeasureSheet> shownSheets(const QList<MeasureSheet>& sheets, Period period, QDate today);

// The calculations of a period: their cards, count and summed area, and deleting one.
class MeasureSheetsViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(AsyncStatus* status READ status CONSTANT)
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY periodChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY shownChanged)
    Q_PROPERTY(bool hasSum READ hasSum NOTIFY shownChanged)
    Q_PROPERTY(QString sumText READ sumText NOTIFY shownChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY shownChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit MeasureSheetsViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    ValueListModel* rows() { return &m_rows; }
    AsyncStatus* status() { return &m_status; }
    int period() const { return int(m_period); }
    void setPeriod(int period);
    QString countText() const;
    bool hasSum() const { return m_sum > 0; }
    QString sumText() const;
    bool isEmpty() const { return m_count == 0; }
    bool busy() const { return m_controller && m_controller->isBusy(); }

    // Deletes the sheet with its photos.
    Q_INVOKABLE void remove(const QString& sheetId);

signals:
    void periodChanged();
    void shownChanged();
    void busyChanged();

private:
    void refresh();

    SourceHandle<AsyncValue<QList<MeasureSheet>>> m_sheets;
    ControllerHandle<MeasuresController> m_controller;
    std::shared_ptr<const Clock> m_clock;
    ValueList<MeasureSheetCard> m_rows;
    AsyncStatus m_status;
    Period m_period = Period::ThisMonth;
    int m_count = 0;
    double m_sum = 0;
};

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::MeasureSheetCard)
