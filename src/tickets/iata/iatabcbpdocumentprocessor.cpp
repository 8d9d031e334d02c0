/*
 * Connects boarding pass barcodes to the extraction engine: raw bytes become a node holding an
 * IataBcbp, which IataBcbpParser later turns into reservations. The test on incoming bytes is only
 * a cheap one; nodeFromData decides by the validation in the IataBcbp constructor and returns a
 * node without content when that fails. The pass sits in the node by value, so later steps take a
 * copy out of the content and read its sections from there.
 */
#include "iatabcbpdocumentprocessor.h"
#include "iatabcbp.h"
#include "iatabcbpparser.h"

#include "engine/extractordocumentnode.h"
#include "engine/extractorresult.h"

using namespace Orvane;

IataBcbpDocumentProcessor::IataBcbpDocumentProcessor()
{
    // Scripts reach the sections through the pass's invokables, which need the types known by id.
    qRegisterMetaType<IataBcbp>();
    qRegisterMetaType<IataBcbpUniqueMandatorySection>();
    qRegisterMetaType<IataBcbpUniqueConditionalSection>();
    qRegisterMetaType<IataBcbpRepeatedMandatorySection>();
    qRegisterMetaType<IataBcbpRepeatedConditionalSection>();
    qRegisterMetaType<IataBcbpSecuritySection>();
}

bool IataBcbpDocumentProcessor::acceptsData(const QByteArray &encodedData, QStringView fileName) const
{
    Q_UNUSED(fileName)
    return IataBcbp::maybeIataBcbp(encodedData);
}

ExtractorDocumentNode IataBcbpDocumentProcessor::nodeFromData(const QByteArray &encodedData) const
{
    ExtractorDocumentNode node;
    QString text;
    if (!encodedData.isNull()) {
        // The text ends at the first NUL byte: "M1AB\0xyz" is read as "M1AB". Without a NUL,
        // indexOf gives -1 and the whole array is used.
        const auto nulIdx = encodedData.indexOf('\0');
        text = QString::fromUtf8(encodedData.constData(), nulIdx < 0 ? encodedData.size() : nulIdx);
    }
    const IataBcbp bcbp(text);
    if (bcbp.isValid()) {
        node.setContent(QVariant::fromValue(bcbp));
    }
    return node;
}

void IataBcbpDocumentProcessor::beforeExtraction(ExtractorDocumentNode &node, const ExtractorEngine *engine) const
{
    Q_UNUSED(engine)
    const auto bcbp = node.content().value<IataBcbp>();
    // The node's date is needed because the pass states its days without a full year.
    node.addResult(IataBcbpParser::parse(bcbp, node.contextDateTime()));
}

template <typename Section> static bool matchesSection(const ExtractorFilter &filter, const Section &section)
{
    return filterMatchesGadget(filter, &Section::staticMetaObject, &section);
}

bool IataBcbpDocumentProcessor::matchesFilter(const ExtractorFilter &filter, const ExtractorDocumentNode &node) const
{
    // The sections are views into this copy's text, which must outlive them.
    const auto bcbp = node.content().value<IataBcbp>();
    if (!bcbp.isValid()) {
        return false;
    }
    // One matching section is enough, so the two common to all legs are tried before walking the
    // legs.
    if (matchesSection(filter, bcbp.uniqueMandatorySection())
        || matchesSection(filter, bcbp.uniqueConditionalSection())) {
        return true;
    }
    const auto legCount = bcbp.uniqueMandatorySection().numberOfLegs();
    for (int leg = 0; leg < legCount; ++leg) {
        if (matchesSection(filter, bcbp.repeatedMandatorySection(leg))
            || matchesSection(filter, bcbp.repeatedConditionalSection(leg))) {
            return true;
        }
    }
    return false;
}
