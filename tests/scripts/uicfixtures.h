#pragma once

#include "support/fcbbuilder.h"
#include "support/uic9183builder.h"

#include <QByteArray>
#include <QList>

namespace Orvane::Test {

/// A text of a ticket layout, one row high.
struct LayoutText
{
    int row;
    int column;
    QByteArray text;
};

/// A sub-block of the railway's "0080BL" record.
struct BlSubBlock
{
    QByteArray id;
    QByteArray content;
};

/// A UIC 918.3 message of @p records after a U_HEAD record of @p issuer with @p key, issued on 1 May 2026.
QByteArray uicMessage(const QByteArray &issuer, const QList<QByteArray> &records, const QByteArray &key = "ABC123");
/// A U_TLAY record of the layout standard @p type.
QByteArray layoutRecord(const QByteArray &type, const QList<LayoutText> &texts);
/// A version 3 "0080BL" record with one order block valid from @p validFrom to @p validTo ("ddMMyyyy").
QByteArray bl0080(const QList<BlSubBlock> &subBlocks, const QByteArray &validFrom, const QByteArray &validTo);
/// A U_FLEX record with @p documents, issued on 1 May 2026.
QByteArray flexRecord(const std::vector<FcbDocument> &documents);
/// An open ticket between two stations, valid from 15 May 2026 (14 days after issue).
std::vector<FcbDocument> openTicket(int from, int to, const QString &fromName, const QString &toName);

/// @p payload as a PNG Aztec code, as a ticket image would hand it over.
QByteArray aztecPng(const QByteArray &payload);

} // namespace Orvane::Test
