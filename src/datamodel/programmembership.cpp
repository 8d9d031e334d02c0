/*
 * Stores a programme membership and generates its accessors and equality from the fields. The
 * barcode is kept only as its token text; its type and payload are worked out by Token on request.
 */
#include "programmembership.h"
#include "datatypes_p.h"

using namespace Orvane;

namespace Orvane {
class ProgramMembershipPrivate : public QSharedData
{
public:
    QString programName;
    QString membershipNumber;
    Person member;
    QVariantList subjectOf;
    // Single source for tokenType() and tokenData(), which is why neither has a field or an entry
    // in the equality list.
    QString token;
    QDateTime validFrom;
    QDateTime validUntil;
};
} // namespace Orvane

ORVANE_MAKE_CLASS(ProgramMembership)
ORVANE_MAKE_PROPERTY(ProgramMembership, QString, programName, setProgramName)
ORVANE_MAKE_PROPERTY(ProgramMembership, QString, membershipNumber, setMembershipNumber)
ORVANE_MAKE_PROPERTY(ProgramMembership, Person, member, setMember)
ORVANE_MAKE_PROPERTY(ProgramMembership, QVariantList, subjectOf, setSubjectOf)
ORVANE_MAKE_PROPERTY(ProgramMembership, QString, token, setToken)
ORVANE_MAKE_PROPERTY(ProgramMembership, QDateTime, validFrom, setValidFrom)
ORVANE_MAKE_PROPERTY(ProgramMembership, QDateTime, validUntil, setValidUntil)
ORVANE_MAKE_EQUALITY(ProgramMembership, &ProgramMembershipPrivate::programName,
    &ProgramMembershipPrivate::membershipNumber, &ProgramMembershipPrivate::member,
    &ProgramMembershipPrivate::subjectOf, &ProgramMembershipPrivate::token, &ProgramMembershipPrivate::validFrom,
    &ProgramMembershipPrivate::validUntil)

Token::TokenType ProgramMembership::tokenType() const
{
    // Evaluated on each call, so the result follows setToken() with nothing to refresh.
    return Token::tokenType(d->token);
}

QVariant ProgramMembership::tokenData() const
{
    return Token::tokenData(d->token);
}
