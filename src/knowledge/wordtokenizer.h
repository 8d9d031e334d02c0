#pragma once

#include "orvane_export.h"

#include <QStringList>
#include <QStringView>

namespace Orvane {
namespace KnowledgeDb {

/// Splits an airport name into words: runs of at least three characters between separators.
/// Borrows the text, which must outlive the tokenizer.
class ORVANE_EXPORT WordTokenizer
{
public:
    explicit WordTokenizer(QStringView text);

    bool hasNext() const { return m_start >= 0 && m_start < m_end && m_end <= m_text.size(); }
    /// The current word; then moves on to the next one.
    QStringView next();
    /// All remaining words.
    QStringList toStringList();

    /// Whitespace, digits, punctuation and non-printable characters separate words.
    static bool isSeparator(QChar c);

private:
    void advance();

    QStringView m_text;
    int m_start = 0;
    int m_end = 0;
};

} // namespace KnowledgeDb
} // namespace Orvane
