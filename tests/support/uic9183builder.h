#pragma once

#include <QByteArray>
#include <QVector>

namespace Orvane::Test {

/// A UIC 918.3 message: outer header, a signature of filler bytes and a zlib stream of the payload.
struct Uic9183Message
{
    QByteArray messageType = "#UT";
    /// Written as two digits.
    int version = 1;
    QByteArray signerCompanyCode = "1080";
    QByteArray signatureKeyId = "00001";
    /// Signature length; 50 for version 1 and 64 otherwise when negative.
    int signatureSize = -1;
    /// The record blocks, compressed into the message.
    QByteArray payload;
    /// Used as the compressed part instead of the payload's zlib stream when not empty.
    QByteArray stream;
};

/// The raw zlib stream (header 78 9C) of @p data.
QByteArray zlibStream(const QByteArray &data, int level = -1);

/// Lays out @p message, with its compressed length field filled in.
QByteArray buildUic9183(const Uic9183Message &message);

/// A record block: id, two-digit version, four-digit length including the 12-byte header, content.
QByteArray uic9183Record(const QByteArray &id, int version, const QByteArray &content);

/// The 41 content bytes of a U_HEAD record; @p issuingDateTime as "ddMMyyyyhhmm".
QByteArray uic9183HeadContent(const QByteArray &issuer = "1080", const QByteArray &ticketKey = "ABC123",
    const QByteArray &issuingDateTime = "311220231545", char flags = '0', const QByteArray &primaryLanguage = "DE",
    const QByteArray &secondaryLanguage = "EN");

/// One U_TLAY field: row, column, height, width, format and text length, then the text.
QByteArray uic9183LayoutField(int row, int column, int height, int width, const QByteArray &text, int format = 0);

/// The content of a U_TLAY record: the layout standard, a field count and the fields as given.
QByteArray uic9183LayoutContent(const QByteArray &type, int fieldCount, const QByteArray &fields);

/// An "S" sub-block of a 0080BL record: 'S', the three-character id, the four-digit content length, the content.
QByteArray uic9183BLSubBlock(const QByteArray &id, const QByteArray &content);

/// A sub-block of a 1154UT record: the two-character id, the three-digit content length, the content.
QByteArray uic9183UTSubBlock(const QByteArray &id, const QByteArray &content);

/// One text of an RCT2 layout, a line high and as wide as the text.
struct Uic9183LayoutText
{
    int row;
    int column;
    QByteArray text;
};

/// A U_TLAY record of version 1 in the layout standard @p standard with one field per text.
QByteArray uic9183Rct2Record(const QVector<Uic9183LayoutText> &texts, const QByteArray &standard = "RCT2");

} // namespace Orvane::Test
