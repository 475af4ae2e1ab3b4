#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/controller.h"
#include "core/widgets/view_model.h"
#include "features/company/data/company_controller.h"
#include "features/company/domain/company.h"
#include "features/customers/domain/customer.h"
#include "features/invoices/data/invoices_controller.h"
#include "features/invoices/presentation/invoice_editor_parts.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace ostrelo {

class PhotoService;

// The invoice editor (`routeParams.invoiceId` edits that invoice; none, or one that is not
// loaded, makes a new one; a new one with `routeParams.fromQuote` is drafted from that quote,
// see invoiceFromOffer). The working copy is set up once, when the invoices (and for a new
// invoice the company and the next number) are known; every edit replaces it at once and
// nothing is stored before save(). Its parts: the position cards (`positions`) and the
// totals card (`totals`).
class InvoiceEditorViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QVariantMap routeParams READ routeParams WRITE setRouteParams NOTIFY routeParamsChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(bool isNew READ isNew NOTIFY isNewChanged)
    // The invoice has left the company (or is a cancellation invoice): it is not edited.
    Q_PROPERTY(bool locked READ locked NOTIFY readyChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool dirty READ dirty NOTIFY dirtyChanged)
    Q_PROPERTY(QString invoiceId READ invoiceId NOTIFY readyChanged)
    // The fields' texts as set up (the fields keep what is typed from then on).
    Q_PROPERTY(QString number READ number NOTIFY numberChanged)
    Q_PROPERTY(QString reference READ reference NOTIFY referenceChanged)
    Q_PROPERTY(QString headerText READ headerText NOTIFY headerTextChanged)
    Q_PROPERTY(QString footerText READ footerText NOTIFY footerTextChanged)
    Q_PROPERTY(QString discountText READ discountText NOTIFY discountTextChanged)
    Q_PROPERTY(QString customerId READ customerId NOTIFY customerIdChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateTextChanged)
    Q_PROPERTY(QString dateIso READ dateIso NOTIFY dateIsoChanged)
    Q_PROPERTY(QString dueText READ dueText NOTIFY dueTextChanged)
    Q_PROPERTY(QString dueIso READ dueIso NOTIFY dueIsoChanged)
    Q_PROPERTY(QString serviceFromText READ serviceFromText NOTIFY serviceFromTextChanged)
    Q_PROPERTY(QString serviceFromIso READ serviceFromIso NOTIFY serviceFromIsoChanged)
    Q_PROPERTY(QString serviceToText READ serviceToText NOTIFY serviceToTextChanged)
    Q_PROPERTY(QString serviceToIso READ serviceToIso NOTIFY serviceToIsoChanged)
    // The date pickers' range: January 1 three years back to December 31 three years on.
    Q_PROPERTY(QString firstDateIso READ firstDateIso NOTIFY readyChanged)
    Q_PROPERTY(QString lastDateIso READ lastDateIso NOTIFY readyChanged)
    Q_PROPERTY(int paymentDays READ paymentDays NOTIFY paymentDaysChanged)
    Q_PROPERTY(bool smallBusiness READ smallBusiness NOTIFY smallBusinessChanged)
    Q_PROPERTY(QVariant design READ design NOTIFY designChanged)
    // After a save that met a taken number: the next free one; empty otherwise.
    Q_PROPERTY(QString suggestedNumber READ suggestedNumber NOTIFY suggestedNumberChanged)
    // The number the last save was refused for.
    Q_PROPERTY(QString takenNumber READ takenNumber NOTIFY suggestedNumberChanged)
    // The live preview: the working copy as printed, with its company and customer.
    Q_PROPERTY(QVariant document READ document NOTIFY documentChanged)
    Q_PROPERTY(QVariant company READ company NOTIFY companyChanged)
    Q_PROPERTY(QVariant customer READ customer NOTIFY customerChanged)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    // The letterhead card.
    Q_PROPERTY(bool companyLoaded READ companyLoaded NOTIFY companyChanged)
    Q_PROPERTY(QString companyName READ companyName NOTIFY companyChanged)
    Q_PROPERTY(QString companyLogo READ companyLogo NOTIFY companyChanged)
    Q_PROPERTY(bool hasLogo READ hasLogo NOTIFY companyChanged)
    Q_PROPERTY(QString companyAddress READ companyAddress NOTIFY companyChanged)
    Q_PROPERTY(bool uploadingLogo READ uploadingLogo NOTIFY uploadingLogoChanged)
    // Whether the viewer may change the company's profile, its logo included.
    Q_PROPERTY(bool canChangeLogo READ canChangeLogo NOTIFY canChangeLogoChanged)
    Q_PROPERTY(PositionListModel* positions READ positions CONSTANT)
    Q_PROPERTY(InvoiceTotalsModel* totals READ totals CONSTANT)
public:
    explicit InvoiceEditorViewModel(QObject* parent = nullptr);
    ~InvoiceEditorViewModel() override;
    void attach(Registry& registry) override;

    QVariantMap routeParams() const { return m_routeParams; }
    void setRouteParams(const QVariantMap& params);
    bool ready() const { return m_invoice.has_value(); }
    bool isNew() const { return m_isNew; }
    bool busy() const { return m_busy; }
    bool dirty() const { return m_dirty; }
    QString invoiceId() const { return m_invoice ? m_invoice->id : QString(); }
    QString number() const { return m_fields.number; }
    QString reference() const { return m_fields.reference; }
    QString headerText() const { return m_fields.headerText; }
    QString footerText() const { return m_fields.footerText; }
    QString discountText() const { return m_fields.discountText; }
    QString customerId() const { return m_customerId; }
    QString dateText() const { return m_dateText; }
    QString dateIso() const { return m_dateIso; }
    QString dueText() const { return m_dueText; }
    QString dueIso() const { return m_dueIso; }
    QString serviceFromText() const { return m_serviceFromText; }
    QString serviceFromIso() const { return m_serviceFromIso; }
    QString serviceToText() const { return m_serviceToText; }
    QString serviceToIso() const { return m_serviceToIso; }
    QString firstDateIso() const;
    QString lastDateIso() const;
    int paymentDays() const { return m_paymentDays; }
    bool smallBusiness() const { return m_smallBusiness; }
    QVariant design() const { return m_design; }
    QString suggestedNumber() const { return m_suggestedNumber; }
    QString takenNumber() const { return m_takenNumber; }
    QVariant document() const { return m_document; }
    QVariant company() const;
    QVariant customer() const;
    QString language() const { return m_language; }
    bool companyLoaded() const { return m_company.has_value(); }
    QString companyName() const { return m_company ? m_company->name : QString(); }
    QString companyLogo() const;
    bool hasLogo() const { return m_company && m_company->hasLogo(); }
    QString companyAddress() const;
    bool uploadingLogo() const { return m_uploadingLogo; }
    bool canChangeLogo() const { return m_canChangeLogo; }
    PositionListModel* positions() { return &m_positions; }
    InvoiceTotalsModel* totals() { return &m_totals; }

    // The working copy (set up once the editor is ready).
    std::optional<Invoice> workingCopy() const { return m_invoice; }

    Q_INVOKABLE void setNumber(const QString& text);
    Q_INVOKABLE void setReference(const QString& text);
    Q_INVOKABLE void setHeaderText(const QString& text);
    Q_INVOKABLE void setFooterText(const QString& text);
    // The discount as typed: "," read as ".", 0 when it is no number.
    Q_INVOKABLE void setDiscountText(const QString& text);
    Q_INVOKABLE void setDateIso(const QString& iso);
    Q_INVOKABLE void setDueIso(const QString& iso);
    Q_INVOKABLE void setServiceFromIso(const QString& iso);
    Q_INVOKABLE void setServiceToIso(const QString& iso);
    Q_INVOKABLE void setPaymentDays(int days);
    Q_INVOKABLE void setSmallBusiness(bool value);
    // A Customer chosen or created in the picker; null or undefined clears the customer.
    Q_INVOKABLE void chooseCustomer(const QVariant& customer);
    Q_INVOKABLE void setDesign(const QVariant& design);
    // Takes the suggested free number in place of the taken one and saves again.
    Q_INVOKABLE void useSuggestedNumber();
    // Saves the working copy; `saved(invoiceId)` or `failed(message)` follows.
    Q_INVOKABLE void save();
    bool locked() const { return m_locked; }
    // Prints the working copy as a proof marked as no invoice (nothing while the company is
    // not loaded).
    Q_INVOKABLE void print();
    // Asks for a photo source, takes the image and stores it as the company's logo.
    Q_INVOKABLE void uploadLogo();

signals:
    void routeParamsChanged();
    void readyChanged();
    void isNewChanged();
    void busyChanged();
    void dirtyChanged();
    void numberChanged();
    void referenceChanged();
    void headerTextChanged();
    void footerTextChanged();
    void discountTextChanged();
    void customerIdChanged();
    void dateTextChanged();
    void dateIsoChanged();
    void dueTextChanged();
    void dueIsoChanged();
    void serviceFromTextChanged();
    void serviceFromIsoChanged();
    void serviceToTextChanged();
    void serviceToIsoChanged();
    void paymentDaysChanged();
    void smallBusinessChanged();
    void designChanged();
    void suggestedNumberChanged();
    void documentChanged();
    void companyChanged();
    void customerChanged();
    void languageChanged();
    void uploadingLogoChanged();
    void canChangeLogoChanged();
    void saved(const QString& invoiceId);
    void failed(const QString& message);
    // A short message for the snack bar ("Saved").
    void notice(const QString& message);

private:
    void watch();
    void setUp();
    void edit(Invoice next);
    void refresh();
    QString failureText(const QString& detail) const;
    QCoro::Task<void> runSave(Invoice invoice);
    QCoro::Task<void> runLogo();

    struct Handles;
    std::unique_ptr<Handles> m_handles;
    Registry* m_registry = nullptr;
    QVariantMap m_routeParams;
    ControllerHandle<InvoicesController> m_controller;
    ControllerHandle<CompanyController> m_companyController;
    std::shared_ptr<PhotoService> m_photoService;
    bool m_locked = false;
    std::optional<Invoice> m_invoice;
    std::optional<Invoice> m_saved; // as set up or last saved: what `dirty` compares with
    std::optional<Company> m_company;
    std::optional<Customer> m_chosenCustomer;
    std::optional<Customer> m_customer;
    struct Fields {
        QString number, reference, headerText, footerText, discountText;
    } m_fields;
    PositionListModel m_positions;
    InvoiceTotalsModel m_totals;
    bool m_isNew = true;
    bool m_busy = false;
    bool m_saving = false;
    bool m_dirty = false;
    bool m_uploadingLogo = false;
    bool m_canChangeLogo = false;
    QString m_customerId;
    QString m_dateText, m_dateIso, m_dueText, m_dueIso;
    QString m_serviceFromText, m_serviceFromIso, m_serviceToText, m_serviceToIso;
    int m_paymentDays = 14;
    bool m_smallBusiness = false;
    QVariant m_design;
    QString m_suggestedNumber, m_takenNumber;
    QVariant m_document;
    QString m_language;
    QDate m_today;
};

} // namespace ostrelo
