#include "word_media.h"

#include "shell/app.h"
#include "vocabulary/topic_loader.h"

QString wordPicturePath(const AppState& state, int w)
{
    return state.userFileLoaded ? userPicturePath(state, state.pictureNumber[w]) : topicPicturePath(state, w);
}

QString wordSoundPath(const AppState& state, int w)
{
    return state.userFileLoaded ? userSoundPath(state, state.soundNumber[w]) : topicSoundName(state, w);
}

void playWord(App& app, int w)
{
    app.state.lastFilePath = wordSoundPath(app.state, w);
    playLastWordAgain(app);
}

void playLastWordAgain(App& app)
{
    if (app.state.userFileLoaded)
        app.sound.playSoundFile(app.state.lastFilePath);
    else
        app.sound.playEffect(app.state.lastFilePath);
}

int wordFontSize(int length, bool capitals)
{
    if (capitals)
        return length <= 15 ? 22 : length <= 20 ? 20 : 16;
    return length <= 18 ? 22 : length <= 22 ? 20 : 18;
}
