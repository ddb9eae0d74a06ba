#pragma once

#include <QByteArray>

#include <span>

class QIODevice;

// RIFF/WAVE files: every reader in the program walks their chunks here, and the 16-bit PCM
// files the program makes are written here.
namespace wav {

constexpr quint16 pcmFormat = 1;
constexpr quint16 floatFormat = 3;
constexpr quint16 extensibleFormat = 0xFFFE;

// What the format chunk says, and where the samples lie.
struct Layout {
    quint16 format = 0;     // the format tag as written (extensibleFormat for an extensible header)
    quint16 subFormat = 0;  // an extensible header's real format tag; 0 otherwise
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    qint64 dataOffset = -1;  // where the data chunk's samples begin
    quint32 dataSize = 0;    // the data chunk's size as written; a cut file may hold less

    // The format tag that says how the samples are stored.
    quint16 sampleFormat() const { return format == extensibleFormat ? subFormat : format; }
};

enum class Problem {
    None,
    NotWav,            // no RIFF/WAVE header
    FormatCut,         // the format chunk is shorter than its kind needs
    DataBeforeFormat,  // the samples come before the format that says what they are
    NoData,            // the chunks end, or run past the file's end, before any samples
};

// Walks the chunks of the WAV file in `device`, from its start to the data chunk.
Problem readLayout(QIODevice& device, Layout& layout);

// A 16-bit PCM file of interleaved `samples`.
QByteArray encode16(int rate, int channels, std::span<const qint16> samples);

}  // namespace wav
