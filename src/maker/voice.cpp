/*
 * Converts WAV data into the maker's 16-bit voice, and finds and drives the Italian speech
 * synthesiser. decodeWav checks the layout through the wav reader, bounds the sample data and
 * converts each sample through sampleAt and toSample16. importWav opens a file within a size bound
 * and hands its bytes on to decodeWav. findSynthesiser looks for the two tools and the first
 * installed Italian voice. synthesise speaks every text in one run into a temporary folder, then
 * imports each output back through importWav.
 */
#include "voice.h"

#include "formats/user_file.h"
#include "formats/wav.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Full scale is 1.0 below and just under it above, as in every integer format.
qint16 toSample16(double value)
{
    // For example, 0.5 gives 16384 and -1.0 gives -32768, while 1.0 gives 32768, which the clamp
    // lowers to 32767.
    return qint16(std::clamp(std::lround(value * 32768.0), -32768L, 32767L));
}

}  // namespace

namespace {

// One sample of the WAV's format as 16-bit PCM; 16-bit PCM itself is taken as it is.
qint16 sampleAt(const char* in, quint16 bits, bool floating)
{
    if (bits == 16 && !floating)
        return qFromLittleEndian<qint16>(in);
    double value = 0;
    if (floating)
        value = bits == 32 ? double(qFromLittleEndian<float>(in)) : qFromLittleEndian<double>(in);
    else if (bits == 8)
        value = (quint8(*in) - 128) / 128.0;
    else if (bits == 24)
        value =
            (qint32(quint32(quint8(in[0])) << 8 | quint32(quint8(in[1])) << 16 | quint32(quint8(in[2])) << 24) >> 8) /
            8388608.0;
    else
        value = qFromLittleEndian<qint32>(in) / 2147483648.0;
    // A NaN float sample becomes silence rather than reaching lround.
    if (std::isnan(value))
        value = 0;
    return toSample16(value);
}

}  // namespace

std::optional<Voice> decodeWav(const QByteArray& data, const QString& name, QString& error)
{
    // Every failure message names the file and gives the reason in Italian.
    auto fail = [&](const QString& why) {
        error = QStringLiteral("%1 non è un WAV utilizzabile: %2").arg(name, why);
        return std::nullopt;
    };
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    wav::Layout layout;
    switch (wav::readPlayableLayout(buffer, layout)) {
        case wav::Problem::None:
            break;
        case wav::Problem::NotWav:
            return fail(QStringLiteral("non è un file WAV."));
        case wav::Problem::FormatCut:
            return fail(QStringLiteral("il formato è incompleto."));
        case wav::Problem::DataBeforeFormat:
            return fail(QStringLiteral("manca il formato prima dei suoni."));
        case wav::Problem::NoData:
            return fail(QStringLiteral("non contiene suoni."));
        case wav::Problem::SampleFormat:
            return fail(QStringLiteral("il programma legge solo PCM a 8, 16, 24 o 32 bit e virgola mobile."));
        case wav::Problem::OutOfRange:
            // The rate and channel count that the reader had read go into the message.
            return fail(QStringLiteral("frequenza o canali fuori misura (%1 Hz, %2 canali).")
                            .arg(layout.rate)
                            .arg(layout.channels));
    }
    const bool floating = layout.sampleFormat() == wav::floatFormat;
    const quint16 bits = layout.bits;
    const quint16 channels = layout.channels;
    const quint32 rate = layout.rate;
    // A recorder that was cut off may leave the size open: take what is there.
    const qsizetype body = qsizetype(layout.dataOffset);
    // Only bytes actually present are read: if the declared size exceeds the bytes after the
    // offset, only those are taken. An offset past the end makes this negative, and the frames
    // check below then fails.
    const qsizetype available = std::min<qsizetype>(layout.dataSize, data.size() - body);
    const int bytesPerSample = bits / 8;
    // A partial last frame is dropped: 1001 bytes of 16-bit stereo give 1001 / 4 = 250 frames.
    const qsizetype frames = available / (bytesPerSample * channels);
    if (frames < 1)
        return fail(QStringLiteral("non contiene suoni."));
    // At 44100 Hz the limit is 44100 × 30 = 1,323,000 frames.
    if (frames > qsizetype(rate) * maxVoiceSeconds)
        return fail(QStringLiteral("dura più di %1 secondi: serve solo la parola.").arg(maxVoiceSeconds));
    Voice voice;
    voice.rate = int(rate);
    voice.channels = channels;
    // Samples stay interleaved, one per channel in each frame.
    voice.samples.resize(frames * channels);
    const char* in = data.constData() + body;
    // bytesPerSample steps over each interleaved sample in turn.
    for (qsizetype i = 0; i < voice.samples.size(); ++i, in += bytesPerSample)
        voice.samples[i] = sampleAt(in, bits, floating);
    return voice;
}

std::optional<Voice> importWav(const QString& path, QString& error)
{
    const QString name = QFileInfo(path).fileName();
    QFile file;
    // Missing and too-large files get messages of their own, while a path that is not a file takes
    // the shared text.
    switch (openUserFile(file, path, wav::maxFileBytes)) {
        case UserFileProblem::None:
            break;
        case UserFileProblem::Missing:
            error = QStringLiteral("Non si riesce ad aprire %1.").arg(name);
            return std::nullopt;
        case UserFileProblem::NotAFile:
            error = userFileProblemText(UserFileProblem::NotAFile, name);
            return std::nullopt;
        case UserFileProblem::TooLarge:
            error = QStringLiteral("%1 è troppo lungo per la pronuncia di una parola.").arg(name);
            return std::nullopt;
    }
    // Read no further than the bound, should the file grow meanwhile.
    return decodeWav(file.read(wav::maxFileBytes), name, error);
}

bool saveVoice(const Voice& voice, const QString& path, QString& error)
{
    return rz::assets::writeWav(path, voice, error);
}

const QList<ItalianVoice>& italianVoices()
{
    // Listed in preference order: findSynthesiser takes the first one whose folder exists.
    static const QList<ItalianVoice> voices = {
        {QStringLiteral("voice_lp_diphone"), QStringLiteral("italian/lp_diphone")},
        {QStringLiteral("voice_pc_diphone"), QStringLiteral("italian/pc_diphone")},
    };
    return voices;
}

Synthesiser findSynthesiser(const QStringList& searchPaths, const QString& voicesFolder)
{
    Synthesiser synthesiser;
    const QString festival = QStandardPaths::findExecutable(QStringLiteral("festival"), searchPaths);
    const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"), searchPaths);
    // Checked in order, so whyNot names the first thing missing.
    if (festival.isEmpty()) {
        synthesiser.whyNot = QStringLiteral("The speech synthesiser festival is not installed.");
        return synthesiser;
    }
    if (sox.isEmpty()) {
        synthesiser.whyNot = QStringLiteral("sox, which trims the synthesised word, is not installed.");
        return synthesiser;
    }
    for (const ItalianVoice& voice : italianVoices()) {
        // A voice counts as installed when its folder exists under voicesFolder.
        if (QFileInfo(QDir(voicesFolder).filePath(voice.folder)).isDir()) {
            synthesiser.tools.festival = festival;
            synthesiser.tools.sox = sox;
            synthesiser.tools.voice = voice.name;
            synthesiser.available = true;
            return synthesiser;
        }
    }
    synthesiser.whyNot = QStringLiteral("festival has no Italian voice: install festvox-italp16k or festvox-itapc16k.");
    return synthesiser;
}

SpokenWords synthesise(const Synthesiser& synthesiser, const QStringList& texts)
{
    SpokenWords spoken;
    // Any failure drops the voices already gathered, so a result has either one voice per text or
    // none.
    auto fail = [&](const QString& error, const QString& detail) {
        spoken.voices.clear();
        spoken.error = error;
        spoken.detail = detail;
        return spoken;
    };
    // Messages name the word when there is just one, and otherwise say "queste parole".
    const QString words = texts.size() == 1 ? QStringLiteral("\"%1\"").arg(texts[0]) : QStringLiteral("queste parole");
    if (!synthesiser.available)
        return fail(QStringLiteral("La sintesi della voce non è possibile su questo computer."), synthesiser.whyNot);
    // The temporary folder and the WAVs in it are removed when temp goes out of scope, after they
    // have been read back.
    QTemporaryDir temp;
    if (!temp.isValid())
        return fail(QStringLiteral("Non si riesce a creare una cartella temporanea per la voce."),
                    QStringLiteral("%1: %2").arg(QDir::tempPath(), temp.errorString()));
    QList<rz::assets::Utterance> utterances;
    for (qsizetype i = 0; i < texts.size(); ++i)
        utterances << rz::assets::Utterance{texts[i], temp.filePath(QStringLiteral("voice%1.wav").arg(i))};
    QString why;
    if (!rz::assets::speak(synthesiser.tools, utterances, why)) {
        // A reason beginning with "cannot start" marks a launch failure rather than one word going
        // wrong.
        if (why.startsWith(QStringLiteral("cannot start")))
            return fail(QStringLiteral("Il programma di sintesi festival non parte."), why);
        return fail(QStringLiteral("festival non è riuscito a dire %1.").arg(words), why);
    }
    for (const rz::assets::Utterance& utterance : utterances) {
        QString error;
        std::optional<Voice> voice = importWav(utterance.outPath, error);
        if (!voice)
            return fail(QStringLiteral("La voce fatta da festival per %1 non si legge.").arg(words), error);
        spoken.voices << *voice;
    }
    return spoken;
}
