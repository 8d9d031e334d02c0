/*
 * Turns a free-text airport name into candidate codes. The name is split into words, which are
 * normalized and looked up in two sorted token tables: words of a single airport decide at once,
 * otherwise the airport lists of the shared words are intersected. Retries with transliterated
 * words, and with the words before "terminal", replace the result only when they narrow it or fill
 * an empty one. A code in capitals within the name can cut the candidates down to one.
 */
#include "datamodel/text/textutil.h"
#include "knowledge/airportdb.h"
#include "knowledge/airportdb_p.h"
#include "knowledge/airportnames_p.h"
#include "knowledge/wordtokenizer.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

using namespace Orvane;
using namespace Orvane::KnowledgeDb;

namespace {
// Word order of the tables: byte-wise over the common length, then shorter first.
int compareWord(const char *lhs, int lhsLength, const QByteArray &rhs)
{
    // Pool words are given by offset and length, so no terminator is needed. "ab" against "abc"
    // ties over two bytes and gives 2 - 3 = -1.
    const int r = std::memcmp(lhs, rhs.constData(), size_t(std::min(lhsLength, int(rhs.size()))));
    return r != 0 ? r : lhsLength - int(rhs.size());
}

int uniqueTokenOffset(const AirportUniqueToken &t)
{
    // Splitting the 24-bit offset keeps the row at 6 bytes: high 2 and low 5 give 2 * 256 + 5 =
    // 517.
    return (int(t.offsetHigh) << 8) | t.offsetLow;
}

const AirportSharedToken *findSharedToken(const QByteArray &word)
{
    const auto end = airportSharedTokenTable + airportSharedTokenCount;
    const auto it
        = std::lower_bound(airportSharedTokenTable, end, word, [](const AirportSharedToken &t, const QByteArray &w) {
              return compareWord(airportSharedTokenPool + t.offset, t.length, w) < 0;
          });
    return it != end && compareWord(airportSharedTokenPool + it->offset, it->length, word) == 0 ? it : nullptr;
}

// Keeps the codes sorted and free of duplicates; iataCodesFromName relies on that order for its
// binary search.
void insertSorted(std::vector<IataCode> &codes, IataCode code)
{
    const auto it = std::lower_bound(codes.begin(), codes.end(), code);
    if (it == codes.end() || *it != code) {
        codes.insert(it, code);
    }
}

bool isAirportCode(IataCode code)
{
    // An airport counts as known by its coordinate, so a row holding NaN would not pass.
    return coordinateForAirport(code).isValid();
}

// Replaces the usual two-letter spellings of umlauts, as 'muenchen' for 'münchen'; whether any word changed.
bool transliterate(QStringList &words)
{
    bool changed = false;
    for (QString &w : words) {
        const auto size = w.size();
        w.replace(QLatin1String("ae"), QLatin1String("a"));
        w.replace(QLatin1String("oe"), QLatin1String("o"));
        w.replace(QLatin1String("ue"), QLatin1String("u"));
        // Each replacement shortens the word, so a changed size proves a hit: "muenchen" goes from
        // 8 letters to 7. Words with such a pair by nature change too, which is why the caller
        // treats the outcome only as an alternative.
        changed = changed || w.size() != size;
    }
    return changed;
}

void preferNarrower(std::vector<IataCode> &result, std::vector<IataCode> &&other)
{
    // An empty alternative never wins, and on equal size the earlier result stays.
    if (!other.empty() && (result.empty() || other.size() < result.size())) {
        result = std::move(other);
    }
}

bool isUpperCaseLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c.unicode() > 127 && c.category() == QChar::Letter_Uppercase);
}
} // namespace

QString KnowledgeDb::normalizeNameFragment(const QString &word)
{
    QString s = TextUtil::foldForComparison(word);
    // Both spellings then reach the same table word, and also the exception for "international" in
    // iataCodesForFragments.
    if (s == QLatin1String("intl")) {
        return QStringLiteral("international");
    }
    return s;
}

IataCode KnowledgeDb::iataCodeForUniqueToken(const QString &word)
{
    const QByteArray utf8 = word.toUtf8();
    const auto end = airportUniqueTokenTable + airportUniqueTokenCount;
    const auto it
        = std::lower_bound(airportUniqueTokenTable, end, utf8, [](const AirportUniqueToken &t, const QByteArray &w) {
              return compareWord(airportUniqueTokenPool + uniqueTokenOffset(t), t.length, w) < 0;
          });
    // The search stops at the first row not below the word, so equality must still be checked. The
    // last test keeps a bad row number from reading past airportTable.
    if (it == end || compareWord(airportUniqueTokenPool + uniqueTokenOffset(*it), it->length, utf8) != 0
        || it->airport >= airportCount) {
        return {};
    }
    return airportTable[it->airport].iataCode;
}

std::vector<IataCode> KnowledgeDb::iataCodesForFragments(const QStringList &words)
{
    // Unique words are united, not intersected: two words that belong to different airports yield
    // both codes. Shared words are not consulted once one unique word is found.
    std::vector<IataCode> codes;
    for (const QString &w : words) {
        const IataCode code = iataCodeForUniqueToken(w);
        if (code.isValid()) {
            insertSorted(codes, code);
        }
    }
    if (!codes.empty()) {
        return codes;
    }

    // Sorted airport indices, intersected word by word.
    std::vector<uint16_t> airports;
    // Tells "no list taken yet" from "nothing left in common"; both leave the vector empty.
    bool started = false;
    for (const QString &w : words) {
        const AirportSharedToken *token = findSharedToken(w.toUtf8());
        // A word without a usable list is skipped and does not empty the result, so unknown words
        // in a name do no harm.
        if (!token || int(token->first) + int(token->count) > airportSharedTokenListSize) {
            continue;
        }
        const uint16_t *begin = airportSharedTokenLists + token->first;
        const uint16_t *end = begin + token->count;
        if (!started) {
            airports.assign(begin, end);
            started = true;
            continue;
        }
        std::vector<uint16_t> common;
        // Needs both lists in ascending order: {3, 7, 9} and {7, 9, 12} leave {7, 9}.
        std::set_intersection(airports.begin(), airports.end(), begin, end, std::back_inserter(common));
        // "International" is often added or left out at will: it narrows only where it agrees.
        if (common.empty() && w == QLatin1String("international")) {
            continue;
        }
        airports = std::move(common);
        if (airports.empty()) {
            break;
        }
    }
    for (uint16_t index : airports) {
        if (index < airportCount) {
            insertSorted(codes, airportTable[index].iataCode);
        }
    }
    return codes;
}

std::vector<IataCode> KnowledgeDb::iataCodesFromName(QStringView name)
{
    const QStringList rawWords = WordTokenizer(name).toStringList();
    QStringList words;
    words.reserve(rawWords.size());
    for (const QString &w : rawWords) {
        words.push_back(normalizeNameFragment(w));
    }

    auto result = iataCodesForFragments(words);
    // Unchanged words would only find the same codes again.
    if (transliterate(words)) {
        preferNarrower(result, iataCodesForFragments(words));
    }

    // A name that carries its own code in capitals ("Berlin BER") settles the choice, unless
    // another capital code or another airport's unique word speaks against it.
    IataCode code;
    bool shortCut = true;
    for (const QString &w : rawWords) {
        // The raw words are scanned because capitals are what marks a code here.
        if (w.size() != 3 || !std::all_of(w.begin(), w.end(), isUpperCaseLetter)) {
            continue;
        }
        const IataCode id(w);
        // Once a code is held, a different word of three capitals ends the shortcut, whether or
        // not it is a known airport.
        if (code.isValid() && code != id) {
            shortCut = false;
            break;
        }
        if (isAirportCode(id)) {
            code = id;
        }
        // The same three letters may also be a word found in just one airport's name. If that
        // airport is not the one held in code, the name is ambiguous.
        const IataCode unique = iataCodeForUniqueToken(normalizeNameFragment(w));
        if (unique.isValid() && code.isValid() && unique != code) {
            shortCut = false;
            break;
        }
    }
    // The code only picks among the candidates the words produced; it never adds one, so an empty
    // result stays empty here.
    if (shortCut && code.isValid() && std::binary_search(result.begin(), result.end(), code)) {
        return { code };
    }

    // Terminal and gate details after the airport's name only get in the way.
    const int terminal = words.indexOf(QLatin1String("terminal"));
    // With "terminal" as the first word no words remain, the retry finds nothing and the result
    // stays as it is.
    if (terminal >= 0) {
        preferNarrower(result, iataCodesForFragments(words.mid(0, terminal)));
    }
    return result;
}
