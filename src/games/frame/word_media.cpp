#include "word_media.h"

#include "shell/app.h"

QString wordPicturePath(const AppState& state, int w)
{
    if (state.userFileLoaded)
        return state.userFileFolder + state.topicFolder + QString::number(state.pictureNumber[w]) +
               QStringLiteral(".jpg");
    return state.picturesFolder + state.topicFolder + QLatin1Char('/') + state.topicFolder + QString::number(w) +
           QStringLiteral(".jpg");
}

QString wordSoundPath(const AppState& state, int w)
{
    if (state.userFileLoaded)
        return state.userFileFolder + state.topicFolder + QString::number(state.soundNumber[w]) +
               QStringLiteral(".wav");
    return state.topicFolder + QLatin1Char('/') + state.topicFolder + QString::number(w) + QStringLiteral(".wav");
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
