#pragma once

#include "orvane_export.h"

#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <memory>

struct _xmlNode;

namespace Orvane {

class HtmlDocument;
class HtmlDocumentPrivate;

/// One node of a parsed HTML document. Does not own the node: valid only while its document lives.
class ORVANE_EXPORT HtmlElement
{
    Q_GADGET
    Q_PROPERTY(bool isNull READ isNull)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(Orvane::HtmlElement parent READ parent)
    Q_PROPERTY(Orvane::HtmlElement firstChild READ firstChild)
    Q_PROPERTY(Orvane::HtmlElement nextSibling READ nextSibling)
    Q_PROPERTY(QString content READ content)
    Q_PROPERTY(QString recursiveContent READ recursiveContent)
public:
    HtmlElement();

    bool isNull() const;
    /// The element name as the parser stored it (lower case for HTML elements).
    QString name() const;
    /// The attribute of exactly this name; null when missing.
    Q_INVOKABLE QString attribute(const QString &attr) const;
    /// True when an attribute of this name exists, ASCII case ignored.
    bool hasAttribute(const QString &attr) const;
    /// Names of all attributes in document order.
    QStringList attributes() const;
    /// The parent element; null for the root element.
    HtmlElement parent() const;
    HtmlElement firstChild() const;
    HtmlElement nextSibling() const;
    /// The element's own text, without that of child elements.
    QString content() const;
    /// The text of the whole subtree, with line breaks for br, p, tr and tables.
    QString recursiveContent() const;
    /// Evaluates an XPath expression relative to this element: a list of elements, a string,
    /// a double, a bool, or an invalid value for a malformed expression.
    Q_INVOKABLE QVariant eval(const QString &xpath) const;

    bool operator==(const HtmlElement &other) const;
    bool operator!=(const HtmlElement &other) const;

private:
    friend class HtmlDocument;
    explicit HtmlElement(_xmlNode *node);
    _xmlNode *d = nullptr;
};

/// A parsed HTML document together with its raw input.
class ORVANE_EXPORT HtmlDocument : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Orvane::HtmlElement root READ root)
    Q_PROPERTY(QString rawData READ rawData CONSTANT)
public:
    ~HtmlDocument() override;

    /// Parses the bytes (as UTF-8, forgiving, no network); null when nothing could be parsed.
    static HtmlDocument *fromData(const QByteArray &data, QObject *parent = nullptr);
    /// Parses the UTF-8 form of the text.
    static HtmlDocument *fromString(const QString &data, QObject *parent = nullptr);

    HtmlElement root() const;
    /// The raw input as text, up to the first NUL byte.
    QString rawData() const;
    /// XPath evaluation on the root element.
    Q_INVOKABLE QVariant eval(const QString &xpath) const;

private:
    explicit HtmlDocument(QObject *parent = nullptr);
    std::unique_ptr<HtmlDocumentPrivate> d;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::HtmlElement)
