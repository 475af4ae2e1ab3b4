#pragma once

#include "core/reactive/async_value.h"
#include "core/widgets/view_model.h"
#include "features/measures/domain/measure_sheet.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace ostrelo {

// The photo's encoded bytes: those it carries, else read from the local data file, else
// downloaded from its link (https, or http on this machine); empty when there are none.
QCoro::Task<QByteArray> photoBytes(Attachment photo, QNetworkAccessManager* network);

// The part of the new-quote screen that drafts a quote from a measure sheet (the query item
// `fromSheet`): once the sheets are known and the sheet's photos are drawn with their lines,
// `drafted` hands the draft's positions, title and photos (an Offer) to the quote editor.
class SheetQuoteDraftModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sheetId READ sheetId WRITE setSheetId NOTIFY sheetIdChanged)
    Q_PROPERTY(bool working READ working NOTIFY workingChanged)
public:
    explicit SheetQuoteDraftModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    QString sheetId() const { return m_sheetId; }
    void setSheetId(const QString& id);
    bool working() const { return m_working; }

    // `base` (an Offer: the new quote) with the sheet's surfaces and photos.
    Q_INVOKABLE QVariant apply(const QVariant& base) const;

signals:
    void sheetIdChanged();
    void workingChanged();
    void drafted();

private:
    void start();
    QCoro::Task<void> drawPhotos(MeasureSheet sheet);

    Registry* m_registry = nullptr;
    SourceHandle<AsyncValue<QList<MeasureSheet>>> m_sheets;
    QString m_sheetId;
    std::optional<MeasureSheet> m_sheet;
    QList<Attachment> m_photos;
    bool m_working = false;
    bool m_started = false;
};

} // namespace ostrelo
