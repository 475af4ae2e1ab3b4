/*
 * Describes the fake service's database as data: the tables with their columns and keys, and the
 * foreign keys between them. Both lists are built on first use and then stay unchanged for the
 * life of the process, so references and pointers into them remain valid. The relations are partly
 * derived from the tables, since each table tied to a company gets its link to companies from a
 * loop and not from a written entry. A new table therefore needs its definition here, and a
 * written relation only for its other references.
 */
#include "support/fake_service/schema.h"

namespace ostrelo::fake {

namespace {

// Lets the column lists be written as adjacent string literals; a missing comma at the seam of two
// literals would silently join two names into one.
QStringList cols(const char* list) {
    QStringList columns = QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& c : columns)
        c = c.trimmed();
    return columns;
}

// Columns every company-bound table has besides its own.
TableDef bound(const char* name, const char* own) {
    // Primary key, companyBound and generatedId keep the defaults of TableDef, which callers
    // change afterwards where a table differs. For "sites" the result is id, company_id, name,
    // year, month, created_by, created_at, updated_at.
    TableDef def;
    def.name = QString::fromLatin1(name);
    def.columns = QStringList{QStringLiteral("id"), QStringLiteral("company_id")} + cols(own) +
                  QStringList{QStringLiteral("created_at"), QStringLiteral("updated_at")};
    return def;
}

QList<TableDef> makeTables() {
    QList<TableDef> tables;
    tables << bound("sites", "name,year,month,created_by");
    tables << bound("entries", "site_id,work_date,description,custom_values,created_by,"
                               "created_by_name");
    tables << bound("entry_shifts", "entry_id,employee_id,worker_name,start_minutes,end_minutes,"
                                    "break_minutes,note,position");
    tables << bound("entry_photos", "entry_id,storage_path,captured_at");
    tables << bound("custom_columns", "label,type,sort_index");
    TableDef employees = bound("employees", "full_name,email,is_active,user_id");
    // One employee per company and address, whatever the case of its letters.
    employees.unique << QStringList{QStringLiteral("company_id"), QStringLiteral("lower(email)")};
    tables << employees;
    TableDef profiles = bound("profiles", "full_name,email,role,status,foreman_id,is_platform,"
                                          "is_active");
    // A profile has to arrive with its own id; none is made up for it.
    profiles.generatedId = false;
    tables << profiles;
    TableDef companies;
    companies.name = QStringLiteral("companies");
    // Listed in full instead of through bound(), which would add a company_id column.
    companies.columns = cols(
        "id,name,street,postal_code,city,country,email,phone,website,vat_id,tax_number,iban,bic,"
        "bank_name,invoice_footer,invoice_prefix,is_small_business,e_invoicing,setup_done,"
        "send_document_copy,"
        "document_copy_email,industry,team_size,accent_color,logo_path,notification_email,"
        "notifications_enabled,owner_id,is_active,created_at,updated_at");
    // A company's own id is the key that other tables refer to. The flag also keeps
    // makeRelations() from linking the table to itself.
    companies.companyBound = false;
    tables << companies;
    tables << bound("customers", "kind,customer_number,contact_person,salutation,first_name,"
                                 "last_name,company_name,email,phone,street,postal_code,city,"
                                 "country,vat_id,note,display_name");
    tables << bound("offers", "year,month,offer_date,number,title,price,created_by_name,"
                              "customer_id");
    tables << bound("offer_positions", "offer_id,title,description,position,quantity,unit,"
                                       "unit_price");
    tables << bound("offer_photos", "offer_id,storage_path,captured_at");
    TableDef invoices = bound("invoices", "number,customer_id,status,invoice_date,due_date,year,"
                                          "month,is_small_business,header_text,footer_text,note,"
                                          "created_by_name,reference,service_from,service_to,"
                                          "payment_days,discount_percent,paid_at,design,"
                                          "issued_at,issued_documents,cancels_invoice_id,"
                                          "cancels_number,cancels_date");
    // One invoice per company and number (trimmed); blank numbers are nobody's.
    invoices.unique << QStringList{QStringLiteral("company_id"), QStringLiteral("btrim(number)")};
    tables << invoices;
    tables << bound("invoice_positions", "invoice_id,position,description,quantity,unit,"
                                         "unit_price,vat_rate,discount_percent");
    tables << bound("materials", "name,unit,unit_price");
    tables << bound("measure_sheets", "year,month,name,description,created_by_name");
    tables << bound("measure_items", "sheet_id,label,length_m,height_m,first_dim,second_dim,"
                                     "position");
    tables << bound("measure_photos", "sheet_id,storage_path,caption,captured_at");
    tables << bound("measure_lines", "photo_id,x1,y1,x2,y2,label");
    tables << bound("receipts", "kind,title,supplier,receipt_date,year,month,gross,vat_rate,note,"
                                "created_by_name");
    tables << bound("receipt_photos", "receipt_id,storage_path,captured_at");
    tables << bound("appointments", "day,time_of_day,title,note,site_id,customer_id");
    TableDef schedules;
    schedules.name = QStringLiteral("report_schedules");
    schedules.columns = cols("company_id,enabled,send_day,send_hour,recipient,language,"
                             "weekly_enabled,weekly_day,to_foremen,created_at,updated_at");
    // There is no id column: the company is the key, which allows one schedule for each, and there
    // is no id to generate.
    schedules.primaryKey = {QStringLiteral("company_id")};
    schedules.generatedId = false;
    tables << schedules;
    return tables;
}

// Entries with three fields take the defaults, parent column "id" and Cascade: the first one is
// named "entries_site_id_fkey" by constraint(). Parts of a whole cascade, as photos do with their
// entry, while loose references such as an offer's customer are marked SetNull so that the row
// outlives its parent.
QList<Relation> makeRelations() {
    using D = Relation::OnDelete;
    // Profiles and companies refer to each other. The owner link is SetNull and the company link
    // added below cascades, so removing a company takes its profiles along, while removing the
    // owner's profile only clears owner_id.
    QList<Relation> list{
        {"entries", "site_id", "sites"},
        {"entry_shifts", "entry_id", "entries"},
        {"entry_photos", "entry_id", "entries"},
        {"entry_shifts", "employee_id", "employees", "id", D::SetNull},
        {"offers", "customer_id", "customers", "id", D::SetNull},
        {"invoices", "customer_id", "customers", "id", D::SetNull},
        {"offer_positions", "offer_id", "offers"},
        {"offer_photos", "offer_id", "offers"},
        {"invoice_positions", "invoice_id", "invoices"},
        {"measure_items", "sheet_id", "measure_sheets"},
        {"measure_photos", "sheet_id", "measure_sheets"},
        {"measure_lines", "photo_id", "measure_photos"},
        {"receipt_photos", "receipt_id", "receipts"},
        {"appointments", "site_id", "sites", "id", D::SetNull},
        {"appointments", "customer_id", "customers", "id", D::SetNull},
        {"profiles", "foreman_id", "profiles", "id", D::SetNull},
        {"companies", "owner_id", "profiles", "id", D::SetNull},
        {"employees", "user_id", "profiles", "id", D::SetNull},
    };
    // Every company-bound row goes with its company.
    for (const TableDef& def : tableDefs())
        if (def.companyBound || def.name == QLatin1String("report_schedules"))
            list.append({def.name, QStringLiteral("company_id"), QStringLiteral("companies")});
    return list;
}

} // namespace

const QList<TableDef>& tableDefs() {
    static const QList<TableDef> tables = makeTables();
    return tables;
}

// Compares names exactly, including case, and returns null for an unknown table, which callers
// have to check. The pointer leads into the static list and must not be deleted.
const TableDef* tableDef(const QString& name) {
    for (const TableDef& def : tableDefs())
        if (def.name == name)
            return &def;
    return nullptr;
}

// The first call also builds the tables, because makeRelations() reads tableDefs(). The dependency
// must stay one-way: if makeTables() called relations(), a static would be entered again during
// its own initialization.
const QList<Relation>& relations() {
    static const QList<Relation> list = makeRelations();
    return list;
}

} // namespace ostrelo::fake
