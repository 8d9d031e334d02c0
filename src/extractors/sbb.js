// SBB (Swiss railways): QR codes holding a protobuf message.

// Reads one message field by field: a listed field is handed to its reader the first time it occurs
// (readers named in "repeated" every time), everything else is skipped.
function readMessage(reader, readers, repeated)
{
    let seen = {};
    while (!reader.atEnd()) {
        const field = reader.fieldNumber();
        const read = readers[field];
        if (read && (!seen[field] || (repeated && repeated[field]))) {
            seen[field] = true;
            read(reader);
        } else {
            reader.skip();
        }
    }
}

// A timestamp message: its first field counts milliseconds since the Unix epoch.
function readTime(reader)
{
    let ms = null;
    readMessage(reader.readSubMessage(), { 1: (r) => { ms = r.readVarintField(); } });
    return ms === null ? null : new Date(ms).toISOString().substr(0, 19) + 'Z';
}

function parseQrCode(content)
{
    let res = JsonLd.newTrainReservation();
    let trainNumbers = [];
    let departure = null;
    let arrival = null;

    const readTrip = (r) => readMessage(r.readSubMessage(), {
        1: (t) => readMessage(t.readSubMessage(), { 2: (n) => { res.reservedTicket.name = n.readString(); } }),
        2: (t) => { res.reservationFor.departureStation.name = t.readString(); },
        3: (t) => { res.reservationFor.arrivalStation.name = t.readString(); },
        4: (t) => { res.reservedTicket.ticketedSeat.seatingType = '' + t.readVarintField(); },
        8: (t) => { departure = readTime(t); },
        9: (t) => { arrival = readTime(t); },
    });
    const readTraveller = (r) => readMessage(r.readSubMessage(), {
        3: (t) => { res.underName.givenName = t.readString(); },
        4: (t) => { res.underName.familyName = t.readString(); },
        7: (t) => { res.programMembershipUsed.programName = t.readString(); },
    });
    const readTrain
        = (r) => readMessage(r.readSubMessage(), { 11: (t) => { trainNumbers.push(t.readString()); } }, { 11: true });
    const readTicket = (r) => readMessage(r.readSubMessage(), {
        1: (t) => { res.reservationNumber = '' + t.readVarintField(); },
        2: readTrip,
        3: readTraveller,
        8: readTrain,
    },
        { 8: true });
    readMessage(ByteArray.toProtobufStreamReader(content), { 1: readTicket });

    res.reservationFor.provider.identifier = 'uic:1085';
    res.reservedTicket.ticketToken = 'qrcodebin:' + ByteArray.toBase64(content);

    if (!res.reservationFor.departureStation.name) {
        // a pass: valid without a trip of its own
        let ticket = res.reservedTicket;
        ticket.underName = res.underName;
        ticket.ticketNumber = res.reservationNumber;
        return ticket;
    }
    if (trainNumbers.length === 0) {
        // not bound to a train: the times are the validity
        res.reservedTicket.validFrom = departure;
        res.reservedTicket.validUntil = arrival;
        res.reservationFor.departureDay = departure;
    } else {
        res.reservationFor.trainNumber = trainNumbers.join(', ');
        res.reservationFor.departureTime = departure;
        res.reservationFor.arrivalTime = arrival;
    }
    return res;
}
