/*
 * Gives scripts bounds-checked reads of numbers that start at any bit of a byte array.
 */
#include "bitarray.h"

#include "tickets/asn1/bitarrayview.h"

using namespace Orvane;

JsApi::BitArray::BitArray(const QByteArray &data)
    : m_data(data)
{ }

qulonglong JsApi::BitArray::readNumberMSB(int startBit, int size) const
{
    const BitArrayView view(m_data.constData(), uint64_t(m_data.size()));
    // Widening to 64 bits keeps the sum from overflowing int. With 16 bits of data, start 12 and
    // size 4 pass, while size 5 gives 0.
    if (startBit < 0 || size <= 0 || size > 64 || uint64_t(startBit) + uint64_t(size) > view.size()) {
        return 0;
    }
    return view.valueAtMSB(uint64_t(startBit), uint64_t(size));
}

#include "moc_bitarray.cpp"
