/*
 * Views one block of a larger payload in place, as the shared payload and an offset. The
 * constructor keeps the payload only if the header and the length stated there fit inside it; the
 * other methods rely on that, and nextBlock() steps on until a block no longer fits.
 */
#include "uic9183block.h"

#include "uic9183utils.h"

#include <cstring>

using namespace Orvane;

Uic9183Block::Uic9183Block(const QByteArray &payload, int offset)
    : m_offset(offset)
{
    if (offset < 0 || qint64(offset) + HeaderSize > payload.size()) {
        return;
    }
    const int length = Uic9183Utils::readAsciiEncodedNumber(payload, offset + 8, 4);
    // The length includes the header; accepting 0 would make nextBlock() return the same block
    // again.
    if (length >= HeaderSize && qint64(offset) + length <= payload.size()) {
        m_data = payload;
    }
}

bool Uic9183Block::isA(const char *id) const
{
    return !isNull() && std::strncmp(name(), id, 6) == 0;
}

int Uic9183Block::version() const
{
    return isNull() ? 0 : Uic9183Utils::readAsciiEncodedNumber(m_data, m_offset + 6, 2);
}

QString Uic9183Block::contentText() const
{
    return Uic9183Utils::readUtf8String(*this, 0, contentSize());
}

Uic9183Block Uic9183Block::nextBlock() const
{
    if (isNull()) {
        return {};
    }
    return Uic9183Block(m_data, m_offset + size());
}

bool Uic9183Block::operator==(const Uic9183Block &other) const
{
    if (isNull() || other.isNull()) {
        return isNull() == other.isNull();
    }
    const int length = size();
    return length == other.size() && std::memcmp(name(), other.name(), size_t(length)) == 0;
}
