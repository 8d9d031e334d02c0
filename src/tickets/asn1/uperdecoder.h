#pragma once

#include "orvane_export.h"
#include "tickets/asn1/bitarrayview.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QMetaEnum>
#include <QStringList>
#include <QVariant>

#include <bitset>
#include <cstdint>

namespace Orvane {

/// Reads ASN.1 values in unaligned PER (X.691) from a BitArrayView, as far as the flexible-content payload of
/// rail tickets uses them.
///
/// No read fails: an error is recorded (see errorMessage()) and reading goes on with a defined value, so that the
/// caller checks once after the whole value. Bits past the end of the data read as 0.
/// The decoder keeps the view, which does not own its bytes: they must outlive the decoder.
class ORVANE_EXPORT UPERDecoder
{
public:
    explicit UPERDecoder(BitArrayView data);

    /// Current position in bits.
    uint64_t offset() const { return m_offset; }
    void seek(uint64_t offset) { m_offset = offset; }

    bool readBoolean();
    /// INTEGER (min..max); values above max that the bit count allows come back as they are.
    int64_t readConstrainedWholeNumber(int64_t minimum, int64_t maximum);
    /// INTEGER without bounds, up to 8 octets.
    int64_t readUnconstrainedWholeNumber();
    /// A length determinant; a fragment header counts as the whole length.
    int64_t readLengthDeterminant();

    QByteArray readIA5String();
    /// IA5String (SIZE(minimum..maximum)): no length bits when both are equal.
    QByteArray readIA5String(int64_t minimum, int64_t maximum);
    /// @p length characters of 7 bits each.
    QByteArray readIA5StringData(int64_t length);
    /// A zero octet ends the text.
    QString readUtf8String();
    QByteArray readOctetString();

    QList<int> readSequenceOfConstrainedWholeNumber(int64_t minimum, int64_t maximum);
    QList<int> readSequenceOfUnconstrainedWholeNumber();
    QByteArrayList readSequenceOfIA5String();
    QStringList readSequenceOfUtf8String();

    /// The presence bitmap of a SEQUENCE: the first component's bit at position N - 1.
    template <std::size_t N> std::bitset<N> readBitset()
    {
        const auto result = m_data.bitsetAt<N>(m_offset);
        m_offset += N;
        return result;
    }

    /// ENUMERATED without extension marker; an index past the enumerators yields -1 (no error).
    template <typename E> E readEnumerated()
    {
        static const QMetaEnum meta = QMetaEnum::fromType<E>();
        const auto index = readConstrainedWholeNumber(0, meta.keyCount() - 1);
        return static_cast<E>(index < meta.keyCount() ? meta.value(int(index)) : -1);
    }

    /// ENUMERATED with extension marker; only root values are read.
    template <typename E> E readEnumeratedWithExtensionMarker()
    {
        if (readBoolean()) {
            setError("CHOICE with extension marker set not implemented.");
            return static_cast<E>(-1);
        }
        return readEnumerated<E>();
    }

    /// CHOICE with extension marker among structured alternatives in index order; null on error.
    template <typename... Ts> QVariant readChoiceWithExtensionMarker()
    {
        if (readBoolean()) {
            setError("CHOICE with extension marker set not implemented.");
            return {};
        }
        constexpr int count = int(sizeof...(Ts));
        const auto index = readConstrainedWholeNumber(0, count - 1);
        if (index >= count) {
            setError("Invalid CHOICE index.");
            return {};
        }
        if (!enterNested()) {
            return {};
        }
        using Alternative = QVariant (UPERDecoder::*)();
        static constexpr Alternative alternatives[] = { &UPERDecoder::decodeAlternative<Ts>... };
        auto result = (this->*alternatives[index])();
        leaveNested();
        return result;
    }

    /// SEQUENCE OF a type with a default value and a decode(UPERDecoder &) operation.
    template <typename T> QList<T> readSequenceOf()
    {
        const auto count = readLengthDeterminant();
        QList<T> result;
        if (!enterNested()) {
            return result;
        }
        result.reserve(reservation(count));
        for (int64_t i = 0; i < count && takeListElement(); ++i) {
            // Decoded in its place: copying a decoded element would copy every member of it.
            result.push_back(T());
            result.back().decode(*this);
        }
        leaveNested();
        return result;
    }

    /// Records @p message with the current offset; replaces an earlier error, unless decoding was stopped.
    void setError(const char *message);
    bool hasError() const { return !m_error.isEmpty(); }
    QByteArray errorMessage() const { return m_error; }

    /// Bounds on the work one payload can cause: nested lists and CHOICEs, list elements in all and past the end.
    static constexpr int MaximumNestingDepth = 32;
    static constexpr int64_t MaximumListElements = 100000;
    static constexpr int64_t MaximumListElementsPastEnd = 1000;

private:
    template <typename T> QVariant decodeAlternative()
    {
        // Decoded inside the variant, which holds a default value of the alternative first.
        QVariant result(qMetaTypeId<T>(), nullptr);
        static_cast<T *>(result.data())->decode(*this);
        return result;
    }

    /// SEQUENCE OF elements without nesting of their own: the count, then each element from @p readElement.
    template <typename List, typename ReadElement> List readList(ReadElement readElement);
    bool enterNested();
    void leaveNested() { --m_depth; }
    bool takeListElement();
    int reservation(int64_t count) const;
    void stop(const char *message);

    BitArrayView m_data;
    uint64_t m_offset = 0;
    QByteArray m_error;
    int m_depth = 0;
    int64_t m_listElements = 0;
    int64_t m_pastEndElements = 0;
    // Once a bound is hit, lists and CHOICEs read nothing more and the error that says why stays.
    bool m_stopped = false;
};

} // namespace Orvane
