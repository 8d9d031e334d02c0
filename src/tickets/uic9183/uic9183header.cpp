/*
 * Checks the fixed start of a UIC 918.3 message and reads its fields by offset. The signature
 * length decides where the zlib stream starts, so signatureSize() looks for the stream's first two
 * bytes instead of relying on the version alone. The constructor uses the same probe as its last
 * test, and a message that fails it is not kept.
 */
#include "uic9183header.h"

#include "uic9183utils.h"

#include "datamodel/logging.h"

#include <cstring>

using namespace Orvane;

namespace {
// Signature, 18 further bytes and the two zlib header bytes: 50 + 18 + 2 = 70 here and 64 + 18 + 2
// = 84 for version 2.
constexpr int MinimumSizeV1 = 70;
constexpr int MinimumSizeV2 = 84;
// Type 3, version 2, signer 4 and key id 5 characters, 14 in all.
constexpr int PrefixSize = 14;

bool isZlibHeader(const QByteArray &data, int offset)
{
    if (offset < 0 || offset + 2 > data.size()) {
        return false;
    }
    const auto first = uint8_t(data[offset]);
    const auto second = uint8_t(data[offset + 1]);
    // Only these two second bytes are accepted, so a zlib stream written with another compression
    // level marker is refused.
    return first == 0x78 && (second == 0x9C || second == 0xDA);
}
} // namespace

Uic9183Header::Uic9183Header(const QByteArray &message)
{
    if (message.size() < MinimumSizeV1 || !(message.startsWith("#UT") || message.startsWith("OTI"))) {
        return;
    }
    const int version = Uic9183Utils::readAsciiEncodedNumber(message, 3, 2);
    if ((version != 1 && version != 2) || (version == 2 && message.size() < MinimumSizeV2)) {
        return;
    }
    // Has to be set before the probe, because compressedMessageOffset() reads the version and the
    // signature size from m_data.
    m_data = message;
    if (!isZlibHeader(m_data, compressedMessageOffset())) {
        qCWarning(logCategory) << "UIC 918-3 payload has wrong zlib header.";
        m_data.clear();
    }
}

QString Uic9183Header::messageType() const
{
    return Uic9183Utils::readUtf8String(m_data, 0, 3);
}

int Uic9183Header::version() const
{
    return Uic9183Utils::readAsciiEncodedNumber(m_data, 3, 2);
}

int Uic9183Header::signerCompanyCodeNumeric() const
{
    return Uic9183Utils::readAsciiEncodedNumber(m_data, 5, 4);
}

QString Uic9183Header::signerCompanyCode() const
{
    return Uic9183Utils::readUtf8String(m_data, 5, 4);
}

QString Uic9183Header::signatureKeyId() const
{
    return Uic9183Utils::readUtf8String(m_data, 9, 5);
}

int Uic9183Header::signatureSize() const
{
    switch (version()) {
    case 1:
        return 50;
    case 2:
        // Version 2 means a 64-byte signature, but some issuers keep the 50 bytes of version 1.
        if (isZlibHeader(m_data, 64 + 18)) {
            return 64;
        }
        // Tried only after offset 82 has failed; here the stream starts at 50 + 18 = 68.
        if (isZlibHeader(m_data, 50 + 18)) {
            return 50;
        }
        // With no stream at either place the constructor's probe at 82 fails again and the message
        // is rejected.
        return 64;
    }
    return 0;
}

int Uic9183Header::compressedMessageSize() const
{
    return Uic9183Utils::readAsciiEncodedNumber(m_data, signatureSize() + PrefixSize, 4);
}

int Uic9183Header::compressedMessageOffset() const
{
    // The 14 prefix bytes and the 4 digits of the length field surround the signature, hence 18.
    return signatureSize() + 18;
}

bool Uic9183Header::operator==(const Uic9183Header &other) const
{
    // Both messages hold at least 70 bytes once valid, so comparing 14 stays inside them.
    return isValid() && other.isValid() && std::memcmp(m_data.constData(), other.m_data.constData(), PrefixSize) == 0;
}
