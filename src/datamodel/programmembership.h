#pragma once

#include "datatypes.h"
#include "person.h"
#include "ticket.h"

#include <QDateTime>
#include <QVariantList>

namespace Orvane {

class ProgramMembershipPrivate;

/// A loyalty or discount programme membership with its card barcode.
class ORVANE_EXPORT ProgramMembership
{
    ORVANE_BASE_GADGET(ProgramMembership)
    ORVANE_PROPERTY(QString, programName, setProgramName)
    ORVANE_PROPERTY(QString, membershipNumber, setMembershipNumber)
    ORVANE_PROPERTY(Orvane::Person, member, setMember)
    /// Documents that belong to the membership.
    ORVANE_PROPERTY(QVariantList, subjectOf, setSubjectOf)
    /// The card's barcode as a prefix-coded token (see Token).
    ORVANE_PROPERTY(QString, token, setToken)
    Q_PROPERTY(Orvane::Token::TokenType tokenType READ tokenType STORED false)
    Q_PROPERTY(QVariant tokenData READ tokenData STORED false)
    ORVANE_PROPERTY(QDateTime, validFrom, setValidFrom)
    ORVANE_PROPERTY(QDateTime, validUntil, setValidUntil)
public:
    /// Token::tokenType of token.
    Token::TokenType tokenType() const;
    /// Token::tokenData of token.
    QVariant tokenData() const;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::ProgramMembership)
