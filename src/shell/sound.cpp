#include "sound.h"

#include "app_state.h"
#include "formats/wav.h"
#include "toolkit/services.h"

void Sound::playSoundFile(const QString& path)
{
    if (!wav::isPlayableWav(path))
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
    if (wav::isPlayableWav(blank))
        output_.play(blank);
    else
        output_.stop();
}
