/*
 * Implements a family of document types whose common text fields sit in one base record, with
 * macros generating the accessors and comparison.
 */
#include "creativework.h"
#include "datatypes_p.h"

using namespace Orvane;

namespace Orvane {
class CreativeWorkPrivate : public QSharedData
{
    ORVANE_PRIVATE_BASE(CreativeWork)
    QString name;
    QString description;
    QString encodingFormat;
};

// Adds no fields, so a digital document differs from its base by type alone.
class DigitalDocumentPrivate : public CreativeWorkPrivate
{
    ORVANE_PRIVATE(DigitalDocument, CreativeWork)
};

class EmailMessagePrivate : public CreativeWorkPrivate
{
    ORVANE_PRIVATE(EmailMessage, CreativeWork)
};
} // namespace Orvane

// The three properties belong to the base class; the subclasses inherit them and need only the
// class and equality macros.
ORVANE_MAKE_CLASS(CreativeWork)
ORVANE_MAKE_PROPERTY(CreativeWork, QString, name, setName)
ORVANE_MAKE_PROPERTY(CreativeWork, QString, description, setDescription)
ORVANE_MAKE_PROPERTY(CreativeWork, QString, encodingFormat, setEncodingFormat)
ORVANE_MAKE_EQUALITY(
    CreativeWork, &CreativeWorkPrivate::name, &CreativeWorkPrivate::description, &CreativeWorkPrivate::encodingFormat)

ORVANE_MAKE_SUB_CLASS(DigitalDocument, CreativeWork)
ORVANE_MAKE_SUB_EQUALITY(DigitalDocument, CreativeWork)
ORVANE_MAKE_SUB_CLASS(EmailMessage, CreativeWork)
ORVANE_MAKE_SUB_EQUALITY(EmailMessage, CreativeWork)
