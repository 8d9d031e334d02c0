/*
 * Assembles wallet passes in memory: small helpers build the JSON objects for fields, barcodes and
 * the pass itself, and buildPkPass packs the serialized result into a ZIP archive with an icon and
 * the caller's members. A caller nests the field and barcode objects in the style content or the
 * pass object before packing.
 */
#include "pkpassbuilder.h"

#include "platform/zupacker/zupackerzip.h"

#include <QBuffer>
#include <QJsonDocument>

using namespace Orvane;

QByteArray Test::buildPkPass(const QByteArray &passJson, const QMap<QString, QByteArray> &members)
{
    QByteArray out;
    QBuffer buffer(&out);
    ZuPackerZip zip(&buffer);
    // A failed open and a failed close both give an empty array, so callers have one failure value
    // to test.
    if (!zip.open(QIODevice::WriteOnly)) {
        return {};
    }
    zip.writeFile(QStringLiteral("pass.json"), passJson);
    // Just the PNG signature and 64 zero bytes: the member exists, but it does not decode as an
    // image.
    zip.writeFile(QStringLiteral("icon.png"), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, '\0'));
    // QMap iterates by key, so the order of insertion does not affect the archive.
    for (auto it = members.begin(); it != members.end(); ++it) {
        zip.writeFile(it.key(), it.value());
    }
    return zip.close() ? out : QByteArray();
}

QByteArray Test::buildPkPass(const QJsonObject &passJson, const QMap<QString, QByteArray> &members)
{
    return buildPkPass(QJsonDocument(passJson).toJson(), members);
}

QJsonObject Test::pkPassJson(const QString &style, const QJsonObject &styleContent)
{
    // The style is itself the key of its content: "eventTicket" gives an "eventTicket" object
    // beside the fixed entries.
    return QJsonObject { { QStringLiteral("formatVersion"), 1 },
        { QStringLiteral("passTypeIdentifier"), QStringLiteral("pass.org.example.test") },
        { QStringLiteral("serialNumber"), QStringLiteral("SN-0001") },
        { QStringLiteral("teamIdentifier"), QStringLiteral("TEAM123") },
        { QStringLiteral("organizationName"), QStringLiteral("Example Travel") },
        { QStringLiteral("description"), QStringLiteral("Example pass") }, { style, styleContent } };
}

QJsonObject Test::pkPassField(const QString &key, const QString &label, const QJsonValue &value)
{
    return QJsonObject { { QStringLiteral("key"), key }, { QStringLiteral("label"), label },
        { QStringLiteral("value"), value } };
}

QJsonObject Test::pkPassBarcode(const QString &format, const QString &message, const QString &encoding)
{
    // "QR" becomes "PKBarcodeFormatQR".
    return QJsonObject { { QStringLiteral("format"), QString(QLatin1String("PKBarcodeFormat") + format) },
        { QStringLiteral("message"), message }, { QStringLiteral("messageEncoding"), encoding } };
}
