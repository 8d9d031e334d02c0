// The field getters of the SSB ticket classes, one line per field. Each version header includes this file and
// undefines the macros at its end, so it has no include guard: every version header sees them afresh and nothing
// leaks to whoever includes it.

#define ORVANE_SSB_NUMBER(name, start, length)                                                                         \
public:                                                                                                                \
    inline int name() const                                                                                            \
    {                                                                                                                  \
        return int(readNumber(start, length));                                                                         \
    }                                                                                                                  \
    Q_PROPERTY(int name READ name)

// For fields too wide for the int that ORVANE_SSB_NUMBER casts to. A 40-bit reservationReference
// reaches 1099511627775, far above the int maximum of 2147483647, and the cast would lose its
// upper bits. The base reader refuses more than 63 bits, which is the limit for a length given
// here.
#define ORVANE_SSB_LONG_NUMBER(name, start, length)                                                                    \
public:                                                                                                                \
    inline qulonglong name() const                                                                                     \
    {                                                                                                                  \
        return readNumber(start, length);                                                                              \
    }                                                                                                                  \
    Q_PROPERTY(qulonglong name READ name)

// The third argument counts characters of six bits, not bits: viaStations of version 2 starts at
// 319 with 5 characters, so it ends before bit 349, where railwayCarrierCode begins. Values 10 and
// 35 give "A" and "Z"; values from 36 up are skipped, so the result can be shorter than the count.
#define ORVANE_SSB_STRING(name, start, characters)                                                                     \
public:                                                                                                                \
    inline QString name() const                                                                                        \
    {                                                                                                                  \
        return readString(start, characters);                                                                          \
    }                                                                                                                  \
    Q_PROPERTY(QString name READ name)

// Also six bits per character, but in the version 3 code, so it cannot be swapped with
// ORVANE_SSB_STRING: value 33 is "A" here and "X" there. Nothing is skipped, so the text keeps its
// full width and padding: tcn takes 14 * 6 = 84 bits from 48 and ends right before yearOfIssue at
// 132.
#define ORVANE_SSB_CHARACTERS(name, start, characters)                                                                 \
public:                                                                                                                \
    inline QString name() const                                                                                        \
    {                                                                                                                  \
        return readCharacters(start, characters);                                                                      \
    }                                                                                                                  \
    Q_PROPERTY(QString name READ name)
