#include "tickettokencomparator.h"

#include "datamodel/logging.h"
#include "tickets/uic9183/uic9183parser.h"
#include "tickets/uic9183/vendor0080vublock.h"

#include <QByteArray>
#include <QString>

using namespace Orvane;

namespace {
// Every record of p but the 0080VU ones is in q with the same bytes. 0080VU records are left out:
// they carry per-issue VDV data that two copies of one ticket need not share.
bool isUic9183BlockSubset(const Uic9183Parser &p, const Uic9183Parser &q)
{
    for (auto block = p.firstBlock(); !block.isNull(); block = block.nextBlock()) {
        if (block.isA(Vendor0080VUBlock::RecordId)) {
            continue;
        }
        const auto other = q.findBlock(block.name());
        if (other.isNull() || other != block) {
            return false;
        }
    }
    return true;
}

bool isSameUic9183Message(const QByteArray &lhs, const QByteArray &rhs)
{
    if (!Uic9183Parser::maybeUic9183(lhs) || !Uic9183Parser::maybeUic9183(rhs)) {
        return false;
    }
    Uic9183Parser l;
    l.parse(lhs);
    Uic9183Parser r;
    r.parse(rhs);
    return l.isValid() && r.isValid() && l.header() == r.header() && isUic9183BlockSubset(l, r)
        && isUic9183BlockSubset(r, l);
}
} // namespace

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
        return l.isEmpty() || r.isEmpty() || l.startsWith(r) || r.startsWith(l) || isSameUic9183Message(l, r);
    }

    qCWarning(comparatorLogCategory) << "unhandled ticket token type" << lhs << rhs;
    return false;
}
