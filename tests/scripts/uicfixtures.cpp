/*
 * Builds the bytes that ticket fixtures put into UIC barcodes. layoutRecord(), bl0080() and
 * flexRecord() each return one finished record, uicMessage() appends such records to a U_HEAD and
 * wraps them into a message, and aztecPng() can draw that as an image.
 */
#include "uicfixtures.h"

#include "support/barcoderenderer.h"

namespace Orvane::Test {

QByteArray uicMessage(const QByteArray &issuer, const QList<QByteArray> &records, const QByteArray &key)
{
    Uic9183Message message;
    // Forces exactly four characters: "80" becomes "0080", and a longer code keeps its last four.
    message.signerCompanyCode = issuer.right(4).rightJustified(4, '0');
    message.payload = uic9183Record("U_HEAD", 1, uic9183HeadContent(issuer, key, "010520261000"));
    for (const auto &record : records) {
        message.payload += record;
    }
    return buildUic9183(message);
}

QByteArray layoutRecord(const QByteArray &type, const QList<LayoutText> &texts)
{
    QByteArray fields;
    for (const auto &t : texts) {
        // The width is counted in characters, not UTF-8 bytes: "Köln" takes 4, although it has 5
        // bytes.
        fields += uic9183LayoutField(t.row, t.column, 1, QString::fromUtf8(t.text).size(), t.text);
    }
    return uic9183Record("U_TLAY", 1, uic9183LayoutContent(type, texts.size(), fields));
}

QByteArray bl0080(const QList<BlSubBlock> &subBlocks, const QByteArray &validFrom, const QByteArray &validTo)
{
    // The fields follow each other without separators, so both dates must have their full eight
    // digits.
    QByteArray content = "xx1" + validFrom + validTo + "SER0000001" + "yy";
    for (const auto &sub : subBlocks) {
        content += uic9183BLSubBlock(sub.id, sub.content);
    }
    return uic9183Record("0080BL", 3, content);
}

QByteArray flexRecord(const std::vector<FcbDocument> &documents)
{
    FcbTicket ticket;
    ticket.issuingYear = 2026;
    // Day 121 of 2026 is 1 May (31 + 28 + 31 + 30 = 120 days before it), and 600 minutes are
    // 10:00, as in the U_HEAD above.
    ticket.issuingDay = 121;
    ticket.issuingTime = 600;
    ticket.documents = documents;
    return uic9183Record("U_FLEX", 13, fcbContent(ticket));
}

std::vector<FcbDocument> openTicket(int from, int to, const QString &fromName, const QString &toName)
{
    FcbOpenTicket open;
    open.fromStationNum = from;
    open.toStationNum = to;
    open.fromName = fromName;
    open.toName = toName;
    open.validFromDay = 14;
    open.tariffs = { { QStringLiteral("Standard"), {}, -1, {} } };
    return { fcbDocument(open) };
}

QByteArray aztecPng(const QByteArray &payload)
{
    return toPng(renderBarcode(payload, BarcodeSymbology::Aztec, BarcodeEncoding::Binary, 3));
}

} // namespace Orvane::Test
