// Feeds arbitrary bytes, in memory, to the bounded picture reader that every picture of a
// topic or a word file goes through, and checks what it promises: a null image, or a real
// picture no larger than the limit, whatever size the bytes claim. Qt's decoders themselves
// are not instrumented: they run under the sanitizers' allocator and the fuzzer's memory and
// time limits, but only the program's own code guides the search.

#include "toolkit/pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include <sanitizer/common_interface_defs.h>

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz: broken: %s\n", what);
        std::abort();
    }
}

}  // namespace

// A picture may take up to 160 MB: freed blocks held back for 64 MB still catch any use after
// free within an input, without the default 256 MB that keeps several such pictures alive and
// makes every allocation touch fresh memory. Allocation stacks are left out of reports (rerun
// a finding with ASAN_OPTIONS=malloc_context_size=30 to see them).
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=64:malloc_context_size=0:max_malloc_fill_size=0";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    // the decoders' plug-ins load on first use; load them now, so that what they keep for
    // good is not taken for a leak of the first input
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        QBuffer buffer;
        buffer.open(QIODevice::ReadOnly);
        QImageReader(&buffer, format).canRead();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage image = readPicture(buffer);
    if (image.isNull())
        return 0;
    require(image.width() > 0 && image.height() > 0, "a picture without pixels");
    require(qint64(image.width()) * image.height() <= maxPicturePixels, "a picture over the limit");
    // the last byte of the last row, read by instrumented code: a buffer shorter than the
    // picture it holds shows as an overflow
    const uchar* lastRow = image.constScanLine(image.height() - 1);
    require(lastRow && lastRow[image.bytesPerLine() - 1] + 1 > 0, "a picture without its rows");
    return 0;
}
