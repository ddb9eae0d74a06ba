#include "sound.h"

#include "app_state.h"
#include "toolkit/services.h"
#include "toolkit/wav.h"

#include <QFile>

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
    wav::Layout l;
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || wav::readLayout(file, l) != wav::Problem::None)
        return false;
    const bool pcm = l.format == wav::pcmFormat && (l.bits == 8 || l.bits == 16 || l.bits == 24 || l.bits == 32);
    const bool floating = l.format == wav::floatFormat && l.bits == 32;
    const bool extensible = l.format == wav::extensibleFormat;
    return (pcm || floating || extensible) && l.channels >= 1 && l.channels <= 8 && l.rate >= 1000 && l.rate <= 384000;
}
