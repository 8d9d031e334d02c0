// BVG (Berlin public transport, VDV issuer 6385): the VDV ticket, named by the first line of its page.

function parsePdfTicket(pdf, node, triggerNode)
{
    const ticket = triggerNode.result[0];
    ticket.name = pdf.pages[triggerNode.location].text.split('\n')[0].trim();
    return ticket;
}
