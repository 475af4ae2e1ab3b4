#pragma once

#include "features/documents/domain/document_design.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The choices of the invoice design panel. It holds the design being shown; each choice
// makes a new design and reports it through `edited` (the owner decides whether to take it).
class InvoiceDesignModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant design READ design WRITE setDesign NOTIFY designChanged)
    Q_PROPERTY(QString layout READ layout NOTIFY designChanged)
    Q_PROPERTY(QString accentHex READ accentHex NOTIFY designChanged)
    Q_PROPERTY(double logoSize READ logoSize NOTIFY designChanged)
    Q_PROPERTY(bool showLogo READ showLogo NOTIFY designChanged)
    Q_PROPERTY(bool showSender READ showSender NOTIFY designChanged)
    // The six accent swatches: [{hex: "#2454DA", color}] in the panel's order.
    Q_PROPERTY(QVariantList swatches READ swatches CONSTANT)
public:
    explicit InvoiceDesignModel(QObject* parent = nullptr)
        : QObject(parent) {}

    QVariant design() const { return QVariant::fromValue(m_design); }
    void setDesign(const QVariant& design);
    QString layout() const { return m_design.layout; }
    QString accentHex() const { return hex(m_design.accent); }
    double logoSize() const { return m_design.logoSize; }
    bool showLogo() const { return m_design.showLogo; }
    bool showSender() const { return m_design.showSender; }
    static QVariantList swatches();
    // "#" and the six hexadecimal digits without alpha, in capitals.
    static QString hex(quint32 argb);

    Q_INVOKABLE void chooseLayout(const QString& layout);
    Q_INVOKABLE void chooseAccent(const QString& hex);
    Q_INVOKABLE void chooseLogoSize(double size);
    Q_INVOKABLE void chooseShowLogo(bool show);
    Q_INVOKABLE void chooseShowSender(bool show);

signals:
    void designChanged();
    void edited(const QVariant& design);

private:
    void propose(const DocumentDesign& design);

    DocumentDesign m_design;
};

} // namespace ostrelo
