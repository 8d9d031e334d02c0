// Taiwan high speed rail ticket QR code: 124 characters of fixed-width fields.
const stations = [
    null,
    ['南港', 'Nangang', 'NAG／1'],
    ['台北', 'Taipei', 'TPE／2'],
    ['板橋', 'Banqiao', 'BAQ／3'],
    ['桃園', 'Taoyuan', 'TAY／4'],
    ['新竹', 'Hsinchu', 'HSC／5'],
    ['苗栗', 'Miaoli', 'MIL／6'],
    ['台中', 'Taichung', 'TAC／7'],
    ['彰化', 'Changhua', 'CHH／8'],
    ['雲林', 'Yunlin', 'YUL／9'],
    ['嘉義', 'Chiayi', 'CHY／10'],
    ['台南', 'Tainan', 'TAN／11'],
    ['左營', 'Zuoying', 'ZUY／12'],
];

function setStation(place, number)
{
    const station = stations[parseInt(number, 10)];
    if (!station) {
        return;
    }
    place.name = station[0] + ' (' + station[1] + ')';
    place.identifier = station[2];
}

function main(text)
{
    let res = JsonLd.newTrainReservation();
    res.reservedTicket.ticketNumber = text.substr(0, 13);
    // characters 13 to 20 hold a reservation code that is not used
    res.reservationFor.trainNumber = '' + parseInt(text.substr(24, 4), 10);
    setStation(res.reservationFor.departureStation, text.substr(28, 3));
    res.reservationFor.departureTime = JsonLd.toDateTime(text.substr(31, 12), 'yyyyMMddhhmm', 'zh');
    setStation(res.reservationFor.arrivalStation, text.substr(45, 3));
    res.reservationFor.arrivalTime = JsonLd.toDateTime(text.substr(48, 12), 'yyyyMMddhhmm', 'zh');
    const car = parseInt(text.substr(75, 3), 10);
    const row = parseInt(text.substr(78, 3), 10);
    const position = parseInt(text.substr(81, 3), 10);
    res.reservedTicket.ticketedSeat.seatSection = '' + car;
    // positions 1 to 5 are the seat letters A to E
    res.reservedTicket.ticketedSeat.seatNumber = row + String.fromCharCode(64 + position);
    res.reservedTicket.ticketToken = 'qrCode:' + text;
    res.totalPrice = parseInt(text.substr(84, 10), 10);
    res.priceCurrency = 'TWD';
    return res;
}
