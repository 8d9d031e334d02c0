#pragma once

namespace Orvane {
/// Drops the text that filter matching keeps on this thread between matches, so that a large document
/// does not stay in memory after its extraction.
void releaseCheckedFilterText();
} // namespace Orvane
