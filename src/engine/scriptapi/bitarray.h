#pragma once

#include "orvane_export.h"

#include <QByteArray>
#include <QMetaType>

namespace Orvane {
namespace JsApi {

/// Bit access to a byte array, for scripts.
class ORVANE_EXPORT BitArray
{
    Q_GADGET
public:
    BitArray() = default;
    explicit BitArray(const QByteArray &data);

    /// The @p size bits from @p startBit, most significant first; 0 when out of range.
    Q_INVOKABLE qulonglong readNumberMSB(int startBit, int size) const;

private:
    QByteArray m_data;
};

} // namespace JsApi
} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::JsApi::BitArray)
