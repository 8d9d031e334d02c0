/*
 * Parses nested BER elements and writes BER lengths. An element is a position in a byte array plus
 * an exclusive end of the range it may use; its sizes are recomputed from the bytes on each call.
 * A parent hands its content range to the first child and each sibling passes the same end on, so
 * a walk stays inside the parent. An element that fails validation on construction is reset to an
 * empty state.
 */
#include "berelement.h"

#include <QIODevice>

#include <algorithm>

using namespace Orvane::BER;

enum : uint8_t { IndefiniteLength = 0x80 };

Element::Element() = default;

Element::Element(const QByteArray &data, int offset, int size)
    : m_data(data)
    , m_offset(offset)
{
    if (size < 0) {
        m_end = data.size();
    } else {
        // Added in 64 bits, as offset + size could overflow an int.
        m_end = int(std::min<int64_t>(data.size(), int64_t(offset) + size));
    }
    if (!isValid()) {
        m_data.clear();
        m_offset = -1;
        m_end = -1;
    }
}

bool Element::isValid() const
{
    // The order matters: each size is computed only after the bytes before it are known to lie in
    // range.
    if (m_offset < 0 || m_end < 1 || int64_t(m_offset) + 2 > m_end || m_end > m_data.size()) {
        return false;
    }
    const auto t = typeSize();
    if (t < 1 || t > 3 || m_offset + t >= m_end) {
        return false;
    }
    const auto l = lengthSize();
    if (l < 1 || l > 3 || m_offset + t + l > m_end) {
        return false;
    }
    const auto c = contentSize();
    return c >= 0 && int64_t(m_offset) + t + l + c <= m_end;
}

int Element::typeSize() const
{
    if (m_offset < 0 || m_offset >= m_end) {
        return 0;
    }
    const auto data = reinterpret_cast<const uint8_t *>(m_data.constData());
    // Low five bits all set announce a longer type, which runs to the first byte with a clear top
    // bit: 0x7F 0x85 0x01 is three bytes.
    if ((data[m_offset] & 0x1f) != 0x1f) {
        return 1;
    }
    for (int i = m_offset + 1; i < m_end; ++i) {
        if ((data[i] & 0x80) == 0) {
            return i - m_offset + 1;
        }
    }
    return 0;
}

int Element::lengthSize() const
{
    const auto t = typeSize();
    if (t < 1 || m_offset + t >= m_end) {
        return 0;
    }
    const auto len = uint8_t(m_data.at(m_offset + t));
    return len <= IndefiniteLength ? 1 : 1 + (len & 0x7f);
}

bool Element::isIndefinite() const
{
    const auto t = typeSize();
    return t > 0 && m_offset + t < m_end && uint8_t(m_data.at(m_offset + t)) == IndefiniteLength;
}

int Element::contentSize() const
{
    const auto t = typeSize();
    const auto l = lengthSize();
    if (t < 1 || l < 1 || l > 3 || m_offset + t + l > m_end) {
        return -1;
    }
    const auto data = reinterpret_cast<const uint8_t *>(m_data.constData());
    const auto first = data[m_offset + t];
    if (first < IndefiniteLength) {
        return first;
    }
    const auto begin = m_offset + t + l;
    if (first == IndefiniteLength) {
        // A plain search: a zero pair inside nested content ends the element early.
        for (int i = begin; i < m_end && i + 1 < m_data.size(); ++i) {
            if (data[i] == 0 && data[i + 1] == 0) {
                return i - begin;
            }
        }
        return -1;
    }
    // At most two size bytes are left here, so the shift cannot overflow; 0x82 0x01 0x2C gives
    // 300.
    int size = 0;
    for (int i = m_offset + t + 1; i < begin; ++i) {
        size = (size << 8) | data[i];
    }
    return size;
}

uint32_t Element::type() const
{
    const auto t = typeSize();
    uint32_t result = 0;
    for (int i = 0; i < t; ++i) {
        result = (result << 8) | uint8_t(m_data.at(m_offset + i));
    }
    return result;
}

int Element::size() const
{
    const auto c = contentSize();
    if (c < 0) {
        return 0;
    }
    // The two zero bytes that close an indefinite length belong to the element, or next() would
    // start on them.
    return typeSize() + lengthSize() + c + (isIndefinite() ? 2 : 0);
}

const uint8_t *Element::rawData() const
{
    return m_offset < 0 ? nullptr : reinterpret_cast<const uint8_t *>(m_data.constData()) + m_offset;
}

int Element::contentOffset() const
{
    return m_offset < 0 ? -1 : m_offset + typeSize() + lengthSize();
}

const uint8_t *Element::contentData() const
{
    return m_offset < 0 ? nullptr : reinterpret_cast<const uint8_t *>(m_data.constData()) + contentOffset();
}

Element Element::first() const
{
    if (m_offset < 0) {
        return {};
    }
    // A content size of -1 has to become 0, as the constructor takes a negative size to mean
    // everything up to the end of the data.
    return Element(m_data, contentOffset(), std::max(0, contentSize()));
}

Element Element::next() const
{
    if (m_offset < 0) {
        return {};
    }
    const auto start = m_offset + size();
    if (start <= m_offset || start >= m_end) {
        return {};
    }
    return Element(m_data, start, m_end - start);
}

// Looks at direct children only and stops at the first one that does not parse, so matches behind
// it are not found.
Element Element::find(uint32_t type) const
{
    for (auto child = first(); child.isValid(); child = child.next()) {
        if (child.type() == type) {
            return child;
        }
    }
    return {};
}

void Element::writeSize(QIODevice *out, int size)
{
    if (size < 128) {
        out->putChar(char(std::max(0, size)));
        return;
    }
    const auto value = uint32_t(size);
    int n = 1;
    // The limit of 4 also keeps the shift below 32 bits; a size of 300 needs n = 2 and is written
    // as 0x82 0x01 0x2C.
    while (n < 4 && (value >> (8 * n)) != 0) {
        ++n;
    }
    out->putChar(char(0x80 + n));
    for (int i = n - 1; i >= 0; --i) {
        out->putChar(char((value >> (8 * i)) & 0xff));
    }
}
