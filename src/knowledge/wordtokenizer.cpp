/*
 * Walks once through a borrowed text and hands out its words on demand. The constructor already
 * finds the first word and next() looks one word ahead, so hasNext() only has to check the stored
 * range.
 */
#include "knowledge/wordtokenizer.h"

using namespace Orvane::KnowledgeDb;

WordTokenizer::WordTokenizer(QStringView text)
    : m_text(text)
{
    advance();
}

bool WordTokenizer::isSeparator(QChar c)
{
    return c.isSpace() || c.isNumber() || c.isPunct() || !c.isPrint();
}

void WordTokenizer::advance()
{
    int pos = m_end;
    const int size = int(m_text.size());
    while (pos < size) {
        while (pos < size && isSeparator(m_text.at(pos))) {
            ++pos;
        }
        const int start = pos;
        while (pos < size && !isSeparator(m_text.at(pos))) {
            ++pos;
        }
        // "T1", "de", "of": too short to tell airports apart.
        if (pos - start >= 3) {
            m_start = start;
            m_end = pos;
            return;
        }
    }
    // No word is left: the empty range makes hasNext() false, and a further next() gives an empty
    // view.
    m_start = m_end = pos;
}

QStringView WordTokenizer::next()
{
    const QStringView word = m_text.mid(m_start, m_end - m_start);
    advance();
    return word;
}

QStringList WordTokenizer::toStringList()
{
    QStringList words;
    while (hasNext()) {
        words.push_back(next().toString());
    }
    return words;
}
