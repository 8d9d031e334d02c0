#pragma once

#include "orvane_export.h"

#include <QByteArray>

#include <cstdint>

class QIODevice;

namespace Orvane {
namespace BER {

/// View of one BER tag-length-value element inside a byte array.
///
/// Covers what VDV data needs: tags of one to three bytes, definite lengths of up to two length bytes and the
/// indefinite form. The view shares the array, so it keeps the bytes alive. Accessors other than isValid() are
/// meant for valid elements; on an invalid one they give 0, null or invalid elements.
class ORVANE_EXPORT Element
{
public:
    /// An invalid element.
    Element();
    /// The element at @p offset, lying within @p size bytes from there (to the end of the data when negative).
    Element(const QByteArray &data, int offset, int size = -1);

    bool isValid() const;

    /// Number of tag bytes; 0 when the tag does not end within the element's range.
    int typeSize() const;
    /// Number of length bytes, the first one included.
    int lengthSize() const;
    /// Length of the content; -1 for an indefinite length without an end marker.
    int contentSize() const;
    /// All tag bytes read big-endian, class and constructed bits included.
    uint32_t type() const;
    /// The whole element, the end marker of the indefinite form included.
    int size() const;

    const uint8_t *rawData() const;
    /// Position of the first content byte in the array.
    int contentOffset() const;
    const uint8_t *contentData() const;

    /// The first child of a constructed element.
    Element first() const;
    /// The sibling right behind this element, within what is left of this element's range.
    Element next() const;
    /// The first child of type @p type, or an invalid element.
    Element find(uint32_t type) const;

    /// Writes @p size as a definite BER length.
    static void writeSize(QIODevice *out, int size);

private:
    bool isIndefinite() const;

    QByteArray m_data;
    int m_offset = -1;
    int m_end = -1;
};

} // namespace BER
} // namespace Orvane
