/*
 * Assembles UIC 918.3 test messages from the inside out by joining fixed-width text fields.
 * Sub-blocks or layout fields become record content, uic9183Record() puts a header before it, and
 * buildUic9183() compresses the joined records behind the outer header and a filler signature.
 * Counts and lengths are decimal ASCII digits.
 */
#include "uic9183builder.h"

namespace Orvane::Test {

namespace {
QByteArray digits(int value, int width)
{
    // Pads with zeros on the left, and cuts a number that is too long on the right: 12345 in width
    // 4 becomes "1234".
    return QByteArray::number(value).rightJustified(width, '0', true);
}

QByteArray padded(const QByteArray &text, int width)
{
    return text.leftJustified(width, ' ', true);
}
} // namespace

QByteArray zlibStream(const QByteArray &data, int level)
{
    // qCompress puts the uncompressed length in front of the zlib stream.
    return qCompress(data, level).mid(4);
}

QByteArray buildUic9183(const Uic9183Message &message)
{
    const int signatureSize = message.signatureSize >= 0 ? message.signatureSize : message.version == 1 ? 50 : 64;
    // A given stream goes out unchanged, which allows data that is not the payload's zlib form;
    // the length field below counts whichever stream was chosen.
    const QByteArray stream = message.stream.isEmpty() ? zlibStream(message.payload) : message.stream;
    QByteArray out = message.messageType + digits(message.version, 2) + padded(message.signerCompanyCode, 4)
        + padded(message.signatureKeyId, 5);
    out += QByteArray(signatureSize, 'S');
    out += digits(stream.size(), 4);
    out += stream;
    return out;
}

QByteArray uic9183Record(const QByteArray &id, int version, const QByteArray &content)
{
    // The 12 is the header itself (6 + 2 + 4), so the 41 bytes of a U_HEAD content give "0053".
    return padded(id, 6) + digits(version, 2) + digits(content.size() + 12, 4) + content;
}

QByteArray uic9183HeadContent(const QByteArray &issuer, const QByteArray &ticketKey, const QByteArray &issuingDateTime,
    char flags, const QByteArray &primaryLanguage, const QByteArray &secondaryLanguage)
{
    return padded(issuer, 4) + padded(ticketKey, 20) + padded(issuingDateTime, 12) + flags + padded(primaryLanguage, 2)
        + padded(secondaryLanguage, 2);
}

QByteArray uic9183LayoutField(int row, int column, int height, int width, const QByteArray &text, int format)
{
    return digits(row, 2) + digits(column, 2) + digits(height, 2) + digits(width, 2) + digits(format, 1)
        + digits(text.size(), 4) + text;
}

QByteArray uic9183LayoutContent(const QByteArray &type, int fieldCount, const QByteArray &fields)
{
    // The count is written as passed and not checked against the fields, so the two can differ on
    // purpose.
    return padded(type, 4) + digits(fieldCount, 4) + fields;
}

QByteArray uic9183BLSubBlock(const QByteArray &id, const QByteArray &content)
{
    // Without truncation, a content of over 9999 bytes widens the length field instead of losing
    // digits.
    return 'S' + id + QByteArray::number(content.size()).rightJustified(4, '0') + content;
}

QByteArray uic9183UTSubBlock(const QByteArray &id, const QByteArray &content)
{
    return id + QByteArray::number(content.size()).rightJustified(3, '0') + content;
}

QByteArray uic9183Rct2Record(const QVector<Uic9183LayoutText> &texts, const QByteArray &standard)
{
    QByteArray fields;
    for (const auto &t : texts) {
        fields += uic9183LayoutField(t.row, t.column, 1, t.text.size(), t.text);
    }
    return uic9183Record("U_TLAY", 1, uic9183LayoutContent(standard, texts.size(), fields));
}

} // namespace Orvane::Test
