// MIME messages through the mail layer: parsing, the part tree, headers and decoded bodies.
#include "fuzzsupport.h"

#include "platform/zumail/content.h"
#include "platform/zumail/headers.h"

#include <vector>

using namespace Orvane;

// Parses the input as one message and visits its parts, reading the headers and the decoded body
// of each. Embedded messages and child parts go onto the same stack, so both are walked alike.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ZuMail::Message msg;
    msg.setContent(Fuzz::bytes(data, size));
    // Input without a header or without a body is dropped before parsing.
    if (msg.head().isEmpty() || msg.body().isEmpty()) {
        return 0;
    }
    msg.parse();
    // The stack only borrows pointers and deletes none; msg lives in this function and outlasts
    // the walk.
    std::vector<ZuMail::Content *> stack { &msg };
    while (!stack.empty()) {
        auto part = stack.back();
        stack.pop_back();
        if (const auto ct = part->contentType(false)) {
            (void)ct->mimeType();
            (void)ct->charset();
            (void)ct->name();
            (void)ct->parameter(QStringLiteral("type"));
        }
        if (const auto cd = part->contentDisposition(false)) {
            (void)cd->filename();
        }
        if (const auto cid = part->contentID(false)) {
            (void)cid->identifier();
        }
        // The lookup returns a general header pointer. The cast gives null both for a missing
        // header and for one of another class, so one test covers both.
        if (const auto date
            = dynamic_cast<const ZuMail::Headers::Date *>(part->headerByType(ZuMail::Headers::Date::staticType()))) {
            (void)date->dateTime();
        }
        if (const auto subject = part->headerByType("Subject")) {
            (void)subject->asUnicodeString();
        }
        (void)part->decodedText();
        (void)part->decodedContent();
        if (part->bodyIsMessage()) {
            // A part can announce a message and still yield none, hence the second test.
            if (const auto embedded = part->bodyAsMessage()) {
                stack.push_back(embedded);
            }
        }
        for (const auto child : part->contents()) {
            stack.push_back(child);
        }
    }
    return 0;
}
