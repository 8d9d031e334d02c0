// MÁV (Hungarian railways, UIC company 1155): international tickets on UIC 918.3 barcodes.

function parseInternationalUic9183(uic, node) {
    const res = node.result[0];
    const binding = uic.ticketLayout.text(14, 1, 30, 1).match(/ZUGBINDUNG: (.*?) (.*)?/);
    const name = binding[2] ? binding[2].trim() : '';
    res.reservationFor.trainNumber = name && name !== 'null' ? name + ' ' + binding[1] : binding[1];
    return res;
}
