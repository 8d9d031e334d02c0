// The component lines of the flexible-content types: one line per ASN.1 component, in declaration order, a member of
// the component's name and a constant property. The bit is the component's position in the presence bitmap;
// decode() reads it with the FCB_READ_* lines. The lines keep the access of the section they stand in.
//
// Each FCB header includes this file after all its other includes and undefines the macros at its end, so it has no
// include guard: every header sees them afresh and nothing leaks to whoever includes it.

#include "tickets/fcb/fcbsequence.h"

/// A mandatory component.
#define ORVANE_FCB_MANDATORY(Type, name)                                                                               \
    Type name                                                                                                          \
        = Orvane::Fcb::Internal::mandatoryComponent<std::remove_cv_t<std::remove_pointer_t<decltype(this)>>, Type>();  \
    static constexpr int name##Bit = -1;                                                                               \
    Q_PROPERTY(Type name MEMBER name CONSTANT)

// Declares the component's bit once and checks, when the type is complete, that the bit lies in the bitmap and that
// the bitmap has no bit without a component.
#define ORVANE_FCB_PRESENCE_BIT(bit)                                                                                   \
    void presenceBit(Orvane::Fcb::PresenceBit<bit>) const                                                              \
    {                                                                                                                  \
        using Self = std::remove_cv_t<std::remove_pointer_t<decltype(this)>>;                                          \
        static_assert(                                                                                                 \
            bit >= 0 && bit < int(Orvane::Fcb::presenceBitCount<Self>()), "presence bit outside the bitmap");          \
        static_assert(Orvane::Fcb::presenceBitsDense<Self>(), "a presence bit without a component");                   \
    }

/// An OPTIONAL component, with its "IsSet" property.
#define ORVANE_FCB_OPTIONAL(Type, name, bit)                                                                           \
    Type name = {};                                                                                                    \
    static constexpr int name##Bit = bit;                                                                              \
    bool name##IsSet() const                                                                                           \
    {                                                                                                                  \
        return isPresent<bit>();                                                                                       \
    }                                                                                                                  \
    Q_PROPERTY(Type name MEMBER name CONSTANT)                                                                         \
    Q_PROPERTY(bool name##IsSet READ name##IsSet)                                                                      \
    ORVANE_FCB_PRESENCE_BIT(bit)

/// A DEFAULT component: keeps @p value when its bit is clear.
#define ORVANE_FCB_DEFAULT(Type, name, bit, value)                                                                     \
    Type name = value;                                                                                                 \
    static constexpr int name##Bit = bit;                                                                              \
    ORVANE_FCB_PRESENCE_BIT(bit)                                                                                       \
    Q_PROPERTY(Type name MEMBER name CONSTANT)
