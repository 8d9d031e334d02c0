#include "tickettokencomparator.h"

#include "datamodel/logging.h"

#include <QByteArray>
#include <QString>

using namespace Orvane;

bool TicketTokenComparator::isSame(const QVariant &lhs, const QVariant &rhs)
{
    if (lhs.isNull() || rhs.isNull()) {
        return true;
    }
    if (lhs.userType() != rhs.userType()) {
        return false;
    }

    // One source often holds only the first part of a barcode.
    if (lhs.userType() == QMetaType::QString) {
        const auto l = lhs.toString();
        const auto r = rhs.toString();
        return l.isEmpty() || r.isEmpty() || l.startsWith(r, Qt::CaseInsensitive)
            || r.startsWith(l, Qt::CaseInsensitive);
    }
    if (lhs.userType() == QMetaType::QByteArray) {
        const auto l = lhs.toByteArray();
        const auto r = rhs.toByteArray();
        return l.isEmpty() || r.isEmpty() || l.startsWith(r) || r.startsWith(l);
    }

    qCWarning(comparatorLogCategory) << "unhandled ticket token type" << lhs << rhs;
    return false;
}
