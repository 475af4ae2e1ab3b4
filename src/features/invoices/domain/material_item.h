#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace ostrelo {

// A position text remembered from saved invoices and offered again when positions are typed.
struct MaterialItem {
    Q_GADGET
    Q_PROPERTY(QString materialId MEMBER id CONSTANT) // QML cannot name a property "id"
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString unit MEMBER unit CONSTANT)
    Q_PROPERTY(double unitPrice MEMBER unitPrice CONSTANT)
public:
    QString id;
    QString name;
    QString unit = QStringLiteral("Stk");
    double unitPrice = 0;

    friend bool operator==(const MaterialItem&, const MaterialItem&) = default;
};

// Whether two material names are the same material: equal once trimmed and lower-cased.
bool sameMaterialName(const QString& a, const QString& b);

// The materials of the demonstration data: a paint and the two texts of the demo invoice.
QList<MaterialItem> demoMaterials();

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::MaterialItem)
