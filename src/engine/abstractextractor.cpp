/*
 * Defines the extractor interface's virtual destructor out of line, inside this library.
 */
#include "abstractextractor.h"

using namespace Orvane;

AbstractExtractor::~AbstractExtractor() = default;
