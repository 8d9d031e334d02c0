#pragma once

#include "datatypes.h"

namespace Orvane {

class CreativeWorkPrivate;

/// A document that comes with a booking; the root of the creative-work family.
class ORVANE_EXPORT CreativeWork
{
    ORVANE_BASE_GADGET(CreativeWork)
    ORVANE_PROPERTY(QString, name, setName)
    ORVANE_PROPERTY(QString, description, setDescription)
    ORVANE_PROPERTY(QString, encodingFormat, setEncodingFormat)
};

class DigitalDocumentPrivate;
/// A digital document, e.g. a PDF ticket.
class ORVANE_EXPORT DigitalDocument : public CreativeWork
{
    ORVANE_GADGET(DigitalDocument)
};

class EmailMessagePrivate;
/// An e-mail message.
class ORVANE_EXPORT EmailMessage : public CreativeWork
{
    ORVANE_GADGET(EmailMessage)
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::CreativeWork)
Q_DECLARE_METATYPE(Orvane::DigitalDocument)
Q_DECLARE_METATYPE(Orvane::EmailMessage)
