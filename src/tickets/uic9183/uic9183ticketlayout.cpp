#include "uic9183ticketlayout.h"

#include "uic9183utils.h"

#include "datamodel/logging.h"

#include <QSharedData>
#include <QStringList>

#include <algorithm>
#include <optional>

using namespace Orvane;

namespace {
constexpr int FieldHeaderSize = 13;
// The layout standard and four unread bytes precede the fields.
constexpr int FirstFieldOffset = 8;
constexpr int MinimumLayoutSize = 12 + FirstFieldOffset + 1;

bool isDigits(const char *begin, int count)
{
    for (int i = 0; i < count; ++i) {
        if (begin[i] < '0' || begin[i] > '9') {
            return false;
        }
    }
    return true;
}

int effectiveHeight(const Uic9183TicketLayoutField &field)
{
    return std::max(field.height(), 1);
}

int effectiveWidth(const Uic9183TicketLayoutField &field)
{
    const int width = field.width();
    return width > 0 ? width : field.size();
}

// 64-bit sums: scripts pass any rectangle.
bool isContained(const Uic9183TicketLayoutField &field, qint64 row, qint64 column, qint64 width, qint64 height)
{
    // Issuers overrun the right edge of their own boxes by up to two columns.
    return field.row() >= row && field.row() + effectiveHeight(field) <= row + height && field.column() >= column
        && field.column() + effectiveWidth(field) - 1 <= column + width + 1;
}
} // namespace

namespace {
// Whether a field header could start at @p offset: its numbers all digits (the format digit aside), checked
// without a warning.
bool isFieldHeader(const Uic9183Block &block, int offset)
{
    if (offset < 0 || block.contentSize() - offset < FieldHeaderSize) {
        return false;
    }
    const char *header = block.content() + offset;
    return isDigits(header, 8) && isDigits(header + 9, 4);
}

bool isUtf8Continuation(char c)
{
    return (uint8_t(c) & 0xC0) == 0x80;
}

// The bytes of @p count UTF-8 characters from @p offset, or -1 when the content ends first. A byte that
// starts no valid sequence counts as one character.
int utf8Length(const Uic9183Block &block, int offset, int count)
{
    const char *content = block.content();
    const int end = block.contentSize();
    int pos = offset;
    for (int i = 0; i < count; ++i) {
        if (pos >= end) {
            return -1;
        }
        const auto lead = uint8_t(content[pos++]);
        const int trailing = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        for (int k = 0; k < trailing && pos < end && isUtf8Continuation(content[pos]); ++k) {
            ++pos;
        }
    }
    return pos - offset;
}

// The text length counts bytes, but some issuers count characters: "København H" then declares 11 for its 12
// bytes, and the byte count would cut the text and break the next field. Characters are counted only where
// the byte count ends inside a character or before something that is no field, and the character count ends
// at the record's end or before a field header.
int textByteCount(const Uic9183Block &block, int textOffset, int length)
{
    const int contentSize = block.contentSize();
    const int byteEnd = textOffset + length;
    if (byteEnd >= contentSize) {
        return length;
    }
    if (!isUtf8Continuation(block.content()[byteEnd]) && isFieldHeader(block, byteEnd)) {
        return length;
    }
    const int bytes = utf8Length(block, textOffset, length);
    if (bytes <= length) {
        return length;
    }
    const int charEnd = textOffset + bytes;
    return charEnd == contentSize || isFieldHeader(block, charEnd) ? bytes : length;
}
} // namespace

// The field check of the constructor, apart so that the constructor copies the block only once. Gives the
// byte length of the field's text, or -1 for no field.
static int checkedTextSize(const Uic9183Block &block, int offset)
{
    if (offset < 0) {
        return -1;
    }
    const int contentSize = block.contentSize();
    const int remaining = contentSize - offset;
    if (remaining <= FieldHeaderSize) {
        qCWarning(logCategory) << "Found too small U_TLAY field:" << remaining;
        return -1;
    }
    const char *header = block.content() + offset;
    if (!isDigits(header, 8) || !isDigits(header + 9, 4)) {
        qCWarning(logCategory) << "Found U_TLAY field with invalid format";
        return -1;
    }
    const int textSize = Uic9183Utils::readAsciiEncodedNumber(header, remaining, 9, 4);
    if (offset + FieldHeaderSize + textSize > contentSize) {
        qCWarning(logCategory) << "Found U_TLAY field with invalid size" << textSize + FieldHeaderSize << block.size();
        return -1;
    }
    return textByteCount(block, offset + FieldHeaderSize, textSize);
}

Uic9183TicketLayoutField::Uic9183TicketLayoutField(const Uic9183Block &block, int offset)
    : m_offset(offset)
{
    m_textSize = checkedTextSize(block, offset);
    if (m_textSize >= 0) {
        m_block = block;
    }
}

int Uic9183TicketLayoutField::number(int offset, int length) const
{
    if (isNull()) {
        return 0;
    }
    // The field check found these bytes inside the block and all digits (the format digit aside, which reads
    // as the bounded reader would read it).
    return Uic9183Utils::decodeAsciiEncodedNumber(m_block.content() + m_offset + offset, length);
}

int Uic9183TicketLayoutField::row() const
{
    return number(0, 2);
}

int Uic9183TicketLayoutField::column() const
{
    return number(2, 2);
}

int Uic9183TicketLayoutField::height() const
{
    return number(4, 2);
}

int Uic9183TicketLayoutField::width() const
{
    return number(6, 2);
}

int Uic9183TicketLayoutField::format() const
{
    return number(8, 1);
}

int Uic9183TicketLayoutField::size() const
{
    return number(9, 4);
}

QString Uic9183TicketLayoutField::text() const
{
    return isNull() ? QString() : Uic9183Utils::readUtf8String(m_block, m_offset + FieldHeaderSize, m_textSize);
}

Uic9183TicketLayoutField Uic9183TicketLayoutField::next() const
{
    if (isNull()) {
        return {};
    }
    const int start = m_offset + FieldHeaderSize + m_textSize;
    const int remaining = m_block.contentSize() - start;
    // Each try needs room for a field with at least one text byte, so the last one leaves exactly 14 bytes.
    for (int i = 0; i < remaining - FieldHeaderSize; ++i) {
        Uic9183TicketLayoutField field(m_block, start + i);
        if (!field.isNull()) {
            return field;
        }
    }
    return {};
}

namespace Orvane {
class Uic9183TicketLayoutPrivate : public QSharedData
{
public:
    Uic9183Block block;
    // Walked on the first query and kept: the RCT2 reading asks for some twenty rectangles, and a broken
    // field is reported once rather than once for each of them.
    std::optional<QVector<Uic9183TicketLayoutField>> fields;

    // Each field's place and text, decoded once: a ticket's reading asks for the text of many rectangles.
    struct PlacedField
    {
        qint64 row;
        qint64 column;
        qint64 height;
        qint64 width;
        QString text;

        bool intersects(qint64 r, qint64 c, qint64 w, qint64 h) const
        {
            return row + height > r && row < r + h && column + width > c && column < c + w;
        }
    };
    std::optional<std::vector<PlacedField>> placed;

    const std::vector<PlacedField> &placedFields(const QVector<Uic9183TicketLayoutField> &all)
    {
        if (!placed) {
            std::vector<PlacedField> result;
            result.reserve(all.size());
            for (const auto &field : all) {
                result.push_back(
                    { field.row(), field.column(), effectiveHeight(field), effectiveWidth(field), field.text() });
            }
            placed = std::move(result);
        }
        return *placed;
    }
};
} // namespace Orvane

namespace {
// Line @p index of @p text, or a null view past its last line.
QStringView lineOf(const QString &text, qint64 index)
{
    int start = 0;
    for (qint64 i = 0; i < index; ++i) {
        const int end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            return {};
        }
        start = end + 1;
    }
    const int end = text.indexOf(QLatin1Char('\n'), start);
    return QStringView(text).mid(start, end < 0 ? text.size() - start : end - start);
}

// A field's part of one line of a rectangle starting at @p column.
void appendPart(QString &target, QStringView part, qint64 fieldColumn, qint64 column, qint64 width)
{
    if (fieldColumn > column) {
        // Counted from the rectangle's edge, not from what the line already holds.
        target += QString(int(fieldColumn - column), QLatin1Char(' '));
        target += part;
    } else if (width > 0) {
        const qint64 from = column - fieldColumn;
        if (from < part.size()) {
            target += part.mid(int(from), int(std::min<qint64>(width, part.size() - from)));
        }
    }
}
} // namespace

const QVector<Uic9183TicketLayoutField> &Uic9183TicketLayout::allFields() const
{
    if (!d->fields) {
        QVector<Uic9183TicketLayoutField> fields;
        for (auto field = firstField(); !field.isNull(); field = field.next()) {
            fields.push_back(field);
        }
        d->fields = std::move(fields);
    }
    return *d->fields;
}

Uic9183TicketLayout::Uic9183TicketLayout()
    : d(new Uic9183TicketLayoutPrivate)
{ }

Uic9183TicketLayout::Uic9183TicketLayout(const Uic9183Block &block)
    : d(new Uic9183TicketLayoutPrivate)
{
    d->block = block;
}

Uic9183TicketLayout::Uic9183TicketLayout(const Uic9183TicketLayout &) = default;
Uic9183TicketLayout::~Uic9183TicketLayout() = default;
Uic9183TicketLayout &Uic9183TicketLayout::operator=(const Uic9183TicketLayout &) = default;

bool Uic9183TicketLayout::isValid() const
{
    return !d->block.isNull() && d->block.size() >= MinimumLayoutSize && d->block.version() == 1;
}

QString Uic9183TicketLayout::type() const
{
    return d->block.isNull() ? QString() : Uic9183Utils::readUtf8String(d->block, 0, 4);
}

Uic9183TicketLayoutField Uic9183TicketLayout::firstField() const
{
    if (d->block.size() < MinimumLayoutSize) {
        return {};
    }
    return Uic9183TicketLayoutField(d->block, FirstFieldOffset);
}

QSize Uic9183TicketLayout::size() const
{
    int width = 0;
    int height = 0;
    for (const auto &field : allFields()) {
        width = std::max(width, field.column() + field.width());
        height = std::max(height, field.row() + effectiveHeight(field));
    }
    return QSize(width, height);
}

QVector<Uic9183TicketLayoutField> Uic9183TicketLayout::fields(int row, int column, int width, int height) const
{
    QVector<Uic9183TicketLayoutField> result;
    const auto &all = allFields();
    const auto &placed = d->placedFields(all);
    for (int i = 0; i < all.size(); ++i) {
        if (placed[i].intersects(row, column, width, height)) {
            result.push_back(all[i]);
        }
    }
    return result;
}

QVector<Uic9183TicketLayoutField> Uic9183TicketLayout::containedFields(int row, int column, int width, int height) const
{
    QVector<Uic9183TicketLayoutField> result;
    for (const auto &field : allFields()) {
        if (isContained(field, row, column, width, height)) {
            result.push_back(field);
        }
    }
    return result;
}

QString Uic9183TicketLayout::text(int row, int column, int width, int height) const
{
    const auto &fields = d->placedFields(allFields());
    if (height == 1) {
        QString line;
        for (const auto &field : fields) {
            if (!field.intersects(row, column, width, height)) {
                continue;
            }
            const auto part = lineOf(field.text, row - field.row);
            if (!part.isNull()) {
                appendPart(line, part, field.column, column, width);
            }
        }
        // An empty line is a null text, as joining one line gives.
        return line.isEmpty() ? QString() : line;
    }

    QStringList lines;
    for (int i = 0; i < height; ++i) {
        lines.push_back(QString());
    }
    for (const auto &field : fields) {
        if (!field.intersects(row, column, width, height)) {
            continue;
        }
        const auto parts = field.text.split(QLatin1Char('\n'));
        for (int k = 0; k < parts.size(); ++k) {
            const qint64 line = field.row + k;
            if (line < row) {
                continue;
            }
            if (line >= qint64(row) + height) {
                break;
            }
            appendPart(lines[int(line - row)], parts[k], field.column, column, width);
        }
    }
    return lines.join(QLatin1Char('\n'));
}
