// Membership card of the German youth hostel association: a DataMatrix code of ";"-separated fields.
function parseMembershipCard(code)
{
    const fields = code.split(';');
    let card = JsonLd.newObject('ProgramMembership');
    card.programName = 'DJH Mitgliedskarte (' + fields[10] + ')';
    card.membershipNumber = fields[0].substr(1);
    card.member = JsonLd.newObject('Person');
    card.member.givenName = fields[2];
    card.member.familyName = fields[3];
    card.token = 'dataMatrix:' + code;
    card.validFrom = JsonLd.toDateTime(fields[12], 'dd.MM.yyyy?', 'de');
    card.validUntil = JsonLd.toDateTime(fields[11], 'MM/yyyy', 'de');
    return card;
}
