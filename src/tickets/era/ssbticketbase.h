#pragma once

#include "orvane_export.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace Orvane {

/// Common reader of the ERA SSB ticket versions: bit fields and 6-bit character strings.
///
/// Bit 0 is the most significant bit of the first byte. Holds the payload as an implicitly shared byte array,
/// empty when the ticket is invalid.
class ORVANE_EXPORT SSBTicketBase
{
    Q_GADGET
public:
    /// The unsigned value of @p length bits at bit @p start, most significant first; 0 (and a warning) when the
    /// read does not fit the payload.
    Q_INVOKABLE qulonglong readNumber(int start, int length) const;
    /// @p length characters of the base code (digits, then capital letters) from bit @p start; 6-bit values
    /// from 36 up give no character.
    Q_INVOKABLE QString readString(int start, int length) const;

protected:
    SSBTicketBase();
    SSBTicketBase(const SSBTicketBase &);
    SSBTicketBase &operator=(const SSBTicketBase &);
    ~SSBTicketBase();

    /// @p length characters of the version 3 code (value + 32, from the blank to the underscore) from bit
    /// @p start, blanks kept.
    QString readCharacters(int start, int length) const;
    /// Warns that the data handed to a constructor makes no ticket of its class.
    static void warnInvalidData();

    QByteArray m_data;

private:
    qulonglong readBits(qint64 start, int length) const;
};

} // namespace Orvane
