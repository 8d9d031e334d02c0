#pragma once

#include "cvcertificate.h"
#include "rsamessagerecovery.h"

#include "tickets/asn1/berelement.h"

#include <QByteArray>

namespace Orvane {

/// The message recovered from the content of @p signature under the public key of @p key; empty when it does
/// not recover.
inline QByteArray recoverSignedMessage(const CvCertificate &key, const BER::Element &signature)
{
    RsaMessageRecovery rsa;
    const auto n = key.modulus();
    const auto e = key.exponent();
    rsa.setKey(reinterpret_cast<const uint8_t *>(n.constData()), uint16_t(n.size()),
        reinterpret_cast<const uint8_t *>(e.constData()), uint16_t(e.size()));
    rsa.recover(signature.contentData(), uint16_t(signature.contentSize()));
    return rsa.output();
}

} // namespace Orvane
