#pragma once

#include <QByteArray>
#include <QString>

#include <span>

class QIODevice;

// RIFF/WAVE files: every reader in the program walks their chunks here, decides here whether
// a file is one the program plays, and the 16-bit PCM files the program makes are written here.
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
    SampleFormat,      // samples neither PCM of 8, 16, 24 or 32 bits nor 32 or 64-bit floating point
    OutOfRange,        // a rate outside 1000..384000 Hz, or not 1 to 8 channels
};

// The largest WAV file the program reads: a word's pronunciation is far smaller, and a file
// larger than this is surely something else.
constexpr qint64 maxFileBytes = 64 * 1024 * 1024;

// Walks the chunks of the WAV file in `device`, from its start to the data chunk.
Problem readLayout(QIODevice& device, Layout& layout);

// The one rule of what the program plays: the samples' format and the file's rate and
// channels. Problem::None when the games play it and the maker reads it.
Problem playableProblem(const Layout& layout);

// Walks `device` and applies the rule.
Problem readPlayableLayout(QIODevice& device, Layout& layout);

// True for a plain file (opened without waiting, see user_file.h) whose layout passes the rule.
bool isPlayableWav(const QString& path);

// A 16-bit PCM file of interleaved `samples`.
QByteArray encode16(int rate, int channels, std::span<const qint16> samples);

}  // namespace wav
