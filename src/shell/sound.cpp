#include "sound.h"

#include "app_state.h"
#include "toolkit/services.h"

#include <QFile>
#include <QtEndian>

void Sound::playSoundFile(const QString& path)
{
    if (!isPlayableWav(path))
        return;
    output_.play(path);
}

void Sound::playEffect(const QString& name)
{
    playSoundFile(state_.soundsFolder + name);
}

void Sound::playGameEffect(const QString& name)
{
    if (state_.soundEffects)
        playEffect(name);
}

void Sound::silence()
{
    const QString blank = state_.soundsFolder + QStringLiteral("Blank.wav");
    // Without its silent sound the program still has to end the music when a game begins.
    if (isPlayableWav(blank))
        output_.play(blank);
    else
        output_.stop();
}

bool isPlayableWav(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    char header[12];
    if (file.read(header, 12) != 12 || memcmp(header, "RIFF", 4) != 0 || memcmp(header + 8, "WAVE", 4) != 0)
        return false;

    bool formatOk = false;
    // Walk the chunks; a handful is plenty for any real WAV file.
    for (int chunks = 0; chunks < 64; ++chunks) {
        char chunk[8];
        if (file.read(chunk, 8) != 8)
            return false;
        const quint32 size = qFromLittleEndian<quint32>(chunk + 4);
        if (memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16)
                return false;
            char fmt[16];
            if (file.read(fmt, 16) != 16)
                return false;
            const quint16 format = qFromLittleEndian<quint16>(fmt);
            const quint16 channels = qFromLittleEndian<quint16>(fmt + 2);
            const quint32 rate = qFromLittleEndian<quint32>(fmt + 4);
            const quint16 bits = qFromLittleEndian<quint16>(fmt + 14);
            const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool floating = format == 3 && bits == 32;
            const bool extensible = format == 0xFFFE;
            formatOk =
                (pcm || floating || extensible) && channels >= 1 && channels <= 8 && rate >= 1000 && rate <= 384000;
            if (!formatOk)
                return false;
            if (!file.seek(file.pos() + (size - 16) + (size & 1)))
                return false;
        } else if (memcmp(chunk, "data", 4) == 0) {
            return formatOk;
        } else if (!file.seek(file.pos() + size + (size & 1))) {
            return false;
        }
    }
    return false;
}
