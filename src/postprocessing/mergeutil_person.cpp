// Whether two spellings of a name belong to one traveller.

#include "mergeutil.h"

#include "datamodel/person.h"
#include "datamodel/text/textutil.h"

#include <algorithm>

using namespace Orvane;

namespace {
bool isLetter(uint c)
{
    if (c < 0x80) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }
    return QChar::isLetter(c);
}

// The two spellings differ only in characters that are no letters and in the titles MR, MRS and MS.
bool isSamePersonName(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty()) {
        return false;
    }
    const auto s = TextUtil::foldForComparison(a);
    const auto t = TextUtil::foldForComparison(b);

    // Greedy alignment: the longer text gives up its extra characters, and a substitution in texts
    // of equal length leaves both characters.
    QString diff;
    int i = 0;
    int j = 0;
    while (true) {
        while (i < s.size() && j < t.size() && s.at(i) == t.at(j)) {
            ++i;
            ++j;
        }
        if (i == s.size() && j == t.size()) {
            break;
        }
        if (j == t.size()) {
            diff += s.at(i++);
        } else if (i == s.size() || s.size() < t.size() || (s.size() == t.size() && j < i)) {
            diff += t.at(j++);
        } else {
            diff += s.at(i++);
        }
    }

    diff = diff.trimmed().toUpper();
    diff.remove(QLatin1String("MRS"));
    diff.remove(QLatin1String("MR"));
    diff.remove(QLatin1String("MS"));
    const auto codePoints = diff.toUcs4();
    return std::none_of(codePoints.begin(), codePoints.end(), isLetter);
}

// p has family and given name, and q names the same family with p's given name or a prefix of it.
bool isSameFamilyGivenPrefix(const Person &p, const Person &q)
{
    if (p.familyName().isEmpty() || p.givenName().isEmpty()) {
        return false;
    }
    if (!q.givenName().isEmpty() && !p.givenName().startsWith(q.givenName(), Qt::CaseInsensitive)) {
        return false;
    }
    return isSamePersonName(p.familyName(), q.name()) || isSamePersonName(p.familyName(), q.familyName());
}

bool isSameByNames(const QString &name1, const QString &given1, const QString &family1, const QString &name2,
    const QString &given2, const QString &family2)
{
    return isSamePersonName(name1, name2) || (isSamePersonName(given1, given2) && isSamePersonName(family1, family2));
}
} // namespace

bool MergeUtil::isSamePerson(const Person &p, const Person &q)
{
    if (isSameByNames(p.name(), p.givenName(), p.familyName(), q.name(), q.givenName(), q.familyName())) {
        return true;
    }
    if (isSameFamilyGivenPrefix(p, q) || isSameFamilyGivenPrefix(q, p)) {
        return true;
    }
    // Folding only drops diacritics: Müller and MUELLER meet only in the transliterated spelling.
    const auto tr = [](const QString &s) { return TextUtil::transliterate(s); };
    return isSameByNames(
        tr(p.name()), tr(p.givenName()), tr(p.familyName()), tr(q.name()), tr(q.givenName()), tr(q.familyName()));
}
