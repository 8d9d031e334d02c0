#pragma once

#include "tickets/asn1/uperdecoder.h"
#include "tickets/fcb/fcbenums.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <bitset>
#include <type_traits>
#include <utility>

namespace Orvane {
namespace Fcb {

/// Base of a SEQUENCE type: its presence bitmap of N bits, one per OPTIONAL and DEFAULT component.
template <std::size_t N, bool Extensible> class SequenceBase
{
protected:
    /// Reads the extension bit (when the type has an extension marker) and the presence bitmap.
    void readPresence(UPERDecoder &decoder)
    {
        if constexpr (Extensible) {
            if (decoder.readBoolean()) {
                // Extension additions are not read: every OPTIONAL and DEFAULT component counts as absent.
                decoder.setError("SEQUENCE with extension marker set not implemented.");
                return;
            }
        }
        m_presence = decoder.readBitset<N>();
    }

    /// Whether the component at @p Bit of the bitmap is there; a mandatory component (-1) always is.
    template <int Bit> bool isPresent() const
    {
        static_assert(Bit < int(N), "presence bit outside the bitmap");
        if constexpr (Bit < 0) {
            return true;
        } else {
            return m_presence[Bit];
        }
    }

    std::bitset<N> m_presence;
};

/// A SEQUENCE without extension marker.
template <std::size_t N> using Sequence = SequenceBase<N, false>;
/// A SEQUENCE with extension marker.
template <std::size_t N> using ExtensibleSequence = SequenceBase<N, true>;

/// The tag of one bit of a presence bitmap. Each OPTIONAL and DEFAULT component declares an overload of
/// presenceBit() for its bit: two components of one bit do not compile, and every bit can be looked up.
template <int Bit> struct PresenceBit
{
};

namespace Internal {
template <typename T, int Bit, typename = void> struct HasPresenceBit : std::false_type
{
};
template <typename T, int Bit>
struct HasPresenceBit<T, Bit, std::void_t<decltype(std::declval<const T &>().presenceBit(PresenceBit<Bit>()))>>
    : std::true_type
{
};

template <typename T, std::size_t... Bits> constexpr bool hasPresenceBits(std::index_sequence<Bits...>)
{
    return (HasPresenceBit<T, int(Bits)>::value && ...);
}

template <std::size_t N, bool Extensible> constexpr std::size_t presenceBitCount(const SequenceBase<N, Extensible> *)
{
    return N;
}
} // namespace Internal

/// The size of the presence bitmap of the SEQUENCE type @p T.
template <typename T> constexpr std::size_t presenceBitCount()
{
    return Internal::presenceBitCount(static_cast<const T *>(nullptr));
}

/// Whether every bit of the presence bitmap of @p T belongs to one of its components. With each bit
/// declared once and in range, this makes the bits dense and unique.
template <typename T> constexpr bool presenceBitsDense()
{
    return Internal::hasPresenceBits<T>(std::make_index_sequence<presenceBitCount<T>()>());
}

namespace Internal {
/// The start value of a mandatory component of @p T, which checks the bitmap once @p T is complete: a type
/// with mandatory components only has no bits to declare, so its bitmap must be empty.
template <typename T, typename V> V mandatoryComponent()
{
    static_assert(presenceBitsDense<T>(), "a presence bit without a component");
    return V {};
}
} // namespace Internal

} // namespace Fcb
} // namespace Orvane
