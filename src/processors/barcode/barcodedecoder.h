#pragma once

#include "orvane_export.h"

#include <QFlags>
#include <QVariant>

#include <array>
#include <unordered_map>

class QImage;

namespace Orvane {

/// Finds and decodes one barcode in an image, caching every attempt per image.
///
/// The cache is keyed by QImage::cacheKey(), so asking again for the same image (as bytes, as text,
/// from several extractors) costs a hash lookup. A decoder belongs to one thread.
class ORVANE_EXPORT BarcodeDecoder
{
public:
    BarcodeDecoder();
    ~BarcodeDecoder();
    BarcodeDecoder(const BarcodeDecoder &) = delete;
    BarcodeDecoder &operator=(const BarcodeDecoder &) = delete;

    enum BarcodeType {
        Aztec = 1,
        QRCode = 2,
        PDF417 = 4,
        DataMatrix = 8,
        Code39 = 16,
        Code93 = 32,
        Code128 = 64,
        AnyBarcode = 127,
        /// The image is a whole picture rather than one cropped to the barcode.
        WholeImage = 128,
    };
    Q_DECLARE_FLAGS(BarcodeTypes, BarcodeType)

    /// What the cache knows of one image.
    struct Result
    {
        enum ContentKind {
            ByteArray = 1,
            String = 2,
        };

        BarcodeTypes foundTypes;
        BarcodeTypes failedTypes;
        /// Content kinds (ContentKind flags) of the most recently decoded content.
        int contentKinds = 0;
        /// The most recently decoded content: QByteArray with ByteArray kind, else QString.
        QVariant content;

        /// Content of a barcode found for one symbology; kept per type so that an image decoded
        /// for two different types answers each with its own content.
        struct Found
        {
            int contentKinds = 0;
            QVariant content;
            quint32 sequence = 0;
        };
        std::array<Found, 7> perType;
        quint32 sequence = 0;

        /// The most recently found entry among @p types, or nullptr.
        const Found *lookup(BarcodeTypes types) const;
    };

    /// The barcode's bytes, or empty when none of @p types was found or its content is not meant as bytes.
    QByteArray decodeBinary(const QImage &image, BarcodeTypes types = AnyBarcode) const;
    /// The barcode's text, or empty when none of @p types was found or its content is not meant as text.
    QString decodeString(const QImage &image, BarcodeTypes types = AnyBarcode) const;
    /// Forgets every image seen so far.
    void clearCache();

    /// @p types if an image of this size may hold a barcode, else none.
    static BarcodeTypes isPlausibleSize(int width, int height, BarcodeTypes types);
    /// The subset of @p types whose symbols fit the image's aspect ratio.
    static BarcodeTypes isPlausibleAspectRatio(int width, int height, BarcodeTypes types);
    /// Both plausibility tests combined.
    static BarcodeTypes maybeBarcode(int width, int height, BarcodeTypes types = AnyBarcode);

    /// Decodes into @p result unless it already answers for @p types or they all failed before.
    void decodeIfNeeded(const QImage &image, BarcodeTypes types, Result &result) const;

private:
    void decodeZxing(const QImage &image, BarcodeTypes types, Result &result) const;
    const Result::Found *decode(const QImage &image, BarcodeTypes types) const;

    mutable std::unordered_map<qint64, Result> m_cache;
};

} // namespace Orvane

Q_DECLARE_OPERATORS_FOR_FLAGS(Orvane::BarcodeDecoder::BarcodeTypes)
