#pragma once

#include <QStringList>
#include <qcoro/qcorotask.h>

class QFileDialog;

namespace ostrelo {

// Shows the dialog modal above the application's window and waits for it: the chosen files,
// or none when the user cancelled. Takes the dialog over and deletes it afterwards.
QCoro::Task<QStringList> runFileDialog(QFileDialog* dialog);

} // namespace ostrelo
