// IATA bar-coded boarding passes: validation and every field of every section.
#include "fuzzsupport.h"

#include "tickets/iata/iatabcbp.h"

using namespace Orvane;

// Screens the raw bytes, parses them as a pass, and reads the unique section once and the repeated
// sections leg by leg.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto input = Fuzz::bytes(data, size);
    if (!IataBcbp::maybeIataBcbp(input)) {
        return 0;
    }
    // Latin-1 turns each byte into exactly one character, so positions in the text equal positions
    // in the input and no byte is lost.
    const IataBcbp pass(QString::fromLatin1(input));
    if (!pass.isValid()) {
        return 0;
    }
    Fuzz::readProperties(&IataBcbp::staticMetaObject, &pass);
    const auto mandatory = pass.uniqueMandatorySection();
    Fuzz::readProperties(&IataBcbpUniqueMandatorySection::staticMetaObject, &mandatory);
    // The pass itself supplies this count. Legs are numbered from zero: a count of 2 reads legs 0
    // and 1, and zero reads none.
    const int legs = mandatory.numberOfLegs();
    for (int leg = 0; leg < legs; ++leg) {
        const auto rms = pass.repeatedMandatorySection(leg);
        Fuzz::readProperties(&IataBcbpRepeatedMandatorySection::staticMetaObject, &rms);
        const auto rcs = pass.repeatedConditionalSection(leg);
        Fuzz::readProperties(&IataBcbpRepeatedConditionalSection::staticMetaObject, &rcs);
        (void)pass.airlineUseSection(leg);
    }
    return 0;
}
