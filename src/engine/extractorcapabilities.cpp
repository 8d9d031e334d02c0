/*
 * Builds a diagnostic report, one line per component, from version macros and a count of the
 * repository's extractors. The macros are fixed at compile time, so they can differ from the
 * libraries loaded at run time.
 */
#include "extractorcapabilities.h"
#include "extractorrepository.h"

#include <ZXing/ZXVersion.h>
#include <libical/ical.h>

#include <QTextStream>

using namespace Orvane;

QString ExtractorCapabilities::capabilitiesString()
{
    QString s;
    // A text stream on a QString appends straight to it, so s is complete at the return without a
    // flush.
    QTextStream out(&s);
    // the calendar layer stands on libical, which is what this line reports
    out << "Engine version      : " << ORVANE_VERSION_STRING << '\n'
        << "Qt version          : " << QT_VERSION_STR << '\n'
        << "HTML support        : libxml2\n"
        << "PDF support         : poppler (" << POPPLER_VERSION_STRING << ")\n"
        << "iCal support        : libical (" << ICAL_MAJOR_VERSION << '.' << ICAL_MINOR_VERSION << '.'
        << ICAL_PATCH_VERSION << ")\n"
        << "Barcode decoder     : ZXing (" << ZXING_VERSION_MAJOR << '.' << ZXING_VERSION_MINOR << '.'
        << ZXING_VERSION_PATCH << ")\n"
        << "Phone number decoder: not available\n"
        << "Extractors          : " << ExtractorRepository().extractors().size() << '\n';
    return s;
}
