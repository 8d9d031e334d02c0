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

} // namespace Fcb
} // namespace Orvane

// One line per ASN.1 component, in declaration order: a member of the component's name and a constant property.
// The bit is the component's position in the presence bitmap; decode() reads it with the FCB_READ_* lines.

/// A mandatory component.
#define FCB_MANDATORY(Type, name)                                                                                      \
public:                                                                                                                \
    Type name = {};                                                                                                    \
    static constexpr int name##Bit = -1;                                                                               \
    Q_PROPERTY(Type name MEMBER name CONSTANT)

/// An OPTIONAL component, with its "IsSet" property.
#define FCB_OPTIONAL(Type, name, bit)                                                                                  \
public:                                                                                                                \
    Type name = {};                                                                                                    \
    static constexpr int name##Bit = bit;                                                                              \
    bool name##IsSet() const                                                                                           \
    {                                                                                                                  \
        return isPresent<bit>();                                                                                       \
    }                                                                                                                  \
    Q_PROPERTY(Type name MEMBER name CONSTANT)                                                                         \
    Q_PROPERTY(bool name##IsSet READ name##IsSet)

/// A DEFAULT component: keeps @p value when its bit is clear.
#define FCB_DEFAULT(Type, name, bit, value)                                                                            \
public:                                                                                                                \
    Type name = value;                                                                                                 \
    static constexpr int name##Bit = bit;                                                                              \
    Q_PROPERTY(Type name MEMBER name CONSTANT)
