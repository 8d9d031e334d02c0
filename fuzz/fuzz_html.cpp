// HTML documents: parsing, the element tree with its attributes and text, and XPath evaluation.
#include "fuzzsupport.h"

#include "processors/html/htmldocument.h"

#include <memory>
#include <vector>

using namespace Orvane;

// Parses the input into a document, runs two fixed XPath queries and visits the element tree from
// its root; input that gives no document ends the run at once.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::unique_ptr<HtmlDocument> doc(HtmlDocument::fromData(Fuzz::bytes(data, size)));
    if (!doc) {
        return 0;
    }
    const auto root = doc->root();
    (void)root.recursiveContent();
    (void)doc->eval(QStringLiteral("//script[@type=\"application/ld+json\"]"));
    (void)doc->eval(QStringLiteral("//img/@src"));
    // An explicit stack instead of recursion, so deep nesting in the markup grows the heap and not
    // the call stack of this walk.
    std::vector<HtmlElement> stack { root };
    while (!stack.empty()) {
        const auto elem = stack.back();
        stack.pop_back();
        (void)elem.name();
        (void)elem.content();
        for (const auto &attr : elem.attributes()) {
            (void)elem.attribute(attr);
        }
        // Children are pushed in order and popped from the back, so the last child is visited
        // first.
        for (auto child = elem.firstChild(); !child.isNull(); child = child.nextSibling()) {
            stack.push_back(child);
        }
    }
    return 0;
}
