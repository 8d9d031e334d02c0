/*
 * Names documents by a hash of their bytes and keeps the names in a value object's "subjectOf"
 * list. Adding and removing both change a copy of the list and write it back whole.
 */
#include "documentutil.h"
#include "jsonld_p.h"
#include "jsonlddocument.h"

#include <QCryptographicHash>

using namespace Orvane;

QString DocumentUtil::idForContent(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QVariantList DocumentUtil::documentIds(const QVariant &obj)
{
    return JsonLdDocument::readProperty(obj, "subjectOf").toList();
}

void DocumentUtil::setDocumentIds(QVariant &obj, const QVariantList &docIds)
{
    JsonLdDocument::writeProperty(obj, "subjectOf", docIds);
}

static bool hasSubjectOf(const QVariant &obj)
{
    const auto mo = JsonLd::gadgetMetaObject(obj.userType());
    return mo && mo->indexOfProperty("subjectOf") >= 0;
}

bool DocumentUtil::addDocumentId(QVariant &obj, const QString &id)
{
    // documentIds() gives an empty list both for an object without the property and for one with
    // no documents yet, so the two must be told apart before adding.
    if (!hasSubjectOf(obj)) {
        return false; // nothing could be stored
    }
    auto ids = documentIds(obj);
    if (ids.contains(id)) {
        return false;
    }
    ids.push_back(id);
    setDocumentIds(obj, ids);
    return true;
}

bool DocumentUtil::removeDocumentId(QVariant &obj, const QString &id)
{
    auto ids = documentIds(obj);
    if (ids.removeAll(id) == 0) {
        return false;
    }
    setDocumentIds(obj, ids);
    return true;
}
