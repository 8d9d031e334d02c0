#pragma once

#include "uic9183block.h"

#include <QExplicitlySharedDataPointer>
#include <QSize>
#include <QVector>

namespace Orvane {

/// One text field of a "U_TLAY" layout, placed by row and column.
///
/// A view into the layout's block, which it keeps alive by sharing.
class ORVANE_EXPORT Uic9183TicketLayoutField
{
    Q_GADGET
    Q_PROPERTY(int row READ row)
    Q_PROPERTY(int column READ column)
    Q_PROPERTY(int height READ height)
    Q_PROPERTY(int width READ width)
    Q_PROPERTY(int format READ format)
    Q_PROPERTY(int size READ size)
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(bool isNull READ isNull)
    Q_PROPERTY(Orvane::Uic9183TicketLayoutField next READ next)
public:
    /// A null field.
    Uic9183TicketLayoutField() = default;
    /// The field at content offset @p offset of @p block; null unless its header is all digits (the format
    /// aside) and its text lies inside the block.
    Uic9183TicketLayoutField(const Uic9183Block &block, int offset);

    bool isNull() const { return m_block.isNull(); }

    int row() const;
    int column() const;
    /// Number of lines; 0 in some layouts for a one-line field.
    int height() const;
    /// Number of columns; 0 in some layouts, where the text's length stands for it.
    int width() const;
    int format() const;
    /// Length of the text as the field declares it: in bytes, or in characters where the issuer counted those.
    int size() const;
    QString text() const;

    /// The next valid field behind this one, skipping junk bytes one at a time; null at the end.
    Uic9183TicketLayoutField next() const;

private:
    int number(int offset, int length) const;

    Uic9183Block m_block;
    int m_offset = 0;
    // The bytes the text takes, which differs from size() for a length counted in characters.
    int m_textSize = 0;
};

class Uic9183TicketLayoutPrivate;

/// The ticket layout record "U_TLAY": a grid of text fields, read by rectangle.
///
/// Explicitly shared: the fields are walked once, on the first query, for this layout and its copies.
class ORVANE_EXPORT Uic9183TicketLayout
{
    Q_GADGET
    Q_PROPERTY(QString type READ type)
    Q_PROPERTY(QSize size READ size)
    Q_PROPERTY(Orvane::Uic9183TicketLayoutField firstField READ firstField)
public:
    static constexpr const char RecordId[] = "U_TLAY";

    Uic9183TicketLayout();
    explicit Uic9183TicketLayout(const Uic9183Block &block);
    Uic9183TicketLayout(const Uic9183TicketLayout &);
    ~Uic9183TicketLayout();
    Uic9183TicketLayout &operator=(const Uic9183TicketLayout &);

    /// A block of version 1 with room for the layout header.
    bool isValid() const;
    /// The layout standard, such as "RCT2".
    QString type() const;
    Uic9183TicketLayoutField firstField() const;
    /// Columns up to the widest field end and rows up to the lowest field end.
    QSize size() const;

    /// The fields that overlap the rectangle, in layout order.
    QVector<Uic9183TicketLayoutField> fields(int row, int column, int width, int height) const;
    /// The fields inside the rectangle, in layout order; a field may reach up to two columns past its right edge.
    QVector<Uic9183TicketLayoutField> containedFields(int row, int column, int width, int height) const;
    /// The text in the rectangle, its @p height lines joined by line breaks.
    Q_INVOKABLE QString text(int row, int column, int width, int height) const;

private:
    const QVector<Uic9183TicketLayoutField> &allFields() const;

    QExplicitlySharedDataPointer<Uic9183TicketLayoutPrivate> d;
};

} // namespace Orvane

Q_DECLARE_METATYPE(Orvane::Uic9183TicketLayoutField)
Q_DECLARE_METATYPE(Orvane::Uic9183TicketLayout)
