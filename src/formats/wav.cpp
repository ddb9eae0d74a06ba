/*
 * Reads WAVE files by walking their RIFF chunks from a QIODevice: readLayout fills a Layout from
 * the format chunk and stops at the data chunk, and playableProblem judges that Layout.
 * readPlayableLayout chains the two, and isPlayableWav first opens the path through openUserFile.
 * encode16 goes the other way, writing a 44-byte header followed by 16-bit little-endian samples.
 */
#include "wav.h"

#include "user_file.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace wav {

namespace {

// No real file has more chunks before its samples; a file of nothing but empty chunks stops
// here instead of being walked eight bytes at a time.
constexpr int maxChunks = 1024;

constexpr quint32 plainFormatSize = 16;
constexpr quint32 extensibleFormatSize = 40;

void put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

}  // namespace

Problem readLayout(QIODevice& device, Layout& layout)
{
    // Cleared first, so a failed walk leaves no values from an earlier file; the seek to 0 lets
    // the same device be walked again.
    layout = {};
    char header[12];
    if (!device.seek(0) || device.read(header, 12) != 12 || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0)
        return Problem::NotWav;
    bool haveFormat = false;
    for (int chunks = 0; chunks < maxChunks; ++chunks) {
        char chunk[8];
        if (device.read(chunk, 8) != 8)
            return Problem::NoData;
        // Each chunk has an eight-byte header, four bytes of name and a little-endian size; `body`
        // marks where its contents start.
        const quint32 size = qFromLittleEndian<quint32>(chunk + 4);
        const qint64 body = device.pos();
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            char f[extensibleFormatSize];
            if (size < plainFormatSize || device.read(f, plainFormatSize) != plainFormatSize)
                return Problem::FormatCut;
            // The plain format chunk holds the format tag at byte 0, channels at 2, rate at 4 and
            // bits per sample at 14.
            layout.format = qFromLittleEndian<quint16>(f);
            layout.channels = qFromLittleEndian<quint16>(f + 2);
            layout.rate = qFromLittleEndian<quint32>(f + 4);
            layout.bits = qFromLittleEndian<quint16>(f + 14);
            // The extensible header names the real format in the first two bytes of its GUID.
            if (layout.format == extensibleFormat) {
                const qint64 rest = extensibleFormatSize - plainFormatSize;
                // The extensible part is read straight after the first 16 bytes; its sub-format
                // tag sits at byte 24, the start of the GUID.
                if (size < extensibleFormatSize || device.read(f + plainFormatSize, rest) != rest)
                    return Problem::FormatCut;
                layout.subFormat = qFromLittleEndian<quint16>(f + 24);
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat)
                return Problem::DataBeforeFormat;
            // The data size is taken as written and not checked against the file's length.
            layout.dataOffset = body;
            layout.dataSize = size;
            return Problem::None;
        }
        // Chunks are padded to an even length, so an odd size skips one more byte, e.g. a size of
        // 17 moves 18 bytes on. The skip counts from `body`, so a longer format chunk is passed
        // over whole; a chunk running past the file's end stops the walk.
        const qint64 next = body + qint64(size) + (size & 1);
        if (next > device.size() || !device.seek(next))
            return Problem::NoData;
    }
    return Problem::NoData;
}

Problem playableProblem(const Layout& layout)
{
    const quint16 format = layout.sampleFormat();
    const quint16 bits = layout.bits;
    // An extensible header is judged by its sub-format, through sampleFormat.
    const bool pcm = format == pcmFormat && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floating = format == floatFormat && (bits == 32 || bits == 64);
    if (!pcm && !floating)
        return Problem::SampleFormat;
    if (layout.channels < 1 || layout.channels > 8 || layout.rate < 1000 || layout.rate > 384000)
        return Problem::OutOfRange;
    return Problem::None;
}

Problem readPlayableLayout(QIODevice& device, Layout& layout)
{
    const Problem problem = readLayout(device, layout);
    return problem == Problem::None ? playableProblem(layout) : problem;
}

bool isPlayableWav(const QString& path)
{
    QFile file;
    Layout layout;
    return openUserFile(file, path, maxFileBytes) == UserFileProblem::None &&
           readPlayableLayout(file, layout) == Problem::None;
}

QByteArray encode16(int rate, int channels, std::span<const qint16> samples)
{
    QByteArray out;
    // Two bytes per sample; the RIFF size counts everything after the first eight of the 44 header
    // bytes, hence 36 + dataBytes.
    const quint32 dataBytes = quint32(samples.size() * 2);
    out.reserve(44 + dataBytes);
    out.append("RIFF");
    put32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    put32(out, plainFormatSize);
    put16(out, pcmFormat);
    put16(out, quint16(channels));
    put32(out, quint32(rate));
    // Byte rate, then block align, for 16-bit samples, e.g. 22050 Hz mono gives 44100 bytes a
    // second and 2 bytes a frame.
    put32(out, quint32(rate * channels * 2));
    put16(out, quint16(channels * 2));
    put16(out, 16);
    out.append("data");
    put32(out, dataBytes);
    for (const qint16 s : samples)
        put16(out, quint16(s));
    return out;
}

}  // namespace wav
