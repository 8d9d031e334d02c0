// Wallet-pass archives: the ZIP layer (every member of the directory tree read), the pass reader with its
// localised strings, and the document processor that turns a pass into a node and completes its results.
#include "fuzzsupport.h"

#include "engine/extractordocumentnode.h"
#include "engine/extractorresult.h"
#include "platform/zupacker/zupackerzip.h"
#include "platform/zuwallet/pass.h"
#include "tickets/pkpass/pkpassdocumentprocessor.h"

#include <QBuffer>

#include <memory>

using namespace Orvane;

namespace {
// Runs three readers over the same bytes: the archive tree, the pass object and the document
// processor. A failure to open the archive does not end the run, but the pass must load before the
// processor is tried. The processor is created once at start-up and reused for each input.
PkPassDocumentProcessor *processor = nullptr;

// The count is shared by reference through the whole recursion, so the limit of 256 applies to the
// entire tree and not to each directory.
void readDirectory(const ZuPackerDirectory *dir, int depth, int &count)
{
    for (const auto &name : dir->entries()) {
        // The 257th entry makes this level return; the levels above stop at their own next entry,
        // because the count stays over the limit.
        if (++count > 256) {
            return;
        }
        const auto entry = dir->entry(name);
        if (!entry) {
            continue;
        }
        (void)entry->permissions();
        (void)entry->date();
        if (entry->isFile()) {
            (void)static_cast<const ZuPackerFile *>(entry)->data();
        } else if (entry->isDirectory() && depth < 8) {
            // The root has depth 0 and only depths below 8 descend, so the deepest directory read
            // has depth 8.
            readDirectory(static_cast<const ZuPackerDirectory *>(entry), depth + 1, count);
        }
    }
}

void readPass(const ZuWallet::Pass *pass)
{
    // Taken from the object and not from the static class, so the properties of a derived pass
    // type are read as well.
    const auto mo = pass->metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        Fuzz::readValue(mo->property(i).read(pass), 0);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initialize(Fuzz::Application::Core);
    processor = new PkPassDocumentProcessor;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto input = Fuzz::bytes(data, size);
    {
        QBuffer buffer;
        buffer.setData(input);
        // Declared after the buffer it points to, and therefore destroyed before it.
        ZuPackerZip zip(&buffer);
        if (zip.open(QIODevice::ReadOnly)) {
            int count = 0;
            readDirectory(zip.directory(), 0, count);
        }
    }

    std::unique_ptr<ZuWallet::Pass> pass(ZuWallet::Pass::fromData(input));
    if (!pass) {
        return 0;
    }
    readPass(pass.get());
    pass.reset();

    if (!processor->acceptsData(input, u"pass.pkpass")) {
        return 0;
    }
    auto node = processor->nodeFromData(input);
    if (node.content().isNull()) {
        return 0;
    }
    processor->beforeExtraction(node, nullptr);
    processor->afterExtraction(node, nullptr);
    for (const auto &value : node.result().result()) {
        Fuzz::readValue(value, 0);
    }
    // Comes after the results are read. The earlier returns happen before a node with content
    // exists, so none of them skips this release.
    processor->releaseContent(node);
    return 0;
}
