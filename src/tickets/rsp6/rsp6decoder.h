#pragma once

#include "orvane_export.h"

#include <QByteArray>

namespace Orvane {

/// Decodes the RSA-enciphered payload of British RSP-6 rail tickets.
namespace Rsp6Decoder {
/// The plain ticket bytes of the ticket text @p data, using its issuer's public keys from the built-in
/// resources; an empty array when the text is no RSP-6 ticket or no key decrypts it.
ORVANE_EXPORT QByteArray decode(const QByteArray &data);
} // namespace Rsp6Decoder

} // namespace Orvane
