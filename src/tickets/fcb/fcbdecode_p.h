#pragma once

#include "tickets/fcb/fcbsequence.h"

// One line per component inside decode(UPERDecoder &decoder), in declaration order. Each reads its component only
// when the presence bit declared with it is set (a mandatory component always); the bits of a bitmap come from
// readPresence(decoder), the first line of every SEQUENCE decode.

#define FCB_READ(name, ...)                                                                                            \
    do {                                                                                                               \
        if (isPresent<name##Bit>()) {                                                                                  \
            name = __VA_ARGS__;                                                                                        \
        }                                                                                                              \
    } while (false)

/// INTEGER without bounds; the member keeps the low 32 bits.
#define FCB_READ_INTEGER(name) FCB_READ(name, int(decoder.readUnconstrainedWholeNumber()))
/// INTEGER (min..max).
#define FCB_READ_INTEGER_RANGE(name, min, max) FCB_READ(name, int(decoder.readConstrainedWholeNumber(min, max)))
#define FCB_READ_BOOLEAN(name) FCB_READ(name, decoder.readBoolean())
#define FCB_READ_IA5(name) FCB_READ(name, decoder.readIA5String())
/// IA5String (SIZE(min..max)).
#define FCB_READ_IA5_SIZE(name, min, max) FCB_READ(name, decoder.readIA5String(min, max))
#define FCB_READ_UTF8(name) FCB_READ(name, decoder.readUtf8String())
#define FCB_READ_OCTETS(name) FCB_READ(name, decoder.readOctetString())
/// ENUMERATED without extension marker.
#define FCB_READ_ENUM(name) FCB_READ(name, decoder.readEnumerated<decltype(name)>())
/// ENUMERATED with extension marker.
#define FCB_READ_ENUM_EXT(name) FCB_READ(name, decoder.readEnumeratedWithExtensionMarker<decltype(name)>())
/// A SEQUENCE type, decoded on the member.
#define FCB_READ_NESTED(name)                                                                                          \
    do {                                                                                                               \
        if (isPresent<name##Bit>()) {                                                                                  \
            name.decode(decoder);                                                                                      \
        }                                                                                                              \
    } while (false)
/// A CHOICE type among the alternatives in index order, into a QVariant member.
#define FCB_READ_CHOICE(name, ...) FCB_READ(name, decoder.readChoiceWithExtensionMarker<__VA_ARGS__>())
/// SEQUENCE OF INTEGER without bounds.
#define FCB_READ_INTEGER_LIST(name) FCB_READ(name, decoder.readSequenceOfUnconstrainedWholeNumber())
/// SEQUENCE OF INTEGER (min..max).
#define FCB_READ_INTEGER_RANGE_LIST(name, min, max)                                                                    \
    FCB_READ(name, decoder.readSequenceOfConstrainedWholeNumber(min, max))
#define FCB_READ_IA5_LIST(name) FCB_READ(name, decoder.readSequenceOfIA5String())
#define FCB_READ_UTF8_LIST(name) FCB_READ(name, decoder.readSequenceOfUtf8String())
/// SEQUENCE OF a SEQUENCE or CHOICE type.
#define FCB_READ_LIST(name) FCB_READ(name, decoder.readSequenceOf<decltype(name)::value_type>())

namespace Orvane {
namespace Fcb {
/// Registers the types and lists of them with the meta-type system under their qualified names, so that properties
/// of these types can be read and found by name before any value of them was made.
template <typename... Ts> bool registerMetaTypes()
{
    (qRegisterMetaType<Ts>(), ...);
    (qRegisterMetaType<QList<Ts>>(), ...);
    return true;
}
} // namespace Fcb
} // namespace Orvane
