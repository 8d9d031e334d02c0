#pragma once

#include <QString>

namespace Orvane {
/// User-visible texts of the ticket processors, translated in the library's text domain "orvane".
namespace TicketTexts {
/// The name of a ticket with a first-class upgrade.
QString upgrade();
/// The name of a seat reservation without travel ticket.
QString reservation();
/// The name of a ticket that has no more specific one.
QString ticket();
} // namespace TicketTexts
} // namespace Orvane
