/*
 * Looks up a person's names in the document text and takes over the spelling found there.
 * optimizeNameRecursive() walks the properties of a value down to each Person it can reach and
 * hands it to optimizeName(), which treats the name parts one by one through optimizeNameString().
 * That function tries matchLength() at each text position and lets TextUtil::betterString() decide
 * between the text's form and the given one. A name without a better match is kept.
 */
#include "nameoptimizer.h"
#include "datamodel/jsonld_p.h"
#include "datamodel/person.h"
#include "textutil.h"

#include <QMetaProperty>
#include <QRegularExpression>

using namespace Orvane;

static constexpr const char *honorifics[] = { "DR", "MR", "MRS", "MS" };

bool NameOptimizer::isHonorific(QStringView text)
{
    const auto trimmed = text.trimmed();
    for (const auto h : honorifics) {
        if (trimmed == QLatin1String(h)) {
            return true;
        }
    }
    return false;
}

bool NameOptimizer::equalIgnoringDiacritic(QChar a, QChar b)
{
    if (a == b) {
        return true;
    }
    // Equal tags cover two plain letters, but also 'é' and 'è'; reducing those two to their base
    // letter would wrongly make them equal.
    if (a.decompositionTag() == b.decompositionTag()) {
        return false;
    }
    const auto base = [](QChar c) { return c.decompositionTag() == QChar::Canonical ? c.decomposition().at(0) : c; };
    return base(a) == base(b);
}

static bool isLetterAt(const QString &text, int pos)
{
    // Positions outside the text count as no letter, so a name at either end of the text still
    // passes the whole-word test.
    return pos >= 0 && pos < text.size() && text.at(pos).isLetter();
}

static bool charMatches(QChar textChar, QChar nameChar)
{
    return NameOptimizer::equalIgnoringDiacritic(textChar.toCaseFolded(), nameChar.toCaseFolded());
}

// Number of text characters from start that spell name, or -1. A name written
// together (barcode) matches one written in words (text), and a trailing
// honorific in the name ends the match.
static int matchLength(const QString &text, int start, const QString &name)
{
    // n counts text characters, j name characters; n gets ahead by one for each skipped blank.
    // "ANNAMARIA" against "Anna Maria" ends with j = 9 and n = 10.
    int n = 0;
    int j = 0;
    while (j < name.size()) {
        const int pos = start + n;
        if (pos >= text.size()) {
            break;
        }
        if (charMatches(text.at(pos), name.at(j))) {
            ++n;
            ++j;
            continue;
        }
        // A blank is skipped only within a name, and only if the character after it continues the
        // name.
        if (j > 0 && text.at(pos).isSpace() && pos + 1 < text.size() && charMatches(text.at(pos + 1), name.at(j))) {
            ++n;
            continue;
        }
        break;
    }
    if (j == name.size()) {
        return n;
    }
    if (!NameOptimizer::isHonorific(QStringView(name).mid(j))) {
        return -1;
    }
    // The match ends before the honorific, without the blanks before it. Trimming
    // what the text consumed (not the name) keeps skipped spaces counted.
    while (n > 0 && text.at(start + n - 1).isSpace()) {
        // With name "JOHN MR" and text "John Smith" the blank was matched too, so n goes from 5
        // back to 4.
        --n;
    }
    return n;
}

QString NameOptimizer::optimizeNameString(const QString &text, const QString &name)
{
    if (name.size() < 2 || text.isEmpty()) {
        return name;
    }
    for (int i = 0; i < text.size(); ++i) {
        const int n = matchLength(text, i, name);
        // Whole words only: "ANN" matches the first 3 characters of "Annabel", but the letter
        // after them rules it out.
        if (n < 0 || isLetterAt(text, i - 1) || isLetterAt(text, i + n)) {
            continue;
        }
        QString candidate = text.mid(i, n).trimmed();
        const auto better = TextUtil::betterString(candidate, name);
        // Compares addresses, not contents: the candidate is taken only if betterString() chose
        // its characters. constData() avoids a detach that could move them.
        if (better.data() != candidate.constData()) {
            continue;
        }
        for (const auto h : honorifics) {
            const QLatin1String honorific(h);
            if (candidate.size() > honorific.size() && candidate.endsWith(honorific)
                && candidate.at(candidate.size() - honorific.size() - 1) == QLatin1Char(' ')) {
                // The blank before the honorific is required, so "JOHN MR" becomes "JOHN" while
                // "ADAMS" keeps its "MS".
                candidate.chop(honorific.size() + 1);
                break;
            }
        }
        return candidate;
    }
    return name;
}

Person NameOptimizer::optimizeName(const QString &text, const Person &person)
{
    Person p = person;
    // The full name is looked up only if both parts are empty; otherwise it stays as it is.
    if (p.givenName().isEmpty() && p.familyName().isEmpty()) {
        p.setName(optimizeNameString(text, p.name().trimmed()));
        return p;
    }

    const QString givenName = p.givenName().trimmed();
    p.setFamilyName(optimizeNameString(text, p.familyName().trimmed()));
    p.setGivenName(optimizeNameString(text, givenName));

    // Boarding-pass barcodes hold "FAMILY/GIVEN" in 20 characters, so a given name
    // that fills the other 19 may be cut short; the text may print it in full.
    if (p.givenName() == givenName && person.familyName().size() + person.givenName().size() == 19
        && givenName.size() > 2) {
        // Example: "MUSTERMANN" (10) and "MAXIMILIA" (9) add up to 19, and "Maximilian Mustermann"
        // in the text yields "Maximilian". The \w+ demands at least one character beyond the known
        // part.
        static constexpr const char *patterns[] = {
            "(?:^|\\s)(%1\\w+) %2(?:$|\\s)",
            "(?:^|\\s)%2 ?/ ?(%1\\w+)(?:$|\\s)",
            "(?:^|\\s)%2, (%1\\w+)(?:$|\\s)",
        };
        const auto given = QRegularExpression::escape(givenName);
        const auto family = QRegularExpression::escape(p.familyName());
        for (const auto pattern : patterns) {
            // The two-argument arg() replaces both markers in one pass, so a "%2" within the given
            // name would not be substituted again.
            const QRegularExpression re(
                QString::fromLatin1(pattern).arg(given, family), QRegularExpression::CaseInsensitiveOption);
            const auto match = re.match(text);
            if (match.hasMatch()) {
                p.setGivenName(match.captured(1));
                break;
            }
        }
    }
    return p;
}

// QObject pointers have a meta-object too, but are not values to read properties from in place.
static bool isGadget(int type)
{
    return JsonLd::gadgetMetaObject(type) != nullptr;
}

static bool mayHoldPerson(const QMetaProperty &prop)
{
    // Computed properties such as tokenData are variants too, but have no setter to write a result
    // back to, so they are left out.
    return prop.isStored() && !prop.isEnumType()
        && (prop.userType() == QMetaType::QVariant || isGadget(prop.userType()));
}

QVariant NameOptimizer::optimizeNameRecursive(const QString &text, const QVariant &value)
{
    // Has to come before the property walk: a Person taken apart there would not get its names
    // optimized.
    if (value.userType() == qMetaTypeId<Person>()) {
        return optimizeName(text, value.value<Person>());
    }
    if (!isGadget(value.userType())) {
        return value;
    }
    const QMetaObject *mo = QMetaType::metaObjectForType(value.userType());
    QVariant result = value;
    // data() detaches the copy, so the writes below leave the caller's value untouched.
    void *gadget = result.data();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const auto prop = mo->property(i);
        if (mayHoldPerson(prop)) {
            // The recursion returns the same type it was given, so the result fits the property it
            // was read from.
            prop.writeOnGadget(gadget, optimizeNameRecursive(text, prop.readOnGadget(gadget)));
        }
    }
    return result;
}
