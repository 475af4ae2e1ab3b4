#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ostrelo::fake {

// A table of the fake service: its columns, primary key, further unique keys and whether
// its rows belong to a company (they then carry `company_id`).
struct TableDef {
    QString name;
    QStringList columns;
    QStringList primaryKey{QStringLiteral("id")};
    QList<QStringList> unique;
    bool companyBound = true;
    bool generatedId = true; // a missing `id` gets a new UUID
};

// A foreign key: `child.column` refers to `parent.parentColumn`.
struct Relation {
    QString child;
    QString column;
    QString parent;
    QString parentColumn = QStringLiteral("id");
    enum class OnDelete { Cascade, SetNull } onDelete = OnDelete::Cascade;
    QString constraint() const {
        return child + QLatin1Char('_') + column + QStringLiteral("_fkey");
    }
};

const QList<TableDef>& tableDefs();
const TableDef* tableDef(const QString& name);
const QList<Relation>& relations();

} // namespace ostrelo::fake
