#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>

namespace Orvane::Test {

/// A wallet-pass archive made with the ZIP layer: pass.json, an icon, and @p members (path to bytes,
/// such as "en.lproj/pass.strings").
QByteArray buildPkPass(const QByteArray &passJson, const QMap<QString, QByteArray> &members = {});
QByteArray buildPkPass(const QJsonObject &passJson, const QMap<QString, QByteArray> &members = {});

/// A pass.json of @p style ("boardingPass", "eventTicket", ...) holding @p styleContent, with a pass type
/// identifier, a serial number and an organisation.
QJsonObject pkPassJson(const QString &style, const QJsonObject &styleContent = {});
QJsonObject pkPassField(const QString &key, const QString &label, const QJsonValue &value);
/// @p format is the last part of the format name: "QR", "Aztec", "PDF417", "Code128".
QJsonObject pkPassBarcode(
    const QString &format, const QString &message, const QString &encoding = QStringLiteral("iso-8859-1"));

} // namespace Orvane::Test
